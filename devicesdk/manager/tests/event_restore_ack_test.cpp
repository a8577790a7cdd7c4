// A replayed event's acknowledgement: after the application's callback ran,
// the device receives "EventRestore.ackEvent" with the UUID its subscription
// stored and the record's value; without a stored UUID nothing is sent.
#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <string>

#include "EventRestoreAckBinding.h"
#include "FakeDevice.h"
#include "Jsoncpp/DuzADEJson.h"
#include "ManagerTestSupport.h"
#include "manager/Manager.h"

using mgrtest::LoggedIn;

namespace {

std::atomic<int> g_delivered{0};
int onRestoreMessage(int, long, char*, unsigned int, char*, int, long long)
{
    ++g_delivered;
    return 0;
}

void pushReplayed(CManager& manager, afk_device_s* device, int ackValue)
{
    auto* record = new (std::nothrow) __AFK_ALARM_DATA{};
    ASSERT_NE(nullptr, record);
    record->device = device;
    record->nCommand = 0x3001;
    record->bRestoreAck = 1;
    record->nRestoreAck = ackValue;
    manager.PushAlarmData(record);
}

} // namespace

TEST(DevSdkEventRestoreAck, SentAfterTheCallbackWithTheStoredUuid)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    f.manager.ModuleHooks().NewEventRestoreAck = &apimodules::NewEventRestoreAck;
    g_delivered = 0;
    f.manager.SetDVRMessCallBack(&onRestoreMessage, 0);

    // No subscription stored a UUID: delivered, not acknowledged. (The
    // second record's delivery shows the worker is done with the first.)
    pushReplayed(f.manager, f.device, 1);
    auto* plain = new __AFK_ALARM_DATA{};
    plain->device = f.device;
    f.manager.PushAlarmData(plain);
    ASSERT_TRUE(devsdktest::waitFor([] { return g_delivered.load() == 2; }));
    EXPECT_FALSE(f.fake.readJsonRequest(500).ok);

    const std::string uuid = "5f0c2d1e-7a44-4c1b-9d6e-0123456789abXYZ"; // 39 characters
    f.device->set_info(f.device, 101, const_cast<char*>(uuid.c_str()));
    pushReplayed(f.manager, f.device, 7);
    const auto request = f.fake.readJsonRequest();
    ASSERT_TRUE(request.ok);
    EXPECT_EQ(3, g_delivered.load()) << "the callback ran first";
    EXPECT_EQ(43, request.kind);
    DuzADE::Json::Value root;
    ASSERT_TRUE(DuzADE::Json::ReadText(request.json.c_str(), request.json.size(), root));
    EXPECT_EQ("EventRestore.ackEvent", root["method"].asString());
    EXPECT_EQ(uuid.substr(0, 35), root["params"]["UUID"].asString());
    EXPECT_EQ(7, root["params"]["ACK"].asInt());
    EXPECT_EQ(9, root["session"].asInt());
    f.fake.sendJsonReply(request, "{\"result\":true}");
}

TEST(DevSdkEventRestoreAck, LogoutWaitsForAnAcknowledgementInFlight)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    f.manager.ModuleHooks().NewEventRestoreAck = &apimodules::NewEventRestoreAck;
    const std::string uuid = "client-uuid";
    f.device->set_info(f.device, 101, const_cast<char*>(uuid.c_str()));
    pushReplayed(f.manager, f.device, 1);
    ASSERT_TRUE(f.fake.readJsonRequest().ok); // the worker now waits for the answer, holding the device
    EXPECT_EQ(0, f.manager.Logout_Dev(reinterpret_cast<long>(f.device)));
    EXPECT_EQ(0u, f.manager.DeviceCount());
}
