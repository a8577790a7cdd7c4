// Counts a logged-in device keeps for several threads at once: the alarm slot
// counts a count query's answer fills in on the link's thread while callers
// read them, and the count of lost sub-links raised on the link's thread and
// read by the manager's worker.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "ManagerTestSupport.h"
#include "rpc/AlarmRecords.h"

using mgrtest::LoggedIn;

TEST(DevSdkDeviceCounts, AlarmSlotCountsAreReadWholeWhileAnotherThreadFillsThemIn)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    // The filler goes on until the reader has read enough while fills came;
    // the fills are counted without ordering (relaxed), so nothing the reader
    // waits on orders the fills before its reads.
    std::atomic<bool> reading{false}, stop{false};
    std::atomic<int> fills{0};
    // Each fill gives the four counts one value, so a read that mixes two
    // fills shows.
    std::thread filler([&] {
        while (!reading.load()) std::this_thread::yield();
        for (int k = 1; !stop.load(); k = k % 1000 + 1) {
            AFK_ALARM_CHANNEL counts{k, k, k, k, 0};
            f.device->set_info(f.device, 70, &counts);
            fills.fetch_add(1, std::memory_order_relaxed);
        }
    });
    reading = true;
    int mixed = 0;
    int reads = 0;
    for (; reads < 3000 || fills.load(std::memory_order_relaxed) < 500; ++reads) {
        AFK_ALARM_CHANNEL seen{};
        f.device->get_info(f.device, 70, &seen);
        if (seen.nReserved != 0 && (seen.nLocalAlarmOut != seen.nLocalAlarmIn ||
                                     seen.nRemoteAlarmIn != seen.nLocalAlarmIn ||
                                     seen.nRemoteAlarmOut != seen.nLocalAlarmIn))
            ++mixed;
        EXPECT_GE(f.device->alarminputcount(f.device), 0);
        EXPECT_GE(f.device->alarmoutputcount(f.device), 0);
    }
    stop = true;
    filler.join();
    EXPECT_EQ(0, mixed) << "of " << reads << " reads";
    AFK_ALARM_CHANNEL last{};
    f.device->get_info(f.device, 70, &last);
    EXPECT_EQ(1, last.nReserved);
    EXPECT_GE(last.nLocalAlarmIn, 1);
    EXPECT_EQ(last.nLocalAlarmIn, f.device->alarminputcount(f.device));
    EXPECT_EQ(last.nLocalAlarmIn, f.device->alarmoutputcount(f.device));
}

// Sub-links lost on two links' threads at once while the worker steps the
// recovery, which reads the count: every raise and read is of one atomic
// count (the sanitizer build is the judge of that).
TEST(DevSdkDeviceCounts, LostSubLinksCountedFromSeveralThreadsWhileTheRecoverySteps)
{
    LoggedIn f;
    ASSERT_NE(nullptr, f.device);
    std::atomic<bool> stepping{false}, stop{false};
    std::atomic<int> losses{0};
    std::vector<std::thread> links;
    for (int i = 0; i < 2; ++i)
        links.emplace_back([&] {
            while (!stepping.load()) std::this_thread::yield();
            while (!stop.load()) {
                f.device->set_info(f.device, 60, nullptr);
                losses.fetch_add(1, std::memory_order_relaxed);
            }
        });
    stepping = true;
    // Counted without ordering (relaxed), so that the steps are not ordered
    // after the losses they wait for.
    for (int step = 0; step < 3000 || losses.load(std::memory_order_relaxed) < 500; ++step)
        f.device->get_info(f.device, 43, nullptr);
    stop = true;
    for (auto& link : links) link.join();
    EXPECT_GE(losses.load(), 500);
}
