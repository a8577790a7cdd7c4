// Typed JSON-RPC state reads against the stand-in device: the requests as
// jq sees them, and the replies read into the caller's records: POS
// terminals with their event links, the road list, wireless devices and
// redundant power supplies.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "ConfigTestSupport.h"
#include "JqRequest.h"
#include "PosReader.h"
#include "ScriptedDevice.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/PosSdk.h"
#include "manager/DeviceStateRecords.h"
#include "devicesdk/DeviceSdk.h"
#include "rpc/TrafficWorkState.h"
#include "devicesdk/SdkTestCodes.h"

using cfgtest::ConfigFixture;
using devsdktest::jqRequestIs;
using devsdktest::pythonJson;

namespace {

using sdktest::kBadSize;
using sdktest::kWait;
using sdktest::kBadParam;

template <class T>
std::unique_ptr<T> sizedZeroed()
{
    auto record = std::make_unique<T>();
    memset(static_cast<void*>(record.get()), 0, sizeof(T));
    record->dwSize = sizeof(T);
    return record;
}

// `count` items made by `item`, joined by ", " (the stand-in takes literals only).
template <class Item>
std::string listOf(int count, Item item)
{
    std::string text;
    for (int i = 0; i < count; ++i) text += (i ? ", " : "") + item(i);
    return text;
}
std::string numbers(int count)
{
    return listOf(count, [](int i) { return std::to_string(i); });
}

int ask(ConfigFixture& f, int type, void* record, int length)
{
    int returned = 0;
    return f.config.QueryDevState(f.device, type, static_cast<char*>(record), length, &returned, kWait);
}

// A POS record asking for `capacity` terminals with as many current event links.
struct PosCall {
    explicit PosCall(int capacity) : info(sizedZeroed<tagNET_POS_ALL_INFO>()), links(static_cast<size_t>(capacity))
    {
        memset(static_cast<void*>(links.data()), 0, links.size() * sizeof links[0]);
        for (auto& link : links) link.dwSize = sizeof link;
        info->nCapacity = capacity;
        info->pstuEventLinks = links.data();
    }
    std::unique_ptr<tagNET_POS_ALL_INFO> info;
    std::vector<tagNET_POS_EVENT_LINK> links;
};

const std::string kTerminal =
    "{'Enable': True, 'PosID': 7, 'Name': 'till', 'ConnectType': 'RS485', 'Attribute': [9600, 8, 'Even', '1.5'],"
    " 'NetAtt': {'SrcIP': '10.0.0.9'}, 'Protocol': 'POS', 'CommChannel': 2,"
    " 'Custom': {'StartStr': 'BEGIN', 'AnyCharater': True, 'MoreLine': 3},"
    " 'LinkChannel': [" + numbers(40) + "], 'PlayBackTime': 15,"
    " 'EventLink': {'RecordChannels': [0, 33, 511, 512, -1], 'RecordLatch': 10, 'AlarmOutEnable': True,"
    "   'PtzLink': [['preset', 1, 2, 3, 4], ['Zoom', 5, 6, 7, 8], ['Preset', 9]],"
    "   'TimeSection': [['1 00:00:00-12:00:00', '0 12:00:00-24:00:00'], ['1 08:00:00-09:00:00', 'bad']],"
    "   'Voice': {'Channels': [3], 'AudioFileName': 'ding.wav'},"
    "   'MonitorTour': [" + listOf(40, [](int) { return std::string("{'Enable': True, 'Channels': [1, 2]}"); }) + "]}}";

// A logged-in stand-in device that answers from its tables once started.
struct TypedStates : ::testing::Test {
    void SetUp() override { ASSERT_NE(nullptr, f.device); }
    ConfigFixture f;
    devsdktest::ScriptedDevice device{f.fake};
};

} // namespace

TEST_F(TypedStates, PosTerminalsAndEventLinksUpToTheCapacity)
{
    device.answerJson("POS.getAll",
                      pythonJson("{'result': True, 'params': {'pos': [" + kTerminal + ", " +
                                 "{'ConnectType': 'RS232', 'Attribute': [9600, 8, 'Even', '1.5']}, " +
                                 "{'ConnectType': 'net', 'NetAtt': {'SrcIP': '10.0.0.9', 'SrcPort': 80}}, " +
                                 "{'ConnectType': 'Net', 'NetAtt': {'SrcIP': '10.0.0.9', 'SrcPort': 80}}, {}]}}"));
    device.start();

    PosCall call(3);
    call.links[2].dwSize = 8; // an older link: its first field alone
    ASSERT_EQ(0, ask(f, 0x1575, call.info.get(), sizeof *call.info));
    const std::vector<std::string> sent = device.jsonRequests();
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqRequestIs(sent[0], R"({"method": "POS.getAll", "params": null})")) << sent[0];

    EXPECT_EQ(3, call.info->nRetPosNum);
    const tagNET_POS_INFO& rs485 = call.info->stuPosInfo[0];
    EXPECT_EQ(1, rs485.bEnable);
    EXPECT_EQ(7u, rs485.nPosID);
    EXPECT_STREQ("till", rs485.szName);
    EXPECT_EQ(3, rs485.emConnectType);
    EXPECT_EQ(8, rs485.byDataBits);
    EXPECT_EQ(1, rs485.byStopBits);
    EXPECT_EQ(2, rs485.byParity);
    EXPECT_EQ(0x80, rs485.byBaudRate);
    EXPECT_STREQ("", rs485.szSrcIP) << "net attributes only for network terminals";
    EXPECT_EQ(2, rs485.emProtocol);
    EXPECT_STREQ("BEGIN", rs485.szStartStr);
    EXPECT_EQ(1, rs485.bAnyCharater);
    EXPECT_EQ(3, rs485.nMoreLine);
    EXPECT_EQ(32, rs485.nLinkChannelNum);
    EXPECT_EQ(31, rs485.nLinkChannels[31]);
    EXPECT_EQ(15, rs485.nPlayBackTime);
    const tagNET_POS_INFO& rs232 = call.info->stuPosInfo[1];
    EXPECT_EQ(2, rs232.emConnectType);
    EXPECT_EQ(0, rs232.byDataBits + rs232.byStopBits + rs232.byParity + rs232.byBaudRate);
    EXPECT_EQ(0, call.info->stuPosInfo[2].emConnectType) << "the table is case-sensitive";
    EXPECT_STREQ("", call.info->stuPosInfo[2].szSrcIP);
    EXPECT_EQ(0, call.info->stuPosInfo[3].nSrcPort) << "past the capacity";

    const tagNET_POS_EVENT_LINK& link = call.links[0];
    EXPECT_EQ(1u, link.dwRecordChannels[0]);
    EXPECT_EQ(2u, link.dwRecordChannels[1]);
    EXPECT_EQ(0x80000000u, link.dwRecordChannels[15]);
    for (int w = 2; w < 15; ++w) EXPECT_EQ(0u, link.dwRecordChannels[w]) << w;
    EXPECT_EQ(10, link.nRecordLatch);
    EXPECT_EQ(1, link.bAlarmOutEnable);
    EXPECT_EQ(3, link.nPtzLinkNum);
    EXPECT_EQ(1, link.stuPtzLinks[0].emAction);
    EXPECT_EQ(4, link.stuPtzLinks[0].nParams[3]);
    EXPECT_EQ(4, link.stuPtzLinks[1].emAction);
    EXPECT_EQ(0, link.stuPtzLinks[2].emAction + link.stuPtzLinks[2].nParams[0]) << "one number: left zero";
    EXPECT_EQ(12, link.stuTimeSection[0][0].iEndHour);
    EXPECT_EQ(24, link.stuTimeSection[0][1].iEndHour);
    EXPECT_EQ(8, link.stuTimeSection[1][0].iBeginHour);
    EXPECT_EQ(8u, link.dwVoiceChannels[0]);
    EXPECT_STREQ("ding.wav", link.szAudioFileName);
    EXPECT_EQ(32, link.nMonitorTourNum);
    EXPECT_EQ(2, link.stuMonitorTours[31].nChannelNum);
    EXPECT_EQ(2, link.stuMonitorTours[31].nChannels[1]);
    EXPECT_EQ(8u, call.links[2].dwSize);
    EXPECT_EQ(0, call.links[2].stuTimeSection[0][0].iEnable) << "an older link receives its own bytes only";
}

TEST_F(TypedStates, PosRecordsCheckedBeforeAnythingIsSent)
{
    device.start();
    PosCall call(2);
    call.info->dwSize = 3;
    EXPECT_EQ(kBadParam, ask(f, 0x1575, call.info.get(), sizeof *call.info));
    call.info->dwSize = sizeof *call.info;
    call.info->nCapacity = 0;
    EXPECT_EQ(kBadParam, ask(f, 0x1575, call.info.get(), sizeof *call.info));
    call.info->nCapacity = 2;
    call.info->pstuEventLinks = nullptr;
    EXPECT_EQ(kBadParam, ask(f, 0x1575, call.info.get(), sizeof *call.info));
    call.info->pstuEventLinks = call.links.data();
    call.links[1].dwSize = 0;
    EXPECT_EQ(kBadSize, ask(f, 0x1575, call.info.get(), sizeof *call.info));
    EXPECT_TRUE(device.jsonRequests().empty());
}

TEST(PosInfo, MoreTerminalsThanTheRecordHoldsStopAtItsEnd)
{
    DuzADE::Json::Value params;
    for (int i = 0; i < 300; ++i) params["pos"].subscript(i)["PosID"] = i;
    PosCall call(300);
    deserialize(params, *call.info);
    EXPECT_EQ(256, call.info->nRetPosNum);
    EXPECT_EQ(255u, call.info->stuPosInfo[255].nPosID);
    // The link past the entries stays as the caller left it (the record's size alone).
    EXPECT_EQ(sizeof(tagNET_POS_EVENT_LINK), call.links[256].dwSize);
}

TEST_F(TypedStates, RoadListOnItsOwnInstanceCutTo2048Names)
{
    device.answerJson("PositionManager.factory.instance", R"({"result": 9})");
    device.answerJson("PositionManager.getRoadList",
                      pythonJson("{'result': True, 'params': {'info': {'City': 'Hangzhou', "
                                 "'RoadList': [" + listOf(3000, [](int i) { return "'road" + std::to_string(i) + "'"; }) +
                                 "]}}}"));
    device.answerJson("PositionManager.destroy", R"({"result": true})");
    device.start();
    auto list = sizedZeroed<tagNET_ROAD_LIST_INFO>();
    ASSERT_EQ(0, ask(f, 0x1576, list.get(), sizeof *list));
    EXPECT_STREQ("Hangzhou", list->szCity);
    EXPECT_EQ(2048, list->nRoadNum);
    EXPECT_STREQ("road2047", list->szRoadList[2047]);
    ASSERT_TRUE(devsdktest::waitFor([&] { return device.jsonRequests().size() >= 3; }));
    const std::vector<std::string> sent = device.jsonRequests();
    EXPECT_TRUE(jqRequestIs(sent[0], R"({"method": "PositionManager.factory.instance", "params": null})")) << sent[0];
    EXPECT_TRUE(jqRequestIs(sent[1], R"({"method": "PositionManager.getRoadList", "object": 9, "params": null})"))
        << sent[1];
    EXPECT_TRUE(jqRequestIs(sent[2], R"({"method": "PositionManager.destroy", "object": 9, "params": null})"))
        << sent[2];
    list->dwSize = 3;
    EXPECT_EQ(kBadParam, ask(f, 0x1576, list.get(), sizeof *list));
}

TEST_F(TypedStates, WirelessDevicesAtMostTheCountAskedFor)
{
    device.answerJson("LowRateWPAN.factory.instance", R"({"result": 5})");
    device.answerJson("LowRateWPAN.getWirelessDevStatus",
                      pythonJson("{'result': True, 'params': {'info': [" + listOf(8, [](int i) {
                                     return "{'SN': 'SN" + std::to_string(i) + "', 'Online': " + std::to_string(i % 4) +
                                            ", 'LowPower': 2}";
                                 }) + "]}}"));
    device.answerJson("LowRateWPAN.destroy", R"({"result": true})");
    device.start();
    std::vector<tagNET_WIRELESS_DEVICE_STATE> records(5);
    auto state = sizedZeroed<tagNET_GET_WIRELESS_DEVICE_STATE>();
    state->nStartIndex = 2;
    state->nCount = 5;
    state->pstuDeviceInfo = records.data();
    ASSERT_EQ(0, ask(f, 0x1579, state.get(), sizeof *state));
    EXPECT_EQ(5, state->nRetCount);
    EXPECT_STREQ("SN4", records[4].szSN);
    EXPECT_EQ(1, records[1].emOnline);
    EXPECT_EQ(0, records[3].emOnline) << "3 is not a state";
    EXPECT_EQ(2, records[0].emLowPower);
    const auto sent = device.sentOf("LowRateWPAN.getWirelessDevStatus");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteText(sent[0].first),
                            R"({"method": "LowRateWPAN.getWirelessDevStatus", "object": 5,
                                "params": {"startIndex": 2, "num": 5}})"));

    device.answerJson("LowRateWPAN.getWirelessDevStatus", R"({"result": true, "params": {}})");
    state->nRetCount = 77;
    ASSERT_EQ(0, ask(f, 0x1579, state.get(), sizeof *state));
    EXPECT_EQ(77, state->nRetCount) << "no list: the count stays as sent";
    state->dwSize = 2;
    EXPECT_EQ(kBadSize, ask(f, 0x1579, state.get(), sizeof *state));
    state->dwSize = 0;
    EXPECT_EQ(kBadSize, ask(f, 0x1579, state.get(), sizeof *state));
}

TEST_F(TypedStates, RedundantPowerSixteenSwitchesAtMost)
{
    device.answerJson("redundantPower.getState",
                      pythonJson("{'result': True, 'params': {'state': [{'Switch': 'OnFault'}, {'Switch': 'On'},"
                                 " {'Switch': 'off'}, None, {}, " +
                                 listOf(15, [](int) { return std::string("{'Switch': 'Off'}"); }) + "]}}"));
    device.start();
    auto power = sizedZeroed<tagNET_GET_REDUNDANCE_POWER_INFO>();
    ASSERT_EQ(0, ask(f, 0x157A, power.get(), sizeof *power));
    EXPECT_EQ(16, power->nPowerNum);
    const int expected[] = {3, 1, 0, 0, 0, 2};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(expected[i], power->emPowerState[i]) << i;
    const auto sent = device.sentOf("redundantPower.getState");
    ASSERT_EQ(1u, sent.size());
    EXPECT_FALSE(sent[0].first.isMember("object")) << "no instance";

    device.answerJson("redundantPower.getState", R"({"result": true, "params": {"state": {}}})");
    EXPECT_EQ(static_cast<int>(0x80000015), ask(f, 0x157A, power.get(), sizeof *power));
}

TEST_F(TypedStates, TrafficWorkStateReadFromLocal)
{
    device.answerJson("TrafficDeviceFunc.getLocalState",
                      pythonJson("{'result': True, 'params': {'Local': {'Online': True, 'Version': '1.2', "
                                 "'Temperature': 41.5, 'CPUUsage': 30, 'StorageInfo': [{'State': 'Success', "
                                 "'Detail': [{'TotalBytes': 1000000000.0, 'UsedBytes': 5.0e8, 'IsError': True}]}, "
                                 "{'State': 'error'}], 'UpTime': {'Last': 60, 'Total': 3600}, "
                                 "'MemoryInfo': {'total': 2048.0, 'free': 1024.0}, "
                                 "'NetResourceStat': {'NetRemain': '1024kbps', 'NetCapability': 'none'}}}}"));
    device.start();
    auto state = sizedZeroed<tagNET_QUERY_WORK_STATE>();
    state->stuWorkState.nNetCapability = 9;
    ASSERT_EQ(0, ask(f, 0x1578, state.get(), sizeof *state));
    const tagNET_WORKSTATE& w = state->stuWorkState;
    EXPECT_EQ(1, w.bOnline);
    EXPECT_STREQ("1.2", w.szVersion);
    EXPECT_FLOAT_EQ(41.5f, w.fTemperature);
    EXPECT_EQ(30, w.nCPUUsage);
    ASSERT_EQ(2, w.nStorageNum);
    EXPECT_EQ(3, w.stuStorages[0].emState);
    EXPECT_EQ(0, w.stuStorages[1].emState) << "the state table is case-sensitive";
    EXPECT_EQ(1, w.stuStorages[0].nPartitionNum);
    EXPECT_DOUBLE_EQ(5.0e8, w.stuStorages[0].stuPartitions[0].dbUsedBytes);
    EXPECT_EQ(1, w.stuStorages[0].stuPartitions[0].bError);
    EXPECT_EQ(3600, w.nUpTimeTotal);
    EXPECT_DOUBLE_EQ(1024.0, w.dbMemFree);
    EXPECT_EQ(1024u, w.nNetRemain);
    EXPECT_EQ(9u, w.nNetCapability) << "no number: the caller's value stays";
    const auto sent = device.sentOf("TrafficDeviceFunc.getLocalState");
    ASSERT_EQ(1u, sent.size());
    EXPECT_TRUE(jqRequestIs(DuzADE::Json::WriteText(sent[0].first),
                            R"({"method": "TrafficDeviceFunc.getLocalState", "params": null})"));
    state->dwSize = 3;
    EXPECT_EQ(kBadParam, ask(f, 0x1578, state.get(), sizeof *state));
}
