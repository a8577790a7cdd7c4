// Operations of the legacy configuration module whose reply readers, name
// tables or requests belong to families above it: once the SDK has started
// and those families registered them, the exports reach the stand-in device,
// and jq checks what was sent while the caller's records show what was read
// back.
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ApiTestSupport.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "events/AlarmHostRequests.h"
#include "status/RemoteDeviceInfoRequests.h"
#include "devicesdk/SdkTestCodes.h"

using apitest::hex;

namespace {

using sdktest::kWait;

// Split4 is the split family's four windows; PIP1 is its picture-in-picture
// family (base 1000) with one window.
const char kSplitReply[] = R"({"result":true,"params":{"Split":"PIP1","Windows":[)"
                           R"({"Channel":3,"Audio":true,"Position":[0,0,4096,4096]},)"
                           R"({"Channel":5,"Audio":false,"Position":[100,200,300,400]}]}})";

// A started SDK logged in to a stand-in device whose answers each test scripts.
struct ScriptedLogin {
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    const LLONG login = sdk.Login(fake);
    devsdktest::ScriptedDevice script{fake};
};

} // namespace

TEST(RegisteredReaders, SelfCheckReportIsReadByTheMissionCentreReader)
{
    ScriptedLogin d;
    ASSERT_NE(0, d.login);
    d.script.answerJson("MissionCenter.getDevInfo",
                      R"({"result":true,"params":{"info":{"AlarmIn":4,"AlarmOut":2,"CarNo":"A12345",)"
                      R"("ICCID":"89860123456789012345","Peripheral":{"POS":1},"Caps":{"TeleUpgrade":1},)"
                      R"("HDDState":[{"State":"ERR","Capacity":500.5,"Partitions":[{"State":"OK","Total":250,)"
                      R"("Remain":12.5}]}],"ChannelState":[{"RecState":1,"VideoInState":0},)"
                      R"({"RecState":0,"VideoInState":1},{"RecState":1,"VideoInState":1}],)"
                      R"("ConnState":1,"CpuUsage":37,"Temperature":45}}})");
    d.script.start();

    tagNET_IN_GET_SELTCHECK_INFO in{sizeof in};
    auto report = std::make_unique<__NET_SELFCHECK_INFO>();
    tagNET_CHANNEL_STATE channels[2] = {};
    report->dwSize = sizeof *report;
    report->pstuChannelStates = channels;
    report->nMaxChannelNum = 2;
    ASSERT_TRUE(CLIENT_GetSelfCheckInfo(d.login, &in, report.get(), kWait)) << hex(g_Manager.GetLastError());
    EXPECT_TRUE(devsdktest::jqRequestIs(d.script.lastSent("MissionCenter.getDevInfo"),
                                        R"({"method":"MissionCenter.getDevInfo","params":null})"))
        << d.script.lastSent("MissionCenter.getDevInfo");
    EXPECT_EQ(4, report->nAlarmIn);
    EXPECT_EQ(2, report->nAlarmOut);
    EXPECT_STREQ("A12345", report->szCarNo);
    EXPECT_STREQ("898601234567890", report->szICCID); // 15 bytes kept in the short field
    EXPECT_STREQ("89860123456789012345", report->szICCIDEx);
    EXPECT_EQ(1, report->byPOS);
    EXPECT_EQ(1, report->bTeleUpgrade);
    ASSERT_EQ(1, report->nHDDNum);
    EXPECT_EQ(1, report->stuHDDStates[0].emState);
    EXPECT_DOUBLE_EQ(500.5, report->stuHDDStates[0].dbCapacity);
    ASSERT_EQ(1, report->stuHDDStates[0].nPartitionNum);
    EXPECT_DOUBLE_EQ(12.5, report->stuHDDStates[0].stuPartitions[0].dbRemain);
    // Three states, two places: the caller's array is filled, not replaced.
    EXPECT_EQ(channels, report->pstuChannelStates);
    ASSERT_EQ(2, report->nChannelNum);
    EXPECT_EQ(1, channels[0].byRecState);
    EXPECT_EQ(1, channels[1].byVideoInState);
    EXPECT_EQ(2, report->emConnState);
    EXPECT_EQ(1, report->emHomeState); // absent
    EXPECT_EQ(37, report->nCpuUsage);
    EXPECT_EQ(45, report->nTemperature);

    // Without an array of the caller's, no channel state is handed out: the
    // caller could not free one the library made.
    *report = __NET_SELFCHECK_INFO{};
    report->dwSize = sizeof *report;
    ASSERT_TRUE(CLIENT_GetSelfCheckInfo(d.login, &in, report.get(), kWait)) << hex(g_Manager.GetLastError());
    EXPECT_EQ(nullptr, report->pstuChannelStates);
    EXPECT_EQ(0, report->nChannelNum);
    EXPECT_EQ(37, report->nCpuUsage);
}

TEST(RegisteredReaders, SelfCheckReplyThatIsNoObjectFails)
{
    ScriptedLogin d;
    ASSERT_NE(0, d.login);
    d.script.answerJson("MissionCenter.getDevInfo", R"({"result":true,"params":[1,2]})");
    d.script.start();
    tagNET_IN_GET_SELTCHECK_INFO in{sizeof in};
    auto report = std::make_unique<__NET_SELFCHECK_INFO>();
    report->dwSize = sizeof *report;
    EXPECT_FALSE(CLIENT_GetSelfCheckInfo(d.login, &in, report.get(), kWait));
    EXPECT_EQ(hex(0x80000015), hex(g_Manager.GetLastError()));
}

TEST(RegisteredReaders, TemporarySplitTravelsAsTheSplitFamilysModeNames)
{
    ScriptedLogin d;
    ASSERT_NE(0, d.login);
    d.script.answerJson("ComposeChannel.setTempSplit", R"({"result":true})");
    d.script.answerJson("ComposeChannel.getTempSplit", kSplitReply);
    d.script.start();

    auto split = std::make_unique<tagNET_IN_SET_TEMP_SPLIT>();
    *split = tagNET_IN_SET_TEMP_SPLIT{};
    split->dwSize = sizeof *split;
    split->nComposeChannel = 2;
    split->emSplitMode = 4;
    split->nWindowNum = 1;
    split->stuWindows[0].nChannel = 7;
    split->stuWindows[0].bAudio = 1;
    split->stuWindows[0].stuPosition = {10, 20, 30, 40};
    tagNET_OUT_SET_TEMP_SPLIT splitOut{sizeof splitOut};
    ASSERT_TRUE(CLIENT_SetTempSplit(d.login, split.get(), &splitOut, kWait)) << hex(g_Manager.GetLastError());
    EXPECT_TRUE(devsdktest::jqRequestIs(
        d.script.lastSent("ComposeChannel.setTempSplit"),
        R"({"method":"ComposeChannel.setTempSplit","params":{"ComposeChannel":2,"Split":"Split4",)"
        R"("Windows":[{"Channel":7,"Audio":true,"Position":[10,20,30,40]}]}})"))
        << d.script.lastSent("ComposeChannel.setTempSplit");

    tagNET_IN_GET_TEMP_SPLIT query{sizeof query, 2};
    auto layout = std::make_unique<tagNET_OUT_GET_TEMP_SPLIT>();
    *layout = tagNET_OUT_GET_TEMP_SPLIT{};
    layout->dwSize = sizeof *layout;
    ASSERT_TRUE(CLIENT_GetTempSplit(d.login, &query, layout.get(), kWait)) << hex(g_Manager.GetLastError());
    EXPECT_TRUE(devsdktest::jqRequestIs(
        d.script.lastSent("ComposeChannel.getTempSplit"),
        R"({"method":"ComposeChannel.getTempSplit","params":{"ComposeChannel":2}})"))
        << d.script.lastSent("ComposeChannel.getTempSplit");
    EXPECT_EQ(1001, layout->emSplitMode);
    ASSERT_EQ(2, layout->nWindowNum);
    EXPECT_EQ(3, layout->stuWindows[0].nChannel);
    EXPECT_EQ(1, layout->stuWindows[0].bAudio);
    EXPECT_EQ(4096, layout->stuWindows[0].stuPosition.nRight);
    EXPECT_EQ(5, layout->stuWindows[1].nChannel);
    EXPECT_EQ(0, layout->stuWindows[1].bAudio);
    EXPECT_EQ(400, layout->stuWindows[1].stuPosition.nBottom);
}

TEST(RegisteredReaders, AlarmInputChannelsFillTheCallersRecordsAtTheirStride)
{
    ScriptedLogin d;
    ASSERT_NE(0, d.login);
    d.script.offer({"alarm.getAlarmInChannels"});
    d.script.answerJson("alarm.getAlarmInChannels",
                      R"({"result":true,"params":{"channels":[{"Channel":3,"Device":"dev-A","Name":"door"},null,)"
                      R"({"Channel":9,"Device":"dev-B","Name":"window"}]}})");
    d.script.start();

    // Room for two of the three: the records as the caller sizes them.
    std::vector<tagNET_ALARM_IN_CHANNEL> records(2);
    records[0].dwSize = sizeof(tagNET_ALARM_IN_CHANNEL);
    int returned = 0;
    ASSERT_TRUE(CLIENT_QueryDevState(d.login, 79, reinterpret_cast<char*>(records.data()),
                                     static_cast<int>(records.size() * sizeof records[0]), &returned, kWait))
        << hex(g_Manager.GetLastError());
    EXPECT_EQ(static_cast<int>(2 * sizeof records[0]), returned);
    EXPECT_TRUE(devsdktest::jqRequestIs(d.script.lastSent("alarm.getAlarmInChannels"),
                                        R"({"method":"alarm.getAlarmInChannels","params":null})"))
        << d.script.lastSent("alarm.getAlarmInChannels");
    EXPECT_EQ(1, records[0].bValid);
    EXPECT_EQ(3, records[0].nChannel);
    EXPECT_STREQ("dev-A", records[0].szDeviceID);
    EXPECT_STREQ("door", records[0].szName);
    EXPECT_EQ(sizeof(tagNET_ALARM_IN_CHANNEL), records[1].dwSize);
    EXPECT_EQ(0, records[1].bValid); // the null entry

    // A device that does not list the method is not asked.
    devsdktest::FakeDevice quiet;
    const LLONG other = d.sdk.Login(quiet);
    ASSERT_NE(0, other);
    devsdktest::ScriptedDevice unlisted(quiet);
    unlisted.start();
    EXPECT_FALSE(CLIENT_QueryDevState(other, 79, reinterpret_cast<char*>(records.data()),
                                      static_cast<int>(sizeof records[0]), &returned, kWait));
    EXPECT_EQ(hex(0x8000004f), hex(g_Manager.GetLastError()));
    EXPECT_TRUE(unlisted.sentOf("alarm.getAlarmInChannels").empty());
}

TEST(RegisteredReaders, StreamUrlsOnTheirOwnChannelKindWithInstanceReadAndRelease)
{
    ScriptedLogin d;
    ASSERT_NE(0, d.login);
    d.script.answerJson("StreamApp.factory.instance", R"({"result":61})");
    d.script.answerJson("StreamApp.getStreamURLList",
                      R"({"result":true,"params":{"channels":[{"channel":4,"URLList":)"
                      R"(["rtsp://10.0.0.1/main","rtsp://10.0.0.1/sub"]}]}})");
    d.script.answerJson("StreamApp.destroy", R"({"result":true})");
    d.script.start();

    tagNET_DEV_RTSPURL_LIST urls{};
    urls.dwSize = sizeof urls;
    urls.nChannel = 4;
    int returned = 0;
    ASSERT_TRUE(CLIENT_QueryDevState(d.login, 83, reinterpret_cast<char*>(&urls), sizeof urls, &returned, kWait))
        << hex(g_Manager.GetLastError());
    EXPECT_EQ(static_cast<int>(sizeof urls), returned);
    EXPECT_EQ(4, urls.nChannel);
    ASSERT_EQ(2, urls.nUrlNum);
    EXPECT_STREQ("rtsp://10.0.0.1/main", urls.szURLs[0]);
    EXPECT_STREQ("rtsp://10.0.0.1/sub", urls.szURLs[1]);

    // The release goes without waiting: give the device a moment to have it.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (d.script.sentOf("StreamApp.destroy").empty() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(devsdktest::jqRequestIs(d.script.lastSent("StreamApp.factory.instance"),
                                        R"({"method":"StreamApp.factory.instance","params":null})"))
        << d.script.lastSent("StreamApp.factory.instance");
    EXPECT_TRUE(devsdktest::jqRequestIs(d.script.lastSent("StreamApp.getStreamURLList"),
                                        R"({"method":"StreamApp.getStreamURLList","object":61,)"
                                        R"("params":{"channels":[4]}})"))
        << d.script.lastSent("StreamApp.getStreamURLList");
    EXPECT_TRUE(devsdktest::jqRequestIs(d.script.lastSent("StreamApp.destroy"),
                                        R"({"method":"StreamApp.destroy","object":61,"params":null})"))
        << d.script.lastSent("StreamApp.destroy");
    for (const char* method : {"StreamApp.factory.instance", "StreamApp.getStreamURLList", "StreamApp.destroy"})
        EXPECT_EQ(43u, d.script.sentOf(method).at(0).first["id"].asUInt() & 0xFF) << method;

    // No instance: 0x80000181, nothing read.
    d.script.answerJson("StreamApp.factory.instance", R"({"result":0})");
    urls.nUrlNum = 7;
    EXPECT_FALSE(CLIENT_QueryDevState(d.login, 83, reinterpret_cast<char*>(&urls), sizeof urls, &returned, kWait));
    EXPECT_EQ(hex(0x80000181), hex(g_Manager.GetLastError()));
    EXPECT_EQ(7, urls.nUrlNum);
}
