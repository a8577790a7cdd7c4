// The shared multicast media is set up and started through a strand: work
// never overlaps, a post while another thread is inside returns at once and
// runs before that thread leaves, and work may call back into the strand.
#include "../Multicast/SetupStrand.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {
using Velkor::StreamApp::CSetupStrand;

const auto kStrandWait = std::chrono::seconds(10);

TEST(SetupStrand, PostWhileAnotherThreadIsInsideReturnsAndRunsBeforeItLeaves)
{
    CSetupStrand strand;
    std::promise<void> inside;
    std::promise<void> release;
    std::shared_future<void> released(release.get_future());
    std::atomic<int> running{0};
    std::atomic<int> overlaps{0};
    std::atomic<bool> postedRan{false};
    auto guarded = [&](const std::function<void()>& body) {
        if (++running > 1)
            ++overlaps;
        body();
        --running;
    };
    std::thread owner([&] {
        strand.run([&] {
            guarded([&] {
                inside.set_value();
                released.wait();
            });
        });
        // Leaving ran what was posted meanwhile.
        EXPECT_TRUE(postedRan);
    });
    ASSERT_EQ(inside.get_future().wait_for(kStrandWait), std::future_status::ready);

    auto poster = std::async(std::launch::async, [&] { strand.post([&] { guarded([&] { postedRan = true; }); }); });
    EXPECT_EQ(poster.wait_for(kStrandWait), std::future_status::ready) << "a post waits for no one";
    EXPECT_FALSE(postedRan);

    std::atomic<bool> waiterRan{false};
    std::thread waiter([&] { strand.run([&] { guarded([&] { waiterRan = true; }); }); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(waiterRan) << "run waits while another thread is inside";

    release.set_value();
    owner.join();
    waiter.join();
    EXPECT_TRUE(waiterRan);
    EXPECT_EQ(overlaps, 0);
}

// Configuring may call out into code that calls back on the same thread.
TEST(SetupStrand, WorkCallingBackIntoTheStrandRunsAtOnce)
{
    CSetupStrand strand;
    std::vector<int> order;
    auto done = std::async(std::launch::async, [&] {
        strand.run([&] {
            order.push_back(1);
            strand.run([&] { order.push_back(2); });
            strand.post([&] { order.push_back(3); });
            order.push_back(4);
        });
        strand.post([&] { order.push_back(5); });
    });
    ASSERT_EQ(done.wait_for(kStrandWait), std::future_status::ready);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5}));
}
} // namespace
