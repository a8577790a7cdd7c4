// Callbacks that call back into the port while another thread stops and
// closes it: nothing deadlocks or touches a deleted graph (also run under
// the sanitizers).
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <future>
#include <mutex>
#include <thread>

#include "../video/VideoTestSupport.h"
#include "PlayStreamTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "play/PortManager.h"

using namespace playtest;

namespace {

// Shared by both callbacks over all rounds and atomic because they may run on different threads;
// the test asks only that it ends above zero, so that a run without callbacks cannot pass.
std::atomic<int> g_reentries{0};

// The first three answers go unchecked, since another thread may stop the port between any two of
// these calls. Only the refused close holds at every moment.
void ReenterOnDecode(int port, char*, int, FRAME_INFO*, void*, int)
{
    PLAY_GetBufferValue(port, 3);
    PLAY_Pause(port, 0);
    PLAY_RefreshPlay(port);
    EXPECT_EQ(PLAY_CloseStream(port), 0);  // a port is not closed from its own callback
    ++g_reentries;
}

// This stops the play from inside, so the test thread's own stop and close may meet a port that is
// already stopped.
void ReenterOnDisplay(int port, char*, int, int, int, int, int, void*)
{
    PLAY_SetPlaySpeed(port, 1.0f);
    PLAY_GetBufferValue(port, 1);
    // A port's own callback stops it at once; 0 only once it was stopped.
    if (PLAY_Stop(port) == 0) {
        EXPECT_NE(qxplay::g_PortMgr.GetState(port), qxplay::PORT_STATE_PLAYING);
    }
    ++g_reentries;
}

ParserTest::Bytes QxavStream()
{
    const std::string path = videotest::MakeStream(
        "play_reentry.264", "-f lavfi -i testsrc=size=176x144:rate=25 -t 2 -pix_fmt yuv420p -c:v libx264 "
                            "-preset ultrafast -g 10 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
    return playtest::QxavPictures(units, playtest::QxavSize(176, 144));
}

TEST(PlayCallbacks, ReentryWhileAnotherThreadStopsAndCloses)
{
    const ParserTest::Bytes stream = QxavStream();
    ASSERT_FALSE(stream.empty());
    for (int round = 0; round < 6; ++round) {
        unsigned int port = 0;
        ASSERT_EQ(PLAY_GetFreePort(&port), 1);
        const int p = static_cast<int>(port);
        ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 20), 1);
        ASSERT_EQ(PLAY_SetDecCallBackEx(p, &ReenterOnDecode, nullptr), 1);
        ASSERT_EQ(PLAY_SetDisplayCallBack(p, &ReenterOnDisplay, nullptr), 1);
        ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
        // A refused piece is skipped after a short sleep, not sent again, so the loop ends even
        // when the port is closed under it. The last piece is the remainder: 4500 bytes go as
        // 2000, 2000 and 500.
        std::thread feeder([&] {
            for (size_t at = 0; at < stream.size(); at += 2000) {
                const size_t n = std::min<size_t>(2000, stream.size() - at);
                if (!PLAY_InputData(p, const_cast<uint8_t*>(stream.data() + at), static_cast<unsigned int>(n)))
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
        // Waits 40 ms in the first round and 240 ms in the sixth, so the close meets the play at
        // different stages.
        std::this_thread::sleep_for(std::chrono::milliseconds(40 * (round + 1)));
        // Odd rounds skip this stop and leave the stopping to the close or to the display
        // callback.
        if (round % 2 == 0) PLAY_Stop(p);
        // Closed before the feeder is joined, so that data may still be pushed while the port goes
        // away.
        EXPECT_EQ(PLAY_CloseStream(p), 1);
        feeder.join();
    }
    EXPECT_GT(g_reentries.load(), 0);
}

// A close waits for the port's threads, here for a decode callback that
// blocks: meanwhile other callers still get free ports at once (the search
// for a free port waited on the closing port's lock).
struct BlockedCallback {
    std::mutex lock;
    std::condition_variable changed;
    bool entered = false;
    bool released = false;
};

void BlockOnDecode(int, char*, int, FRAME_INFO*, void* user, int)
{
    auto* b = static_cast<BlockedCallback*>(user);
    std::unique_lock<std::mutex> guard(b->lock);
    b->entered = true;
    b->changed.notify_all();
    // The flag stays set once released, so later callbacks pass straight through, and a release
    // that came before the wait is not missed.
    b->changed.wait(guard, [&] { return b->released; });
}

TEST(PlayCallbacks, FreePortsAreFoundWhileACloseWaits)
{
    const ParserTest::Bytes stream = QxavStream();
    ASSERT_FALSE(stream.empty());
    BlockedCallback blocked;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 1 << 20), 1);
    ASSERT_EQ(PLAY_SetDecCallBackEx(p, &BlockOnDecode, &blocked), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    ASSERT_EQ(PLAY_InputData(p, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())), 1);
    auto release = [&] {
        std::lock_guard<std::mutex> guard(blocked.lock);
        blocked.released = true;
        blocked.changed.notify_all();
    };
    {
        std::unique_lock<std::mutex> guard(blocked.lock);
        if (!blocked.changed.wait_for(guard, std::chrono::seconds(60), [&] { return blocked.entered; })) {
            // The release lambda locks this same mutex, which one thread must not lock twice.
            guard.unlock();
            release();
            FAIL() << "no picture reached the callback";
        }
    }
    std::thread closer([&] { EXPECT_EQ(PLAY_CloseStream(p), 1); });
    while (!qxplay::g_PortMgr.IsBusy(p)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Runs on its own thread so that a search that blocks can be timed out here.
    auto search = std::async(std::launch::async, [] {
        unsigned int other = 0;
        return PLAY_GetFreePort(&other) ? static_cast<int>(other) : -1;
    });
    // Kept for later instead of asserted: returning now would leave the callback blocked and
    // destroy a joinable std::thread, which ends the program.
    const bool answered = search.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    release();
    closer.join();
    EXPECT_TRUE(answered) << "PLAY_GetFreePort waited for the close";
    // Taken after the close has ended, so even a search that waited for it can finish and be
    // reported.
    const int other = search.get();
    EXPECT_GT(other, 0);
    EXPECT_NE(other, p);
    EXPECT_EQ(PLAY_CloseStream(other), 1);
}

}  // namespace
