/*
 * Checks that the plain, recursive and read-write mutexes and the semaphore block, admit and fail
 * as they should, with helper threads wherever a second owner is needed. Gates and atomics put the
 * threads in a known order, because a lock can be seen to block only once another thread is known
 * to hold it. Fixed sleeps just give a wrong early entry time to show, or delay a post. Several
 * tests capture the log as well and so depend on its exact texts.
 */
#include "Infra/Mutex.h"
#include "Infra/PrintLog.h"
#include "Infra/ReadWriteMutex.h"
#include "Infra/RecursiveMutex.h"
#include "Infra/Semaphore.h"
#include "Infra/Thread.h"

#include "CoreTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Velkor::Infra;
using namespace core_test;

TEST(LocksMutex, TryEnterFailsWhileAnotherThreadHoldsIt) {
    CMutex mutex;
    Gate held, release;
    std::thread holder([&] {
        CGuard guard(mutex);
        held.open();
        release.wait();
    });
    // Without this wait tryEnter could run before the holder has the mutex, and succeed.
    held.wait();
    EXPECT_FALSE(mutex.tryEnter());
    // The holder keeps the mutex until this gate opens, so opening it has to come before the join.
    release.open();
    holder.join();
    EXPECT_TRUE(mutex.tryEnter());
    EXPECT_TRUE(mutex.leave());
}

TEST(LocksRecursiveMutex, OtherThreadWaitsForTheLastOfThreeLeaves) {
    CRecursiveMutex mutex;
    std::atomic<bool> acquired{false};
    ASSERT_TRUE(mutex.enter());
    ASSERT_TRUE(mutex.enter());
    ASSERT_TRUE(mutex.enter());
    std::thread other([&] {
        CRecursiveGuard guard(mutex);
        acquired = true;
    });
    // Two of three holds are given back here, so the count is still one and the other thread must
    // stay outside.
    EXPECT_TRUE(mutex.leave());
    EXPECT_TRUE(mutex.leave());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(acquired) << "released before the third leave";
    EXPECT_TRUE(mutex.leave());
    other.join();
    EXPECT_TRUE(acquired);
}

TEST(LocksReadWriteMutex, ReadersShareAndAWriterWaitsForBoth) {
    CReadWriteMutex lock;
    Gate firstIn, secondIn, readersLeave;
    std::atomic<int> readersInside{0};
    std::atomic<bool> writerIn{false};
    // Starts at -1 so that a writer that never ran cannot pass for one that saw 0 readers.
    std::atomic<int> readersSeenByWriter{-1};

    std::thread first([&] {
        CGuardReading guard(lock);
        ++readersInside;
        firstIn.open();
        readersLeave.wait();
        --readersInside;
    });
    firstIn.wait();
    // The second reader gets in while the first still holds the lock.
    std::thread second([&] {
        CGuardReading guard(lock);
        ++readersInside;
        secondIn.open();
        readersLeave.wait();
        --readersInside;
    });
    // The wait is bounded, so a lock that admits one reader at a time gives this message and not a
    // silent hang.
    ASSERT_TRUE(secondIn.waitFor(10000)) << "second reader was kept out";

    std::thread writer([&] {
        CGuardWriting guard(lock);
        // Each reader lowers the count before its guard lets go, so a writer that truly waited for
        // both reads 0 here; 1 or 2 would mean it got in beside them.
        readersSeenByWriter = readersInside.load();
        writerIn = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_FALSE(writerIn);
    readersLeave.open();
    first.join();
    second.join();
    writer.join();
    EXPECT_EQ(readersSeenByWriter, 0);
}

TEST(LocksReadWriteMutex, WritersFirstKeepsNewReadersBehindAWaitingWriter) {
    // This thread's own read hold makes the writer queue; the later reader could share that hold,
    // and only the waiting writer keeps it out.
    CReadWriteMutex lock(CReadWriteMutex::priorityWriteFirst);
    ASSERT_TRUE(lock.enterReading());
    std::mutex orderMutex;
    std::vector<char> order;
    std::atomic<int> writerId{0}, readerId{0};
    std::thread writer([&] {
        // The id is published before the lock is asked for, since nothing after that line runs
        // while the thread is blocked. 0 means not started yet.
        writerId = CThread::getCurrentThreadID();
        CGuardWriting guard(lock);
        std::lock_guard<std::mutex> g(orderMutex);
        order.push_back('W');
    });
    ASSERT_TRUE(core_test::eventually([&] { return writerId != 0; }));
    // The writer must be queued before the reader starts, or the reader would rightly get in
    // first.
    ASSERT_TRUE(core_test::staysBlocked(writerId)) << "the writer never queued up";
    std::thread reader([&] {
        readerId = CThread::getCurrentThreadID();
        CGuardReading guard(lock);
        std::lock_guard<std::mutex> g(orderMutex);
        order.push_back('R');
    });
    ASSERT_TRUE(core_test::eventually([&] { return readerId != 0; }));
    EXPECT_TRUE(core_test::staysBlocked(readerId)) << "a new reader passed the waiting writer";
    {
        std::lock_guard<std::mutex> g(orderMutex);
        EXPECT_TRUE(order.empty()) << "a new reader passed the waiting writer";
    }
    EXPECT_TRUE(lock.leave());
    writer.join();
    reader.join();
    // Both threads append while they hold the lock, so the vector shows the order in which the
    // lock let them in.
    EXPECT_EQ(order, (std::vector<char>{'W', 'R'}));
}

TEST(LocksReadWriteMutex, UnknownPriorityIsLoggedAndActsAsDefault) {
    // The capture has to exist before the lock, whose constructor writes the message.
    LogCapture log;
    CReadWriteMutex lock(static_cast<CReadWriteMutex::RWPriority>(7));
    EXPECT_TRUE(log.contains("Input rwpriority level error, priorityDefault used!"));
    ASSERT_TRUE(lock.enterReading());
    ASSERT_TRUE(lock.enterReading()); // the default lock lets one thread read twice
    EXPECT_TRUE(lock.leave());
    EXPECT_TRUE(lock.leave());
    // Works only if both read holds are gone; one left over would stand in the writer's way.
    ASSERT_TRUE(lock.enterWriting());
    EXPECT_TRUE(lock.leave());
}

TEST(LocksReadWriteMutex, WriterEnteringAgainFailsWithAWarning) {
    LogCapture log;
    CReadWriteMutex lock;
    ASSERT_TRUE(lock.enterWriting());
    EXPECT_FALSE(lock.enterWriting()); // the system detects the self-deadlock
    EXPECT_TRUE(log.contains("pthread_rwlock_wrlock called failed for :"));
    // The refused second entry added no hold, so a single leave is enough.
    EXPECT_TRUE(lock.leave());
}

// Each attempt's line is a debug line: the console shows it only at that level.
TEST(LocksSemaphore, CountIsTakenByTryPendUntilEmpty) {
    // The count runs 2, 1, 0, then a refusal at 0, then 1 after the post and 0 again.
    CSemaphore semaphore(2);
    testing::internal::CaptureStderr();
    EXPECT_EQ(semaphore.tryPend(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    setPrintLogLevel(6);
    testing::internal::CaptureStderr();
    EXPECT_EQ(semaphore.tryPend(), 0);
    EXPECT_EQ(semaphore.tryPend(), -1);
    EXPECT_EQ(semaphore.post(), 0);
    EXPECT_EQ(semaphore.tryPend(), 0);
    const std::string out = testing::internal::GetCapturedStderr();
    setPrintLogLevel(3);
    // rfind with position 0 tests for a prefix: the first line logged must be that of the
    // successful attempt.
    EXPECT_EQ(out.rfind("semaphore_timedwait ret=0\n", 0), 0u);
    EXPECT_NE(out.find("semaphore_timedwait ret="), std::string::npos);
}

// The timed pend polls: it sleeps one 10 ms step before each attempt and makes
// max(1, timeout / 10) attempts.
TEST(LocksSemaphore, TimedPendPollsInTenMillisecondSteps) {
    struct Case {
        uint32_t timeoutMs;
        long long minimumMs;
    };
    // By that formula 0, 5 and 19 ms each give one attempt, hence at least 10 ms, and 100 ms gives
    // ten. The upper bound is loose to allow for a busy machine.
    for (const Case& c : {Case{0, 10}, Case{5, 10}, Case{19, 10}, Case{100, 100}}) {
        CSemaphore semaphore(0);
        const auto start = Clock::now();
        EXPECT_EQ(semaphore.pend(c.timeoutMs), -1) << c.timeoutMs;
        const long long elapsed = msSince(start);
        EXPECT_GE(elapsed, c.minimumMs) << c.timeoutMs;
        EXPECT_LT(elapsed, 5000) << c.timeoutMs;
    }
    // Even an available count is taken only after the first step.
    CSemaphore ready(1);
    const auto start = Clock::now();
    EXPECT_EQ(ready.pend(1000), 0);
    EXPECT_GE(msSince(start), 10);
}

TEST(LocksSemaphore, PostDuringATimedPendIsTakenAtTheNextAttempt) {
    CSemaphore semaphore(0);
    std::thread poster([&] {
        // Posts during the first 10 ms step as a rule; if this thread is late, a later attempt
        // takes the post.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        semaphore.post();
    });
    const auto start = Clock::now();
    EXPECT_EQ(semaphore.pend(1000), 0);
    const long long elapsed = msSince(start);
    poster.join();
    EXPECT_GE(elapsed, 10);
    EXPECT_LT(elapsed, 900) << "the post was not noticed before the time-out";
}

TEST(LocksSemaphore, UntimedPendWaitsForAPostFromAnotherThread) {
    CSemaphore semaphore(0);
    std::atomic<bool> posted{false};
    std::thread poster([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Set before the post: the other way round, the waiter could wake and still read false.
        posted = true;
        semaphore.post();
    });
    EXPECT_EQ(semaphore.pend(), 0);
    EXPECT_TRUE(posted);
    poster.join();
}
