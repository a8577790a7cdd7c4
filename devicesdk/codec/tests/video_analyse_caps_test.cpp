// Video-analyse capability replies, plain and Ex, through CLIENT_ParseData:
// replies to fields, cut at each bound, with the reply frame's own answers.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "Platform/log_interface.h"
#include "Utils/NameTables.h"
#include "codec/VideoAnalyseCaps.h"

using codectest::arrayOf;

namespace {

// Sends JSON capability replies through the parser into a heap buffer as large as the record, then
// checks the answer, the reported length and the decoded fields. The helpers plain and ex go
// through parsedCaps, which ties a method name to its record type, because the buffer size is
// taken from that type. The bytes start at 0xAB instead of zero, so a field that reads 0 was
// cleared by the parser. The reply owns the bytes, and a reference from caps() is good only while
// that reply lives.
template <class Caps>
struct Reply {
    std::vector<unsigned char> buffer = std::vector<unsigned char>(sizeof(Caps), 0xAB);
    unsigned int retLen = 0;
    // Starts at neither 0 nor 1, so no expected answer can come from the initial value.
    int result = -1;
    // Views the bytes in place, which spares a copy of a very large record.
    const Caps& caps() const { return *reinterpret_cast<const Caps*>(buffer.data()); }
};

// Both texts go into the frame as raw JSON, so a caller may pass null, 1 or a quoted "TRUE" as the
// result. The two closing braces end params and the frame.
template <class Caps>
std::unique_ptr<Reply<Caps>> parsedCaps(const char* name, const std::string& caps, const std::string& result = "true")
{
    std::unique_ptr<Reply<Caps>> reply(new Reply<Caps>);
    const std::string text = R"({"id": 3, "result": )" + result + R"(, "params": {"caps": )" + caps + "}}";
    reply->result = codectest::parse(name, text, reply->buffer.data(), reply->buffer.size(), &reply->retLen);
    return reply;
}

auto plain(const std::string& caps, const std::string& result = "true")
{
    return parsedCaps<CFG_VIDEOANALYSE_CAPS_INFO>("devVideoAnalyse.getCaps", caps, result);
}

auto ex(const std::string& caps)
{
    return parsedCaps<CFG_VIDEOANALYSE_CAPS_EX_INFO>("devVideoAnalyse.getCapsEx", caps);
}

// The text is quoted but not escaped, so it must not contain quotes or backslashes.
std::string texts(const std::string& text, int count)
{
    return arrayOf("\"" + text + "\"", count);
}

} // namespace

TEST(VideoAnalyseCaps, EmptyCapsAndTheReplyFrame)
{
    // Caps without members still count as delivered: answer 1 and the full length.
    auto reply = plain("{}");
    EXPECT_EQ(reply->result, 1);
    EXPECT_EQ(reply->retLen, sizeof(CFG_VIDEOANALYSE_CAPS_INFO));
    // The record is tens of MiB: compared against a zeroed heap copy.
    std::vector<unsigned char> expected(sizeof(CFG_VIDEOANALYSE_CAPS_INFO), 0);
    // The one value that is not zero in an empty reply: 6 time sections stand when
    // SupportedTimeSectionNum is not sent. The byte comparison also covers padding, so the whole
    // buffer has to be zeroed, not just the named fields.
    reinterpret_cast<CFG_VIDEOANALYSE_CAPS_INFO*>(expected.data())->nSupportedTimeSectionNum = 6;
    EXPECT_EQ(memcmp(reply->buffer.data(), expected.data(), expected.size()), 0);

    // Not true: the buffer zeroed and the length untouched.
    for (const char* result : {"false", "null", "0"}) {
        // MaxRules is sent as 3 so that reading 0 proves the caps were not delivered.
        reply = plain(R"({"MaxRules": 3})", result);
        EXPECT_EQ(reply->result, 0) << result;
        EXPECT_EQ(reply->retLen, 0u) << result;
        EXPECT_EQ(reply->caps().nMaxRules, 0) << result;
    }
    // True but not the text "true": delivered, yet answered 0.
    reply = plain(R"({"MaxRules": 3})", "1");
    EXPECT_EQ(reply->result, 0);
    EXPECT_EQ(reply->retLen, sizeof(CFG_VIDEOANALYSE_CAPS_INFO));
    EXPECT_EQ(reply->caps().nMaxRules, 3);
    // A quoted result is matched without regard to case.
    EXPECT_EQ(plain("{}", R"("TRUE")")->result, 1);

    // One byte short of the record: refused before the buffer is touched, so the 0xAB fill
    // survives.
    std::vector<unsigned char> small(sizeof(CFG_VIDEOANALYSE_CAPS_EX_INFO) - 1, 0xAB);
    EXPECT_EQ(codectest::parse("devVideoAnalyse.getCapsEx", R"({"result": true, "params": {"caps": {}}})", small.data(),
                               small.size()),
              0);
    EXPECT_EQ(small[0], 0xAB);
    std::vector<unsigned char> whole(sizeof(CFG_VIDEOANALYSE_CAPS_EX_INFO), 0xAB);
    // Here the size is enough but the JSON breaks off. The answer is 0 too, yet the buffer has
    // already been cleared.
    EXPECT_EQ(codectest::parse("devVideoAnalyse.getCapsEx", "{\"result\": tr", whole.data(), whole.size()), 0);
    EXPECT_EQ(whole[0], 0);
}

TEST(VideoAnalyseCaps, ListsCutAtTheirBounds)
{
    // The lists run past their arrays on purpose: 40 scenes for 32 places, 20 object types for 16,
    // 200 rules for 128. The surplus is dropped and the reply still delivered.
    const auto reply = plain(R"({"SupportedScene": )" + texts("Normal", 40) + R"(, "SupportedObjectType": )" +
                             texts("Human", 20) + R"(, "SupportedRules": )" + texts("CrossLineDetection", 200) +
                             R"(, "SupportedComp": [["a"], ["b"], ["c"], )" + texts("ThisTextIs20Bytes!!!", 9) +
                             R"(, ["e"]], "SupportedVideoChannelType": ["digital", "BOTH", "Analog"],
        "MaxExcludeRegions": [3, 5], "SupportedSpecialDetectRegionProperty": ["highlight", null, "IrregularBlink"],
        "MaxModules": 4, "FilterMask": 513, "ComplexSizeFilter": true, "SupportedTimeSectionNum": 10,
        "DisplayCameraAngle": "Mode"})");
    const CFG_VIDEOANALYSE_CAPS_INFO& caps = reply->caps();
    EXPECT_EQ(caps.nSupportedSceneNum, 32);
    EXPECT_EQ(caps.nSupportedObjectTypeNum, 16);
    EXPECT_EQ(caps.nSupportedRulesNum, 128);
    EXPECT_EQ(caps.dwRulesType[127], AlarmTypeToInt("CrossLineDetection"));
    // Guards the comparison above, which would also pass if the name resolved to 0 and the last
    // place had stayed zeroed.
    EXPECT_NE(caps.dwRulesType[127], 0u);
    // Five groups are sent and the fifth, ["e"], is dropped. The fourth holds nine texts, of which
    // eight are kept.
    EXPECT_EQ(caps.nSupportCompositeNum, 4);
    EXPECT_EQ(caps.stSupportComposites[3].nSupportCompositeNum, 8);
    // The 20 characters are cut to 15, leaving room for the terminator.
    EXPECT_STREQ(caps.stSupportComposites[3].szSupportComposites[7], "ThisTextIs20Byt");
    EXPECT_EQ(caps.nSupportedVideoChannelType, 5u);
    // The member has two forms. The pair [3, 5] fills First and Second and leaves Num at 0; the
    // plain 8 further down fills Num and leaves Second at 0.
    EXPECT_EQ(caps.nMaxExcludeRegionNum, 0);
    EXPECT_EQ(caps.nMaxExcludeRegionSecond, 5);
    EXPECT_EQ(caps.nMaxExcludeRegionFirst, 3);
    // The null keeps its place but is not counted: three entries give a count of 2, and the value
    // of the third still sits at index 2.
    EXPECT_EQ(caps.nSpecialDetectPropertyNum, 2);
    EXPECT_EQ(caps.nSupportedSpecialDetectPropertys[0], 1);
    EXPECT_EQ(caps.nSupportedSpecialDetectPropertys[1], 0);
    EXPECT_EQ(caps.nSupportedSpecialDetectPropertys[2], 3);
    EXPECT_EQ(caps.nMaxMoudles, 4);
    // 513 is 2 * 256 + 1, so storing it in one byte leaves 1.
    EXPECT_EQ(caps.byFilterMask, 1);
    EXPECT_TRUE(caps.bComplexSizeFilter);
    EXPECT_EQ(caps.nSupportedTimeSectionNum, 10);
    EXPECT_EQ(caps.emDisCameraAngle, EM_CAMERA_ANGLE_DISPLAY_MODE);

    const auto single = plain(R"({"MaxExcludeRegions": 8})");
    EXPECT_EQ(single->caps().nMaxExcludeRegionNum, 8);
    EXPECT_EQ(single->caps().nMaxExcludeRegionSecond, 0);
}

TEST(VideoAnalyseCaps, UnknownCameraAngleDisplayIsLogged)
{
    // A writable array, because mkdtemp replaces the X characters in place.
    char dir[] = "/tmp/caps_log_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    tagLogSetInfo log{};
    snprintf(log.path, sizeof log.path, "%s/sdk.log", dir);
    ASSERT_EQ(Log_OpenFn(&log), 0);
    // The camera angle word is case-sensitive: "Mode" was recognised in the test above, while
    // "mode" gives 0 and a log entry.
    EXPECT_EQ(plain(R"({"DisplayCameraAngle": "mode"})")->caps().emDisCameraAngle, 0);
    // Closed before reading, so the search below sees a finished file.
    Log_CloseFn();
    std::ifstream in(log.path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("This display type of the camera angle is unknoen."), std::string::npos) << text.str();
    remove(log.path);
    // rmdir removes only an empty directory, so the log file has to go first.
    rmdir(dir);
}

TEST(VideoAnalyseCaps, ScenesAndTheirRules)
{
    const std::string scenes = R"({"SupportedScenes": {
        "Traffic": {"SupportedCalibrateParams": {"Vertical": {"VerticalStaffs": [2, 9]}, "Any": {}, "MaxCelibateAreas": 7},
                    "SupportedRules": {"CrossRegionDetection": {"TriggerTrack": true},
                                       "CrossLineDetection": {"SupportedObjectTypes": ["Human", "human", "Plate"],
                                           "SupportedActions": ["Cross"], "SupportedHumanFaceTypes": )" +
                               texts("HideEye", 9) + R"(, "TriggerPosition": true}},
                    "SupportedModuleParams": {"Shadow": true, "SizeFilter": {"MeasureMode": {"Metric": true}}},
                    "SupportedSceneParams": {"Jitter": true}, "MaxRules": 5, "SupportedSetModule": true},
        "Normal": {"SupportedObjectTypes": ["Vehicle"]}},
        "SupportedSceneSubType": {"Traffic": ["Highway", 3]}})";

    const auto reply = plain(scenes);
    const CFG_VIDEOANALYSE_CAPS_INFO& caps = reply->caps();
    ASSERT_EQ(caps.nSupportScenes, 2);
    // Scenes come out in name order, not in the order written: Traffic is sent first but lands at
    // index 1. The rules behave alike, with CrossLineDetection ahead of CrossRegionDetection.
    EXPECT_STREQ(caps.stScene[0].szSceneName, "Normal");
    EXPECT_EQ(caps.stScene[0].nSupportedObjectTypeNum, 1);
    const CFG_SUPPORT_SCENE_INFO& traffic = caps.stScene[1];
    EXPECT_STREQ(traffic.szSceneName, "Traffic");
    ASSERT_EQ(traffic.nCalibrateAreaNum, 2);
    // Calibrate areas do not follow name order: Vertical is at 0 although Any would sort before
    // it.
    EXPECT_EQ(traffic.stCalibrateAreaInfo[0].emType, EM_CALIBRATE_VERTICAL);
    EXPECT_EQ(traffic.stCalibrateAreaInfo[0].byVerticalStaffSecond, 9);
    EXPECT_EQ(traffic.stCalibrateAreaInfo[0].byVerticalStaffFirst, 2);
    EXPECT_EQ(traffic.stCalibrateAreaInfo[1].emType, EM_CALIBRATE_ANY);
    // Read from the member spelled MaxCelibateAreas, so the key in the JSON must keep that
    // spelling.
    EXPECT_EQ(traffic.nMaxCalibrateAreaNum, 7u);
    ASSERT_EQ(traffic.nSupportRules, 2);
    const SCENE_SUPPORT_RULE& line = traffic.stSpportRules[0];
    EXPECT_EQ(line.dwSupportedRule, AlarmTypeToInt("CrossLineDetection"));
    EXPECT_EQ(line.nSupportedObjectTypeNum, 3);
    // The plain record keeps object types as text, so the lower-case word survives unchanged.
    EXPECT_STREQ(line.szObjectTypeName[1], "human");
    EXPECT_EQ(line.nSupportFaceTypeNum, 8);
    EXPECT_EQ(line.bTriggerPosition, 1);
    EXPECT_EQ(traffic.stSpportRules[1].bTriggerTrack, 1);
    EXPECT_TRUE(traffic.bSupportedShadow && traffic.bMetric && traffic.bSupportedJitter);
    // Members that were not sent stay false.
    EXPECT_FALSE(traffic.bSupportedBacklight || traffic.bPixel);
    EXPECT_EQ(traffic.nMaxRules, 5);
    EXPECT_EQ(traffic.bSupportedSetModule, 1);
    // Subtypes come from a separate table beside SupportedScenes and are matched by scene name.
    // The number 3 is counted as an entry but leaves its text empty.
    EXPECT_EQ(traffic.nSubTypeNum, 2);
    EXPECT_STREQ(traffic.szSubType[0], "Highway");
    EXPECT_STREQ(traffic.szSubType[1], "");

    // The same JSON goes to the Ex record, which stores numbers where the plain one stores names.
    const auto exReply = ex(scenes);
    const SCENE_SUPPORT_RULE_EX& exLine = exReply->caps().stScene[1].stSpportRules[0];
    EXPECT_EQ(exLine.nSupportedObjectTypeNum, 3);
    EXPECT_EQ(exLine.emObjectType[0], 2);
    // The lower-case "human" is unknown here and becomes 0, but it keeps its place, so "Plate"
    // stays at index 2.
    EXPECT_EQ(exLine.emObjectType[1], 0);
    EXPECT_EQ(exLine.emObjectType[2], 6);
    EXPECT_EQ(exLine.emSupportedAction[0], 4);
    EXPECT_EQ(exLine.nSupportFaceTypeNum, 8);
    EXPECT_EQ(exLine.emSupportFaceType[7], 2);
}
