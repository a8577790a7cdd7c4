// A caller that guards its own state with one mutex, holds it while it
// pauses, resets or stops a port, and takes it in the port's display
// callback: the call must not wait for the callback, nor the callback for
// a lock the call holds.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <string>
#include <thread>

#include "../video/VideoTestSupport.h"
#include "PlayStreamTestSupport.h"
#include "PlayTestSupport.h"
#include "play/PlayPositionApi.h"
#include "QxavBuilder.h"

using namespace playtest;

namespace {

struct LockingCaller {
    std::mutex state;  // the caller's own lock
    std::mutex signal;
    std::condition_variable changed;
    int entered = 0;  // callbacks that have begun
    int shown = 0;    // callbacks that got the caller's lock
    bool held = false;  // the caller has taken its lock
};

// Takes the caller's lock and says so: a drain made before it would find the
// lock free and wait for nothing.
void HoldCallerLock(LockingCaller& caller)
{
    std::lock_guard<std::mutex> guard(caller.signal);
    caller.held = true;
    caller.changed.notify_all();
}

bool AwaitCallerLockHeld(LockingCaller& caller)
{
    std::unique_lock<std::mutex> guard(caller.signal);
    return caller.changed.wait_for(guard, std::chrono::seconds(30), [&] { return caller.held; });
}

void TakeCallerLock(int, char*, int, int, int, int, int, void* user)
{
    auto* c = static_cast<LockingCaller*>(user);
    {
        std::lock_guard<std::mutex> guard(c->signal);
        ++c->entered;
    }
    c->changed.notify_all();
    std::lock_guard<std::mutex> own(c->state);
    std::lock_guard<std::mutex> guard(c->signal);
    ++c->shown;
    c->changed.notify_all();
}

void SoundTakesCallerLock(int, char*, int, int, int, void* user) { TakeCallerLock(0, nullptr, 0, 0, 0, 0, 0, user); }

ParserTest::Bytes CallerLockStream(bool sound = false)
{
    const std::string path = videotest::MakeStream(
        "play_caller_lock.264", "-f lavfi -i testsrc=size=176x144:rate=25 -t 4 -pix_fmt yuv420p -c:v libx264 "
                                "-preset ultrafast -g 10 -bf 0 -f h264");
    const auto units = videotest::SplitAccessUnits(videotest::ReadFile(path), AV_CODEC_ID_H264);
    QxavShape shape = QxavSize(176, 144);
    shape.sound = sound;
    return QxavPictures(units, shape);
}

enum class LockedCall { Pause, ResumeAfterPause, ResetRender, Stop, StopThenPlay, OneByOne, RefreshPlay };

const char* CallName(LockedCall call)
{
    switch (call) {
    case LockedCall::Pause: return "PLAY_Pause(1)";
    case LockedCall::ResumeAfterPause: return "PLAY_Pause(0)";
    case LockedCall::ResetRender: return "PLAY_ResetBuffer(render)";
    case LockedCall::Stop: return "PLAY_Stop";
    case LockedCall::StopThenPlay: return "PLAY_Stop, then PLAY_Play";
    case LockedCall::OneByOne: return "PLAY_OneByOne";
    case LockedCall::RefreshPlay: return "PLAY_RefreshPlay";
    }
    return "?";
}

int MakeCall(LockedCall call, int port)
{
    switch (call) {
    case LockedCall::Pause: return PLAY_Pause(port, 1);
    case LockedCall::ResumeAfterPause: return PLAY_Pause(port, 0);
    case LockedCall::ResetRender: return PLAY_ResetBuffer(port, PLAY_BUF_VIDEO_RENDER);
    case LockedCall::Stop: return PLAY_Stop(port);
    case LockedCall::StopThenPlay: return PLAY_Stop(port) == 1 ? PLAY_Play(port, reinterpret_cast<void*>(-1)) : 0;
    // A step's own display callback takes the caller's lock too: it is made
    // once the callback that waits has been.
    case LockedCall::OneByOne: return PLAY_OneByOne(port);
    case LockedCall::RefreshPlay: return PLAY_RefreshPlay(port);
    }
    return 0;
}

// A deadlock leaves threads that can never be joined: the test program
// says which call hung and ends, rather than hanging the suite.
void CallerLockHung(const char* what)
{
    std::fprintf(stderr, "%s: deadlocked with a callback waiting for the caller's lock\n", what);
    std::fflush(stderr);
    std::_Exit(1);
}

class PlayCallerLock : public ::testing::TestWithParam<LockedCall> {};

TEST_P(PlayCallerLock, CallMadeUnderTheCallersLockDoesNotWaitForItsDisplayCallback)
{
    const ParserTest::Bytes stream = CallerLockStream();
    ASSERT_FALSE(stream.empty());
    const LockedCall call = GetParam();
    {
        LockingCaller caller;
        unsigned int port = 0;
        ASSERT_EQ(PLAY_GetFreePort(&port), 1);
        const int p = static_cast<int>(port);
        ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 << 20), 1);
        ASSERT_EQ(PLAY_SetDisplayCallBack(p, &TakeCallerLock, &caller), 1);
        ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
        ASSERT_EQ(PLAY_InputData(p, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())), 1);
        if (call == LockedCall::ResumeAfterPause || call == LockedCall::RefreshPlay) {
            // Paused once a picture has been shown: the port shows it again.
            std::unique_lock<std::mutex> guard(caller.signal);
            ASSERT_TRUE(caller.changed.wait_for(guard, std::chrono::seconds(60), [&] { return caller.shown > 0; }));
            guard.unlock();
            ASSERT_EQ(PLAY_Pause(p, 1), 1);
        }
        // The caller takes its lock; a display callback that begins after
        // that (the paused port shows its last picture again) waits for it
        // while the caller makes its call.
        auto made = std::async(std::launch::async, [&] {
            std::lock_guard<std::mutex> own(caller.state);
            int before = 0;
            {
                std::unique_lock<std::mutex> guard(caller.signal);
                before = caller.entered;
                if (!caller.changed.wait_for(guard, std::chrono::seconds(30),
                                             [&] { return caller.entered > before && caller.shown < caller.entered; }))
                    return -1;
            }
            return MakeCall(call, p);
        });
        if (made.wait_for(std::chrono::seconds(90)) != std::future_status::ready) CallerLockHung(CallName(call));
        EXPECT_EQ(made.get(), 1) << "no display callback began, or the call failed";
        // The callback that waited gets the caller's lock once the call is back.
        {
            std::unique_lock<std::mutex> guard(caller.signal);
            EXPECT_TRUE(caller.changed.wait_for(guard, std::chrono::seconds(60),
                                                [&] { return caller.shown == caller.entered; }));
        }
        auto closed = std::async(std::launch::async, [&] { return PLAY_CloseStream(p); });
        if (closed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) CallerLockHung("PLAY_CloseStream");
        EXPECT_EQ(closed.get(), 1);
    }
}

// A reset drains the queued sound on the caller's thread, through the
// caller's sound callback; that callback waits for the caller's lock, whose
// holder meanwhile asks the port for its picture size (a query that does not
// wait for the port's other calls).
TEST(PlayCallerLockDrain, SoundCallbackOfAResetDoesNotHoldTheQueue)
{
    const ParserTest::Bytes stream = CallerLockStream(true);
    ASSERT_FALSE(stream.empty());
    LockingCaller caller;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetAudioCallBack(p, &SoundTakesCallerLock, &caller), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    // Paused, the sound stays queued until a reset drains it.
    ASSERT_EQ(PLAY_Pause(p, 1), 1);
    ASSERT_EQ(PLAY_InputData(p, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())), 1);
    std::atomic<bool> drained{false};
    auto resets = std::async(std::launch::async, [&] {
        AwaitCallerLockHeld(caller);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!drained && std::chrono::steady_clock::now() < deadline) {
            PLAY_ResetBuffer(p, PLAY_BUF_VIDEO_RENDER);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    auto made = std::async(std::launch::async, [&] {
        std::lock_guard<std::mutex> own(caller.state);
        HoldCallerLock(caller);
        {
            std::unique_lock<std::mutex> guard(caller.signal);
            const bool entered = caller.changed.wait_for(guard, std::chrono::seconds(30),
                                                         [&] { return caller.shown < caller.entered; });
            drained = true;
            if (!entered) return -1;
        }
        int width = 0, height = 0;
        PLAY_GetPictureSize(p, &width, &height);
        return 1;
    });
    if (made.wait_for(std::chrono::seconds(90)) != std::future_status::ready)
        CallerLockHung("PLAY_GetPictureSize during a reset");
    EXPECT_EQ(made.get(), 1) << "no drained sound reached the callback";
    if (resets.wait_for(std::chrono::seconds(90)) != std::future_status::ready) CallerLockHung("PLAY_ResetBuffer");
    auto closed = std::async(std::launch::async, [&] { return PLAY_CloseStream(p); });
    if (closed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) CallerLockHung("PLAY_CloseStream");
    EXPECT_EQ(closed.get(), 1);
}

// A reset or a stop drains the queued sound on the caller's thread, through
// the caller's sound callback, which waits for the caller's lock; the holder
// of that lock meanwhile pauses the same port, a call that takes the port's
// lock. The drained callbacks come once the draining call has let go of it.
enum class DrainCall { ResetRender, Stop };

class PlayCallerLockDrainThenPause : public ::testing::TestWithParam<DrainCall> {};

TEST_P(PlayCallerLockDrainThenPause, DrainedSoundCallbackRunsAfterThePortIsFree)
{
    const ParserTest::Bytes stream = CallerLockStream(true);
    ASSERT_FALSE(stream.empty());
    const DrainCall call = GetParam();
    LockingCaller caller;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetAudioCallBack(p, &SoundTakesCallerLock, &caller), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    // Paused, the sound stays queued until the call drains it.
    ASSERT_EQ(PLAY_Pause(p, 1), 1);
    ASSERT_EQ(PLAY_InputData(p, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())), 1);
    std::atomic<bool> drained{false};
    auto drains = std::async(std::launch::async, [&] {
        AwaitCallerLockHeld(caller);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!drained && std::chrono::steady_clock::now() < deadline) {
            if (call == DrainCall::Stop) {
                if (PLAY_GetBufferValue(p, PLAY_BUF_AUDIO_RENDER) > 0) return PLAY_Stop(p);
            } else {
                PLAY_ResetBuffer(p, PLAY_BUF_VIDEO_RENDER);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return call == DrainCall::Stop ? 0 : 1;
    });
    auto made = std::async(std::launch::async, [&] {
        std::lock_guard<std::mutex> own(caller.state);
        HoldCallerLock(caller);
        {
            std::unique_lock<std::mutex> guard(caller.signal);
            const bool entered = caller.changed.wait_for(guard, std::chrono::seconds(30),
                                                         [&] { return caller.shown < caller.entered; });
            drained = true;
            if (!entered) return -1;
        }
        return PLAY_Pause(p, 1);
    });
    const char* name = call == DrainCall::Stop ? "PLAY_Pause during a stop's drain" : "PLAY_Pause during a reset's drain";
    if (made.wait_for(std::chrono::seconds(90)) != std::future_status::ready) CallerLockHung(name);
    EXPECT_EQ(made.get(), 1) << "no drained sound reached the callback, or the pause failed";
    if (drains.wait_for(std::chrono::seconds(90)) != std::future_status::ready) CallerLockHung("the draining call");
    EXPECT_EQ(drains.get(), 1);
    {
        // Every drained callback has got the caller's lock.
        std::unique_lock<std::mutex> guard(caller.signal);
        EXPECT_TRUE(caller.changed.wait_for(guard, std::chrono::seconds(60),
                                            [&] { return caller.shown == caller.entered; }));
    }
    auto closed = std::async(std::launch::async, [&] { return PLAY_CloseStream(p); });
    if (closed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) CallerLockHung("PLAY_CloseStream");
    EXPECT_EQ(closed.get(), 1);
}

// A step made on the caller's thread: its display callback waits there for
// the caller's lock, whose holder meanwhile pauses the same port. The step's
// callbacks come once the stepping call has let go of the port's lock.
thread_local bool t_stepTakesCallerLock = false;

void StepTakesCallerLock(int port, char* data, int size, int width, int height, int stamp, int type, void* user)
{
    if (t_stepTakesCallerLock) TakeCallerLock(port, data, size, width, height, stamp, type, user);
}

enum class StepCall { OneByOne, RefreshPlay };

class PlayCallerLockStep : public ::testing::TestWithParam<StepCall> {};

TEST_P(PlayCallerLockStep, PortCallMadeWhileTheStepsDisplayCallbackWaitsForTheCallersLock)
{
    const ParserTest::Bytes stream = CallerLockStream();
    ASSERT_FALSE(stream.empty());
    const StepCall call = GetParam();
    LockingCaller caller;
    unsigned int port = 0;
    ASSERT_EQ(PLAY_GetFreePort(&port), 1);
    const int p = static_cast<int>(port);
    // Played in stream order, every picture shown.
    ASSERT_EQ(PLAY_SetStreamOpenMode(p, 1), 1);
    ASSERT_EQ(PLAY_OpenStream(p, nullptr, 0, 4 << 20), 1);
    ASSERT_EQ(PLAY_SetDisplayCallBack(p, &StepTakesCallerLock, &caller), 1);
    ASSERT_EQ(PLAY_Play(p, reinterpret_cast<void*>(-1)), 1);
    ASSERT_EQ(PLAY_InputData(p, const_cast<uint8_t*>(stream.data()), static_cast<unsigned int>(stream.size())), 1);
    // Paused on a shown picture, with more queued behind it.
    for (int i = 0; i < 600 && PLAY_GetCurrentFrameNum(p) < 5; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(PLAY_Pause(p, 1), 1);
    std::unique_lock<std::mutex> own(caller.state);
    std::atomic<bool> stepping{true};
    auto step = std::async(std::launch::async, [&] {
        t_stepTakesCallerLock = true;
        const int made = call == StepCall::OneByOne ? PLAY_OneByOne(p) : PLAY_RefreshPlay(p);
        {
            std::lock_guard<std::mutex> guard(caller.signal);
            stepping = false;
        }
        caller.changed.notify_all();
        return made;
    });
    {
        // The step's callback has begun on the stepping thread, or the step
        // was made on another thread (whose callback takes no lock here).
        std::unique_lock<std::mutex> guard(caller.signal);
        caller.changed.wait_for(guard, std::chrono::seconds(30), [&] { return caller.entered > 0 || !stepping; });
    }
    auto paused = std::async(std::launch::async, [&] { return PLAY_Pause(p, 1); });
    if (paused.wait_for(std::chrono::seconds(60)) != std::future_status::ready)
        CallerLockHung("PLAY_Pause while a step's display callback waits");
    EXPECT_EQ(paused.get(), 1);
    own.unlock();
    if (step.wait_for(std::chrono::seconds(60)) != std::future_status::ready) CallerLockHung("the step");
    EXPECT_EQ(step.get(), 1);
    auto closed = std::async(std::launch::async, [&] { return PLAY_CloseStream(p); });
    if (closed.wait_for(std::chrono::seconds(60)) != std::future_status::ready) CallerLockHung("PLAY_CloseStream");
    EXPECT_EQ(closed.get(), 1);
}

INSTANTIATE_TEST_SUITE_P(Calls, PlayCallerLockStep, ::testing::Values(StepCall::OneByOne, StepCall::RefreshPlay),
                         [](const ::testing::TestParamInfo<StepCall>& info) {
                             return std::string(info.param == StepCall::OneByOne ? "OneByOne" : "RefreshPlay");
                         });

INSTANTIATE_TEST_SUITE_P(Calls, PlayCallerLockDrainThenPause,
                         ::testing::Values(DrainCall::ResetRender, DrainCall::Stop),
                         [](const ::testing::TestParamInfo<DrainCall>& info) {
                             return std::string(info.param == DrainCall::Stop ? "Stop" : "ResetRenderBuffer");
                         });

INSTANTIATE_TEST_SUITE_P(Calls, PlayCallerLock,
                         ::testing::Values(LockedCall::Pause, LockedCall::ResumeAfterPause, LockedCall::ResetRender,
                                           LockedCall::Stop, LockedCall::StopThenPlay, LockedCall::OneByOne,
                                           LockedCall::RefreshPlay),
                         [](const ::testing::TestParamInfo<LockedCall>& info) {
                             switch (info.param) {
                             case LockedCall::Pause: return std::string("Pause");
                             case LockedCall::ResumeAfterPause: return std::string("ResumeAfterPause");
                             case LockedCall::ResetRender: return std::string("ResetRenderBuffer");
                             case LockedCall::Stop: return std::string("Stop");
                             case LockedCall::StopThenPlay: return std::string("StopThenPlay");
                             case LockedCall::OneByOne: return std::string("OneByOne");
                             case LockedCall::RefreshPlay: return std::string("RefreshPlay");
                             }
                             return std::string("Other");
                         });

}  // namespace
