// A push channel hears its source's events from two threads at once (the
// source's sending thread and a joiner's replay): they are handled one at a
// time, in arrival order, and the second caller is never kept waiting while
// the first handles (the handler may stop the source and wait for it).
#include "../Multicast/MulticastPushChannel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace {
using Velkor::StreamApp::CMulticastPushChannel;
using Velkor::StreamRuv::TransformatParameter;

const auto kWait = std::chrono::seconds(10);

class RecordingChannel : public CMulticastPushChannel {
public:
    RecordingChannel() : CMulticastPushChannel("Multicast/RecordingChannel") {}
    void stopMulticast() override { stopMedia(); }
    void applyEntry(const MulticastInfo&) override {}
    using CMulticastPushChannel::stopMedia;

    // Event 0 is held inside its handler until `release` is ready, then
    // `afterRelease` runs there.
    std::promise<void> firstInside;
    std::future<void> release;
    std::function<void()> afterRelease;
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    std::mutex mutex;
    std::vector<std::pair<int, std::thread::id>> handled;

    bool waitFirstInside() { return firstInside.get_future().wait_for(kWait) == std::future_status::ready; }

private:
    void handleSdpEvent(int event, const TransformatParameter*) override
    {
        const int now = ++inside;
        mostInside = std::max(mostInside.load(), now);
        if (event == 0) {
            firstInside.set_value();
            EXPECT_EQ(release.wait_for(kWait), std::future_status::ready);
            if (afterRelease)
                afterRelease();
        }
        {
            std::lock_guard<std::mutex> lock(mutex);
            handled.emplace_back(event, std::this_thread::get_id());
        }
        --inside;
    }
};

// The second caller returns while the first event is still being handled.
TEST(MulticastPushEvents, SecondThreadsEventIsHandledAfterTheFirstByTheFirstThread)
{
    RecordingChannel channel;
    std::promise<void> secondReturned;
    channel.release = secondReturned.get_future();
    TransformatParameter description("v=0\r\n");
    std::thread source([&] { channel.onSdpEvent(0, &description); });
    ASSERT_TRUE(channel.waitFirstInside());
    std::thread joiner([&] {
        channel.onSdpEvent(12, &description);
        secondReturned.set_value();
    });
    joiner.join();
    source.join();

    ASSERT_EQ(channel.handled.size(), 2u);
    EXPECT_EQ(channel.handled[0].first, 0);
    EXPECT_EQ(channel.handled[1].first, 12);
    EXPECT_EQ(channel.handled[1].second, channel.handled[0].second) << "the first thread handled both";
    EXPECT_EQ(channel.mostInside.load(), 1);
}

TEST(MulticastPushEvents, EventsQueuedBeforeAStopAreDropped)
{
    RecordingChannel channel;
    std::promise<void> secondQueued;
    channel.release = secondQueued.get_future();
    channel.afterRelease = [&] { channel.stopMedia(); };
    std::thread source([&] { channel.onSdpEvent(0, nullptr); });
    ASSERT_TRUE(channel.waitFirstInside());
    channel.onSdpEvent(2, nullptr);
    secondQueued.set_value();
    source.join();

    ASSERT_EQ(channel.handled.size(), 1u);
    EXPECT_EQ(channel.handled[0].first, 0);
    // A later event is heard again.
    channel.onSdpEvent(12, nullptr);
    EXPECT_EQ(channel.handled.size(), 2u);
}

} // namespace
