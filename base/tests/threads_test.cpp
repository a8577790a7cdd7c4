/*
 * Runs real threads through CThread and its helpers and checks starting, stopping, naming,
 * deadlines, sleeping, ids, per-thread values and load throttling. State changes on another
 * thread, so the tests poll with eventually or meet at a Gate, and thread bodies report back
 * mainly through atomics. A subclass that overrides threadProc stops its thread in its own
 * destructor, because the body uses that subclass's members. The thread manager and the load
 * controller are reached through process-wide instances, so tests look for their own threads by
 * name or id. Refusals are confirmed by the captured log text as well as by the return value.
 */
#include "Infra/Thread.h"
#include "Infra/Time.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string>
#include <thread>

using namespace Velkor::Infra;
using namespace core_test;

namespace {

// Loops until asked to stop; counts its passes and records its id.
class Worker : public CThread {
public:
    explicit Worker(const char* name = "worker", int priority = priorDefault, int policy = policyNormal,
                    int stackSize = 0)
        : CThread(name, priority, policy, stackSize) {}
    // The thread has to end here: once this destructor is done, the atomics below are destroyed,
    // and a body still looping would touch dead members. The check skips threads that never
    // started or have already ended, for which destroyThread only fails and logs.
    ~Worker() override {
        if (!isThreadOver())
            destroyThread();
    }

    std::atomic<int> passes{0};
    std::atomic<int> bodyId{0};
    std::atomic<int> bodiesFinished{0};
    // Stays 0 until the body has measured its stack, so a test can wait for a non-zero value.
    std::atomic<size_t> stackSize{0};

private:
    void threadProc() override {
        bodyId = getCurrentThreadID();
        pthread_attr_t attr;
        // Reads the size the system really gave this thread, not the one requested. A successful
        // call initialises attr, which is why it is destroyed only inside this branch.
        if (pthread_getattr_np(pthread_self(), &attr) == 0) {
            size_t size = 0;
            pthread_attr_getstacksize(&attr, &size);
            stackSize = size;
            pthread_attr_destroy(&attr);
        }
        while (looping()) {
            ++passes;
            sleep(1);
        }
        // Reached only when the loop has ended normally, so the count shows whether a stop waited
        // for the whole body. It adds up over restarts of the same object.
        ++bodiesFinished;
    }
};

// A body that does not look at looping() until released.
class Blocked : public CThread {
public:
    Blocked() : CThread("blocked") {}
    ~Blocked() override {
        // The gate must open before destroyThread, which waits for the body; in the other order
        // the body would wait for the gate and the destructor for the body, for ever.
        release.open();
        if (!isThreadOver())
            destroyThread();
    }
    Gate started, release;
    std::atomic<bool> over{false};

private:
    void threadProc() override {
        started.open();
        release.wait();
        over = true;
    }
};

// The id is -1 before a thread runs, and createThread alone does not promise that it is set on
// return. Tests call this before they compare or store an id.
bool startedRunning(const CThread& thread) {
    return eventually([&] { return thread.getThreadID() != -1; });
}

} // namespace

TEST(ThreadsLifecycle, StartLoopAndDestroyWaitsForTheBody) {
    LogCapture log(4);  // the destroy of a thread that already ended is information
    Worker worker;
    EXPECT_EQ(worker.getThreadID(), -1);
    // A thread that was never started counts as over, which lets the destructors skip
    // destroyThread for it.
    EXPECT_TRUE(worker.isThreadOver());
    ASSERT_TRUE(worker.createThread());
    // The loop flag and the over state must already be right when createThread returns, so they
    // are checked without polling.
    EXPECT_TRUE(worker.looping());
    EXPECT_FALSE(worker.isThreadOver());
    ASSERT_TRUE(startedRunning(worker));
    // The body records its id after the running flag is up.
    EXPECT_TRUE(eventually([&] { return worker.bodyId == worker.getThreadID(); }));
    EXPECT_NE(worker.getThreadID(), CThread::getCurrentThreadID());

    // A second start is refused while the first body runs; the running thread goes on undisturbed,
    // as the passes below show.
    EXPECT_FALSE(worker.createThread());
    EXPECT_TRUE(log.contains("CThread::CreateThread() thread 'worker' is still running!"));

    ASSERT_TRUE(eventually([&] { return worker.passes > 2; }));
    EXPECT_TRUE(worker.destroyThread());
    // No polling here: destroyThread may return only after the body has finished, so the count
    // must be 1 at once.
    EXPECT_EQ(worker.bodiesFinished, 1) << "destroyThread returned before the body";
    EXPECT_TRUE(worker.isThreadOver());
    EXPECT_FALSE(worker.looping());

    // Stopping twice fails without harm. The log tells the cases apart: this object was destroyed
    // before, while the one named "never" had no thread at all.
    EXPECT_FALSE(worker.destroyThread());
    EXPECT_TRUE(log.contains("CThread::DestroyThread() thread 'worker' has been destroyed!"));

    Worker never("never");
    EXPECT_FALSE(never.destroyThread());
    EXPECT_TRUE(log.contains("CThread::DestroyThread() thread 'never' has exited!"));
    EXPECT_FALSE(never.cancelThread());
    EXPECT_TRUE(log.contains("CThread::cancelThread() thread 'never' not exist!"));
}

TEST(ThreadsLifecycle, RestartAfterDestroyRunsANewThread) {
    Worker worker;
    ASSERT_TRUE(worker.createThread());
    ASSERT_TRUE(startedRunning(worker));
    const int firstId = worker.getThreadID();
    ASSERT_TRUE(worker.destroyThread());
    ASSERT_TRUE(worker.createThread());
    ASSERT_TRUE(startedRunning(worker));
    EXPECT_NE(worker.getThreadID(), firstId);
    // bodyId holds the first run's id until the new body overwrites it, so it has to be polled.
    ASSERT_TRUE(eventually([&] { return worker.bodyId == worker.getThreadID(); }));
    ASSERT_TRUE(worker.destroyThread());
    // Both runs used the same object, so each finished body added one.
    EXPECT_EQ(worker.bodiesFinished, 2);
}

TEST(ThreadsLifecycle, BodyDestroyingItsOwnThreadReturnsAtOnce) {
    class SelfStopper : public CThread {
    public:
        SelfStopper() : CThread("self stopper") {}
        ~SelfStopper() override {
            if (!isThreadOver())
                destroyThread();
        }
        std::atomic<int> result{-1};
        std::atomic<bool> afterwards{false};

    private:
        void threadProc() override {
            // Called on its own thread, destroyThread cannot wait for the body it is in. It
            // reports success and clears the loop flag, which the next line records.
            result = destroyThread() ? 1 : 0;
            afterwards = !looping();
        }
    } thread;
    ASSERT_TRUE(thread.createThread());
    // The thread counts as over only after threadProc has returned, so both results are stored
    // before they are read.
    ASSERT_TRUE(eventually([&] { return thread.isThreadOver(); }));
    EXPECT_EQ(thread.result, 1);
    EXPECT_TRUE(thread.afterwards);
}

TEST(ThreadsLifecycle, CancelReturnsAtOnceAndTheThreadIsOverWhenTheBodyReturns) {
    Blocked thread;
    ASSERT_TRUE(thread.createThread());
    // Waiting for the gate makes sure that the cancel meets a body already inside threadProc.
    thread.started.wait();
    // Unlike destroyThread, cancelThread clears the loop flag and does not wait; if it waited,
    // this test would hang, since the gate opens only later.
    EXPECT_TRUE(thread.cancelThread());
    EXPECT_FALSE(thread.looping());
    EXPECT_FALSE(thread.isThreadOver()) << "the body is still inside threadProc";
    thread.release.open();
    ASSERT_TRUE(eventually([&] { return thread.isThreadOver(); }));
    EXPECT_TRUE(thread.over);
}

TEST(ThreadsLifecycle, DestructorEndsARunningThread) {
    // Lives outside the inner block, so it can still be read after the thread object is gone.
    std::atomic<int> finished{0};
    {
        class Counting : public CThread {
        public:
            explicit Counting(std::atomic<int>& finished) : CThread("counting"), finished(finished) {}
            ~Counting() override {
                if (!isThreadOver())
                    destroyThread();
            }

        private:
            void threadProc() override {
                while (looping())
                    sleep(1);
                ++finished;
            }
            std::atomic<int>& finished;
        } thread(finished);
        ASSERT_TRUE(thread.createThread());
        ASSERT_TRUE(startedRunning(thread));
    }
    // The count is read without polling because the destructor at the end of the block has waited
    // for the body.
    EXPECT_EQ(finished, 1);
}

TEST(ThreadsLifecycle, ThreadLiteRunsItsCallbackWithItself) {
    struct Body {
        std::atomic<int> passes{0};
        std::atomic<CThreadLite*> seen{nullptr};
        void run(CThreadLite& thread) {
            seen = &thread;
            while (thread.looping()) {
                ++passes;
                CThread::sleep(1);
            }
        }
    } body;
    {
        // body is declared outside this block and so outlives the thread that calls into it.
        CThreadLite thread(CThreadLite::ThreadProc(&Body::run, &body), "lite");
        ASSERT_TRUE(thread.createThread());
        ASSERT_TRUE(eventually([&] { return body.passes > 1; }));
        EXPECT_EQ(body.seen, &thread);
        // The destructor stops the loop and waits for it.
    }
    // The loop makes about one pass per millisecond, so a thread still running would change the
    // count within the 20 ms below.
    const int passes = body.passes;
    CThread::sleep(20);
    EXPECT_EQ(body.passes, passes);
}

TEST(ThreadsCreation, NegativeStackSizeFailsAndLeavesTheLoopFlagSet) {
    LogCapture log;
    Worker worker("bad stack", CThread::priorDefault, CThread::policyNormal, -1);
    // The failed start leaves the object in the state of a running one: the loop flag is set and
    // it does not count as over, although no thread exists.
    EXPECT_FALSE(worker.createThread());
    EXPECT_TRUE(log.contains("invalid stack size, StackSize=-1"));
    EXPECT_TRUE(worker.looping());
    EXPECT_FALSE(worker.isThreadOver());

    // Because of that state the next start is refused as "still running" before it gets to the
    // stack size; destroyThread has to reset the object first.
    EXPECT_FALSE(worker.createThread());
    EXPECT_TRUE(log.contains("thread 'bad stack' is still running!"));

    const auto start = Clock::now();
    // No body ever ran, so there is nothing to wait for; the time limit catches a destroyThread
    // that waits for one.
    EXPECT_TRUE(worker.destroyThread());
    EXPECT_LT(msSince(start), 5000);
    EXPECT_TRUE(worker.isThreadOver());
    EXPECT_EQ(worker.passes, 0);
}

TEST(ThreadsCreation, SmallStackSizeIsRaisedTo16KOnlyWhenEnabled) {
    // Clang names the thread sanitizer by feature only.
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "ThreadSanitizer enlarges every thread's stack";
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
    GTEST_SKIP() << "ThreadSanitizer enlarges every thread's stack";
#endif
#endif
    LogCapture log;
    Worker enabled("small stack", CThread::priorDefault, CThread::policyNormal, 8000);
    // Has to come before createThread, because a stack size takes effect only when the thread is
    // created.
    enabled.enableStackSize();
    ASSERT_TRUE(enabled.createThread());
    ASSERT_TRUE(eventually([&] { return enabled.stackSize != 0; }));
    EXPECT_EQ(enabled.stackSize, 16384u);
    EXPECT_TRUE(log.contains("too small stack size, StackSize=8000, adjust to 16k"));
    enabled.destroyThread();

    // A capture of its own separates this worker's message from the identical one above.
    LogCapture again;
    Worker disabled("default stack", CThread::priorDefault, CThread::policyNormal, 8000);
    ASSERT_TRUE(disabled.createThread());
    ASSERT_TRUE(eventually([&] { return disabled.stackSize != 0; }));
    // The warning is logged even when the size is not used, so only the measured stack shows that
    // the default was kept.
    EXPECT_GT(disabled.stackSize, 16384u) << "the stack size was applied without enableStackSize";
    EXPECT_TRUE(again.contains("too small stack size, StackSize=8000, adjust to 16k"));
}

// Without privileges the system refuses real-time scheduling: the thread must still run.
TEST(ThreadsCreation, EveryPolicyAndPriorityStarts) {
    LogCapture log;
    struct Case {
        int priority;
        int policy;
    };
    // Covers the ends and the middle of the priority range. Policy 7 is not a known one: it is
    // logged, and the thread starts all the same.
    for (const Case& c :
         {Case{1, CThread::policyRealtime}, Case{127, CThread::policyRealtime}, Case{1, CThread::policyNormal},
          Case{64, CThread::policyNormal}, Case{127, CThread::policyNormal}, Case{64, 7}}) {
        Worker worker("policy", c.priority, c.policy);
        ASSERT_TRUE(worker.createThread()) << c.priority << "/" << c.policy;
        EXPECT_TRUE(eventually([&] { return worker.passes > 0; })) << c.priority << "/" << c.policy;
    }
    EXPECT_TRUE(log.contains("CThread::CreateThread policy isn't set properly, policy = 7"));
}

TEST(ThreadsCreation, NiceValueFollowsThePriority) {
    class NiceProbe : public CThread {
    public:
        explicit NiceProbe(int priority) : CThread("nice probe", priority) {}
        ~NiceProbe() override {
            if (!isThreadOver())
                destroyThread();
        }
        // -100 lies outside the system's range of nice values, so a probe that never ran cannot
        // pass for a result.
        std::atomic<int> nice{-100};

    private:
        void threadProc() override {
            errno = 0;
            // On Linux, PRIO_PROCESS with a thread id reads the nice value of that one thread, not
            // of the whole process.
            nice = getpriority(PRIO_PROCESS, static_cast<id_t>(getCurrentThreadID()));
        }
    };
    const int base = getpriority(PRIO_PROCESS, static_cast<id_t>(CThread::getCurrentThreadID()));
    for (int priority : {64, 127}) {
        NiceProbe probe(priority);
        // Integer arithmetic: 64 gives 20 - 19 = 1, and 127 gives 39 - 19 = 20, which is limited
        // to 19.
        const int expected = std::min(priority * 40 / 128 - 19, 19); // the system's range ends at 19
        ASSERT_TRUE(probe.createThread());
        ASSERT_TRUE(eventually([&] { return probe.isThreadOver(); }));
        // When the process already runs at a higher nice value, reaching the expected one would
        // need privilege, so the outcome is left unchecked.
        if (expected >= base) { // raising the nice value needs no privilege
            EXPECT_EQ(probe.nice, expected) << priority;
        }
    }
}

// An ordinary user may not lower a nice value: the refusal is expected,
// logged as detail and not as a warning a user would see.
TEST(ThreadsCreation, ARefusedPriorityIsNoWarningForAnOrdinaryUser) {
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to become an ordinary user";
    // Giving up root cannot be undone, so it happens in a child process and the other tests keep
    // their rights.
    const pid_t child = fork();
    if (child == 0) {
        // The group goes first: after setuid the process is no longer root and setgid would be
        // refused.
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(3);
        int failed = 0;
        for (const int level : {3, 6}) {
            LogCapture log(level);
            // Priority 1 maps to 1 * 40 / 128 - 19 = -19, a nice value that an ordinary user may
            // not set.
            Worker worker("high", 1);
            if (!worker.createThread() || !eventually([&] { return worker.passes > 0; }))
                _exit(4);
            worker.destroyThread();
            const bool logged = log.contains("setpriority(nice=-19) refused for thread 'high'");
            // The refusal must be seen by the capture at level 6 and be missing at level 3; a
            // mismatch at either level sets that level's bit.
            if (logged != (level == 6))
                failed |= level == 3 ? 1 : 2;  // a warning, or not even detail
        }
        // _exit skips the exit handlers and buffered output inherited from the parent, which would
        // otherwise run or appear twice.
        _exit(failed);
    }
    int status = -1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: shown as a warning, 2: not logged at all, 3-4: set-up failed";
}

TEST(ThreadsNames, MissingAndLongNamesAndRenaming) {
    CString name;
    Worker unnamed(nullptr);
    // Of these forty characters the thread keeps the first 31, ending in the 0 of the fourth
    // group.
    Worker longName("0123456789012345678901234567890123456789");
    ASSERT_TRUE(unnamed.createThread());
    ASSERT_TRUE(longName.createThread());
    ASSERT_TRUE(startedRunning(unnamed));
    ASSERT_TRUE(startedRunning(longName));
    // A thread may get its id before the manager lists it, so registration is waited for
    // separately.
    ASSERT_TRUE(eventually([&] { return CThreadManager::instance()->hasThread(longName.getThreadID()); }));
    ASSERT_TRUE(eventually([&] { return CThreadManager::instance()->hasThread(unnamed.getThreadID()); }));

    ASSERT_TRUE(CThreadManager::instance()->getThreadNameByID(unnamed.getThreadID(), name));
    EXPECT_STREQ(name.c_str(), "Nonamed");
    ASSERT_TRUE(CThreadManager::instance()->getThreadNameByID(longName.getThreadID(), name));
    EXPECT_STREQ(name.c_str(), "0123456789012345678901234567890");
    longName.setThreadName("renamed");
    ASSERT_TRUE(CThreadManager::instance()->getThreadNameByID(longName.getThreadID(), name));
    EXPECT_STREQ(name.c_str(), "renamed");

    // Saved now because the lookups below need the id after the thread has ended.
    const int id = longName.getThreadID();
    longName.destroyThread();
    EXPECT_FALSE(CThreadManager::instance()->hasThread(id)) << "an ended thread stays registered";
    EXPECT_FALSE(CThreadManager::instance()->getThreadNameByID(id, name));
}

TEST(ThreadsWatchdog, DeadlinesAreReportedNewestThreadFirst) {
    Worker a("watch A"), b("watch B");
    ASSERT_TRUE(a.createThread());
    // a must be registered before b is created; otherwise the order of the report, newest first,
    // would be open.
    ASSERT_TRUE(eventually([&] { return CThreadManager::instance()->hasThread(a.getThreadID()); }));
    ASSERT_TRUE(b.createThread());
    ASSERT_TRUE(eventually([&] { return CThreadManager::instance()->hasThread(b.getThreadID()); }));

    std::string names;
    // One fixed time base serves both threads, so the deadlines do not depend on how fast the test
    // runs.
    const uint64_t now = CTime::getCurrentMilliSecond();
    a.setTimeout(100000, now);
    b.setTimeout(100000, now);
    EXPECT_FALSE(a.isTimeout());
    CThreadManager::instance()->getTimeOutThreads(names);
    EXPECT_EQ(names.find("watch"), std::string::npos) << names;

    // Deadlines that lie in the past, without waiting for them.
    a.setTimeout(10, now - 1000);
    b.setTimeout(10, now - 1000);
    EXPECT_TRUE(a.isTimeout());
    EXPECT_TRUE(CThreadManager::instance()->getTimeOutThreads(names));
    // Entries are name(id), joined without a separator. The test searches for this piece because
    // other threads may be listed too.
    const std::string expected =
        "watch B(" + std::to_string(b.getThreadID()) + ")watch A(" + std::to_string(a.getThreadID()) + ")";
    EXPECT_NE(names.find(expected), std::string::npos) << names;

    // A timeout of 0 switches the watch off, so the expired deadline no longer counts.
    a.setTimeout(0);
    b.setTimeout(0);
    EXPECT_FALSE(a.isTimeout());
    names = "stale";
    CThreadManager::instance()->getTimeOutThreads(names);
    EXPECT_EQ(names.find("watch"), std::string::npos) << names;
    EXPECT_EQ(names.find("stale"), std::string::npos) << "the list is cleared first";
}

TEST(ThreadsWatchdog, CurrentTimeoutNeedsARegisteredThread) {
    EXPECT_FALSE(CThread::setCurrentTimeout(10)) << "the test's own thread is not a CThread";

    class SelfWatch : public CThread {
    public:
        SelfWatch() : CThread("self watch") {}
        ~SelfWatch() override {
            if (!isThreadOver())
                destroyThread();
        }
        std::atomic<int> result{-1};

    private:
        // Must run on the thread itself, since setCurrentTimeout acts on its caller. result leaves
        // -1 only after the call, so the test can wait for it.
        void threadProc() override { result = setCurrentTimeout(100000) ? 1 : 0; }
    } thread;
    ASSERT_TRUE(thread.createThread());
    ASSERT_TRUE(eventually([&] { return thread.result != -1; }));
    EXPECT_EQ(thread.result, 1);
    EXPECT_FALSE(thread.isTimeout());
}

TEST(ThreadsWatchdog, DumpListsMainAndRegisteredThreads) {
    Worker worker("dumped");
    ASSERT_TRUE(worker.createThread());
    ASSERT_TRUE(eventually([&] { return CThreadManager::instance()->hasThread(worker.getThreadID()); }));
    // This deadline passed 999 ms ago, which is why the dump must show "Timeout" for this thread.
    worker.setTimeout(1, CTime::getCurrentMilliSecond() - 1000);
    // Without this registration the dump would have no "Main" line to look for.
    CThreadManager::instance()->registerMainThread();

    LogCapture log(4);
    CThreadManager::instance()->dumpThreads();
    char mainLine[128], workerLine[128];
    // Widths and spacing must match the dump to the character. 64 is the priority expected for
    // both threads.
    snprintf(mainLine, sizeof(mainLine), "%24s   %8d  %3d  %s\n", "Main", CThread::getCurrentThreadID(), 64, "Normal");
    snprintf(workerLine, sizeof(workerLine), "%24s   %8d  %3d  %s\n", "dumped", worker.getThreadID(), 64, "Timeout");
    EXPECT_TRUE(log.contains("               Name            TID  Prior State\n"));
    EXPECT_TRUE(log.contains(mainLine)) << mainLine;
    EXPECT_TRUE(log.contains(workerLine)) << workerLine;
}

namespace {
// Does nothing, but has to be installed: the default action of SIGUSR1 would end the test process.
void ignoreSignal(int) {}
} // namespace

TEST(ThreadsSleep, NonPositiveReturnsAtOnceAndSignalsDoNotShortenAWait) {
    const auto start = Clock::now();
    CThread::sleep(0);
    CThread::sleep(-5);
    EXPECT_LT(msSince(start), 1000);

    struct sigaction act {
    }, old{};
    act.sa_handler = &ignoreSignal;
    sigemptyset(&act.sa_mask);
    ASSERT_EQ(sigaction(SIGUSR1, &act, &old), 0);
    std::atomic<long long> slept{0};
    Gate ready;
    std::thread sleeper([&] {
        ready.open();
        const auto begin = Clock::now();
        CThread::sleep(250);
        slept = msSince(begin);
    });
    // The gate and the 100 ms pause let the signal arrive in the middle of the 250 ms sleep.
    ready.wait();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pthread_kill(sleeper.native_handle(), SIGUSR1);
    // Joined before the old handler returns, so the signal cannot arrive while the default action
    // is in force.
    sleeper.join();
    sigaction(SIGUSR1, &old, nullptr);
    // Waking at about 100 ms must not end the wait: the sleep has to go on for the remaining time.
    EXPECT_GE(slept, 250);
}

TEST(ThreadsIds, CurrentIdIsTheSystemIdAlsoInAForkedChild) {
    const int mine = CThread::getCurrentThreadID();
    EXPECT_EQ(mine, static_cast<int>(gettid()));
    int other = 0;
    // The join orders the write before the read below, so a plain int is enough.
    std::thread([&] { other = CThread::getCurrentThreadID(); }).join();
    EXPECT_NE(other, mine);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child's only thread has a new system id. An id remembered from before the fork would
    // fail both comparisons.
    if (child == 0) _exit(CThread::getCurrentThreadID() == static_cast<int>(gettid()) && CThread::getCurrentThreadID() != mine ? 0 : 1);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child kept its parent thread's id";
    EXPECT_EQ(CThread::getCurrentThreadID(), mine);
}

TEST(ThreadsSpecific, ValuesArePerThread) {
    CThreadSpecific slot;
    ASSERT_TRUE(slot.valid());
    int mine = 1, theirs = 2;
    // Starts non-null, so the check below proves that getValue wrote a null for the empty slot.
    void* value = &theirs;
    ASSERT_TRUE(slot.getValue(&value));
    EXPECT_EQ(value, nullptr);
    ASSERT_TRUE(slot.setValue(&mine));
    std::thread([&] {
        void* seen = &mine;
        EXPECT_TRUE(slot.getValue(&seen));
        EXPECT_EQ(seen, nullptr);
        // The same slot now holds a second value on this thread; the main thread must still read
        // its own afterwards.
        EXPECT_TRUE(slot.setValue(&theirs));
    }).join();
    ASSERT_TRUE(slot.getValue(&value));
    EXPECT_EQ(value, &mine);
}

// One cycle of 100 ticks interrupts rest-share times, evenly, starting with an interruption.
TEST(ThreadsLoad, ControllerTicksSpreadInterruptionsOverTheCycle) {
    struct Case {
        int run;
        int firstGap; // ticks between the first two interruptions
    };
    // With 99 a cycle has a single interruption, so 0 skips the gap check. With 1, 99 of 100 ticks
    // interrupt, and the gap of 2 puts the only free tick right after the first.
    for (const Case& c : {Case{90, 10}, Case{50, 2}, Case{99, 0}, Case{1, 2}}) {
        ThreadLoadingControl control{c.run, 100 - c.run, 0, 0};
        std::vector<int> interrupted;
        // 300 ticks make three whole cycles: a run share of 90 gives 3 * 10 = 30 interruptions.
        for (int tick = 0; tick < 300; ++tick)
            if (control.tick())
                interrupted.push_back(tick);
        ASSERT_EQ(interrupted.size(), 3u * static_cast<size_t>(100 - c.run)) << c.run;
        EXPECT_EQ(interrupted.front(), 0) << c.run;
        if (c.firstGap != 0) {
            EXPECT_EQ(interrupted[1] - interrupted[0], c.firstGap) << c.run;
        }
        EXPECT_EQ(control.runTicks + control.stopTicks, 0) << "the cycle restarts after 100 ticks";
    }
}

TEST(ThreadsLoad, ThrottledThreadIsInterruptedUntilLoadReturnsTo100) {
    CThread::load(100); // never throttled: nothing to remove, no controller thread
    EXPECT_TRUE(CThreadLoadingController::instance()->isThreadOver());

    // nanosleep is never restarted after a handler, so it shows each interruption.
    auto countInterruptions = [](int ms) {
        int interruptions = 0;
        const auto start = Clock::now();
        while (msSince(start) < ms) {
            timespec step{0, 2 * 1000 * 1000};
            if (nanosleep(&step, nullptr) != 0 && errno == EINTR)
                ++interruptions;
        }
        return interruptions;
    };
    std::atomic<int> during{0}, after{-1};
    std::atomic<bool> controllerEnded{false};
    std::thread throttled([&] {
        CThread::load(90);
        // Stops as soon as five interruptions are seen and gives up after 100 rounds of 100 ms, so
        // a slow machine gets about ten seconds.
        for (int round = 0; round < 100 && during < 5; ++round)
            during += countInterruptions(100);
        CThread::load(100);
        // Read right after load(100) returns: by then the controller's thread must already have
        // ended.
        controllerEnded = CThreadLoadingController::instance()->isThreadOver();
        countInterruptions(20); // a signal already on its way
        after = countInterruptions(200);
    });
    throttled.join();
    EXPECT_GE(during, 5);
    EXPECT_TRUE(controllerEnded) << "the controller's thread outlived the last throttled thread";
    EXPECT_EQ(after, 0);
}

TEST(ThreadsLoadDeathTest, PercentOutsideOneToHundredIsABrokenPrecondition) {
    // This style runs the death test in a freshly started process, so threads left by earlier
    // tests cannot disturb the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // 0 and 101 are the nearest values outside the range. The parentheses are escaped because the
    // text is matched as a regular expression.
    EXPECT_DEATH(CThread::load(0), "assertion \\(percent >= 1 && percent <= 100\\) failed");
    EXPECT_DEATH(CThread::load(101), "assertion \\(percent >= 1 && percent <= 100\\) failed");
}
