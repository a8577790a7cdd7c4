// Video diagnosis: capabilities, profiles, projects and the global channel
// table back byte for byte; the result flag's forms; caller capacities; and
// the state and collection replies.
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/VideoDiagnosis.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Parses replies into records and arrays supplied by the caller, packs them again and compares the
// text, then tries result flags, capacities and missing members. The list records share one
// pattern: a capacity, a returned count and a pointer to the caller's array. The arrays and
// detection records must stay alive from the parse to the pack, because the lists only point at
// them. State and collect replies are checked for parsing alone.
std::string sectionRow(const std::string& first)
{
    // A row has six sections, the given one and five at zero. Hours and minutes carry no leading
    // zeros, because the packer writes them that way and the text is compared byte for byte.
    return "[ \"" + first + "\", \"0 0:0:0-0:0:0\", \"0 0:0:0-0:0:0\", \"0 0:0:0-0:0:0\", \"0 0:0:0-0:0:0\", \"0 0:0:0-0:0:0\" ]";
}

TEST(VideoDiagnosis, TablesPackBackByteForByte)
{
    const std::string caps = "{ \"MaxProfiles\" : 8, \"MaxProjects\" : 4, \"MaxSourcesOfTask\" : 64, \"MaxTasks\" : 16, "
                             "\"SupportedType\" : [ \"VideoLossDetection\", \"VideoBlurDetection\" ] }\n";
    CFG_VIDEODIAGNOSIS_CAPS_INFO info{};
    unsigned retLen = 0;
    // The result may be a quoted text, and in capitals, and still counts as true.
    ASSERT_TRUE(parse("videoDiagnosisServer.getCaps", "{\"result\":\"TRUE\",\"params\":{\"caps\":" + caps + "}}", &info,
                      sizeof info, &retLen));
    EXPECT_EQ(retLen, sizeof info);
    EXPECT_EQ(pack("videoDiagnosisServer.getCaps", &info, sizeof info), caps);

    const std::string profiles =
        "{ \"night\" : { \"VideoBlurDetection\" : { \"Enable\" : true, \"MinDuration\" : 10, \"Threshold1\" : 40, "
        "\"Threshold2\" : 60 }, \"VideoBrightnessDetection\" : { \"Enable\" : false, \"LowerThreshold1\" : 1, "
        "\"LowerThreshold2\" : 2, \"MinDuration\" : 5, \"UpperThreshold1\" : 200, \"UpperThreshold2\" : 250 }, "
        "\"VideoDelay\" : { \"Enable\" : true }, \"VideoLossDetection\" : { \"Enable\" : true, \"MinDuration\" : 3 }, "
        "\"VideoStriationDetection\" : { \"Enable\" : true, \"MinDuration\" : 7, \"Threshold1\" : 9, \"Threshold2\" : 11, "
        "\"UVDetection\" : 1 } } }\n";
    CFG_DIAGNOSIS_THRESHOLD_DETECTION blur{};
    CFG_DIAGNOSIS_RANGE_DETECTION brightness{};
    CFG_DIAGNOSIS_SWITCH_DETECTION delay{};
    CFG_DIAGNOSIS_DURATION_DETECTION loss{};
    CFG_DIAGNOSIS_STRIATION_DETECTION striation{};
    // The detections are reached through pointers, which start out null. Only those pointed to a
    // record below take part, so the five set here must match the five members in the text.
    CFG_VIDEODIAGNOSIS_PROFILE profile{};
    profile.pstBlur = &blur;
    profile.pstBrightness = &brightness;
    profile.pstVideoDelay = &delay;
    profile.pstLoss = &loss;
    profile.pstStriation = &striation;
    CFG_VIDEODIAGNOSIS_PROFILE_INFO list{1, 0, &profile};
    ASSERT_TRUE(parse("VideoDiagnosisProfile", reply(profiles), &list, sizeof list));
    EXPECT_EQ(pack("VideoDiagnosisProfile", &list, sizeof list), profiles);

    // A task needs seven rows of sections. The first and the last differ from the rest, so a
    // shifted or missing row would show.
    const std::string projects = "{ \"weekly\" : { \"Tasks\" : [ { \"Enable\" : true, \"IsCycle\" : false, \"Name\" : "
                                 "\"lobby\", \"TimeSection\" : [ " +
                                 sectionRow("1 8:0:0-18:30:0") + ", " + sectionRow("0 0:0:0-0:0:0") + ", " +
                                 sectionRow("0 0:0:0-0:0:0") + ", " + sectionRow("0 0:0:0-0:0:0") + ", " +
                                 sectionRow("0 0:0:0-0:0:0") + ", " + sectionRow("0 0:0:0-0:0:0") + ", " +
                                 sectionRow("2 22:0:0-23:59:59") + " ] } ] } }\n";
    // Room for two tasks although one is sent. The unused place must not appear as a trailing null
    // in the packed text.
    std::vector<CFG_PROJECT_TASK> tasks(2);
    CFG_VIDEODIAGNOSIS_PROJECT project{};
    project.nTotalTaskNum = 2;
    project.pstTasks = tasks.data();
    CFG_VIDEODIAGNOSIS_PROJECT_INFO projectList{1, 0, &project};
    ASSERT_TRUE(parse("VideoDiagnosisProject", reply(projects), &projectList, sizeof projectList));
    EXPECT_EQ(project.nReturnTaskNum, 1);
    // Index 6 is the last row, "2 22:0:0-23:59:59", which shows that the table was read to its
    // end.
    EXPECT_EQ(tasks[0].stTimeSection[6][0].nEndSec, 59);
    EXPECT_EQ(pack("VideoDiagnosisProject", &projectList, sizeof projectList), projects);

    const std::string global = "[ { \"RealTimeProject\" : \"rt\", \"TourProject\" : \"weekly\" }, null ]\n";
    std::vector<CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL> channels(2);
    CFG_VIDEODIAGNOSIS_GLOBAL_INFO globalList{2, 0, channels.data()};
    ASSERT_TRUE(parse("VideoDiagnosisGlobal", reply(global), &globalList, sizeof globalList));
    // The null channel is counted too, and it is packed as null again.
    EXPECT_EQ(globalList.nReturnChannelNum, 2);
    EXPECT_EQ(pack("VideoDiagnosisGlobal", &globalList, sizeof globalList), global);
    EXPECT_TRUE(codectest::jqAccepts(projects) && codectest::jqAccepts(profiles));
}

TEST(VideoDiagnosis, ResultFlagsCapacitiesAndUnlikeMembers)
{
    CFG_VIDEODIAGNOSIS_CAPS_INFO caps{};
    caps.nMaxTasks = 9;
    std::string types = "[";
    // Puts a comma before each entry except the first, giving 12 types for 11 places.
    for (int i = 0; i < 12; ++i) types += std::string(i ? "," : "") + "\"t\"";
    EXPECT_FALSE(parse("videoDiagnosisServer.getCaps", "{\"result\":false,\"params\":{\"caps\":{\"SupportedType\":" + types + "]}}}",
                       &caps, sizeof caps));
    EXPECT_EQ(caps.nTypeCount, 11); // filled even so
    unsigned retLen = 0;
    // A missing result does not count as a failure here. Without caps the record is still cleared,
    // taking the type count from 11 to 0, and the full length is reported.
    ASSERT_TRUE(parse("videoDiagnosisServer.getCaps", "{\"params\":{}}", &caps, sizeof caps, &retLen));
    EXPECT_EQ(caps.nTypeCount, 0);
    EXPECT_EQ(retLen, sizeof caps);

    CFG_DIAGNOSIS_THRESHOLD_DETECTION cover{};
    std::vector<CFG_VIDEODIAGNOSIS_PROFILE> profiles(2);
    profiles[0].pstCover = &cover;
    // The returned count starts at 5, so the 0 below shows that a refused parse resets it.
    CFG_VIDEODIAGNOSIS_PROFILE_INFO list{2, 5, profiles.data()};
    // Three profiles do not fit in two places, and the whole list is refused instead of being cut.
    EXPECT_FALSE(parse("VideoDiagnosisProfile", reply("{\"a\":{},\"b\":{},\"c\":{}}"), &list, sizeof list));
    EXPECT_EQ(list.nReturnProfileNum, 0);
    ASSERT_TRUE(parse("VideoDiagnosisProfile",
                      reply("{\"a\":{\"VideoCoverDetection\":{\"Threshold1\":300},\"VideoBlurDetection\":{\"Enable\":true}}}"),
                      &list, sizeof list));
    // 300 does not fit in a byte: 300 - 256 leaves 44.
    EXPECT_EQ(cover.byThreshold1, 44);
    const std::string text = pack("VideoDiagnosisProfile", &list, sizeof list);
    EXPECT_EQ(text.find("VideoBlurDetection"), std::string::npos); // no record for it
    CFG_VIDEODIAGNOSIS_PROFILE_INFO none{0, 0, profiles.data()};
    // A capacity of 0 is refused even when the table is empty.
    EXPECT_FALSE(parse("VideoDiagnosisProfile", reply("{}"), &none, sizeof none));

    // Tasks keep their index; cycle is true only for 1, enable for non-zero.
    std::vector<CFG_PROJECT_TASK> tasks(3);
    // Only places 0 and 2 get a name. The unnamed one between them is packed as null, so "c" stays
    // at index 2.
    snprintf(tasks[0].szTaskName, sizeof tasks[0].szTaskName, "a");
    snprintf(tasks[2].szTaskName, sizeof tasks[2].szTaskName, "c");
    // The value 2 separates the two flags: it packs as false for IsCycle and as true for Enable.
    tasks[0].bIsCycle = 2;
    tasks[0].bEnable = 2;
    CFG_VIDEODIAGNOSIS_PROJECT project{};
    snprintf(project.szProjectName, sizeof project.szProjectName, "p");
    project.nTotalTaskNum = 3;
    project.pstTasks = tasks.data();
    // Both returned counts are 0 here and the tasks are packed anyway, so packing goes by the
    // capacities.
    CFG_VIDEODIAGNOSIS_PROJECT_INFO projectList{1, 0, &project};
    const DuzADE::Json::Value root = codectest::jsonOf(pack("VideoDiagnosisProject", &projectList, sizeof projectList));
    EXPECT_TRUE(root["p"]["Tasks"][1u].isNull());
    EXPECT_FALSE(root["p"]["Tasks"][0u]["IsCycle"].asBool());
    EXPECT_TRUE(root["p"]["Tasks"][0u]["Enable"].asBool());
    CFG_VIDEODIAGNOSIS_PROJECT second{}; // a second project sized but with no task array
    second.nTotalTaskNum = 2;
    // The copied project still points to the same task array; only the second lacks one.
    CFG_VIDEODIAGNOSIS_PROJECT pair[] = {project, second};
    CFG_VIDEODIAGNOSIS_PROJECT_INFO pairList{2, 0, pair};
    // The first project could be filled, but the second has a task to store and no array, so the
    // parse as a whole fails.
    EXPECT_FALSE(parse("VideoDiagnosisProject", reply("{\"x\":{},\"y\":{\"Tasks\":[{}]}}"), &pairList, sizeof pairList));

    std::vector<CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL> channels(1);
    // Set beforehand to show that a missing TourProject does not clear the flag. A caller who
    // reuses the record must reset it before parsing.
    channels[0].bTourProject = 1;
    CFG_VIDEODIAGNOSIS_GLOBAL_INFO global{1, 0, channels.data()};
    ASSERT_TRUE(parse("VideoDiagnosisGlobal", reply("[{\"RealTimeProject\":\"r\"}]"), &global, sizeof global));
    EXPECT_EQ(channels[0].bTourProject, 1);
}

TEST(VideoDiagnosis, StateAndCollect)
{
    // Three places for the five states sent below. The surplus is dropped without failing the
    // parse, unlike surplus profiles, and the reported length covers the three records.
    std::vector<tagCFG_VIDEODIAGNOSIS_STATE_INFO> states(3);
    const unsigned size = static_cast<unsigned>(states.size() * sizeof states[0]);
    // Neither expected length is 99, so both have to be written by the parser.
    unsigned retLen = 99;
    const std::string one = "{\"Running\":true,\"CurrentTask\":\"lobby\",\"CurrentTimeSection\":\"1 08:00:00-09:00:00\"}";
    ASSERT_TRUE(parse("videoDiagnosisServer.getState",
                      "{\"result\":true,\"params\":{\"state\":" + codectest::arrayOf(one, 5) + "}}", states.data(), size,
                      &retLen));
    EXPECT_EQ(retLen, size);
    EXPECT_STREQ(states[2].szCurrentTask, "lobby");
    EXPECT_EQ(states[2].stCurrentTimeSection.nEndHour, 9);
    // An empty list succeeds with length 0 and clears the records, so bRunning from the previous
    // reply does not linger.
    ASSERT_TRUE(parse("videoDiagnosisServer.getState", "{\"params\":{\"state\":[]}}", states.data(), size, &retLen));
    EXPECT_EQ(retLen, 0u);
    EXPECT_EQ(states[0].bRunning, 0);
    CFG_VIDEODIAGNOSIS_COLLECT_INFO collect{};
    ASSERT_TRUE(parse("videoDiagnosisServer.factory.getCollect", "{\"params\":{\"channels\":24}}", &collect,
                      sizeof collect));
    EXPECT_EQ(collect.nChannelCount, 24);
    // A false result is refused here, while the reply without a result above was accepted.
    EXPECT_FALSE(parse("videoDiagnosisServer.factory.getCollect", "{\"result\":false}", &collect, sizeof collect));
}

} // namespace
