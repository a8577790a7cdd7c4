// The slot counts a login asks for without waiting, when the answer's
// dispatcher is held across the queries' time-out: the sweep gives both up
// (their callback frees each query), and the answer let go after it writes
// nothing of a query that is gone and stores no counts.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>

#include "AlarmHostFixture.h"
#include "Platform/osIndependent.h"
#include "qxdvr/Net/SocketCallBack.h"

using alarmtest::AlarmHost;

namespace {

std::atomic<unsigned int> g_slotTick{10000};
unsigned int slotTick() { return g_slotTick.load(); }

// Holds the dispatcher of the first slot answer until the test lets it go.
struct SlotHold {
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;
    bool used = false;
};
SlotHold g_slotHold;

void holdFirstSlotAnswer(int kind)
{
    if (kind != 52 && kind != 53) return;
    std::unique_lock<std::mutex> lock(g_slotHold.mutex);
    if (g_slotHold.used) return;
    g_slotHold.used = true;
    g_slotHold.holding = true;
    g_slotHold.changed.notify_all();
    g_slotHold.changed.wait_for(lock, std::chrono::seconds(20), [] { return g_slotHold.released; });
}

} // namespace

TEST_F(AlarmHost, ASlotAnswerHeldAcrossTheTimeOutWritesNothingAfterTheGiveUp)
{
    scripted.answerJson("alarm.getAllInSlots", R"({"result": true, "params": {"inputs": {"Local": 6, "Remote": 3}}})");
    scripted.answerJson("alarm.getAllOutSlots", R"({"result": true, "params": {"outputs": {"Local": 5, "Remote": 7}}})");
    SetTickCountSourceEx(&slotTick);
    SetDispatchFoundHook(&holdFirstSlotAnswer);
    start({"alarm.getAllInSlots"});
    ASSERT_EQ(0, alarm.GetAlarmChannelCountAsyn(dev()));
    {
        std::unique_lock<std::mutex> lock(g_slotHold.mutex);
        EXPECT_TRUE(g_slotHold.changed.wait_for(lock, std::chrono::seconds(10), [] { return g_slotHold.holding; }));
    }
    // Past the queries' 3 s: the manager's sweep gives both up.
    g_slotTick += 3001;
    dev()->set_info(dev(), 23, nullptr);
    AFK_ALARM_CHANNEL before{};
    dev()->get_info(dev(), 70, &before);
    {
        std::lock_guard<std::mutex> lock(g_slotHold.mutex);
        g_slotHold.released = true;
        g_slotHold.changed.notify_all();
    }
    // A request answered after it shows the held answer has been dealt with:
    // the link's replies are dispatched in turn.
    AFK_ALARM_CHANNEL counts{};
    EXPECT_EQ(0, alarm.GetAlarmChannelCount(dev(), counts, 3000));
    SetDispatchFoundHook(nullptr);
    SetTickCountSourceEx(nullptr);
    EXPECT_EQ(6, counts.nLocalAlarmIn);
    // The held answer came after its query was given up: it counts for nothing.
    AFK_ALARM_CHANNEL stored{};
    dev()->get_info(dev(), 70, &stored);
    EXPECT_EQ(0, memcmp(&before, &stored, sizeof stored));
}
