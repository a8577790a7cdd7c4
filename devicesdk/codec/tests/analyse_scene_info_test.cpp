// The main scene's details: one "Detail" read and written by several
// families in turn, and the edge cases of the main scene's own readers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AnalyseSceneFixtures.h"
#include "CodecTestSupport.h"
#include "Platform/log_interface.h"
#include "codec/AnalyseGlobalInfo.h"

using DuzADE::Json::Value;
using codectest::jsonOf;

namespace {

// Reads and writes one scene "Detail" through ParseSceneInfo and PacketSceneInfo for a list of
// scene types, one after the other. The types share a single structure, and none of the helpers
// clears it between two types, so the order of the list can decide which value remains. This
// helper supplies the zeroed structure; tests then seed fields to see what a reader overwrites.
// The last test follows an unknown scene type into the log file.
std::unique_ptr<tagCFG_ANALYSEGLOBAL_INFO> clearedInfo()
{
    std::unique_ptr<tagCFG_ANALYSEGLOBAL_INFO> info(new tagCFG_ANALYSEGLOBAL_INFO);
    memset(info.get(), 0, sizeof *info);
    return info;
}

// Each type reads the same detail into the same structure, on top of what the types before it
// stored.
void parseAll(const std::string& text, const std::vector<const char*>& types, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    const Value detail = jsonOf(text);
    for (const char* type : types) ParseSceneInfo(detail, type, info);
}

// All types add their members to one value. If none of them writes anything it stays null and
// prints as "null" with a line end.
std::string packAll(const std::vector<const char*>& types, const tagCFG_ANALYSEGLOBAL_INFO& info)
{
    Value detail;
    for (const char* type : types) PacketSceneInfo(detail, type, info);
    return DuzADE::Json::WriteFastText(detail);
}

std::string repacked(const std::string& text, const std::vector<const char*>& types)
{
    auto info = clearedInfo();
    parseAll(text, types, *info);
    return packAll(types, *info);
}

} // namespace

TEST(AnalyseSceneInfo, MainSceneDetailsPackToTheSameBytes)
{
    // Each detail is paired with the scene types that together cover its members, because a member
    // no type reads would be lost on the way back.
    struct {
        const char* text;
        std::vector<const char*> types;
    } const cases[] = {
        {kMainTrafficDetailText, {"Traffic", "FaceDetection"}},
        {kMainNormalDetailText, {"NumberStat", "TrafficPatrol", "FaceRecognition"}},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(codectest::jqAccepts(c.text));
        EXPECT_EQ(repacked(c.text, c.types), c.text);
        EXPECT_EQ(repacked(codectest::pythonRewritten(c.text), c.types), c.text);
    }
}

TEST(AnalyseSceneInfo, FamiliesShareOneDetail)
{
    // The type list's face detection is set even with no face member.
    auto info = clearedInfo();
    parseAll(R"({"Lanes": [{"Number": 4}], "CameraHeight": 3})", {"Traffic", "FaceDetection"}, *info);
    EXPECT_EQ(info->nLaneNum, 1);
    EXPECT_EQ(info->bFaceDetection, 1);
    EXPECT_EQ(info->bFaceRecognition, 0);
    // CameraHeight is not a face member, yet the face scene keeps it in a field of its own.
    EXPECT_EQ(info->stuFaceDetectionScene.dbCameraHeight, 3.0);

    // Traffic and patrol read the same plate hints into the same fields.
    info = clearedInfo();
    // Both types read the list, but the second read replaces the first: the count is 3, not 6.
    parseAll(R"({"PlateHints": ["A", "B", "C"]})", {"TrafficPatrol", "Traffic"}, *info);
    EXPECT_EQ(info->nPlateHintNum, 3);
    EXPECT_STREQ(info->szPlateHints[2], "C");

    // A normal "Detail" keeps what it does not give; traffic stores 0.
    info = clearedInfo();
    // The seeds separate the two behaviours: the normal scene must leave both 9s, and the city
    // scene, parsed into the same structure, must turn the height into 0.
    info->CameraAngle = 9;
    info->CameraHeight = 9;
    parseAll(R"({"CameraDistance": 2})", {"Normal"}, *info);
    EXPECT_EQ(info->CameraAngle, 9.0);
    EXPECT_EQ(info->CameraHeight, 9.0);
    EXPECT_EQ(info->CameraDistance, 2.0);
    parseAll("{}", {"City"}, *info);
    EXPECT_EQ(info->CameraHeight, 0.0);
}

TEST(AnalyseSceneInfo, FaceReaders)
{
    // Names match without regard to case. "Tiny" is unknown and expects the seeded 7 to survive.
    struct {
        const char* detectType;
        int value;
    } const types[] = {{"SmallFace", 1}, {"smallface", 1}, {"LARGEFACE", 2}, {"both", 3}, {"Tiny", 7}};
    for (const auto& c : types) {
        auto info = clearedInfo();
        info->stuFaceRecognitionScene.emDetectType = 7;
        parseAll(std::string(R"({"DetectType": ")") + c.detectType + "\"}", {"FaceRecognition"}, *info);
        EXPECT_EQ(info->stuFaceRecognitionScene.emDetectType, c.value) << c.detectType;
    }

    // 25 points give 20; an element of one entry counts but leaves its point.
    auto info = clearedInfo();
    // This seed shows that [3], with only one coordinate, is counted but not stored.
    info->stuFaceDetectionScene.stuMainDirection[1] = {7, 7};
    parseAll(R"({"MainDirection": [[1, 2], [3]]})", {"FaceDetection"}, *info);
    EXPECT_EQ(info->stuFaceDetectionScene.nMainDirection, 2);
    EXPECT_EQ(info->stuFaceDetectionScene.stuMainDirection[1].nX, 7);
    parseAll(R"({"MainDirection": )" + codectest::arrayOf("[1, 1]", 25) + "}", {"FaceDetection"}, *info);
    EXPECT_EQ(info->stuFaceDetectionScene.nMainDirection, 20);

    // Counts outside the arrays write what the arrays hold.
    info->stuFaceDetectionScene.nMainDirection = -4;
    // The count claims 50 plate hints and the array holds 8, so 8 are written. The negative
    // direction count leaves MainDirection out altogether.
    info->nPlateHintNum = 50;
    const Value out = jsonOf(packAll({"FaceDetection", "TrafficPatrol"}, *info));
    EXPECT_FALSE(out.isMember("MainDirection"));
    EXPECT_EQ(out["PlateHints"].size(), 8u);
}

TEST(AnalyseSceneInfo, UnknownTypeWritesNothingAndLogs)
{
    // mkdtemp replaces the six X characters in place, so the path has to be a writable array and
    // not a string literal.
    char dir[] = "/tmp/scene_info_log_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    tagLogSetInfo log{};
    snprintf(log.path, sizeof log.path, "%s/sdk.log", dir);
    ASSERT_EQ(Log_OpenFn(&log), 0);
    auto info = clearedInfo();
    // Gives the structure a value that a known traffic scene could write, so "null" shows that the
    // unknown type wrote nothing.
    info->nLaneNum = 3;
    EXPECT_EQ(packAll({"Parking"}, *info), "null\n");
    // The log is closed before the file is read, so that its lines are complete on disk.
    Log_CloseFn();
    std::ifstream in(log.path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("[VideoAnalyseConfig:"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("There is no configuration about this scene type."), std::string::npos);
    // The file goes first, because rmdir only removes an empty directory.
    remove(log.path);
    rmdir(dir);
}
