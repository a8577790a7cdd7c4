// Low-rate wireless pairing against the scripted alarm host: the
// subscription and its notices, detach, refusals that leave no device
// object behind, the code-ID count and list, and detaches racing pushes.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <atomic>
#include <mutex>
#include <thread>

#include "AlarmHostFixture.h"
#include "DetachProbe.h"
#include "rpc/AlarmRecords.h"

using alarmtest::AlarmHost;
using devsdktest::AlarmHostObjects;

namespace {

// One callback call kept by value. onNotice appends it on the thread that delivers the notice, and
// the test's thread reads it later through nextNotice, so the info record is copied rather than
// its pointer kept.
struct Notice {
    long login, attach;
    tagNET_CODEID_INFO info;
    int errorType;
    long user;
};
// Guards g_notices. Code that adds to the list notifies g_wpanChanged, so both waiting helpers
// below recheck their condition after each notice.
std::mutex g_wpanMutex;
std::condition_variable g_wpanChanged;
std::vector<Notice> g_notices;

// Dereferences info unconditionally, so a notice that reports only an error must still come with a
// record.
void onNotice(long login, long attach, tagNET_CODEID_INFO* info, int errorType, long user)
{
    std::lock_guard<std::mutex> lock(g_wpanMutex);
    g_notices.push_back({login, attach, *info, errorType, user});
    g_wpanChanged.notify_all();
}

// The count is one-based and covers the whole test, and nothing is consumed: nextNotice(1) gives
// the first notice again later. After 20 seconds without enough notices it returns a zeroed
// Notice, so the caller's expectations fail instead of an index running past the end.
Notice nextNotice(size_t count)
{
    std::unique_lock<std::mutex> lock(g_wpanMutex);
    g_wpanChanged.wait_for(lock, std::chrono::seconds(20), [&] { return g_notices.size() >= count; });
    return g_notices.size() >= count ? g_notices[count - 1] : Notice{};
}

size_t noticeCount()
{
    std::lock_guard<std::mutex> lock(g_wpanMutex);
    return g_notices.size();
}

// Waits a little for fewer than `window` of the `pushed` notices to be still
// on their way; false when they still are.
bool roomFor(size_t pushed, size_t window)
{
    std::unique_lock<std::mutex> lock(g_wpanMutex);
    // Written as a sum because pushed may lag behind the list: a notice can be handled before the
    // pusher increments its counter, and an unsigned pushed - size() would then wrap. With pushed
    // 20, window 16 and 4 notices handled, 20 < 20 is false, so it waits for a fifth.
    return g_wpanChanged.wait_for(lock, std::chrono::milliseconds(20),
                                  [&] { return pushed < g_notices.size() + window; });
}

struct LowRateWPan : AlarmHost {
    // The list is global and outlives each test's fixture, so it is emptied here to make the
    // counts start from zero.
    LowRateWPan() { g_notices.clear(); }
    // The size is what the structure claims to be, not what is allocated, so a test can act as a
    // caller with a shorter structure. The result is a positive handle, or a negative error code.
    long attach(uint32_t size = sizeof(tagNET_IN_ATTACH_LOWRATEWPAN), int wait = 5000)
    {
        tagNET_IN_ATTACH_LOWRATEWPAN in{size, &onNotice, 77};
        return alarm.AttachLowRateWPan(login(), &in, nullptr, wait);
    }
};

} // namespace

TEST_F(LowRateWPan, NoticesReachTheCallbackWithTheirErrorTypes)
{
    scripted.answerJson("LowRateWPAN.attach", R"({"result": true, "params": {"SID": 4242}})");
    scripted.answerJson("LowRateWPAN.detach", R"({"result": true})");
    start({});
    const long handle = attach(16); // the user value needs a size of 20
    ASSERT_GT(handle, 0) << std::hex << handle;
    const auto attaches = scripted.sentOf("LowRateWPAN.attach");
    ASSERT_EQ(1u, attaches.size());
    EXPECT_EQ(AlarmHostObjects::kLowRateWPAN, attaches[0].first["object"].asUInt());
    EXPECT_EQ(9u, attaches[0].first["params"]["proc"].asUInt());

    struct Case {
        const char* json;
        int errorType;
    } const cases[] = {
        {R"({"method":"client.notifyLowRateWPAN","params":{"info":[{"IDH":1,"ID":2,"Type":"SmartLock",)"
         R"("User":"user-name-long","Enable":true,"Name":"front","Channel":3,"Mode":"Polling",)"
         R"("SenseMethod":"GasSensor","SN":"SN-1"}]}})",
         0},
        {R"({"method":"client.notifyLowRateWPAN","params":{"error":"Existed","info":[{"ID":2}]}})", 1},
        {R"({"method":"client.notifyLowRateWPAN","params":{"error":"Other"}})", 2},
        {R"({"method":"client.notifyOther","params":{"info":[{"ID":2}]}})", 2},
        {R"({"method":"client.notifyLowRateWPAN","params":{"info":[]}})", 2},
    };
    // Each notice is awaited before the next is pushed, which keeps notice i + 1 paired with case
    // i.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i) {
        SCOPED_TRACE(cases[i].json);
        ASSERT_TRUE(scripted.push("LowRateWPAN.attach", cases[i].json));
        const Notice notice = nextNotice(i + 1);
        EXPECT_EQ(cases[i].errorType, notice.errorType);
        EXPECT_EQ(login(), notice.login);
        EXPECT_EQ(handle, notice.attach);
        // The claimed size of 16 stops short of the user field, so the 77 set by attach() must not
        // come through.
        EXPECT_EQ(0, notice.user);
    }
    const Notice decoded = nextNotice(1);
    EXPECT_EQ(144u, decoded.info.dwSize);
    // IDH is the upper half of the ID and ID the lower: 1 and 2 give 4294967298.
    EXPECT_EQ((1ull << 32) + 2, decoded.info.nWirelessId);
    EXPECT_EQ(7, decoded.info.emType);
    // The fourteen-character user name is cut to its first seven and still terminated.
    EXPECT_STREQ("user-na", decoded.info.szUser);
    EXPECT_EQ(1, decoded.info.bEnable);
    EXPECT_STREQ("front", decoded.info.szName);
    EXPECT_EQ(2, decoded.info.emMode);
    EXPECT_EQ(2, decoded.info.emSenseMethod);
    EXPECT_EQ(144u, nextNotice(5).info.dwSize) << "an empty list still sets the size";
    // The third notice has an error but no info list at all, so its size stays 0, unlike the empty
    // list of the fifth.
    EXPECT_EQ(0u, nextNotice(3).info.dwSize);

    EXPECT_EQ(0, alarm.DetachLowRateWPan(handle));
    const auto detaches = sentAtLeast("LowRateWPAN.detach", 1);
    ASSERT_EQ(1u, detaches.size());
    EXPECT_EQ(4242u, detaches[0].first["params"]["SID"].asUInt());
    EXPECT_EQ(9u, detaches[0].first["params"]["proc"].asUInt());
    // Waits for the destroy request before counting. If it arrived after the count was taken, the
    // check that the stale detaches send nothing would fail.
    sentAtLeast("LowRateWPAN.destroy", 1);
    const size_t sent = scripted.jsonRequests().size();
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.DetachLowRateWPan(handle));
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.DetachLowRateWPan(0));
    EXPECT_EQ(sent, scripted.jsonRequests().size());
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(scripted.jsonRequests(), &failed)) << failed;
}

TEST_F(LowRateWPan, ARefusedAttachDestroysItsObjectAndListsNothing)
{
    scripted.answerJson("LowRateWPAN.attach", R"({"result": false, "error": {"code": 268959743}})");
    start({});
    // The inner cast makes the code a negative int before it widens. Cast straight to a 64-bit
    // long, 0x80000015 would be a positive number and look like a handle.
    EXPECT_EQ(static_cast<long>(static_cast<int>(0x80000015)), attach());
    const auto destroys = sentAtLeast("LowRateWPAN.destroy", 1);
    ASSERT_EQ(1u, destroys.size());
    EXPECT_EQ(AlarmHostObjects::kLowRateWPAN, destroys[0].first["object"].asUInt());
    // Uninit runs before the check so that a subscription wrongly kept would have had its chance
    // to send a detach.
    alarm.Uninit();
    EXPECT_TRUE(scripted.sentOf("LowRateWPAN.detach").empty()) << "nothing was listed";
}

TEST_F(LowRateWPan, AnAttachWithoutSIDIsDetachedWithSIDZeroWhenTheDeviceGoes)
{
    scripted.answerJson("LowRateWPAN.attach", R"({"result": true})");
    start({});
    ASSERT_GT(attach(), 0);
    // The test never detaches by itself, so the detach request seen below comes from closing the
    // device.
    alarm.CloseChannelOfDevice(dev());
    const auto detaches = sentAtLeast("LowRateWPAN.detach", 1);
    ASSERT_EQ(1u, detaches.size());
    EXPECT_EQ(0u, detaches[0].first["params"]["SID"].asUInt());
}

TEST_F(LowRateWPan, AttachInputsRefused)
{
    scripted.answerJson("LowRateWPAN.factory.instance", R"({"result": 0})");
    start({});
    const long bad = static_cast<long>(static_cast<int>(0x80000007));
    EXPECT_EQ(bad, alarm.AttachLowRateWPan(login(), nullptr, nullptr, 1000));
    tagNET_IN_ATTACH_LOWRATEWPAN unsized{0, &onNotice, 0};
    EXPECT_EQ(bad, alarm.AttachLowRateWPan(login(), &unsized, nullptr, 1000));
    tagNET_IN_ATTACH_LOWRATEWPAN cut{8, &onNotice, 0}; // the callback needs a size of 12
    EXPECT_EQ(bad, alarm.AttachLowRateWPan(login(), &cut, nullptr, 1000));
    EXPECT_EQ(0x80000007u, device.manager.GetLastError());
    // The three bad inputs are refused before anything is asked of the device. Only the
    // well-formed attach that follows gets as far as the factory, whose answer of 0 yields a
    // different error.
    EXPECT_TRUE(asked().empty());
    EXPECT_EQ(static_cast<long>(static_cast<int>(0x80000181)), attach());
    EXPECT_EQ(0x80000181u, device.manager.GetLastError());
}

TEST_F(LowRateWPan, CodeIDCountAndListUpToTheQueryCount)
{
    scripted.answerJson("LowRateWPAN.getCodeIDNum", R"({"result": true, "params": {"totalNum": 5}})");
    scripted.answerJson("LowRateWPAN.getCodeIDList", R"({"result": true, "params": {"info": [
        {"ID": 1, "IDH": 0, "Name": "a"}, {"ID": 2, "Name": "b"}, {"ID": 3}, {"ID": 4}, {"ID": 5}]}})");
    start({});
    tagNET_GET_CODEID_COUNT count{sizeof count, 0};
    ASSERT_EQ(0, alarm.GetCodeIDNumLowRateWPAN(login(), count, 3000));
    EXPECT_EQ(5, count.nCount);

    struct Case {
        int num;
        bool items;
        int returned;
    } const cases[] = {{2, true, 2}, {2, false, 2}, {0, true, 0}, {-1, true, 0}, {9, true, 5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        tagNET_CODEID_INFO items[9]{};
        for (auto& item : items) item.dwSize = sizeof item;
        // The returned count starts at -1, so an expected 0 shows that the call wrote it.
        tagNET_GET_CODEID_LIST list{sizeof list, 1, c.num, -1, c.items ? items : nullptr};
        ASSERT_EQ(0, alarm.GetCodeIDListLowRateWPAN(login(), list, 3000));
        EXPECT_EQ(c.returned, list.nRetCodeIDNum);
        if (c.items && c.returned >= 2) {
            EXPECT_EQ(1u, items[0].nWirelessId);
            EXPECT_STREQ("a", items[0].szName);
            EXPECT_EQ(0u, items[1].nWirelessId) << "no IDH: no code ID";
            EXPECT_STREQ("b", items[1].szName);
        }
        if (c.items) {
            // The entry after the last returned one must be untouched. For 0 and -1 that is
            // items[0], which would hold "a" had anything been written. Nine items keep this index
            // in range, as at most five are returned.
            EXPECT_EQ(0, items[c.returned].szName[0]);
        }
    }
    const auto lists = scripted.sentOf("LowRateWPAN.getCodeIDList");
    ASSERT_FALSE(lists.empty());
    EXPECT_EQ(1, lists[0].first["params"]["startIndex"].asInt());
    EXPECT_EQ(2, lists[0].first["params"]["num"].asInt());
    // Each object created for a query must be destroyed again, so the two request counts have to
    // match.
    const size_t made = scripted.sentOf("LowRateWPAN.factory.instance").size();
    EXPECT_EQ(made, sentAtLeast("LowRateWPAN.destroy", made).size());
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.GetCodeIDNumLowRateWPAN(0, count, 3000));
    std::string failed;
    EXPECT_TRUE(devsdktest::jqAccepts(scripted.jsonRequests(), &failed)) << failed;
}

TEST_F(LowRateWPan, DetachAndDeviceCloseWhileTheDevicePushes)
{
    scripted.answerJson("LowRateWPAN.attach", R"({"result": true, "params": {"SID": 1}})");
    scripted.answerJson("AnalogAlarm.attach", R"({"result": true})");
    start({"AnalogAlarm.attach"});
    // Each round ends both subscriptions in a different way while pushes are still arriving: by
    // explicit detach, by closing the device, then by Uninit.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const long wireless = attach();
        ASSERT_GT(wireless, 0);
        tagNET_IN_ANALOGALARM_DATA in{sizeof in, 1, [](long, long, tagNET_ANALOGALARM_SENSE_INFO*, int, long) {}, 0};
        const long analog = alarm.AttachAnalgoAlarmData(login(), &in, nullptr, 5000);
        ASSERT_NE(0, analog);
        std::atomic<bool> stop{false};
        const size_t before = noticeCount();
        // The pushes keep only a few notices ahead of those handled: an
        // unpaced flood queues up in front of the next round's requests and
        // outlasts their waits on a slow machine.
        std::thread pusher([&] {
            // Starts from the notices already listed, since the list keeps growing over the rounds
            // and roomFor compares totals.
            for (size_t pushed = before; !stop;) {
                // Once the subscription has ended no more notices are handled and the window may
                // stay full. The short time-out in roomFor brings the loop back to check stop, so
                // the join below cannot hang.
                if (!roomFor(pushed, 16)) continue;
                scripted.push("LowRateWPAN.attach", R"({"method":"client.notifyLowRateWPAN","params":{"info":[{"ID":1}]}})");
                scripted.push("AnalogAlarm.attach", R"({"method":"client.notifyAnalogAlarm","params":{"content":[{}]}})");
                ++pushed;
            }
        });
        // At most 16 pushes can go unhandled, so a seventeenth notice shows that the pusher has
        // been refilling its window.
        EXPECT_TRUE(devsdktest::waitFor([&] { return noticeCount() > before + 16; })) << "the notices flow";
        if (round == 0) {
            EXPECT_EQ(0, alarm.DetachLowRateWPan(wireless));
            // The two detaches report differently: this one returns 1 when it ends a subscription
            // and 0 for a stale handle, while DetachLowRateWPan returns 0 for success.
            EXPECT_EQ(1, alarm.DetachAnalogAlarmData(analog));
        } else if (round == 1) {
            alarm.CloseChannelOfDevice(dev());
        } else {
            alarm.Uninit();
        }
        // Set only after the subscriptions have ended, so that the pushes overlap the teardown.
        stop = true;
        pusher.join();
        EXPECT_EQ(static_cast<int>(0x80000004), alarm.DetachLowRateWPan(wireless));
        EXPECT_EQ(0, alarm.DetachAnalogAlarmData(analog));
    }
}

namespace {

// A low-rate wireless subscriber whose callback reports to its probe.
struct Detaching : devsdktest::DetachProbe {
    CAlarmDeal* alarm = nullptr;
    // The user value carries the address of the Detaching object, which must therefore outlive the
    // subscription. The handle is taken from the callback's own argument.
    static void on(long, long attach, tagNET_CODEID_INFO*, int, long user)
    {
        auto* d = reinterpret_cast<Detaching*>(user);
        d->called([&] { return d->alarm->DetachLowRateWPan(attach); });
    }
};

} // namespace

// The subscriber ends its own subscription from its callback: the detach
// returns on the receiving thread, and the holder outlives the callback
// that is still running (the address sanitizer watches it).
TEST_F(LowRateWPan, ACallbackDetachingItsOwnSubscription)
{
    scripted.answerJson("LowRateWPAN.attach", R"({"result": true, "params": {"SID": 5}})");
    start({});
    Detaching d;
    d.alarm = &alarm;
    d.selfDetach = true;
    // The full size is claimed here, because the callback needs the user value to find d.
    tagNET_IN_ATTACH_LOWRATEWPAN in{sizeof in, &Detaching::on, reinterpret_cast<long>(&d)};
    const long handle = alarm.AttachLowRateWPan(login(), &in, nullptr, 5000);
    ASSERT_GT(handle, 0);
    ASSERT_TRUE(scripted.push("LowRateWPAN.attach", R"({"method":"client.notifyLowRateWPAN","params":{"info":[{"ID":1}]}})"));
    const auto detaches = sentAtLeast("LowRateWPAN.detach", 1);
    ASSERT_EQ(1u, detaches.size());
    EXPECT_EQ(5u, detaches[0].first["params"]["SID"].asUInt());
    // The detach request can reach the host before the call inside the callback has returned, so
    // the result is awaited separately; 1 means it is not in yet.
    ASSERT_TRUE(devsdktest::waitFor([&] { return d.ownDetach.load() != 1; }));
    EXPECT_EQ(0, d.ownDetach.load());
    EXPECT_EQ(1, d.calls.load());
    EXPECT_EQ(static_cast<int>(0x80000004), alarm.DetachLowRateWPan(handle));
}
