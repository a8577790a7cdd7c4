// Timers on the real manager thread and thread pool. Waits use generous
// bounds; a stall of the process is simulated by moving the manager's clock.

#include <gtest/gtest.h>

#include <dirent.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "Infra/PrintLog.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "Infra/Timer.h"

using namespace Velkor::Infra;

namespace {

bool waitUntil(const std::function<bool()>& done, int ms = 5000) {
    const uint64_t end = CTime::getCurrentMilliSecond() + static_cast<uint64_t>(ms);
    while (!done()) {
        if (CTime::getCurrentMilliSecond() > end)
            return false;
        CThread::sleep(5);
    }
    return true;
}

// Counts calls, their overlap and where they ran.
struct TimerProbe {
    std::atomic<int> calls{0};
    std::atomic<int> inCall{0};
    std::atomic<int> maxInCall{0};
    std::atomic<int> threadId{0};
    std::atomic<unsigned long> param{0};
    std::atomic<int> busyMs{0};

    void onTimer(unsigned long p) {
        const int now = ++inCall;
        int seen = maxInCall.load();
        while (now > seen && !maxInCall.compare_exchange_weak(seen, now)) {
        }
        threadId = CThread::getCurrentThreadID();
        param = p;
        if (busyMs > 0)
            CThread::sleep(busyMs);
        --inCall;
        ++calls;
    }
    TimerProc proc() { return TimerProc(&TimerProbe::onTimer, this); }
};

std::vector<std::string> s_lines;
bool collectLine(const char* text) {
    s_lines.push_back(text);
    return true;
}

// Lines logged at level 4 while f runs, caught by a print hook.
void discardLine(const char*) {}

std::vector<std::string> logged(const std::function<void()>& f) {
    s_lines.clear();
    setPrintLogLevel(4);
    setLogPrinter(LogPrinterProc(&discardLine));
    attachPrint(PrintHookProc(&collectLine));
    f();
    detachPrint(PrintHookProc(&collectLine));
    setLogPrinter(LogPrinterProc());
    setPrintLogLevel(3);
    return s_lines;
}

struct DumpRow {
    std::string name;
    unsigned long long next = 0, runningMs = 0;
};

// The manager's clock and its timer rows, in list order.
std::vector<DumpRow> dumpRows(unsigned long long* clock) {
    std::vector<DumpRow> rows;
    for (const std::string& line : logged([] { CTimerManager::instance()->dumpTimers(); })) {
        const size_t at = line.find("Timers: ( ");
        if (at != std::string::npos && clock)
            std::sscanf(line.c_str() + at, "Timers: ( %llu", clock);
        char name[64];
        DumpRow row;
        unsigned long period, timeout;
        int used;
        char state[16];
        // Each row ends the line: find the name column after the prefix.
        for (size_t pos = line.find(' '); pos != std::string::npos; pos = line.find(' ', pos + 1)) {
            if (std::sscanf(line.c_str() + pos, "%63s %llu %llu %lu %d/%lu %15s", name, &row.next, &row.runningMs,
                            &period, &used, &timeout, state) == 7 &&
                (std::strcmp(state, "Idle") == 0 || std::strcmp(state, "Running") == 0)) {
                row.name = name;
                rows.push_back(row);
                break;
            }
        }
    }
    return rows;
}

const DumpRow* findRow(const std::vector<DumpRow>& rows, const std::string& name) {
    for (const DumpRow& r : rows)
        if (r.name == name)
            return &r;
    return nullptr;
}

int processThreads() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

}  // namespace

TEST(Timer, SingleCallWithoutDelayRunsAtOnceOnAPooledThread) {
    TimerProbe probe;
    CTimer timer("once");
    EXPECT_FALSE(timer.isStarted());
    EXPECT_FALSE(timer.stop());  // never started
    EXPECT_TRUE(timer.start(probe.proc(), 0, 0, 7));
    ASSERT_TRUE(waitUntil([&] { return probe.calls == 1; }));
    EXPECT_EQ(probe.param, 7u);
    EXPECT_NE(probe.threadId, CThread::getCurrentThreadID());
    EXPECT_TRUE(timer.isCalled());
    EXPECT_FALSE(timer.isStarted());
    CThread::sleep(100);
    EXPECT_EQ(probe.calls, 1);
}

TEST(Timer, ATimerStartedWhileTheManagerWaitsIsNotMissed) {
    // The manager waits while nothing is due: a timer started then, with
    // none started or before the first one, must wake it.
    TimerProbe warmUp;
    CTimer first("first");
    ASSERT_TRUE(first.start(warmUp.proc(), 0, 0, 1));
    ASSERT_TRUE(waitUntil([&] { return warmUp.calls == 1; }));
    CThread::sleep(200);  // now waiting with no timer started
    TimerProbe soon;
    CTimer once("once-after-idle");
    ASSERT_TRUE(once.start(soon.proc(), 0, 0, 2));
    ASSERT_TRUE(waitUntil([&] { return soon.calls == 1; }));

    TimerProbe never, early;
    CTimer late("late"), shortly("shortly");
    ASSERT_TRUE(late.start(never.proc(), 600000, 0, 3));
    CThread::sleep(200);  // now waiting for the late one
    ASSERT_TRUE(shortly.start(early.proc(), 50, 0, 4));
    ASSERT_TRUE(waitUntil([&] { return early.calls == 1; }));
    EXPECT_EQ(never.calls, 0);
    late.stopAndWait();
}

TEST(Timer, PeriodicCallsNeverOverlapAndAreDroppedWhileOneRuns) {
    TimerProbe probe;
    probe.busyMs = 250;
    CTimer timer("slow periodic");
    const uint64_t start = CTime::getCurrentMilliSecond();
    ASSERT_TRUE(timer.start(probe.proc(), 50, 100));
    ASSERT_TRUE(waitUntil([&] { return probe.calls >= 3; }, 30000));
    timer.stopAndWait();
    const uint64_t elapsed = CTime::getCurrentMilliSecond() - start;
    EXPECT_EQ(probe.maxInCall, 1);
    // Each call takes 250 ms and the periods that fall inside one are dropped, not
    // made up afterwards: never more calls than fit end to end, however slow the machine.
    EXPECT_LE(probe.calls, static_cast<int>(elapsed / 250) + 1) << elapsed << " ms";
    EXPECT_FALSE(timer.isRunning());
}

TEST(Timer, MissedPeriodsAfterAStallAreSkipped) {
    TimerProbe probe;
    CTimer timer("stalled");
    ASSERT_TRUE(timer.start(probe.proc(), 10, 100));
    ASSERT_TRUE(waitUntil([&] { return probe.calls >= 2; }));
    const int before = probe.calls;
    CTimerManager::instance()->skipTime(1000);
    CThread::sleep(250);
    const int after = probe.calls;
    // Making up the ten missed periods would give at least ten calls.
    EXPECT_GE(after - before, 1);
    EXPECT_LE(after - before, 5);

    unsigned long long clock = 0;
    const std::vector<DumpRow> rows = dumpRows(&clock);
    const DumpRow* row = findRow(rows, "stalled");
    ASSERT_NE(row, nullptr);
    EXPECT_GE(row->next, clock);
    EXPECT_LE(row->next, clock + 100);
    timer.stopAndWait();
}

TEST(Timer, StopWithCallNow) {
    TimerProbe single, periodic;
    CTimer a("single"), b("periodic");
    ASSERT_TRUE(a.start(single.proc(), 60000, 0, 3));
    EXPECT_TRUE(a.stop(true));
    ASSERT_TRUE(waitUntil([&] { return single.calls == 1; }));
    EXPECT_EQ(single.param, 3u);
    EXPECT_TRUE(a.isCalled());
    EXPECT_FALSE(a.isStarted());
    EXPECT_FALSE(a.stop(true));

    ASSERT_TRUE(b.start(periodic.proc(), 60000, 100));
    EXPECT_TRUE(b.stop(true));
    CThread::sleep(150);
    EXPECT_EQ(periodic.calls, 0);
    EXPECT_FALSE(b.isStarted());
}

namespace {
struct SelfStopper {
    CTimer* timer = nullptr;
    std::atomic<bool> returned{false};
    void onTimer(unsigned long) {
        timer->stopAndWait();  // would wait for itself forever if it did not check
        returned = true;
    }
};
}  // namespace

TEST(Timer, StopAndWaitInsideTheCallbackAndFromOutside) {
    SelfStopper self;
    CTimer own("self stop");
    self.timer = &own;
    ASSERT_TRUE(own.start(TimerProc(&SelfStopper::onTimer, &self), 10, 50));
    EXPECT_TRUE(waitUntil([&] { return self.returned.load(); }));
    EXPECT_FALSE(own.isStarted());

    TimerProbe probe;
    probe.busyMs = 400;
    CTimer slow("waited for");
    ASSERT_TRUE(slow.start(probe.proc(), 0, 0));
    ASSERT_TRUE(waitUntil([&] { return slow.isRunning(); }));
    const std::vector<std::string> lines = logged([&] { EXPECT_TRUE(slow.stopAndWait()); });
    EXPECT_EQ(probe.calls, 1);
    EXPECT_FALSE(slow.isRunning());
    int waitLines = 0;
    for (const std::string& l : lines)
        waitLines += l.find("CTimer::Stop 'waited for' wait callback exit!") != std::string::npos;
    EXPECT_EQ(waitLines, 1);
}

TEST(Timer, ListOrderAndPeriodChanges) {
    TimerProbe pa, pb;
    CTimer a("order-a"), b("order-b");
    // Both due at the same time: the one inserted last comes first. A tick
    // between the two starts can separate their times; then try again.
    bool same = false;
    for (int attempt = 0; attempt < 20 && !same; ++attempt) {
        a.start(pa.proc(), 60000, 0);
        b.start(pb.proc(), 60000, 0);
        const std::vector<DumpRow> rows = dumpRows(nullptr);
        const DumpRow* ra = findRow(rows, "order-a");
        const DumpRow* rb = findRow(rows, "order-b");
        ASSERT_TRUE(ra && rb);
        if (ra->next != rb->next)
            continue;
        same = true;
        EXPECT_LT(rb - rows.data(), ra - rows.data());
    }
    EXPECT_TRUE(same);

    b.start(pb.proc(), 60000, 100);
    unsigned long long before = findRow(dumpRows(nullptr), "order-b")->next;
    b.setPeriodTime(500);
    EXPECT_EQ(findRow(dumpRows(nullptr), "order-b")->next, before + 400);
    b.setPeriodTime(50);
    EXPECT_EQ(findRow(dumpRows(nullptr), "order-b")->next, before - 50);
    a.stop();
    b.stop();
    const std::vector<DumpRow> after = dumpRows(nullptr);
    EXPECT_EQ(findRow(after, "order-a"), nullptr);
    EXPECT_EQ(findRow(after, "order-b"), nullptr);
}

TEST(Timer, StatisticsAddUpRunningTime) {
    TimerProbe probe;
    probe.busyMs = 60;
    CTimer timer("measured");
    ASSERT_TRUE(timer.start(probe.proc(), 10, 200));
    timer.enableStat(true);
    ASSERT_TRUE(waitUntil([&] { return probe.calls >= 2; }));
    const std::vector<DumpRow> rows = dumpRows(nullptr);
    const DumpRow* row = findRow(rows, "measured");
    ASSERT_NE(row, nullptr);
    EXPECT_GE(row->runningMs, 100u);
    timer.stopAndWait();
}

namespace {
struct HeldTimer {
    std::atomic<bool> open{false};
    std::atomic<int> running{0};
    void onTimer(unsigned long) {
        ++running;
        while (!open)
            CThread::sleep(5);
        --running;
    }
};
}  // namespace

TEST(Timer, IdlePoolIsTrimmedToItsLimit) {
    HeldTimer gate;
    std::vector<std::unique_ptr<CTimer>> timers;
    for (int i = 0; i < 10; ++i) {
        timers.emplace_back(new CTimer(("pooled " + std::to_string(i)).c_str()));
        timers.back()->start(TimerProc(&HeldTimer::onTimer, &gate), 0, 0);
    }
    ASSERT_TRUE(waitUntil([&] { return gate.running == 10; }));
    const int peak = processThreads();
    CTimerManager::instance()->limitIdlePooled(2);
    gate.open = true;
    EXPECT_TRUE(waitUntil([&] { return gate.running == 0 && processThreads() <= peak - 8; }))
        << "peak " << peak << " now " << processThreads();
    CTimerManager::instance()->limitIdlePooled(0);
    for (auto& t : timers)
        t->stopAndWait();
}

TEST(Timer, TimeoutMarksThePooledThreadWhileItRuns) {
    TimerProbe probe;
    probe.busyMs = 600;
    CTimer timer("overdue");
    ASSERT_TRUE(timer.start(probe.proc(), 0, 0, 0, 50));
    std::string names;
    EXPECT_TRUE(waitUntil([&] {
        CThreadManager::instance()->getTimeOutThreads(names);
        return names.find("overdue(") != std::string::npos;
    }));
    timer.stopAndWait();
    CThreadManager::instance()->getTimeOutThreads(names);
    EXPECT_EQ(names.find("overdue("), std::string::npos);
}

namespace {
struct SelfDestroyer {
    CTimer* timer = nullptr;
    std::atomic<bool> done{false};
    void onTimer(unsigned long) {
        delete timer;
        done = true;
    }
};
}  // namespace

TEST(Timer, NamesAndDestructionFromTheOwnCallback) {
    CTimer named("a-name-of-forty-characters-exactly-here!");
    EXPECT_EQ(std::string(named.getName()), "a-name-of-forty-characters-exac");
    named.setName("short");
    EXPECT_STREQ(named.getName(), "short");

    SelfDestroyer self;
    self.timer = new CTimer("self destroy");
    ASSERT_TRUE(self.timer->start(TimerProc(&SelfDestroyer::onTimer, &self), 10, 0));
    ASSERT_TRUE(waitUntil([&] { return self.done.load(); }));
    CThread::sleep(50);  // the pooled thread finishes the call after the delete
}
