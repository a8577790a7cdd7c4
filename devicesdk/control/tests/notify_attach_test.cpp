// The traffic-camera state, the three drone and the raw heat-map
// subscriptions on the stand-in device: the attach texts (jq) and their
// "proc", pushes reaching the caller's callback, the detach naming the SID,
// what the first reply decides, and what a logout or the shut-down leaves.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ControlFixture.h"
#include "JqRequest.h"
#include "rpc/HeatMapRawStream.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/RadiometrySdk.h"
#include "devicesdk/UavSdk.h"
#include "control/RemoteCameraTypes.h"
#include "control/UAVNotifyTypes.h"
#include "mavlink/UAVInfoMessage.h"
#include "mavlink/UAVMissionTypes.h"
#include "mavlink/UAVPacket.h"
#include "rpc/RemoteCameraState.h"

namespace {

// Records the handle and the length of each callback, whichever kind it came from. One object can
// therefore serve all subscriptions at once, as the logout and shut-down tests do. Its address is
// the user value, so it must outlive the subscriptions.
struct AttachSeen {
    std::mutex mutex;
    std::vector<long> handles;
    std::vector<unsigned int> lengths;
    size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return handles.size();
    }
    // Every kind's callback has the same shape: handle, record, size or count, user.
    template <class Record>
    static void on(long handle, Record*, unsigned int length, long long user)
    {
        // The record is left unread, so one template fits every kind's callback type.
        auto* seen = reinterpret_cast<AttachSeen*>(user);
        std::lock_guard<std::mutex> lock(seen->mutex);
        seen->handles.push_back(handle);
        seen->lengths.push_back(length);
    }
};

// Builds one complete drone message around the payload. The checksum covers the payload, so
// GenerateCRC has to come after the copy. The result is taken by length, since the bytes may
// contain zeros.
std::string frame(int id, const std::vector<unsigned char>& payload)
{
    CUAVPacket packet(id, static_cast<int>(payload.size()));
    memcpy(packet.GetPayload(), payload.data(), payload.size());
    packet.GenerateCRC();
    return std::string(reinterpret_cast<const char*>(packet.GetMessage()), static_cast<size_t>(packet.Length()));
}

// PARAM_VALUE: value, count, index, the 16-byte name, type.
std::string attachParamValue(const char* name)
{
    // Value, count and index take 4 + 2 + 2 bytes, which puts the name at offset 8; with its 16
    // bytes and 1 for the type the payload has 25. A shorter name is padded by the zeros already
    // there, and one of 16 characters fills the field without a terminator.
    std::vector<unsigned char> payload(25, 0);
    memcpy(payload.data() + 8, name, strnlen(name, 16));
    return frame(22, payload);
}

// Attaches any kind whose input record has dwSize, cbNotify and dwUser. Record appears in no
// parameter, so it cannot be deduced and callers must name the types. All other input fields stay
// zero, which makes the heat map attach ask for channel 0. Both records are locals and end with
// the call.
template <class In, class Out, class Record>
long attachOf(long (CDevControl::*attach)(long, const In*, Out*, int), ctltest::Controlled& c, AttachSeen& seen, int waitMs)
{
    In in{};
    in.dwSize = sizeof in;
    in.cbNotify = &AttachSeen::on<Record>;
    in.dwUser = reinterpret_cast<long long>(&seen);
    Out out{};
    out.dwSize = sizeof out;
    return (c.control->*attach)(c.login(), &in, &out, waitMs);
}

// One subscription kind as a table row: its request names, how to attach and detach it, a push
// that its callback accepts, and what the callback should report. The tests loop over these rows,
// so a new kind is covered by adding a row, a term in holders() if it has its own counter, and the
// total in the shut-down test.
struct Kind {
    const char* name;
    const char* attach;
    const char* detach;
    const char* attachKeys; // of the attach's "params"
    // Wrapped in a function because the record types differ from kind to kind. The detaches all
    // take just a handle, so a plain member pointer is enough for them.
    std::function<long(ctltest::Controlled&, AttachSeen&, int)> attachWith;
    int (CDevControl::*detachWith)(long);
    std::string push;
    std::string binary;
    unsigned int length; // the size of the record, or the count of values
    bool needsTrueResult;
    // Tells the kinds whose attach carries "proc" by their expected keys, so the two cannot
    // disagree.
    bool proc() const { return std::string(attachKeys) == R"(["proc"])"; }
};

std::vector<Kind> kinds()
{
    // A payload of 9 bytes plus 8 bytes of header and checksum makes the 17 that the telemetry
    // push states as its length.
    const std::string heartbeat = frame(0, {0, 0, 0, 0, 2, 3, 0x80, 4, 3});
    // Two messages back to back in one binary part: 2 * (25 + 8) = 66 bytes. The parameter
    // callback is expected to get both at once, with 2 as its count.
    const std::string two = attachParamValue("RTL_ALT") + attachParamValue("FENCE_ENABLE");
    return {
        {"camera", "TrafficDeviceFunc.attachCameraState", "TrafficDeviceFunc.detachCameraState", "[]",
         [](ctltest::Controlled& c, AttachSeen& s, int w) {
             // This attach takes no parameters, hence the empty key list; its push is JSON only.
             return attachOf<tagNET_IN_REMOTECAMERA_ATTACH_INFO, tagNET_OUT_REMOTECAMERA_ATTACH_INFO,
                             tagNET_REMOTECAMERA_NOTIFY_INFO>(&CDevControl::AttachRemoteCameraState, c, s, w);
         },
         &CDevControl::DetachRemoteCameraState, R"({"method":"client.notifyTrafficCameraState","params":{"Channel":3}})",
         "", static_cast<unsigned int>(sizeof(tagNET_REMOTECAMERA_NOTIFY_INFO)), false},
        {"telemetry", "uavService.attachUAVInfo", "uavService.detachUAVInfo", R"(["proc"])",
         [](ctltest::Controlled& c, AttachSeen& s, int w) {
             return attachOf<tagNET_IN_ATTACH_UAVINFO, tagNET_OUT_ATTACH_UAVINFO, tagNET_UAVINFO>(
                 &CDevControl::AttachUAVInfo, c, s, w);
         },
         &CDevControl::DetachUAVInfo, R"({"method":"client.notifyUAVInfo","params":{"length":17}})", heartbeat,
         static_cast<unsigned int>(sizeof(tagNET_UAVINFO)), false},
        {"parameters", "uavParams.attach", "uavParams.detach", R"(["proc"])",
         [](ctltest::Controlled& c, AttachSeen& s, int w) {
             // This kind differs twice from the others: its length is the number of values and not
             // a record size, and its attach needs a reply with a true result.
             return attachOf<tagNET_IN_ATTACH_UAVPARAM, tagNET_OUT_ATTACH_UAVPARAM, tagNET_UAVPARAM_VALUE>(
                 &CDevControl::AttachUAVParam, c, s, w);
         },
         &CDevControl::DetachUAVParam,
         R"({"method":"client.notifyUAVParams","params":{"length":)" + std::to_string(two.size()) + "}}", two, 2,
         true},
        {"mission", "uavMission.attach", "uavMission.detach", R"(["proc"])",
         [](ctltest::Controlled& c, AttachSeen& s, int w) {
             // The whole mission state is in the JSON, so the binary part stays empty.
             return attachOf<tagNET_IN_ATTACH_UAVMISSION_STATE, tagNET_OUT_ATTACH_UAVMISSION_STATE,
                             tagNET_UAVMISSION_STATE>(&CDevControl::AttachUAVMissionState, c, s, w);
         },
         &CDevControl::DetachUAVMissionState,
         R"({"method":"client.notifyWaypointEvent","params":{"Type":"WP_UPLOAD","State":"Success","Count":5,"Index":2}})",
         "", static_cast<unsigned int>(sizeof(tagNET_UAVMISSION_STATE)), false},
        {"heat map", "HeatMapManager.attachRaw", "HeatMapManager.detachRaw", R"(["channel"])",
         [](ctltest::Controlled& c, AttachSeen& s, int w) {
             // The binary of this row starts with a zero byte, so the string is built with an
             // explicit length of 2; without it the text would end at once and nothing would be
             // pushed.
             return attachOf<tagNET_IN_RAWSTREAM_ATTACH_INFO, tagNET_OUT_RAWSTREAM_ATTACH_INFO,
                             tagNET_RAWSTREAM_NOTIFY_INFO>(&CDevControl::AttachHeatMapRawStream, c, s, w);
         },
         &CDevControl::DetachHeatMapRawStream,
         R"({"method":"client.notifyRawHeatMapStream","params":{"dataInfo":{"width":2,"height":1}}})",
         std::string("\x00\x01", 2), 584, false},
    };
}

// The three drone kinds share one counter, so three counters cover all five kinds. One open
// subscription of each kind gives 5.
size_t holders(ctltest::Controlled& c)
{
    return c.control->RemoteCameraStateCount() + c.control->UAVSubscriptionCount() +
           c.control->HeatMapRawStreamCount();
}

} // namespace

TEST(NotifyAttach, PushesReachTheCallbackUntilTheDetachNamesTheSid)
{
    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        // A fresh device and control for each kind, so that counts and request lists start empty.
        ctltest::Controlled c;
        c.script.answerJson(k.attach, R"({"result":true,"params":{"SID":77}})");
        c.script.start();
        ASSERT_NE(nullptr, c.device);
        AttachSeen seen;
        const long handle = k.attachWith(c, seen, 3000);
        ASSERT_NE(0, handle) << std::hex << c.manager.GetLastError();
        EXPECT_EQ(1u, holders(c));
        const DuzADE::Json::Value attach = c.script.sentOf(k.attach).at(0).first;
        EXPECT_EQ(43u, attach["id"].asUInt() % 256);
        // The jq alternative turns missing params into an empty object, so a kind without
        // parameters may leave them out or send them empty.
        EXPECT_TRUE(devsdktest::jqHolds(c.script.lastSent(k.attach), std::string("((.params // {}) | keys) == ") + k.attachKeys));
        if (k.proc()) {
            // "proc" is the session XOR the id of the same request: a session of 0x10 and an id of
            // 0x2B would give 0x3B. It is worked out from the request received, so no fixed value
            // is needed.
            EXPECT_EQ(attach["session"].asUInt() ^ attach["id"].asUInt(), attach["params"]["proc"].asUInt());
        }

        ASSERT_TRUE(c.script.push(k.attach, k.push, k.binary));
        // The second push shows that the subscription goes on after its first callback; the checks
        // below look at index 1 for that reason.
        ASSERT_TRUE(c.script.push(k.attach, k.push, k.binary));
        ASSERT_TRUE(devsdktest::waitFor([&] { return seen.count() == 2; }));
        {
            std::lock_guard<std::mutex> lock(seen.mutex);
            EXPECT_EQ(handle, seen.handles[1]);
            EXPECT_EQ(k.length, seen.lengths[1]);
        }

        EXPECT_EQ(0, (c.control->*k.detachWith)(handle));
        ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf(k.detach).size() == 1; }));
        const DuzADE::Json::Value detach = c.script.sentOf(k.detach)[0].first;
        EXPECT_EQ(77u, detach["params"]["SID"].asUInt());
        if (k.proc()) {
            // The detach repeats the "proc" of the attach. It is not worked out again from the
            // detach's own id, so the holder has to keep it.
            EXPECT_EQ(attach["params"]["proc"].asUInt(), detach["params"]["proc"].asUInt());
        }
        EXPECT_EQ(static_cast<int>(0x80000004), (c.control->*k.detachWith)(handle));
        EXPECT_EQ(static_cast<int>(0x80000004), (c.control->*k.detachWith)(0));
        EXPECT_EQ(0u, holders(c));
        // Once detached, a push reaches nobody.
        c.script.push(k.attach, k.push, k.binary);
        EXPECT_EQ(2u, seen.count());
    }
}

// A false "result" refuses every kind; a reply without "result" refuses
// only the parameter subscription.
TEST(NotifyAttach, FirstReplyDecidesTheAttach)
{
    struct Reply {
        const char* text;
        bool refusesAll;
    };
    // The second reply has no result but does have a SID, so a kind that accepts it must still
    // take the 12 from it.
    const Reply replies[] = {{R"({"result":false})", true}, {R"({"params":{"SID":12}})", false}};
    for (const Kind& k : kinds()) {
        for (const Reply& r : replies) {
            SCOPED_TRACE(std::string(k.name) + " " + r.text);
            ctltest::Controlled c;
            c.script.answerJson(k.attach, r.text);
            c.script.start();
            AttachSeen seen;
            const long handle = k.attachWith(c, seen, 3000);
            // Of the ten runs six end here: all five kinds on the false result, and the parameters
            // on the missing one.
            if (r.refusesAll || k.needsTrueResult) {
                EXPECT_EQ(0, handle);
                EXPECT_EQ(0x80000015u, c.manager.GetLastError());
                EXPECT_EQ(0u, holders(c));
                continue;
            }
            ASSERT_NE(0, handle);
            EXPECT_EQ(0, (c.control->*k.detachWith)(handle));
            ASSERT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf(k.detach).size() == 1; }));
            // The SID reached the holder although the reply never said that the attach succeeded.
            EXPECT_EQ(12u, c.script.sentOf(k.detach)[0].first["params"]["SID"].asUInt());
        }
    }
}

TEST(NotifyAttach, RefusedInputsSendNothingAndALateReplyFindsNoHolder)
{
    ctltest::Controlled c;
    // No attach is ever answered, so the calls in the second half of this test can only time out.
    for (const Kind& k : kinds()) c.script.silence(k.attach);
    c.script.start();
    tagNET_IN_REMOTECAMERA_ATTACH_INFO noCallback{sizeof noCallback, nullptr, 0};
    tagNET_IN_REMOTECAMERA_ATTACH_INFO older{8, nullptr, 0};
    // This input is complete, callback included, so the null output record is what gets it refused
    // below. The mission input is the reverse: its output is complete and its callback is missing.
    tagNET_IN_ATTACH_UAVINFO uav{sizeof uav, &AttachSeen::on<tagNET_UAVINFO>, 0};
    tagNET_OUT_ATTACH_UAVINFO uavOut{sizeof uavOut};
    tagNET_IN_ATTACH_UAVMISSION_STATE mission{sizeof mission, nullptr, 0};
    tagNET_OUT_ATTACH_UAVMISSION_STATE missionOut{sizeof missionOut};
    const std::function<long()> refused[] = {
        [&] { return c.control->AttachRemoteCameraState(c.login(), nullptr, nullptr, 1000); },
        [&] { return c.control->AttachRemoteCameraState(c.login(), &noCallback, nullptr, 1000); },
        [&] { return c.control->AttachRemoteCameraState(c.login(), &older, nullptr, 1000); },
        [&] { return c.control->AttachUAVInfo(c.login(), &uav, nullptr, 1000); },
        [&] { return c.control->AttachUAVInfo(c.login(), nullptr, &uavOut, 1000); },
        [&] { return c.control->AttachUAVMissionState(c.login(), &mission, &missionOut, 1000); },
    };
    for (const auto& attach : refused) {
        // Cleared so that each call has to set the error itself.
        c.manager.SetLastError(0);
        EXPECT_EQ(0, attach());
        EXPECT_EQ(0x80000007u, c.manager.GetLastError());
    }
    // Checked before the loop below, whose attaches do send requests.
    EXPECT_TRUE(c.script.jsonRequests().empty());

    for (const Kind& k : kinds()) {
        SCOPED_TRACE(k.name);
        AttachSeen seen;
        // The 200 ms pass without a reply. The reply and the push that follow are both late and
        // must not bring the subscription to life.
        EXPECT_EQ(0, k.attachWith(c, seen, 200));
        EXPECT_EQ(0x80000002u, c.manager.GetLastError());
        c.script.push(k.attach, R"({"result":true})");
        c.script.push(k.attach, k.push, k.binary);
        EXPECT_EQ(0u, seen.count());
    }
    EXPECT_EQ(0u, holders(c));
}

// A logout while every kind is open and the device keeps pushing: the
// holders go with the device, each detach goes out, and no callback runs
// after the logout returned.
TEST(NotifyAttach, LogoutDuringPushesReleasesEveryHolder)
{
    ctltest::Controlled c;
    for (const Kind& k : kinds()) c.script.answerJson(k.attach, R"({"result":true,"params":{"SID":9}})");
    c.script.start();
    // Built once and kept for the whole test, because the pusher thread reads it by reference.
    const std::vector<Kind> all = kinds();
    AttachSeen seen;
    for (const Kind& k : all) ASSERT_NE(0, k.attachWith(c, seen, 3000)) << k.name;
    std::atomic<bool> stop{false};
    // Every round of pushes reaches at least one callback; the rounds stay
    // only a few ahead of the callbacks: an unpaced flood keeps the SDK's
    // I/O thread so far behind on a slow machine that the detaches queued at
    // the logout are dropped with the link before that thread sends them.
    std::thread pusher([&] {
        for (size_t rounds = 0; !stop;) {
            // With 2 callbacks seen, for instance, up to 6 rounds may go out before the thread
            // waits. Once the logout has stopped the callbacks the count stands still, so the
            // pusher sends the few rounds left to it and then idles until stop is set.
            if (rounds >= seen.count() + 4) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                continue;
            }
            for (const Kind& k : all) c.script.push(k.attach, k.push, k.binary);
            ++rounds;
        }
    });
    // Eight callbacks mean that pushes are flowing when the logout comes.
    ASSERT_TRUE(devsdktest::waitFor([&] { return seen.count() >= 8; }));
    EXPECT_EQ(0, c.manager.Logout_Dev(c.login()));
    // Read right after the logout returned and compared again after the pusher has ended; a
    // callback in between would make the two differ.
    const size_t after = seen.count();
    EXPECT_EQ(0u, holders(c));
    stop = true;
    // The thread uses c, all, seen and stop by reference, so it has to end before they do.
    pusher.join();
    EXPECT_EQ(after, seen.count());
    // The stand-in reads the detaches in its own time, behind the pushes it sent.
    for (const Kind& k : all)
        EXPECT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf(k.detach).size() == 1; })) << k.name;
}

TEST(NotifyAttach, ShutDownDetachesWhatIsLeft)
{
    ctltest::Controlled c;
    for (const Kind& k : kinds()) c.script.answerJson(k.attach, R"({"result":true,"params":{"SID":4}})");
    c.script.start();
    AttachSeen seen;
    for (const Kind& k : kinds()) ASSERT_NE(0, k.attachWith(c, seen, 3000)) << k.name;
    // One holder for each of the five rows of kinds(); a new row changes this number.
    EXPECT_EQ(5u, holders(c));
    // Stands for some other device; only its address is used, to match none of the holders.
    int other = 0;
    EXPECT_EQ(0, c.control->CloseChannelOfDevice(reinterpret_cast<afk_device_s*>(&other)));
    EXPECT_EQ(5u, holders(c)) << "another device's removal leaves them";
    // The device is still logged in at this point, so the detaches have a link to go out on.
    EXPECT_EQ(0, c.control->Uninit());
    EXPECT_EQ(0u, holders(c));
    for (const Kind& k : kinds())
        EXPECT_TRUE(devsdktest::waitFor([&] { return c.script.sentOf(k.detach).size() == 1; })) << k.name;
}
