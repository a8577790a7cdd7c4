// One port's render steps one at a time, whichever thread makes them: the
// timer's, a caller's step or re-show, a clear's callbacks. A display
// callback that stays long is never joined by another of its port, nor has
// its picture changed or freed under it; the sound a clear drains goes back
// to the pool in whatever order the steps end; ports closed from each
// other's callbacks do not wait for each other; the decode callbacks beside
// them keep their pictures and order. A callback that stays in
// past a generous bound is a deadlock: the process ends then.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../video/VideoTestSupport.h"
#include "PlayStreamTestSupport.h"
#include "PlayTestSupport.h"
#include "QxavBuilder.h"
#include "play/PlayGraph.h"
#include "play/PlayPositionApi.h"
#include "play/PortManager.h"

namespace renderline {

void Hung(const char* what)
{
    std::fprintf(stderr, "%s: deadlocked\n", what);
    std::fflush(stderr);
    std::_Exit(1);
}

std::string StreamOf(const std::string& size)
{
    return videotest::MakeStream("render_line_" + size + ".264",
                                 "-f lavfi -i testsrc=size=" + size +
                                     ":rate=25 -t 4 -pix_fmt yuv420p -c:v libx264 -preset ultrafast -g 10 "
                                     "-bf 0 -f h264");
}

std::vector<ParserTest::Bytes> Units(const std::string& size)
{
    return videotest::SplitAccessUnits(videotest::ReadFile(StreamOf(size)), AV_CODEC_ID_H264);
}

// 10 pictures of 176x144, then 352x288 ones: the display conversion's buffer
// is made anew at the size change.
ParserTest::Bytes GrowingPictures()
{
    const std::vector<ParserTest::Bytes> small = Units("176x144"), large = Units("352x288");
    ParserTest::Bytes stream;
    for (size_t i = 0; i < 30 && i < small.size() && i < large.size(); ++i) {
        if (i < 10) playtest::AppendQxavPicture(stream, small[i], i, 10, 176, 144);
        else playtest::AppendQxavPicture(stream, large[i], i, 10, 352, 288);
    }
    return stream;
}

// What the display callbacks of one port saw: how many at once, and whether
// a picture changed while its callback ran.
struct Watch {
    std::atomic<int> shown{0};
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> changed{0};
    std::atomic<bool> holdNext{false};
    std::atomic<bool> held{false};
};

void WatchDisplay(int, char* data, int size, int, int, int, int, void* user)
{
    auto* w = static_cast<Watch*>(user);
    if (++w->inside > 1) ++w->overlaps;
    const std::string before = playtest::Md5Hex(data, static_cast<size_t>(size));
    if (w->holdNext.exchange(false)) {
        w->held = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
    }
    if (playtest::Md5Hex(data, static_cast<size_t>(size)) != before) ++w->changed;
    --w->inside;
    ++w->shown;
}

template <typename Pred>
bool WaitUntil(Pred pred, int seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The paused port shows its picture again on the timer's thread, and that
// callback stays 800 ms; the caller steps meanwhile, across the size change.
TEST(PlayRenderLine, StepsWhileThePausedPictureIsShownAgainWaitTheirTurn)
{
    const ParserTest::Bytes stream = GrowingPictures();
    ASSERT_FALSE(stream.empty());
    Watch watch;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetDisplayCallBack(p, &WatchDisplay, &watch), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    ASSERT_EQ(PLAY_InputData(p, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())), 1);
    ASSERT_TRUE(WaitUntil([&] { return watch.shown >= 8; }, 60));
    ASSERT_EQ(PLAY_Pause(p, 1), 1);
    watch.holdNext = true;
    ASSERT_TRUE(WaitUntil([&] { return watch.held.load(); }, 30)) << "the paused picture was not shown again";
    auto steps = std::async(std::launch::async, [&] {
        int made = 0;
        // Spaced so that the decoder has the next picture ready, past the
        // size change.
        for (int i = 0; i < 10; ++i) {
            made += PLAY_OneByOne(p);
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
        }
        return made;
    });
    if (steps.wait_for(std::chrono::seconds(60)) != std::future_status::ready) Hung("PLAY_OneByOne");
    EXPECT_EQ(steps.get(), 10);
    ASSERT_TRUE(WaitUntil([&] { return watch.inside == 0; }, 30));
    EXPECT_EQ(watch.overlaps.load(), 0) << "two display callbacks of the port ran at once";
    EXPECT_EQ(watch.changed.load(), 0) << "a picture changed while its callback ran";
    auto closed = std::async(std::launch::async, [&] { return PLAY_CloseStream(p); });
    if (closed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) Hung("PLAY_CloseStream");
    EXPECT_EQ(closed.get(), 1);
}

// The decode stage calls back on the thread that delivers the frames, the
// display stage on the render line. Display callbacks that stay long change
// no decoded picture under its callback and put none out of order, across
// the size change whose held-back pictures come out as the decoder reopens.
struct DecodeWatch {
    std::mutex lock;
    std::vector<int> ids;
    std::vector<std::string> pictures;
    std::atomic<int> inside{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> changed{0};
};

void WatchDecode(int, char* data, int size, FRAME_INFO*, void* user, int frameID)
{
    auto* w = static_cast<DecodeWatch*>(user);
    if (++w->inside > 1) ++w->overlaps;
    const std::string before = playtest::Md5Hex(data, static_cast<size_t>(size));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    if (playtest::Md5Hex(data, static_cast<size_t>(size)) != before) ++w->changed;
    {
        std::lock_guard<std::mutex> guard(w->lock);
        w->ids.push_back(frameID);
        w->pictures.push_back(before);
    }
    --w->inside;
}

void HoldSomeDisplays(int port, char* data, int size, int width, int height, int stamp, int type, void* user)
{
    auto* w = static_cast<Watch*>(user);
    if (w->shown == 2 || w->shown == 12) w->holdNext = true;
    WatchDisplay(port, data, size, width, height, stamp, type, user);
}

TEST(PlayRenderLine, DecodeCallbacksKeepTheirPicturesAndOrderBesideLongDisplayCallbacks)
{
    const ParserTest::Bytes stream = GrowingPictures();
    ASSERT_FALSE(stream.empty());
    const std::vector<std::string> small = videotest::FrameMd5(StreamOf("176x144")),
                                   large = videotest::FrameMd5(StreamOf("352x288"));
    ASSERT_GE(small.size(), 10u);
    ASSERT_GE(large.size(), 30u);
    Watch display;
    DecodeWatch decode;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetDisplayCallBack(p, &HoldSomeDisplays, &display), 1);
    ASSERT_EQ(PLAY_SetDecCallBackEx(p, &WatchDecode, &decode), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    ASSERT_EQ(PLAY_InputData(p, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())), 1);
    EXPECT_TRUE(WaitUntil([&] { return display.shown >= 30; }, 90)) << display.shown << " of 30 pictures shown";
    auto closed = std::async(std::launch::async, [&] { return PLAY_CloseStream(p); });
    if (closed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) Hung("PLAY_CloseStream");
    EXPECT_EQ(closed.get(), 1);
    EXPECT_EQ(display.overlaps.load(), 0);
    EXPECT_EQ(display.changed.load(), 0);
    EXPECT_EQ(decode.overlaps.load(), 0) << "two decode callbacks of the port ran at once";
    EXPECT_EQ(decode.changed.load(), 0) << "a decoded picture changed while its callback ran";
    std::vector<int> expectedIds;
    std::vector<std::string> expectedPictures;
    for (int i = 0; i < 30; ++i) {
        expectedIds.push_back(i + 1);  // the stream numbers its frames from 1
        expectedPictures.push_back(i < 10 ? small[i] : large[i]);
    }
    EXPECT_EQ(decode.ids, expectedIds);
    EXPECT_EQ(decode.pictures, expectedPictures);
}

// A step made on the caller's thread calls back into its port while another
// thread closes that port (and waits for the step): the call gives up.
struct CloseDuringStep {
    std::atomic<bool> entered{false};
    std::atomic<bool> closing{false};
    std::atomic<int> answer{-1};
};
thread_local bool t_stepCallsBack = false;

void PauseFromStep(int port, char*, int, int, int, int, int, void* user)
{
    auto* c = static_cast<CloseDuringStep*>(user);
    if (!t_stepCallsBack || c->entered.exchange(true)) return;
    WaitUntil([&] { return c->closing.load(); }, 30);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the close waits for this step now
    c->answer = PLAY_Pause(port, 1);
}

TEST(PlayRenderLine, StepOnTheCallersThreadCallingBackWhileThePortClosesGivesUp)
{
    const ParserTest::Bytes stream = playtest::QxavPictures(Units("176x144"), playtest::QxavSize(176, 144));
    ASSERT_FALSE(stream.empty());
    CloseDuringStep state;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetDisplayCallBack(p, &PauseFromStep, &state), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    ASSERT_EQ(PLAY_InputData(p, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())), 1);
    ASSERT_TRUE(WaitUntil([&] { return PLAY_GetCurrentFrameNum(p) >= 3; }, 60));
    ASSERT_EQ(PLAY_Pause(p, 1), 1);
    auto step = std::async(std::launch::async, [&] {
        t_stepCallsBack = true;
        for (int i = 0; i < 20 && !state.entered; ++i) PLAY_OneByOne(p);
    });
    ASSERT_TRUE(WaitUntil([&] { return state.entered.load(); }, 60)) << "no step was made on the caller's thread";
    auto closed = std::async(std::launch::async, [&] { return PLAY_CloseStream(p); });
    state.closing = true;
    if (closed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) Hung("PLAY_CloseStream during a step");
    EXPECT_EQ(closed.get(), 1);
    if (step.wait_for(std::chrono::seconds(60)) != std::future_status::ready) Hung("the step");
    EXPECT_EQ(state.answer.load(), 0) << "the call from the step waited for the closing port";
}

std::atomic<int> g_sounds{0};
void CountSound(int, char*, int, int, int, void*) { ++g_sounds; }

// Resets every 150 ms while the port plays a stream with sound: every block
// a reset drains goes back, whichever step ends last, the queued sound is
// never counted below nothing, and the stopped port keeps no sound memory.
TEST(PlayRenderLine, ResetsWhileSoundPlaysGiveEveryBlockBack)
{
    playtest::QxavShape shape = playtest::QxavSize(176, 144);
    shape.sound = true;
    const ParserTest::Bytes stream = playtest::QxavPictures(Units("176x144"), shape);
    ASSERT_FALSE(stream.empty());
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetAudioCallBack(p, &CountSound, nullptr), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    ASSERT_EQ(PLAY_InputData(p, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())), 1);
    std::atomic<bool> resetting{true};
    std::atomic<unsigned int> highest{0};
    auto reads = std::async(std::launch::async, [&] {
        int count = 0;
        while (resetting) {
            const unsigned int queued = PLAY_GetBufferValue(p, PLAY_BUF_AUDIO_RENDER);
            if (queued > highest) highest = queued;
            ++count;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return count;
    });
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(PLAY_ResetBuffer(p, PLAY_BUF_VIDEO_RENDER), 1);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
    }
    resetting = false;
    EXPECT_GT(reads.get(), 0);
    EXPECT_LT(highest.load(), 10000u) << "the sound count went below 0";
    EXPECT_GT(g_sounds.load(), 0);
    ASSERT_EQ(PLAY_Stop(p), 1);
    qxplay::CPlayMethod& method = qxplay::g_PortMgr.GetPlayGraph(p)->PlayMethod();
    EXPECT_TRUE(WaitUntil([&] { return method.SoundBytesHeld() == 0; }, 10))
        << method.SoundBytesHeld() << " bytes of sound held after the stop";
    EXPECT_TRUE(WaitUntil([&] { return method.SoundBytesAllocated() == 0; }, 10))
        << method.SoundBytesAllocated() << " bytes of sound memory kept after the stop";
    EXPECT_EQ(PLAY_CloseStream(p), 1);
}

// A display callback closing its own port is refused at once, and says why.
struct SelfClose {
    int port = -1;
    std::atomic<bool> tried{false};
    std::atomic<int> answer{-1};
    std::atomic<int> error{-1};
};

void CloseOwnPort(int, char*, int, int, int, int, int, void* user)
{
    auto* c = static_cast<SelfClose*>(user);
    if (c->tried.exchange(true)) return;
    c->answer = PLAY_CloseStream(c->port);
    c->error = PLAY_GetLastError(c->port);
}

TEST(PlayRenderLine, CloseOfItsOwnPortFromACallbackIsRefusedWithItsCause)
{
    const ParserTest::Bytes stream = playtest::QxavPictures(Units("176x144"), playtest::QxavSize(176, 144));
    ASSERT_FALSE(stream.empty());
    SelfClose state;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    state.port = static_cast<int>(port);
    ASSERT_EQ(PLAY_OpenStream(state.port, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetDisplayCallBack(state.port, &CloseOwnPort, &state), 1);
    ASSERT_EQ(PLAY_Play(state.port, reinterpret_cast<void*>(-1)), 1);
    ASSERT_EQ(PLAY_InputData(state.port, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())),
              1);
    if (!WaitUntil([&] { return state.error.load() != -1; }, 90)) Hung("PLAY_CloseStream from its own callback");
    EXPECT_EQ(state.answer.load(), 0);
    EXPECT_EQ(state.error.load(), PLAY_ERR_CLOSE_IN_CALLBACK);
    EXPECT_EQ(PLAY_GetLastError(state.port), PLAY_ERR_CLOSE_IN_CALLBACK);
    auto closed = std::async(std::launch::async, [&] { return PLAY_CloseStream(state.port); });
    if (closed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) Hung("PLAY_CloseStream");
    EXPECT_EQ(closed.get(), 1);
}

// Port A's display callback closes port B while B's closes A, each once both
// are in their callbacks (or after a while, on a single render worker).
struct Crosswise {
    int self = -1;
    int other = -1;
    std::atomic<bool>* inside = nullptr;   // this port's flag
    std::atomic<bool>* theirs = nullptr;   // the other port's
    std::atomic<bool> tried{false};
    std::atomic<bool> answered{false};
    std::atomic<int> answer{-1};
    std::atomic<int> error{-1};  // the other port's last error after the close
};

void CloseTheOther(int, char*, int, int, int, int, int, void* user)
{
    auto* c = static_cast<Crosswise*>(user);
    if (c->tried.exchange(true)) return;
    *c->inside = true;
    WaitUntil([&] { return c->theirs->load(); }, 5);
    c->answer = PLAY_CloseStream(c->other);
    c->error = PLAY_GetLastError(c->other);
    c->answered = true;
}

TEST(PlayRenderLine, PortsClosedFromEachOthersCallbacksDoNotWaitForEachOther)
{
    const ParserTest::Bytes stream = playtest::QxavPictures(Units("176x144"), playtest::QxavSize(176, 144));
    ASSERT_FALSE(stream.empty());
    std::atomic<bool> inside[2] = {{false}, {false}};
    Crosswise side[2];
    int ports[2];
    for (int i = 0; i < 2; ++i) {
        unsigned int port = 0;
        ASSERT_EQ(PLAY_GetFreePort(&port), 1);
        ports[i] = static_cast<int>(port);
        ASSERT_EQ(PLAY_OpenStream(ports[i], nullptr, 0, 4 << 20), 1);
    }
    for (int i = 0; i < 2; ++i) {
        side[i].self = ports[i];
        side[i].other = ports[1 - i];
        side[i].inside = &inside[i];
        side[i].theirs = &inside[1 - i];
        ASSERT_EQ(PLAY_SetDisplayCallBack(ports[i], &CloseTheOther, &side[i]), 1);
    }
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(PLAY_Play(ports[i], reinterpret_cast<void*>(-1)), 1);
        ASSERT_EQ(PLAY_InputData(ports[i], const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())),
                  1);
    }
    // A port closed before its first picture makes no close of its own.
    const auto settled = [&] {
        for (int i = 0; i < 2; ++i)
            if (!side[i].answered && (side[i].tried || !side[1 - i].answered || side[1 - i].answer != 1)) return false;
        return true;
    };
    if (!WaitUntil(settled, 90)) Hung("PLAY_CloseStream from the other port's display callback");
    // Both closes came back; at most one of them closed its port (the other
    // found its port closed, or was refused while the other's step ran).
    const int closedByCallbacks = (side[0].answer == 1) + (side[1].answer == 1);
    EXPECT_LE(closedByCallbacks, 1);
    // A refusal names its cause on the port it left open.
    for (int i = 0; i < 2; ++i)
        if (side[i].answered && side[i].answer == 0) {
            EXPECT_EQ(side[i].error.load(), PLAY_ERR_CLOSE_IN_CALLBACK) << "port " << side[i].other;
        }
    for (int i = 0; i < 2; ++i) {
        auto closed = std::async(std::launch::async, [&] { return PLAY_CloseStream(ports[i]); });
        if (closed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) Hung("PLAY_CloseStream");
        const int answer = closed.get();
        if (side[1 - i].answer != 1) {
            EXPECT_EQ(answer, 1) << "port " << ports[i];
        }
    }
}

}  // namespace renderline
