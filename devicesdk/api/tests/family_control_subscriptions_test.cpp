// The control module's kept-channel subscriptions on the scripted device:
// which channel kinds their requests travel on, pushes reaching the
// caller's callback with the attach handle, the detach pairs sent without
// waiting, a second detach refused, pushes after the end delivered nowhere,
// and records of a device that logs out released while it pushes.
#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ApiTestSupport.h"
#include "CmpBytes.h"
#include "SubscriptionBinding.h"
#include "JqRequest.h"
#include "ScriptedDevice.h"
#include "control/DevControl.h"
#include "media/PtzTypes.h"
#include "peripheral/CANRequests.h"
#include "peripheral/BusEvents.h"
#include "status/LogicDeviceRequests.h"
#include "storage/ReqRecordUpdaterAttach.h"

namespace subscriptiontest {

const int kSubscriptionWaitMs = 3000;

CDevControl& control() { return *static_cast<CDevControl*>(g_Manager.Module(ModuleSlot::DevControl)); }

struct Seen {
    std::mutex mutex;
    std::vector<long> handles;
    std::vector<int> values;
    void add(long handle, int value)
    {
        std::lock_guard<std::mutex> lock(mutex);
        handles.push_back(handle);
        values.push_back(value);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return values.size();
    }
};

void onCameraState(long, long handle, const tagNET_CAMERA_STATE_NOTIFY* state, int, long user)
{
    reinterpret_cast<Seen*>(user)->add(handle, state->emConnectState);
}

void onRecordChange(long, long handle, tagNET_RECORDUPDATER_INFO* info, int, long user)
{
    reinterpret_cast<Seen*>(user)->add(handle, info->nInsertNum ? info->anInsertRecNo[0] : -1);
}

void onPtzStatus(long, long handle, void*, int, long long user) { reinterpret_cast<Seen*>(user)->add(handle, 1); }

// The channel kind an id names.
int kindOf(const DuzADE::Json::Value& request) { return static_cast<int>(request["id"].asUInt() % 256); }

struct ScriptedSession {
    apitest::Session sdk;
    devsdktest::FakeDevice fake;
    LLONG login = sdk.Login(fake);
    devsdktest::ScriptedDevice script{fake};
    ScriptedSession()
    {
        for (const char* method : {"LogicDeviceManager.factory.instance", "ptz.factory.instance",
                                   "bus.factory.instance", "RecordUpdater.factory.instance"})
            script.answerJson(method, R"({"result":71})");
        for (const char* method : {"LogicDeviceManager.attachCameraState", "ptz.attachStatusProc",
                                   "ptz.attachViewRangeStatus", "bus.attach", "RecordUpdater.attach"})
            script.answerJson(method, R"({"result":true,"params":{"SID":3}})");
    }
    DuzADE::Json::Value last(const std::string& method)
    {
        const auto sent = script.sentOf(method);
        return sent.empty() ? DuzADE::Json::Value() : sent.back().first;
    }
};

} // namespace subscriptiontest

using subscriptiontest::control;
using subscriptiontest::kindOf;
using subscriptiontest::kSubscriptionWaitMs;
using subscriptiontest::ScriptedSession;
using subscriptiontest::Seen;

TEST(FamilyControlSubscriptions, CameraStatesComeToTheCallerUntilTheDetach)
{
    ScriptedSession s;
    s.script.start();
    Seen seen;
    int channels[] = {0, 4, 7};
    tagNET_IN_CAMERASTATE in{sizeof in, channels, 3, &subscriptiontest::onCameraState, reinterpret_cast<long>(&seen)};
    tagNET_OUT_CAMERASTATE out{sizeof out, 0};
    const long handle = control().AttachCameraState(s.login, &in, &out, kSubscriptionWaitMs);
    ASSERT_NE(0, handle) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(71u, out.nObjectID);
    const auto attach = s.last("LogicDeviceManager.attachCameraState");
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(attach), ".object == 71 and .params.channel == [0,4,7]"));
    EXPECT_EQ(41, kindOf(attach));
    EXPECT_EQ(41, kindOf(s.last("LogicDeviceManager.factory.instance")));
    ASSERT_TRUE(s.script.push("LogicDeviceManager.attachCameraState",
                              R"({"method":"client.notifyCameraState","params":{"state":{"channel":4,"connectionState":"Connected"}}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return seen.count() == 1; }));
    EXPECT_EQ(handle, seen.handles[0]);
    EXPECT_EQ(2, seen.values[0]);

    EXPECT_EQ(1, control().DetachCameraState(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return !s.script.sentOf("LogicDeviceManager.destroy").empty(); }));
    EXPECT_EQ(41, kindOf(s.last("LogicDeviceManager.detachCameraState")));
    EXPECT_EQ(71u, s.last("LogicDeviceManager.destroy")["object"].asUInt());
    EXPECT_EQ(0, control().DetachCameraState(handle));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
    // A late push on the closed channel finds no holder.
    s.script.push("LogicDeviceManager.attachCameraState",
                  R"({"method":"client.notifyCameraState","params":{"state":{"channel":4,"connectionState":"Connected"}}})");
    usleep(200000);
    EXPECT_EQ(1u, seen.count());

    tagNET_IN_CAMERASTATE unsized{0, channels, 3, nullptr, 0};
    EXPECT_EQ(0, control().AttachCameraState(s.login, &unsized, &out, kSubscriptionWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());

    // An attach whose answer comes too late keeps nothing: the late answer
    // and the pushes after it find no holder.
    s.script.silence("LogicDeviceManager.attachCameraState");
    EXPECT_EQ(0, control().AttachCameraState(s.login, &in, &out, 300));
    EXPECT_EQ(0x80000002u, CLIENT_GetLastError());
    s.script.push("LogicDeviceManager.attachCameraState", R"({"result":true})");
    s.script.push("LogicDeviceManager.attachCameraState",
                  R"({"method":"client.notifyCameraState","params":{"state":{"channel":4,"connectionState":"Connected"}}})");
    usleep(200000);
    EXPECT_EQ(1u, seen.count());
}

TEST(FamilyControlSubscriptions, BusRefusalsAndItsBareSequenceDetach)
{
    ScriptedSession s;
    s.script.start();
    Seen seen;
    tagNET_IN_BUS_ATTACH bus{sizeof bus, nullptr, 0};
    char out[8] = {8};
    struct Case {
        long login;
        const void* in;
        void* out;
        unsigned int error;
    } const refusals[] = {{0, &bus, out, 0x80000004}, {s.login, nullptr, out, 0x80000007},
                          {s.login, &bus, nullptr, 0x80000007}};
    for (const Case& c : refusals) {
        EXPECT_EQ(0, control().AttachBusState(c.login, c.in, c.out, kSubscriptionWaitMs));
        EXPECT_EQ(c.error, CLIENT_GetLastError());
    }
    tagNET_IN_BUS_ATTACH unsized{0, nullptr, 0};
    EXPECT_EQ(0, control().AttachBusState(s.login, &unsized, out, kSubscriptionWaitMs));
    EXPECT_EQ(0x800001a7u, CLIENT_GetLastError());
    EXPECT_TRUE(s.script.jsonRequests().empty());

    const long busHandle = control().AttachBusState(s.login, &bus, out, kSubscriptionWaitMs);
    ASSERT_NE(0, busHandle) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(43, kindOf(s.last("bus.factory.instance")));
    EXPECT_EQ(57, kindOf(s.last("bus.attach")));
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(s.last("bus.attach")), R"(.params.event == ["All"])"));
    EXPECT_EQ(1, control().DetachBusState(busHandle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return !s.script.sentOf("bus.destroy").empty(); }));
    const unsigned int detachId = s.last("bus.detach")["id"].asUInt(), destroyId = s.last("bus.destroy")["id"].asUInt();
    EXPECT_EQ(43u, destroyId % 256);
    EXPECT_EQ(destroyId / 256 - 1, detachId) << "the detach's id is its bare packet sequence";

    // A device without the attach method is sent nothing but its method list.
    tagNET_IN_RECORDUPDATER_DATA records{sizeof records, EM_RECORD_ACCESS_CONTROL_CARD, &subscriptiontest::onRecordChange,
                                         reinterpret_cast<long>(&seen)};
    tagNET_OUT_RECORDUPDATER_DATA recordsOut{sizeof recordsOut};
    EXPECT_EQ(0, control().AttachRecordUpdater(s.login, &records, &recordsOut, kSubscriptionWaitMs));
    EXPECT_EQ(0x8000004fu, CLIENT_GetLastError());
    EXPECT_TRUE(s.script.sentOf("RecordUpdater.factory.instance").empty());
}

TEST(FamilyControlSubscriptions, RecordChangesAndTheBareSequenceDetach)
{
    ScriptedSession s;
    s.script.offer({"RecordUpdater.attach"});
    s.script.start();
    Seen seen;
    tagNET_IN_RECORDUPDATER_DATA records{sizeof records, EM_RECORD_ACCESS_CONTROL_CARD, &subscriptiontest::onRecordChange,
                                         reinterpret_cast<long>(&seen)};
    tagNET_OUT_RECORDUPDATER_DATA recordsOut{sizeof recordsOut};
    const long handle = control().AttachRecordUpdater(s.login, &records, &recordsOut, kSubscriptionWaitMs);
    ASSERT_NE(0, handle) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(58, kindOf(s.last("RecordUpdater.attach")));
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(s.last("RecordUpdater.factory.instance")),
                                    R"(.params.name == "AccessControlCard")"));
    ASSERT_TRUE(s.script.push("RecordUpdater.attach",
                              R"({"method":"client.notifyRecordChange","params":{"changeRec":{"insert":[12]}}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return seen.count() == 1; }));
    EXPECT_EQ(handle, seen.handles[0]);
    EXPECT_EQ(12, seen.values[0]);
    EXPECT_EQ(1, control().DetachRecordUpdater(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return s.script.sentOf("RecordUpdater.destroy").size() == 2; }));
    // Ours first, with the bare sequence; closing the kept channel then has
    // the link say its own detach and destroy on the subscription's kind.
    const auto detaches = s.script.sentOf("RecordUpdater.detach");
    const auto destroys = s.script.sentOf("RecordUpdater.destroy");
    ASSERT_EQ(2u, detaches.size());
    EXPECT_EQ(destroys[0].first["id"].asUInt() / 256 - 1, detaches[0].first["id"].asUInt());
    EXPECT_EQ(58, kindOf(detaches[1].first));
    EXPECT_EQ(detaches[0].first["params"]["proc"], detaches[1].first["params"]["proc"]);
    EXPECT_EQ(0, control().DetachRecordUpdater(handle));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());
}

TEST(FamilyControlSubscriptions, PtzSubscriptionsTakeUnsizedInputsAndDetachOnTheirKinds)
{
    ScriptedSession s;
    s.script.start();
    Seen seen;
    char out[8] = {};
    // An unsized input is taken, and copies nothing of the caller's.
    tagNET_IN_PTZ_STATUS_PROC unsized{0, 2, &subscriptiontest::onPtzStatus, reinterpret_cast<long long>(&seen)};
    const long unsizedHandle = control().AttachPTZStatusProc(s.login, &unsized, out, kSubscriptionWaitMs);
    ASSERT_NE(0, unsizedHandle) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(1, control().DetachPTZStatusProc(unsizedHandle));
    tagNET_IN_PTZ_STATUS_PROC status{sizeof status, 2, &subscriptiontest::onPtzStatus, reinterpret_cast<long long>(&seen)};
    const long handle = control().AttachPTZStatusProc(s.login, &status, out, kSubscriptionWaitMs);
    ASSERT_NE(0, handle) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(47, kindOf(s.last("ptz.factory.instance")));
    EXPECT_EQ(47, kindOf(s.last("ptz.attachStatusProc")));
    ASSERT_TRUE(s.script.push("ptz.attachStatusProc", R"({"method":"client.notifyPtzStream","params":{"status":{"Postion":[-0.5,0.5,0.25],"ZoomValue":6}}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] { return seen.count() == 1; }));
    EXPECT_EQ(handle, seen.handles[0]);

    tagNET_IN_VIEW_RANGE_STATE range{sizeof range, 2, nullptr, 0};
    const long rangeHandle = control().AttachPtzViewRangeState(s.login, &range, out, kSubscriptionWaitMs);
    ASSERT_NE(0, rangeHandle) << apitest::hex(CLIENT_GetLastError());
    const unsigned int attachId = s.last("ptz.attachViewRangeStatus")["id"].asUInt();
    EXPECT_EQ(45u, attachId % 256);
    EXPECT_EQ(1, control().DetachPtzViewRangeState(rangeHandle));
    EXPECT_EQ(1, control().DetachPTZStatusProc(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return s.script.sentOf("ptz.destroy").size() == 3; }));
    EXPECT_EQ(attachId, s.last("ptz.detachViewRangeStatus")["id"].asUInt());
    EXPECT_EQ(47, kindOf(s.last("ptz.detachStatusProc")));
    EXPECT_EQ(0, control().AttachPTZStatusProc(s.login, nullptr, out, kSubscriptionWaitMs));
    EXPECT_EQ(0x80000007u, CLIENT_GetLastError());
}

// The device goes, or the SDK shuts down, while it pushes: the records are
// released with their channels (a logout sends no detach of ours; the
// record updater's channel says its own on closing), and the pushing never
// touches a freed record.
TEST(FamilyControlSubscriptions, LogoutOrShutDownDuringPushesReleasesTheRecords)
{
    for (const bool shutDown : {false, true}) {
        ScriptedSession s;
        s.script.offer({"RecordUpdater.attach"});
        s.script.start();
        Seen seen;
        int channels[] = {1};
        tagNET_IN_CAMERASTATE in{sizeof in, channels, 1, &subscriptiontest::onCameraState, reinterpret_cast<long>(&seen)};
        tagNET_OUT_CAMERASTATE out{sizeof out, 0};
        ASSERT_NE(0, control().AttachCameraState(s.login, &in, &out, kSubscriptionWaitMs));
        tagNET_IN_RECORDUPDATER_DATA records{sizeof records, EM_RECORD_HOLIDAY, &subscriptiontest::onRecordChange,
                                             reinterpret_cast<long>(&seen)};
        tagNET_OUT_RECORDUPDATER_DATA recordsOut{sizeof recordsOut};
        ASSERT_NE(0, control().AttachRecordUpdater(s.login, &records, &recordsOut, kSubscriptionWaitMs));
        std::atomic<bool> stop{false};
        std::thread pusher([&] {
            while (!stop) {
                s.script.push("LogicDeviceManager.attachCameraState",
                              R"({"method":"client.notifyCameraState","params":{"state":{"channel":1,"connectionState":"Connecting"}}})");
                s.script.push("RecordUpdater.attach",
                              R"({"method":"client.notifyRecordChange","params":{"changeRec":{"insert":[5]}}})");
                usleep(1000);
            }
        });
        ASSERT_TRUE(devsdktest::waitFor([&] { return seen.count() >= 10; }));
        if (shutDown) CLIENT_Cleanup();
        else EXPECT_TRUE(CLIENT_Logout(s.login));
        stop = true;
        pusher.join();
        if (!shutDown) {
            EXPECT_TRUE(s.script.sentOf("LogicDeviceManager.detachCameraState").empty());
            EXPECT_TRUE(s.script.sentOf("LogicDeviceManager.destroy").empty());
        }
        const size_t delivered = seen.count();
        usleep(100000);
        EXPECT_EQ(delivered, seen.count()) << "a push came to a released record";
    }
}

namespace subscriptiontest {

struct Frames {
    std::mutex mutex;
    std::string bytes;
    long handle = 0;
};

void onCANData(long, long handle, tagNET_CB_CANDATA* data, long user)
{
    auto* frames = reinterpret_cast<Frames*>(user);
    std::lock_guard<std::mutex> lock(frames->mutex);
    frames->handle = handle;
    frames->bytes.append(reinterpret_cast<const char*>(data->pData), static_cast<size_t>(data->nDataLen));
}

} // namespace subscriptiontest

// A CAN channel's frames reach the caller intact, its channel's close tells
// the device, and bytes sent go as the request's binary part.
TEST(FamilyControlSubscriptions, CANFramesInAndBytesOut)
{
    ScriptedSession s;
    s.script.offer({"CAN.attach", "CAN.sendData"});
    s.script.answerJson("CAN.factory.instance", R"({"result":81})");
    s.script.answerJson("CAN.attach", R"({"result":true})");
    s.script.answerJson("CAN.sendData", R"({"result":true})");
    s.script.answerJson("CAN.destroy", R"({"result":true})");
    s.script.start();
    subscriptiontest::Frames frames;
    tagNET_IN_ATTACH_CAN in{sizeof in, 1, &subscriptiontest::onCANData, reinterpret_cast<long>(&frames)};
    char out[8] = {8};
    const long handle = control().AttachCAN(s.login, &in, out, kSubscriptionWaitMs);
    ASSERT_NE(0, handle) << apitest::hex(CLIENT_GetLastError());
    EXPECT_EQ(49, kindOf(s.last("CAN.attach")));
    EXPECT_EQ(81u, s.last("CAN.attach")["object"].asUInt());
    EXPECT_TRUE(devsdktest::jqHolds(DuzADE::Json::WriteFastText(s.last("CAN.factory.instance")), ".params.channel == 1"));
    ASSERT_TRUE(s.script.push("CAN.attach", R"({"method":"client.notifyCANData","params":{"data":{"content":[0,255,18,52,128]}}})"));
    ASSERT_TRUE(devsdktest::waitFor([&] {
        std::lock_guard<std::mutex> lock(frames.mutex);
        return frames.bytes.size() == 5;
    }));
    EXPECT_TRUE(devsdktest::cmpEqual(frames.bytes, std::string("\x00\xff\x12\x34\x80", 5)));
    EXPECT_EQ(handle, frames.handle);
    EXPECT_EQ(1, control().DetachCAN(handle));
    ASSERT_TRUE(devsdktest::waitFor([&] { return !s.script.sentOf("CAN.destroy").empty(); }));
    EXPECT_EQ(49, kindOf(s.last("CAN.detach")));
    EXPECT_EQ(0, control().DetachCAN(handle));
    EXPECT_EQ(0x80000004u, CLIENT_GetLastError());

    std::string bytes(3000, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31 + 7);
    tagNET_IN_SEND_CAN send{sizeof send, 1, static_cast<int>(bytes.size()),
                            reinterpret_cast<const unsigned char*>(bytes.data())};
    ASSERT_EQ(0, SendCANData(g_Manager, s.login, &send, kSubscriptionWaitMs));
    const auto sent = s.script.sentOf("CAN.sendData");
    ASSERT_EQ(1u, sent.size());
    EXPECT_EQ(3000, sent[0].first["params"]["len"].asInt());
    EXPECT_TRUE(devsdktest::cmpEqual(sent[0].second, bytes));
    struct Case {
        uint32_t size;
        int count;
        int error;
    } const refusals[] = {// A record of size 0 is refused by its size before any member is read.
                          {0, 0, static_cast<int>(0x800001a7)},
                          {sizeof send, -1, static_cast<int>(0x80000007)},
                          {0, 3, static_cast<int>(0x800001a7)},
                          // One too short to hold the bytes' pointer has none.
                          {offsetof(tagNET_IN_SEND_CAN, pData), 3, static_cast<int>(0x80000007)}};
    for (const Case& c : refusals) {
        tagNET_IN_SEND_CAN bad{c.size, 1, c.count, send.pData};
        EXPECT_EQ(c.error, SendCANData(g_Manager, s.login, &bad, kSubscriptionWaitMs)) << c.count;
    }
    EXPECT_EQ(1u, s.script.sentOf("CAN.sendData").size());
}
