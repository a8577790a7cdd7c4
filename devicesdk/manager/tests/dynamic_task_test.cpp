// Recovery of a lost sub-connection: the connection-id query started on the
// stand-in device (state 6), its answer handed to the operation that owns the
// channel (state 7), a query left unanswered abandoned after 5000 ms, and a
// failed query putting the device's recovery back to idle.
#include "devicesdk/CoreManager.h"
#include <gtest/gtest.h>

#include <future>
#include <string>
#include <vector>

#include "FakeDevice.h"
#include "ManagerTestSupport.h"
#include "manager/DecoderDevice.h"
#include "manager/Manager.h"
#include "qxdvr/dvrdevice/dvrdevice.h"

using devsdktest::makePacket;
using mgrtest::DeviceDouble;
using mgrtest::LoggedIn;

namespace {

struct Handed {
    long operation;
    unsigned int id;
};
std::vector<Handed> g_monitor, g_playback;
int setMonitor(CManager&, long operation, unsigned int id, int)
{
    g_monitor.push_back({operation, id});
    return 0;
}
int setPlayback(CManager&, long operation, unsigned int id)
{
    g_playback.push_back({operation, id});
    return 0;
}
unsigned int playbackOffset(CManager&, long)
{
    return 4096;
}

afk_dynamic_param recordOf(afk_device_s* device)
{
    afk_dynamic_param record{};
    device->get_info(device, 39, &record);
    return record;
}

void* const kChannel = reinterpret_cast<void*>(0x1234);

} // namespace

TEST(DevSdkDynamicTask, QueryStartedThenAnswerHandedOn)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    g_monitor.clear();
    f.manager.ModuleHooks().SetMonitorConnectID = &setMonitor;
    afk_dynamic_param record{};
    record.nTaskType = 6;
    record.nChannelKind = 1;
    record.pChannel = kChannel;
    f.manager.ExecuteDynamicTask(f.device, record);
    // The device is asked for a passive connection over the login's transport (TCP).
    std::string request;
    for (int i = 0; i < 20 && request.find("Passive") == std::string::npos; ++i) request = f.fake.readPacket();
    EXPECT_NE(std::string::npos, request.find("ParameterName:Velkor.Device.Network.ControlConnection.Passive"));
    EXPECT_NE(std::string::npos, request.find("ConnectProtocol:0"));
    record = recordOf(f.device);
    EXPECT_EQ(7, record.nTaskType);
    ASSERT_NE(0, record.lQueryHandle);

    // Not answered yet: the next tick keeps waiting. (The device keeps its
    // own channel fields; the manager's are stored.)
    record.nChannelKind = 1;
    record.pChannel = kChannel;
    f.manager.ExecuteDynamicTask(f.device, record);
    EXPECT_EQ(7, recordOf(f.device).nTaskType);

    const std::string body = request.substr(32);
    auto value = [&](const std::string& key) {
        const size_t at = body.find(key);
        return body.substr(at + key.size(), body.find("\r\n", at) - at - key.size());
    };
    f.fake.sendBytes(makePacket(0xF4, "TransactionID:" + value("TransactionID:") + "\r\nMethod:" + value("Method:") +
                                          "Response\r\nParameterName:" + value("ParameterName:") +
                                          "\r\nFaultCode:OK\r\nIP:10.9.8.7\r\nPort:4000\r\nConnectionID:21\r\n\r\n"));
    auto* query = reinterpret_cast<ConnectIdQuery*>(record.lQueryHandle);
    ASSERT_EQ(0, WaitForSingleObjectEx(query->event, 5000));
    f.manager.ExecuteDynamicTask(f.device, record);
    record = recordOf(f.device);
    EXPECT_EQ(0, record.lQueryHandle);
    EXPECT_STREQ("10.9.8.7", record.szTransferIp);
    EXPECT_EQ(4000, record.nTransferPort);
    ASSERT_EQ(1u, g_monitor.size());
    EXPECT_EQ(reinterpret_cast<long>(kChannel), g_monitor[0].operation);
    EXPECT_EQ(record.nNewConnectID, g_monitor[0].id);
    EXPECT_EQ(21u, record.nNewConnectID & 0xFFFFFF);
}

TEST(DevSdkDynamicTask, AnswersFailuresAndPatience)
{
    devsdktest::CoreManager manager;
    ASSERT_EQ(0, manager.Init(nullptr, 0, 1));
    g_playback.clear();
    manager.ModuleHooks().SetPlayBackConnectID = &setPlayback;
    manager.ModuleHooks().GetPlayBackOffLength = &playbackOffset;
    auto stored = [](DeviceDouble& d) {
        std::vector<int> codes = d.requests();
        d.clearRequests();
        return codes;
    };
    DeviceDouble device;
    ConnectIdQuery query;
    CreateEventEx(query.event, 1, 0);
    afk_dynamic_param record{};
    record.nTaskType = 7;
    record.nChannelKind = 3;
    record.pChannel = kChannel;
    record.lQueryHandle = reinterpret_cast<long>(&query);

    // Unanswered within 5000 ms: back to state 6 for a later tick.
    record.nQueryStartTick = GetTickCountEx() - 6000;
    manager.ExecuteDynamicTask(&device, record);
    EXPECT_EQ((std::vector<int>{39}), stored(device));
    record.nQueryStartTick = GetTickCountEx();
    manager.ExecuteDynamicTask(&device, record);
    EXPECT_EQ((std::vector<int>{39}), stored(device)) << "still within its time";

    // A failed query puts the recovery back to idle.
    SetEventEx(query.event);
    query.result = -1;
    manager.ExecuteDynamicTask(&device, record);
    EXPECT_EQ((std::vector<int>{38, 39}), stored(device));
    EXPECT_TRUE(g_playback.empty());

    // An answered one reaches the playback and lets the device go on.
    query.result = 0;
    query.connectionId = 33;
    manager.ExecuteDynamicTask(&device, record);
    EXPECT_EQ((std::vector<int>{42, 39}), stored(device));
    ASSERT_EQ(1u, g_playback.size());
    EXPECT_EQ(33u, g_playback[0].id);

    // A device whose main link is lost is left alone.
    device.setInfo(17, 1);
    manager.ExecuteDynamicTask(&device, record);
    EXPECT_TRUE(stored(device).empty());
    CloseEventEx(query.event);
    EXPECT_EQ(0, manager.Uninit());
}
