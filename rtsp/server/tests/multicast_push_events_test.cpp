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

    // Runs inside the handler, before the event is recorded.
    std::function<void(int)> during;
    std::atomic<int> inside{0};
    std::atomic<int> mostInside{0};
    std::mutex mutex;
    std::vector<std::pair<int, std::thread::id>> handled;

private:
    void handleSdpEvent(int event, const TransformatParameter*) override
    {
        const int now = ++inside;
        mostInside = std::max(mostInside.load(), now);
        if (during)
            during(event);
        {
            std::lock_guard<std::mutex> lock(mutex);
            handled.emplace_back(event, std::this_thread::get_id());
        }
        --inside;
    }
};

TEST(MulticastPushEvents, SecondThreadsEventIsHandledAfterTheFirstByTheFirstThread)
{
    RecordingChannel channel;
    std::promise<void> firstInside, secondReturned;
    channel.during = [&](int event) {
        if (event != 0)
            return;
        firstInside.set_value();
        // The second caller returns while this event is still being handled.
        EXPECT_EQ(secondReturned.get_future().wait_for(kWait), std::future_status::ready);
    };
    TransformatParameter description("v=0\r\n");
    std::thread source([&] { channel.onSdpEvent(0, &description); });
    ASSERT_EQ(firstInside.get_future().wait_for(kWait), std::future_status::ready);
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
    std::promise<void> firstInside, secondQueued;
    channel.during = [&](int event) {
        if (event != 0)
            return;
        firstInside.set_value();
        ASSERT_EQ(secondQueued.get_future().wait_for(kWait), std::future_status::ready);
        channel.stopMedia();
    };
    std::thread source([&] { channel.onSdpEvent(0, nullptr); });
    ASSERT_EQ(firstInside.get_future().wait_for(kWait), std::future_status::ready);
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
