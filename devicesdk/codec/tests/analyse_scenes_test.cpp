// Numbered analysis scenes: a hand-written scene set read and written back
// byte for byte, and the readers' edge cases, family by family.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "AnalyseSceneFixtures.h"
#include "CodecTestSupport.h"
#include "codec/AnalyseScenes.h"

using DuzADE::Json::Value;
using codectest::jsonOf;

namespace {

// Scene records run to tens of KiB: keep them off the stack.
std::unique_ptr<tagCFG_ANALYSEGLOBAL_SCENE> clearedScene()
{
    // Plain new leaves the record's members indeterminate, so the memset supplies the zeros that
    // the tests below take as the value of a member no reading has written.
    std::unique_ptr<tagCFG_ANALYSEGLOBAL_SCENE> scene(new tagCFG_ANALYSEGLOBAL_SCENE);
    memset(scene.get(), 0, sizeof *scene);
    return scene;
}

// Each top-level member of the text is one scene. It is parsed into a cleared record of its own
// and packed under the same name, so nothing a scene sets can leak into the next one and the names
// survive the trip.
std::string repacked(const std::string& text)
{
    const Value in = jsonOf(text);
    Value out;
    for (const std::string& name : in.getMemberNames()) {
        auto scene = clearedScene();
        EXPECT_TRUE(VideoAnalyse_Global_Scene_Parse(in[name], *scene));
        VideoAnalyse_Global_Scene_Packet(out[name], *scene);
    }
    return DuzADE::Json::WriteFastText(out);
}

// The parser's answer is dropped here, so a failed reading shows only as fields left at zero.
// Checks that expect 0 from this helper cannot tell a written zero from an untouched one; tests
// that need the difference preset a field and call the parser themselves.
std::unique_ptr<tagCFG_ANALYSEGLOBAL_SCENE> parsedScene(const std::string& text)
{
    auto scene = clearedScene();
    VideoAnalyse_Global_Scene_Parse(jsonOf(text), *scene);
    return scene;
}

// The text has a space on both sides of each colon, as in "Depth" : "". The find() checks below
// search for that exact spacing, so a change in the writer's layout would make them miss.
std::string packedScene(const tagCFG_ANALYSEGLOBAL_SCENE& scene)
{
    Value out;
    VideoAnalyse_Global_Scene_Packet(out, scene);
    return DuzADE::Json::WriteFastText(out);
}

// The detail is spliced in unquoted, so it must be a complete JSON value; "{}" gives a traffic
// scene with no members set.
std::string traffic(const std::string& detail)
{
    return R"({"Type": "Traffic", "Detail": )" + detail + "}";
}

} // namespace

TEST(AnalyseScenes, HandWrittenScenesPackToTheSameBytes)
{
    EXPECT_TRUE(codectest::jqAccepts(kNumberedScenesText));
    EXPECT_EQ(repacked(kNumberedScenesText), kNumberedScenesText);
    // The second pass reads the text as Python rewrote it but still compares with the original
    // literal, so the packed bytes may not depend on the layout of the input. The ASSERT stops the
    // test before an empty text is parsed.
    const std::string python = codectest::pythonRewritten(kNumberedScenesText);
    ASSERT_FALSE(python.empty());
    EXPECT_EQ(repacked(python), kNumberedScenesText);
}

TEST(AnalyseScenes, SceneMembers)
{
    // Depth words match by exact case: "Far" is known, while "far" and the unknown "Deep" both end
    // as 0.
    EXPECT_EQ(parsedScene(R"({"Depth": "Far"})")->emDepthType, EM_DEPTH_FAR);
    EXPECT_EQ(parsedScene(R"({"Depth": "far"})")->emDepthType, 0);
    EXPECT_EQ(parsedScene(R"({"Depth": "Deep"})")->emDepthType, 0);
    // A depth without a word is still written, as an empty string, so the member is present for 0,
    // for a negative value and for one past the known words.
    for (int depth : {0, -1, 5}) {
        auto scene = clearedScene();
        scene->emDepthType = depth;
        EXPECT_NE(packedScene(*scene).find(R"("Depth" : "")"), std::string::npos) << depth;
    }

    // Without a type list the uniform scene stays as it was.
    auto scene = clearedScene();
    // The preset 5 would be lost if "Type" alone sent the detail to the uniform scene. Here
    // "Detail" goes to the traffic scene, whose empty "Lanes" gives a count of 0.
    scene->stuUniformScene.nLaneNum = 5;
    VideoAnalyse_Global_Scene_Parse(jsonOf(R"({"Type": "Traffic", "Detail": {"Lanes": []}})"), *scene);
    EXPECT_EQ(scene->stuUniformScene.nLaneNum, 5);
    EXPECT_EQ(scene->stuTrafficScene.nLaneNum, 0);

    // Ten names meet eight slots: "a" to "h" are kept and "i" and "j" dropped, so index 7 holds
    // "h". With a type list present, "Detail" fills the uniform scene, which takes its own "Type".
    scene = parsedScene(R"({"TypeList": ["a", "b", "c", "d", "e", "f", "g", "h", "i", "j"], "Detail": {"Type": "T"}})");
    EXPECT_EQ(scene->nSceneListCount, 8);
    EXPECT_STREQ(scene->szSceneTypeList[7], "h");
    EXPECT_STREQ(scene->stuUniformScene.szSceneType, "T");
    const std::string text = packedScene(*scene);
    EXPECT_NE(text.find(R"("TypeList" : [ "a", "b", "c", "d", "e", "f", "g", "h" ])"), std::string::npos);

    // A count below 0 or above 8 in a caller's record writes what the arrays hold.
    scene->nSceneListCount = 40;
    // The negative lane count is packed in the same call, so it must not disturb the writing; the
    // type list is then cut from 40 to the eight names held.
    scene->stuUniformScene.nLaneNum = -3;
    EXPECT_EQ(jsonOf(packedScene(*scene))["TypeList"].size(), 8u);
}

TEST(AnalyseScenes, TrafficDetails)
{
    // abCompatibleMode tells whether the member was given. It stays 0 for an empty detail, but any
    // of the words below sets it, even one that is not recognised; such a word then shows as -1 in
    // nCompatibleMode.
    auto scene = parsedScene(traffic("{}"));
    EXPECT_EQ(scene->stuTrafficScene.abCompatibleMode, 0);
    struct {
        const char* mode;
        int value;
    } const modes[] = {{"NewTrafficRule", 1}, {"OldTrafficRule", 0}, {"newtrafficrule", -1}};
    for (const auto& c : modes) {
        scene = parsedScene(traffic(std::string(R"({"CompatibleModeOfTrafficRule": ")") + c.mode + "\"}"));
        EXPECT_EQ(scene->stuTrafficScene.abCompatibleMode, 1) << c.mode;
        EXPECT_EQ(scene->stuTrafficScene.nCompatibleMode, c.value) << c.mode;
        // The mode is read but not written back, even with its flag set, so a packed scene cannot
        // restore it.
        EXPECT_EQ(packedScene(*scene).find("CompatibleModeOfTrafficRule"), std::string::npos);
    }

    // Both words are matched by exact case, but their spellings differ: "Judgment" wants a
    // capital, as in "Lane", and "ReportMode" wants lower case, as in "all". The other case gives
    // 0.
    EXPECT_EQ(parsedScene(traffic(R"({"Judgment": "Lane"})"))->stuTrafficScene.emJudgment, 1);
    EXPECT_EQ(parsedScene(traffic(R"({"Judgment": "lane"})"))->stuTrafficScene.emJudgment, 0);
    EXPECT_EQ(parsedScene(traffic(R"({"ReportMode": "all"})"))->stuTrafficScene.emReportMode, 1);
    EXPECT_EQ(parsedScene(traffic(R"({"ReportMode": "All"})"))->stuTrafficScene.emReportMode, 0);
    scene = parsedScene(traffic("{}"));
    // 3 is the word "Both"; 4 has no word and is written as an empty string.
    scene->stuTrafficScene.emJudgment = 4;
    EXPECT_NE(packedScene(*scene).find(R"("Judgment" : "")"), std::string::npos);
    scene->stuTrafficScene.emJudgment = 3;
    EXPECT_NE(packedScene(*scene).find(R"("Judgment" : "Both")"), std::string::npos);

    // Seven spaces keep six; twenty shield areas keep sixteen.
    const std::string space = R"({"Number": 1, "ShieldArea": )" + codectest::arrayOf("[[1, 1]]", 20) + "}";
    // Index 5 is the last space kept, and it shows that the limit on shield areas holds within
    // each space: 20 given, 16 counted.
    scene = parsedScene(traffic(R"({"ParkingSpace": )" + codectest::arrayOf(space, 7) + "}"));
    EXPECT_EQ(scene->stuTrafficScene.nParkingSpaceNum, 6);
    EXPECT_EQ(scene->stuTrafficScene.stuParkingSpaceInfo[5].nShieldAreaNum, 16);

    // A light group's "Area" of three and a direction in other case change nothing.
    scene = clearedScene();
    // Non-zero presets separate "left alone" from "written as zero", which a cleared record could
    // not show.
    scene->stuTrafficScene.stLightGroups[0].stuLightLocation = {9, 9, 9, 9};
    scene->stuTrafficScene.stLightGroups[0].emLightDirection = 1;
    VideoAnalyse_Global_Scene_Parse(jsonOf(traffic(R"({"LightGroups": [{"Area": [1, 2, 3], "Direction": "vertical"}]})")),
                                    *scene);
    EXPECT_EQ(scene->stuTrafficScene.stLightGroups[0].stuLightLocation.nLeft, 9);
    EXPECT_EQ(scene->stuTrafficScene.stLightGroups[0].emLightDirection, 1);

    // Attribute counts grow with each reading of an uncleared record, but
    // stay inside their eight slots.
    const Value twice = jsonOf(traffic(
        R"({"LightGroups": [{"LightAttribute": [{"Types": ["a", "b", "c", "d", "e"], "Direction": ["x", "y"]}]}]})"));
    // Types go 5, then 5 + 5 = 10 cut to 8; directions go 2, then 4. A caller who reuses a record
    // must clear it first, or the earlier entries stay counted.
    scene = clearedScene();
    VideoAnalyse_Global_Scene_Parse(twice, *scene);
    VideoAnalyse_Global_Scene_Parse(twice, *scene);
    const CFG_LIGHT_ATTRIBUTE_INFO& light = scene->stuTrafficScene.stLightGroups[0].stuLightAtrributes[0];
    EXPECT_EQ(light.nTypeNum, 8);
    EXPECT_EQ(light.nDirectionNum, 4);
    EXPECT_EQ(jsonOf(packedScene(*scene))["Detail"]["LightGroups"][0u]["LightAttribute"][0u]["Types"].size(), 8u);

    // Camera height and distance are read whether given or not.
    scene = clearedScene();
    // A missing height is stored as 0, so the preset 7 is lost, unlike the light group's members
    // above.
    scene->stuTrafficScene.fCameraHeight = 7;
    VideoAnalyse_Global_Scene_Parse(jsonOf(traffic("{}")), *scene);
    EXPECT_EQ(scene->stuTrafficScene.fCameraHeight, 0.0f);
}

TEST(AnalyseScenes, Lanes)
{
    // Parses one lane into stuLanes[0]. The point preset to 77 in the second slot of its left line
    // marks whether a rejected point leaves its slot untouched.
    const auto lane = [](const std::string& body) {
        auto scene = clearedScene();
        scene->stuTrafficScene.stuLanes[0].stuLeftLine[1] = {77, 77};
        VideoAnalyse_Global_Scene_Parse(jsonOf(traffic(R"({"Lanes": [)" + body + "]}")), *scene);
        return scene;
    };
    // With "DrivingDirection" given, the first entry becomes the enum and the second the first
    // direction text. The lane's direction and left line then stay at zero, although the readings
    // below show both being taken when that member is absent.
    auto scene = lane(R"({"DrivingDirection": ["Leave", "P1"], "Number": 5, "Direction": 3, "LeftLine": [[1, 1]]})");
    const CFG_LANE_INFO* info = &scene->stuTrafficScene.stuLanes[0];
    EXPECT_EQ(info->emDriveDirection, EM_DRIVING_DIR_LEAVE);
    EXPECT_STREQ(info->szDriveDirectionFirst, "P1");
    EXPECT_EQ(info->nLaneId, 0);
    EXPECT_EQ(info->nDirection, 0);
    EXPECT_EQ(info->nLeftLineNum, 0);

    scene = lane(R"({"Direction": 3})");
    // Assigning a new scene frees the old record, so the pointer into it must be taken again after
    // each reading.
    info = &scene->stuTrafficScene.stuLanes[0];
    EXPECT_EQ(info->nDirection, 3);
    EXPECT_EQ(info->bDirectionStr, 0);

    // Entries keep the position they had in the text, while the counts take in only the accepted
    // ones. The null leaves slot 1 empty and "c" lands in slot 2 with a count of 2; likewise [3]
    // is no point, so slot 1 keeps 77 and [5, 6] goes to slot 2.
    scene = lane(R"({"Direction": ["a", null, "c"], "LeftLine": [[1, 2], [3], [5, 6]], "Rank": "rapid"})");
    info = &scene->stuTrafficScene.stuLanes[0];
    EXPECT_EQ(info->bDirectionStr, 1);
    EXPECT_EQ(info->nDirectionNum, 2);
    EXPECT_STREQ(info->szDirection[0], "a");
    EXPECT_STREQ(info->szDirection[1], "");
    EXPECT_STREQ(info->szDirection[2], "c");
    EXPECT_EQ(info->nLeftLineNum, 2);
    EXPECT_EQ(info->stuLeftLine[1].nX, 77);
    EXPECT_EQ(info->stuLeftLine[2].nY, 6);
    EXPECT_EQ(info->emRank, 0);
    EXPECT_FALSE(info->abDetectLine);

    // Point and text counts beyond their arrays write what the arrays hold.
    scene = clearedScene();
    // "City" packs its detail from the traffic scene, so it shares that record with "Traffic".
    strcpy(scene->szSceneType, "City");
    scene->stuTrafficScene.nLaneNum = 12;
    scene->stuTrafficScene.stuLanes[0].nLeftLineNum = 1000;
    // The flag selects the text form of "Direction"; without it nDirectionNum would not be what
    // the packer goes by.
    scene->stuTrafficScene.stuLanes[0].bDirectionStr = 1;
    scene->stuTrafficScene.stuLanes[0].nDirectionNum = 99;
    scene->stuTrafficScene.nLeftDivisionPtNum = -5;
    const Value out = jsonOf(packedScene(*scene));
    EXPECT_EQ(out["Detail"]["Lanes"].size(), 8u);
    EXPECT_EQ(out["Detail"]["Lanes"][0u]["LeftLine"].size(), 20u);
    EXPECT_EQ(out["Detail"]["Lanes"][0u]["Direction"].size(), 8u);
    // A negative count yields no array at all, where the oversized ones are cut to 8 lanes, 20
    // points and 8 texts.
    EXPECT_TRUE(out["Detail"]["LeftDivisionLine"].isNull());
}

TEST(AnalyseScenes, FaceAndNormalDetails)
{
    // Three presets show three outcomes: the missing camera height is overwritten with 0, the
    // unmatched "smallface" leaves the type at 2, and the malformed point [3] leaves its slot at
    // 7. That point is still counted here, unlike in a lane's line.
    auto scene = clearedScene();
    scene->stuFaceDetectionScene.dbCameraHeight = 4;
    scene->stuFaceDetectionScene.emDetectType = 2;
    scene->stuFaceDetectionScene.stuMainDirection[1] = {7, 7};
    const std::string directions = R"([[1, 2], [3]])";
    VideoAnalyse_Global_Scene_Parse(
        jsonOf(R"({"Type": "FaceRecognition", "Detail": {"DetectType": "smallface", "MainDirection": )" + directions +
               "}}"),
        *scene);
    EXPECT_EQ(scene->stuFaceDetectionScene.dbCameraHeight, 0.0);
    EXPECT_EQ(scene->stuFaceDetectionScene.emDetectType, 2);
    EXPECT_EQ(scene->stuFaceDetectionScene.nMainDirection, 2);
    EXPECT_EQ(scene->stuFaceDetectionScene.stuMainDirection[1].nX, 7);

    // "FaceDetection" fills the same record as "FaceRecognition" above; 25 points are cut to 20.
    scene = parsedScene(R"({"Type": "FaceDetection", "Detail": {"MainDirection": )" + codectest::arrayOf("[1, 1]", 25) + "}}");
    EXPECT_EQ(scene->stuFaceDetectionScene.nMainDirection, 20);

    scene = clearedScene();
    // A normal scene keeps its preset height when none is given, unlike traffic and face scenes.
    // [1, 2] becomes the start point, while [3, 4, 5] is not a pair and leaves the end at 0.
    scene->stuNormalScene.fCameraHeight = 4;
    VideoAnalyse_Global_Scene_Parse(jsonOf(R"({"Type": "Normal", "Detail": {"Landline": [[1, 2], [3, 4, 5]]}})"),
                                    *scene);
    EXPECT_EQ(scene->stuNormalScene.fCameraHeight, 4.0f);
    EXPECT_EQ(scene->stuNormalScene.stuLandLineStart.nY, 2);
    EXPECT_EQ(scene->stuNormalScene.stuLandLineEnd.nX, 0);
}
