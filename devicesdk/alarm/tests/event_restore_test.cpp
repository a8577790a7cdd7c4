// Event restore against the scripted stand-in device: the attach under the
// client's UUID, a replayed event reaching the application and its
// acknowledgement, the detach, and the failure table.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "RequestText.h"
#include "Jsoncpp/DuzADEJson.h"
#include "EventRestoreAckBinding.h"
#include "ListenBinding.h"
#include "ManagerTestSupport.h"
#include "ScriptedDevice.h"
#include "alarm/AlarmDeal.h"
#include "alarm/ListenRequests.h"
#include "events/ReqListenEvent.h"

using devsdktest::ScriptedDevice;

namespace {

using devsdktest::parsedJson;
const int kTestCommand = 0x2141; // "VBSMInfo"

struct Delivered {
    int command, ack, eventId;
};
std::mutex g_restoreMutex;
std::condition_variable g_restoreChanged;
std::vector<Delivered> g_delivered;

struct EventRestore : ::testing::Test {
    EventRestore() : scripted(device.fake)
    {
        apimodules::BindListenRequests();
        device.manager.ModuleHooks().NewEventRestoreAck = &apimodules::NewEventRestoreAck;
        scripted.answerJson("EventRestore.attach", R"({"result": true, "params": {"SID": 12}})");
        scripted.answerJson("EventRestore.detach", R"({"result": true})");
        scripted.answerJson("EventRestore.ackEvent", R"({"result": true})");
        scripted.start();
        g_delivered.clear();
        device.manager.SetDVRMessCallBackEx1(
            [](int command, long, char*, unsigned int, char*, int, int ack, int id, long long) {
                std::lock_guard<std::mutex> lock(g_restoreMutex);
                g_delivered.push_back({command, ack, id});
                g_restoreChanged.notify_all();
                return 0;
            },
            0);
    }
    ~EventRestore() override
    {
        alarm.Uninit();
        device.manager.SetDVRMessCallBackEx1(nullptr, 0);
        g_ListenRequests = {};
    }
    long attach(const char* uuid, uint32_t size = sizeof(tagNET_IN_ATTACH_EVENT_RESTORE))
    {
        tagNET_IN_ATTACH_EVENT_RESTORE in{size, {}};
        memcpy(in.szUUID, uuid, std::min(strlen(uuid), sizeof in.szUUID - 1));
        return alarm.AttachEventRestore(reinterpret_cast<long>(device.device), &in, 5000);
    }
    // The requests of `method` the device got so far, parsed.
    std::vector<DuzADE::Json::Value> sent(const std::string& method, size_t atLeast = 0)
    {
        std::vector<DuzADE::Json::Value> out;
        for (int i = 0; i < 200; ++i) {
            out.clear();
            for (const auto& text : scripted.jsonRequests())
                if (parsedJson(text)["method"].asString() == method) out.push_back(parsedJson(text));
            if (out.size() >= atLeast) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return out;
    }
    mgrtest::LoggedIn device;
    ScriptedDevice scripted;
    CAlarmDeal alarm{&device.manager};
};

} // namespace

TEST_F(EventRestore, AReplayedEventIsDeliveredAcknowledgedAndTheDetachNamesTheClient)
{
    const long handle = attach("client-uuid-0123456789-0123456789-x"); // 35 characters
    ASSERT_NE(0, handle) << std::hex << device.manager.GetLastError();
    const auto attaches = sent("EventRestore.attach", 1);
    ASSERT_EQ(1u, attaches.size());
    EXPECT_EQ("client-uuid-0123456789-0123456789-x", attaches[0]["params"]["UUID"].asString());
    EXPECT_EQ(9u, attaches[0]["params"]["proc"].asUInt());
    EXPECT_EQ(66u, attaches[0]["id"].asUInt() % 256);

    ASSERT_TRUE(scripted.push("EventRestore.attach", R"({"method":"client.notifyEventRestore",)"
                                                     R"("params":{"event":{"Code":"VBSMInfo","Data":{"EventID":3,"ACK":5}}}})"));
    {
        std::unique_lock<std::mutex> lock(g_restoreMutex);
        ASSERT_TRUE(g_restoreChanged.wait_for(lock, std::chrono::seconds(20), [] { return !g_delivered.empty(); }));
        EXPECT_EQ(kTestCommand, g_delivered[0].command);
        EXPECT_EQ(5, g_delivered[0].ack);
        EXPECT_EQ(3, g_delivered[0].eventId);
    }
    const auto acks = sent("EventRestore.ackEvent", 1);
    ASSERT_EQ(1u, acks.size());
    EXPECT_EQ("client-uuid-0123456789-0123456789-x", acks[0]["params"]["UUID"].asString());
    EXPECT_EQ(5, acks[0]["params"]["ACK"].asInt());

    EXPECT_EQ(1, alarm.DetachEventRestore(handle));
    const auto detaches = sent("EventRestore.detach", 1);
    ASSERT_EQ(1u, detaches.size());
    EXPECT_EQ("client-uuid-0123456789-0123456789-x", detaches[0]["params"]["UUID"].asString());
    EXPECT_EQ(9u, detaches[0]["params"]["proc"].asUInt());
    EXPECT_EQ(0, alarm.DetachEventRestore(handle));
    EXPECT_EQ(0x80000004u, device.manager.GetLastError());
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(scripted.jsonRequests(), &failed)) << failed;
}

TEST_F(EventRestore, InputsSizesAndRefusals)
{
    EXPECT_EQ(0, alarm.AttachEventRestore(reinterpret_cast<long>(device.device), nullptr, 1000));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(0, attach("ignored", 0));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    EXPECT_EQ(0, alarm.DetachEventRestore(0));
    EXPECT_EQ(0x80000004u, device.manager.GetLastError());

    // A size that covers no UUID, or that the size-tolerant copy refuses, sends an empty one.
    for (uint32_t size : {4u, 2u}) {
        SCOPED_TRACE(size);
        const size_t before = sent("EventRestore.attach").size();
        const long handle = attach("never-sent", size);
        ASSERT_NE(0, handle);
        const auto attaches = sent("EventRestore.attach", before + 1);
        ASSERT_EQ(before + 1, attaches.size());
        EXPECT_EQ("", attaches.back()["params"]["UUID"].asString());
        EXPECT_EQ(1, alarm.DetachEventRestore(handle));
    }

    // A refused attach is a failed exchange, not a wait that ran out.
    scripted.answerJson("EventRestore.attach", R"({"result": false, "error": {"code": 268894209}})");
    EXPECT_EQ(0, attach("refused"));
    EXPECT_EQ(0x80000182u, device.manager.GetLastError());
}

TEST_F(EventRestore, ClosingTheDeviceDetachesItsSubscriptions)
{
    ASSERT_NE(0, attach("client"));
    const long second = attach("client");
    ASSERT_NE(0, second);
    EXPECT_EQ(1, alarm.CloseChannelOfDevice(device.device));
    EXPECT_EQ(2u, sent("EventRestore.detach", 2).size());
    EXPECT_EQ(0, alarm.DetachEventRestore(second));
}
