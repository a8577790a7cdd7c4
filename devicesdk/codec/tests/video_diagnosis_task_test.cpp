// Diagnosis tasks: a task list back byte for byte with a known device and a
// remote device, the one-task form and its name, stream and connection
// words, the source capacity on packing and the refused missing arrays.
#include <string>
#include <vector>

#include "CodecTestSupport.h"
#include "codec/VideoDiagnosisTask.h"

namespace {

using codectest::pack;
using codectest::parse;
using codectest::reply;

// Supplies the nested arrays a task list needs, because parsing fills arrays provided by the
// caller and allocates none of them here. The vectors own the storage, while info, the tasks and
// the sources only point into it, so a copied fixture would still point at the first one's arrays.
// Capacities are set before a call and the parser reports what it filled in separate counters. The
// tests parse into this structure, adjust single fields and pack it again.
struct TaskFixture {
    std::vector<CFG_TASK_VIDEO_INPUT> inputs = std::vector<CFG_TASK_VIDEO_INPUT>(1);
    std::vector<CFG_DIAGNOSIS_TASK_SOURCE> sources = std::vector<CFG_DIAGNOSIS_TASK_SOURCE>(2);
    std::vector<tagCFG_DIAGNOSIS_TASK> tasks = std::vector<tagCFG_DIAGNOSIS_TASK>(1);
    // Room for one task, none returned yet. The pointer is set in the constructor.
    CFG_VIDEODIAGNOSIS_TASK_INFO info{1, 0, nullptr};

    explicit TaskFixture(int sourceCount = 2)
    {
        // Resizing may move the elements, so it comes before their address is taken below.
        sources.resize(sourceCount);
        for (auto& source : sources) {
            source.stStartTime.nStructSize = sizeof(tagCFG_NET_TIME);
            // The sources share a single video input. A test that sends inputs for two sources
            // would see the second overwrite the first.
            source.stDeviceInfo.pstVideoInputs = inputs.data();
            source.stDeviceInfo.nMaxVideoInputs = 1;
        }
        tasks[0].pstSources = sources.data();
        tasks[0].nTotalSourceNum = sourceCount;
        info.pstTasks = tasks.data();
    }
};

// Slashes are written as \/ because the packer escapes them, and the round trip compares bytes.
const std::string kRemote = "{ \"Address\" : \"10.0.0.7\", \"Password\" : \"s3cret\", \"Port\" : 37777, \"ProtocolType\" : "
                            "\"Private\", \"UserName\" : \"viewer\", \"VideoInputs\" : [ { \"ControlID\" : \"c1\", "
                            "\"Enable\" : true, \"ExtraStreamUrl\" : \"rtsp:\\/\\/x\\/2\", \"MainStreamUrl\" : "
                            "\"rtsp:\\/\\/x\\/1\", \"Name\" : \"door\", \"ServiceType\" : \"UDP\" } ] }";

TEST(VideoDiagnosisTask, TaskListPacksBackByteForByte)
{
    // The second source is null: it takes a place in the list and must come back as null.
    const std::string table = "{ \"night\" : { \"Profile\" : \"strict\", \"Sources\" : [ { \"Device\" : \"dev-1\", "
                              "\"DeviceInfo\" : " + kRemote + ", \"Duration\" : 30, \"StartTime\" : \"2026-01-02 03:04:05\", "
                              "\"VideoChannel\" : 2, \"VideoStream\" : \"Extra1\" }, null ] } }\n";
    TaskFixture fixture;
    unsigned retLen = 0;
    ASSERT_TRUE(parse("VideoDiagnosisTask", reply(table), &fixture.info, sizeof fixture.info, &retLen));
    EXPECT_EQ(retLen, sizeof fixture.info);
    EXPECT_STREQ(fixture.tasks[0].szTaskName, "night");
    // The count returned is kept apart from the capacity nMaxVideoInputs, which the caller sets.
    EXPECT_EQ(fixture.sources[0].stDeviceInfo.nRetVideoInputs, 1);
    EXPECT_EQ(fixture.inputs[0].nServiceType, 1);
    EXPECT_EQ(pack("VideoDiagnosisTask", &fixture.info, sizeof fixture.info), table);
    EXPECT_TRUE(codectest::jqAccepts(table));
}

TEST(VideoDiagnosisTask, OneTaskNameWordsAndCapacities)
{
    TaskFixture fixture;
    // A name set beforehand shows whether the parser leaves it alone.
    snprintf(fixture.tasks[0].szTaskName, sizeof fixture.tasks[0].szTaskName, "keep");
    const std::string task = "{\"Profile\":\"p\",\"Sources\":[{\"Device\":\"d\",\"VideoStream\":\"extra2\","
                             "\"DeviceInfo\":{\"Address\":\"h\",\"VideoInputs\":[{\"ServiceType\":\"tcp\"}]}},{\"StartTime\":\"x\"}]}";
    const struct {
        const char* name;
        // The task name is what follows the dot in the reply's name. Without a dot the old name
        // stays, and with nothing after the dot it becomes empty. "plain" has to run first, since
        // the later cases overwrite "keep".
        const char* expected;
    } names[] = {{"\"plain\"", "keep"}, {"\"VideoDiagnosisTask.lobby\"", "lobby"}, {"\"VideoDiagnosisTask.\"", ""}};
    for (const auto& n : names) {
        // Size 0 and a preset year show that the time is not written here: the flag reports
        // StartTime as present, yet the year stays 1999.
        fixture.sources[1].stStartTime.nStructSize = 0;
        fixture.sources[1].stStartTime.dwYear = 1999;
        ASSERT_TRUE(parse("VideoDiagnosisTask.x", "{\"params\":{\"name\":" + std::string(n.name) + ",\"table\":" + task + "}}",
                          &fixture.info, sizeof fixture.info))
            << n.name;
        EXPECT_STREQ(fixture.tasks[0].szTaskName, n.expected) << n.name;
    }
    // Stream words, unlike connection words, ignore case: "extra2" is recognised.
    EXPECT_EQ(fixture.sources[0].emVideoStream, CFG_EM_STREAMTYPE_EXTRA_2);
    EXPECT_EQ(fixture.inputs[0].nServiceType, -1); // connection words keep their case
    EXPECT_EQ(fixture.sources[1].bHasStartTime, 1);
    EXPECT_EQ(fixture.sources[1].stStartTime.dwYear, 1999u);
    // A source without a VideoStream member gets the error value, and the packer then leaves the
    // member out.
    EXPECT_EQ(fixture.sources[1].emVideoStream, CFG_EM_STREAMTYPE_ERROR);

    // Values outside the known range do not fail the packing: stream 9 becomes an empty text and
    // service type 5 becomes "AUTO".
    fixture.sources[0].emVideoStream = static_cast<CFG_EM_STREAM_TYPE>(9);
    fixture.inputs[0].nServiceType = 5;
    const DuzADE::Json::Value one = codectest::jsonOf(pack("VideoDiagnosisTask.x", &fixture.info, sizeof fixture.info));
    // In the one-task form the task stands at the top level, without the name as an outer key.
    EXPECT_EQ(one["Sources"][0u]["VideoStream"].asString(), "");
    EXPECT_EQ(one["Sources"][0u]["DeviceInfo"]["VideoInputs"][0u]["ServiceType"].asString(), "AUTO");
    EXPECT_EQ(one["Sources"][1u].getMemberNames(), std::vector<std::string>{"StartTime"});
    EXPECT_FALSE(one.isMember("night"));

    // Packing walks the capacity, not what was filled.
    TaskFixture four(4);
    snprintf(four.tasks[0].szProfileName, sizeof four.tasks[0].szProfileName, "p");
    // The task has no name, so it is found under the empty key.
    EXPECT_EQ(codectest::jsonOf(pack("VideoDiagnosisTask", &four.info, sizeof four.info))[""]["Sources"].size(), 4u);
    // The one-task form accepts exactly one task. The fixture also holds only one, so the refusal
    // has to come before a second is read.
    four.info.nTotalTaskNum = 2;
    EXPECT_EQ(pack("VideoDiagnosisTask.x", &four.info, sizeof four.info), "<failed>");

    // An input capacity without its array is refused both ways.
    TaskFixture bare;
    bare.sources[0].stDeviceInfo.pstVideoInputs = nullptr;
    EXPECT_FALSE(parse("VideoDiagnosisTask", reply("{\"t\":" + task + "}"), &bare.info, sizeof bare.info));
    EXPECT_EQ(pack("VideoDiagnosisTask", &bare.info, sizeof bare.info), "<failed>");
    TaskFixture small;
    // Two tasks for one place are refused outright, not cut down to the first.
    EXPECT_FALSE(parse("VideoDiagnosisTask", reply("{\"a\":{},\"b\":{}}"), &small.info, sizeof small.info));
    EXPECT_FALSE(parse("VideoDiagnosisTask", reply("{\"t\":" + task + "}", "false"), &small.info, sizeof small.info));
    EXPECT_STREQ(small.tasks[0].szProfileName, "p"); // filled even so
}

TEST(VideoDiagnosisTask, RealProjectRequest)
{
    TaskFixture fixture(1);
    snprintf(fixture.tasks[0].szProfileName, sizeof fixture.tasks[0].szProfileName, "quick");
    // Set by hand, because no parse has marked the device as present here.
    fixture.sources[0].byHasDevice = 1;
    snprintf(fixture.sources[0].szDeviceID, sizeof fixture.sources[0].szDeviceID, "dev-9");
    CFG_VIDEODIAGNOSIS_REALPROJECT projects[2] = {};
    snprintf(projects[0].szProjectName, sizeof projects[0].szProjectName, "now");
    // Copies the task record but not its sources: the pointer still leads into the fixture, which
    // must outlive the packing.
    projects[0].stTask = fixture.tasks[0];
    CFG_VIDEODIAGNOSIS_REALPROJECT_INFO info{2, projects};
    const DuzADE::Json::Value root = codectest::jsonOf(pack("VideoDiagnosisRealProject", &info, sizeof info));
    EXPECT_EQ(root[0u]["Project"].asString(), "now");
    EXPECT_EQ(root[0u]["Task"]["Sources"][0u]["Device"].asString(), "dev-9");
    // The second project was left zeroed, so its task is packed as null.
    EXPECT_TRUE(root[1u]["Task"].isNull());
    CFG_VIDEODIAGNOSIS_REALPROJECT_INFO missing{1, nullptr};
    EXPECT_EQ(pack("VideoDiagnosisRealProject", &missing, sizeof missing), "<failed>");
}

} // namespace
