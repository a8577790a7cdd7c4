// Session timer, frame-rate meter and send-side frame statistics.

#include "DudEzevorovu/NetThread.h"
#include "SessionMedia.h"
#include "StreamRuv/FrameState.h"
#include "StreamRuv/FrameStatis.h"
#include "StreamRuv/MediaEvents.h"
#include "StreamRuv/MediaFrame.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/SessionTimer.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Velkor::StreamRuv;

using namespace SessionTest;

namespace {

// Checks the frame-rate meter, the send-side frame statistics and the session timer with made-up
// times, so that most expected values can be worked out by hand. The meter is fed frames 33 ms
// apart. The frame state receives records with fixed stage stamps and answers through an observer,
// the log and a dump file. The timer is first ticked by direct calls and then by the reactor pool,
// which has to exist before a timer is created and outlive it. Warning limits, directory and
// enable flag are static settings of the frame state, so the test that changes them puts them
// back.
TEST(FrameStatis, RateOfThirtyFramesASecondAndRestartOnASequenceJump)
{
    CFrameStatis statis;
    float closedAt = 0;
    for (unsigned i = 0; i < 40; ++i) {
        statis.DoStatis(10000 + 33ULL * i, 1000, i + 1);
        if (closedAt == 0 && statis.m_frame_rate > 0)
            closedAt = float(33 * i);
    }
    // The window closes at the first frame at least 1000 ms after its start: frame 31, at 31 * 33
    // = 1023 ms.
    EXPECT_GE(closedAt, 1000.0f);
    EXPECT_LT(closedAt, 1040.0f);
    // 31 frames in 1.023 s are 30.3 a second.
    EXPECT_NEAR(statis.m_frame_rate, 30.3, 0.5);
    // The window's first frame counts in bytes, not in frames.
    EXPECT_NEAR(statis.m_bit_rate, 32 * 1000 * 8000 / 1023.0, 1);
    // A jump in the sequence starts a new window without a new rate.
    CFrameStatis jumped;
    for (unsigned i = 0; i < 40; ++i)
        jumped.DoStatis(10000 + 33ULL * i, 1000, i < 20 ? i + 1 : i + 5);
    // The sequence goes from 20 to 25 at i = 20. Each part spans 19 * 33 = 627 ms, so neither
    // window reaches the second it needs to produce a rate.
    EXPECT_EQ(jumped.m_frame_rate, 0.0f);
}

// Stores a copy of each event's parameter, or a default one when none is passed, so the entries
// can be checked after the call has returned.
struct Observer : IMediaEventObserver {
    std::vector<std::pair<int, EventParameter>> events;
    int onSdpEvent(int, const TransformatParameter*) override { return 0; }
    int onOtherEvent(int event, const EventParameter* param) override
    {
        events.emplace_back(event, param ? *param : EventParameter());
        return 0;
    }
};

// Makes a frame record with six stage stamps 10 ms apart and the send time 10 ms after the last:
// base 1000 gives 1000 to 1050 and 1060. The caller owns the result.
CFrameInfo* Sent(int channel, int seq, int type, unsigned long long base = 0)
{
    CFrameInfo* info = new CFrameInfo;
    info->channel = channel;
    info->seq = seq;
    info->frameType = type;
    for (int i = 0; i < 6; ++i)
        info->stamps[i] = base + 10ULL * unsigned(i);
    info->sendTime = base + 60;
    return info;
}

TEST(FrameState, GapOnATrackIsReportedOnceAsALostFrame)
{
    Observer observer;
    CFrameState state(&observer);
    state.setSendProcFlag(1);
    EXPECT_TRUE(state.getSendProcFlag());
    LogLines log;
    CPrintLog::instance()->setLevel(SRLOG_DEBUG);
    // Sequence 8 is missing. The step from 7 to 9 must be reported, while 9 to 10 is regular and
    // adds nothing.
    for (int seq : {7, 9, 10}) {
        std::unique_ptr<CFrameInfo> info(Sent(0, seq, 'P'));
        state.onSendProc(info.get(), 100, 100);
    }
    // Another track's first frame is no loss.
    std::unique_ptr<CFrameInfo> other(Sent(2, 50, 'A'));
    state.onSendProc(other.get(), 100, 100);
    CPrintLog::instance()->setLevel(SRLOG_INFO);
    ASSERT_EQ(observer.events.size(), 1u);
    EXPECT_EQ(observer.events[0].first, 9);
    EXPECT_EQ(observer.events[0].second.mediaIndex, 0);
    // The text is read by length: "lost frame" has exactly 10 characters.
    EXPECT_EQ(std::string(static_cast<const char*>(observer.events[0].second.data), 10), "lost frame");
    EXPECT_EQ(log.count("The Event:Lost Packet Happened! Statis: last[7] -> new[9], trackid=0, frametype=P"), 1);
    // Every sent frame, with flag bit 1.
    state.setSendProcFlag(2);
    std::unique_ptr<CFrameInfo> info(Sent(4, 1, 'I'));
    state.onSendProc(info.get(), 10, 10);
    ASSERT_EQ(observer.events.size(), 2u);
    EXPECT_EQ(observer.events[1].first, 15);
    // The event carries the address of the frame record itself, so an observer can use it only
    // while the sender keeps the record alive.
    EXPECT_EQ(observer.events[1].second.last, uint64_t(reinterpret_cast<uintptr_t>(info.get())));
    CFrameInfo rtcp;
    EXPECT_EQ(CFrameState::GetFrameInfo(&rtcp, 3, CFrameState::frameMedia, &rtcp, 0), -1);
}

TEST(FrameState, WarningThresholdsAndTheReportOfEvery250VideoFrames)
{
    const std::string dir = SessionTest::Dir() + "/fstat_" + std::to_string(::getpid());
    ::mkdir(dir.c_str(), 0755);
    LogLines log;
    // Seven limits in ms separated by bars. The first is for the pre stage and the last for the
    // total delay; a 0 sets no warning, as the counts below show.
    char warn[] = "100|0|0|0|0|0|300";
    CFrameState::SetFrameStatParm(CFrameState::fstatWarning, warn);
    EXPECT_EQ(log.count("prethreshold:100.00"), 1);
    CFrameState::SetFrameStatParm(CFrameState::fstatDirectory, const_cast<char*>(dir.c_str()));
    int on = 1;
    CFrameState::SetFrameStatParm(CFrameState::fstatEnable, &on);
    EXPECT_TRUE(CFrameState::GetFrametimestateEnable());
    Observer observer;
    CFrameState state(&observer);
    // Audio runs on to 260 frames while video ends at 250. One report of 250 frames is expected,
    // so audio must not count towards it.
    for (int i = 1; i <= 260; ++i) {
        std::unique_ptr<CFrameInfo> audio(Sent(2, i, 'A', 1000));
        state.onSendProc(audio.get(), 10, 10);
        if (i <= 250) {
            std::unique_ptr<CFrameInfo> video(Sent(0, i, 'P', 1000));
            state.onSendProc(video.get(), 10, 10);
        }
    }
    // These settings belong to the class and would carry over into other tests, so the statistics,
    // the limits and the directory are all reset before the results are checked.
    CFrameState::SetFrameStatParm(CFrameState::fstatEnable, nullptr);
    char noWarn[] = "0|0|0|0|0|0|0";
    CFrameState::SetFrameStatParm(CFrameState::fstatWarning, noWarn);
    char off[] = "//";
    CFrameState::SetFrameStatParm(CFrameState::fstatDirectory, off);
    EXPECT_EQ(log.count("Delay      pre      enc       lib        app        cap     net(rtp/send)          total"), 1);
    EXPECT_EQ(log.count("Send repeatedly:0, all framecout: 250"), 1);
    // Stage stamps 10 ms apart: every stage took 10 ms.
    EXPECT_EQ(log.count("Min.    10.00     10.00     10.00     10.00     10.00"), 1);
    // The total delay (from a stamp of second 1) is far above 300 ms: all 250 warned.
    EXPECT_EQ(log.count("warn/total 0/250 0/250 0/250 0/250 0/250 0/250 250/250"), 1);
    char path[256];
    // The dump's name contains the observer's address, so the path has to be built from the same
    // observer that the state was given.
    std::snprintf(path, sizeof(path), "%s/netStatDump_%p.txt", dir.c_str(), static_cast<void*>(&observer));
    const MediaTools::Bytes dump = MediaTools::ReadFile(path);
    EXPECT_NE(std::string(dump.begin(), dump.end()).find("Avg.       10.00"), std::string::npos);
    ::unlink(path);
    ::rmdir(dir.c_str());
}

TEST(SessionTimer, CallsEveryPeriodOfTicksAndKeepsTheCountOverAStop)
{
    ReactorPool pool;
    ASSERT_TRUE(pool.ok);
    struct Count {
        std::atomic<int> calls{0};
        void hit() { ++calls; }
    } first, second;
    CSessionTimer* timer = CSessionTimer::create();
    // Ticks driven by hand: the shared timer's own tick is a second apart.
    timer->startTimer(5, CSessionTimer::Callback(&Count::hit, &first));
    std::vector<int> at;
    for (int tick = 1; tick <= 18; ++tick) {
        const int before = first.calls;
        timer->handle_timer_event();
        if (first.calls > before)
            at.push_back(tick);
    }
    // 18 ticks at a period of 5 fire three times and leave 3 ticks counted, which the restart
    // below builds on.
    EXPECT_EQ(at, (std::vector<int>{5, 10, 15}));
    timer->stopTimer();
    timer->startTimer(5, CSessionTimer::Callback(&Count::hit, &second));
    timer->handle_timer_event();
    EXPECT_EQ(second.calls, 0);
    timer->handle_timer_event();
    EXPECT_EQ(second.calls, 1) << "3 ticks counted before the stop, 2 after";
    // A period shortened below the ticks counted fires at the next tick.
    for (int i = 0; i < 3; ++i)
        timer->handle_timer_event();
    timer->stopTimer();
    timer->startTimer(2, CSessionTimer::Callback(&Count::hit, &second));
    // The three ticks above did not reach the period of 5. This one makes the count 4, already
    // past the new period of 2, so the callback fires at once.
    timer->handle_timer_event();
    EXPECT_EQ(second.calls, 2);
    // And the shared timer really ticks.
    const int ticked = second.calls;
    timer->stopTimer();
    timer->startTimer(1, CSessionTimer::Callback(&Count::hit, &second));
    // Here the callback comes from the pool, so the loop polls an atomic counter and gives up
    // after about 10 s instead of hanging.
    for (int i = 0; i < 100 && second.calls == ticked; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_GT(second.calls, ticked);
    // The timer is stopped and destroyed while the counters and the pool still exist: the callback
    // points at a local counter, and the pool goes last because it was declared first.
    timer->stopTimer();
    timer->destroy();
}

// The shared timer belongs to the pool that runs it: a pool stopped and
// started again (each with its timers ended first) ticks the timers of the
// new one.
TEST(SessionTimer, TicksInAPoolStartedAgain)
{
    struct Count {
        std::atomic<int> calls{0};
        void hit() { ++calls; }
    };
    for (int round = 0; round < 2; ++round) {
        // Declared inside the loop, so the pool is torn down at the end of a round and the next
        // round builds a new one.
        ReactorPool pool;
        ASSERT_TRUE(pool.ok);
        Count count;
        CSessionTimer* timer = CSessionTimer::create();
        timer->startTimer(1, CSessionTimer::Callback(&Count::hit, &count));
        for (int i = 0; i < 100 && count.calls == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        EXPECT_GT(count.calls, 0) << "round " << round;
        timer->stopTimer();
        timer->destroy();
    }
}

} // namespace
