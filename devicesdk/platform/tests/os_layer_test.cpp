// Events on counting semaphores, threads, the reader-writer lock, reference
// counts and reference-counted buffers.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include "Platform/AutoBuffer.h"
#include "Platform/CallDeadline.h"
#include "Platform/ReadWriteMutex.h"
#include "Platform/atomiccount.h"
#include "Platform/osIndependent.h"
#include "SenderRunsLast.h"

namespace {

TEST(DevSdkEvent, SignalsAccumulateOnAnAutoResetEventAndResetDrainsThem)
{
    COSEvent event;
    ASSERT_EQ(CreateEventEx(event, 0, 0), 0);
    EXPECT_EQ(WaitForSingleObjectEx(event, 0), -1);
    EXPECT_EQ(SetEventEx(event), 1);
    EXPECT_EQ(SetEventEx(event), 1);
    EXPECT_EQ(WaitForSingleObjectEx(event, 0), 0);
    EXPECT_EQ(WaitForSingleObjectEx(event, 0), 0);
    EXPECT_EQ(WaitForSingleObjectEx(event, 0), -1);

    SetEventEx(event);
    SetEventEx(event);
    EXPECT_EQ(ResetEventEx(event), 1);
    EXPECT_EQ(WaitForSingleObjectEx(event, 0), -1);
}

TEST(DevSdkEvent, ManualResetStaysSignalledUntilReset)
{
    COSEvent event;
    ASSERT_EQ(CreateEventEx(event, 1, 1), 0);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(WaitForSingleObjectEx(event, 0), 0);
    EXPECT_EQ(WaitForSingleObjectEx(event, 15), 0);
    EXPECT_EQ(WaitForSingleObjectEx(event, 0xFFFFFFFFu), 0);
    EXPECT_EQ(WaitForSingleObjectEx(event, 0), 0);
    ResetEventEx(event);
    EXPECT_EQ(WaitForSingleObjectEx(event, 0), -1);
}

TEST(DevSdkEvent, NeverCreatedOrClosedEventRefusesEverything)
{
    COSEvent event;
    for (unsigned timeout : {0u, 25u, 0xFFFFFFFFu}) EXPECT_EQ(WaitForSingleObjectEx(event, timeout), -1);
    EXPECT_EQ(SetEventEx(event), 0);
    EXPECT_EQ(ResetEventEx(event), 0);
    ASSERT_EQ(CreateEventEx(event, 0, 1), 0);
    CloseEventEx(event);
    EXPECT_EQ(event.pending, -1);
    EXPECT_EQ(SetEventEx(event), 0);
    EXPECT_EQ(WaitForSingleObjectEx(event, 0), -1);
}

TEST(DevSdkEvent, InfiniteWaitReturnsWhenAnotherThreadSignals)
{
    COSEvent event;
    ASSERT_EQ(CreateEventEx(event, 0, 0), 0);
    std::thread signaller([&] { SetEventEx(event); });
    EXPECT_EQ(WaitForSingleObjectEx(event, 0xFFFFFFFFu), 0);
    signaller.join();
}

TEST(DevSdkEvent, TimedWaitTakesASignalFromAnotherThread)
{
    COSEvent event;
    ASSERT_EQ(CreateEventEx(event, 0, 0), 0);
    std::thread signaller([&] { SetEventEx(event); });
    EXPECT_EQ(WaitForSingleObjectEx(event, 60000), 0);
    signaller.join();
    CloseEventEx(event);
}

// Stress test: the waiter owns the event and frees it as soon as it wakes,
// as a request's record is freed once its answer was handed over; the
// signal must not touch the event after the waiter could wake (the
// sanitizer builds show a use after free).
TEST(DevSdkEvent, AWaiterMayFreeTheEventAsSoonAsItWakes)
{
    // The signalling thread at idle priority on the waiter's processor: the
    // waiter it wakes runs, and frees the event, before its next step.
    devsdktest::SenderRunsLast order;
    ASSERT_TRUE(order.ready());
    for (int round = 0; round < 200; ++round) {
        auto* event = new COSEvent;
        ASSERT_EQ(CreateEventEx(*event, 0, 0), 0);
        std::thread waiter([event] {
            const sched_param none{};
            sched_setscheduler(0, SCHED_OTHER, &none);  // not the idle priority it was started with
            EXPECT_EQ(WaitForSingleObjectEx(*event, 0xFFFFFFFFu), 0);
            CloseEventEx(*event);
            delete event;
        });
        // Mostly the waiter waits by now.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_EQ(SetEventEx(*event), 1);
        waiter.join();
    }
}

// A probe whose wait the caller's whole wait cut short must be able to tell:
// the wait ends at or after the deadline, never just before it.
TEST(DevSdkEvent, AWaitCutShortByTheWholeWaitEndsWithTheDeadlinePassed)
{
    COSEvent event;
    ASSERT_EQ(CreateEventEx(event, 0, 0), 0);
    for (int wholeMs : {1, 7, 30}) {
        const CCallDeadline whole(wholeMs);
        EXPECT_EQ(WaitForSingleObjectEx(event, 60000), -1) << wholeMs;
        EXPECT_TRUE(CCallDeadline::Passed()) << wholeMs;
    }
    EXPECT_FALSE(CCallDeadline::Passed());
    CloseEventEx(event);
}

std::atomic<int> g_threadRuns{0};

unsigned int countRun(void*)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ++g_threadRuns;
    return 0;
}

TEST(DevSdkThread, JoinWaitsForTheEndWhateverTheTimeout)
{
    COSThread thread;
    EXPECT_EQ(WaitForSingleObjectEx(thread, 10), -1);
    EXPECT_EQ(TerminateThreadEx(thread, 0), 0);
    ASSERT_EQ(CreateThreadEx(thread, 0, countRun, nullptr, 0, nullptr), 0);
    EXPECT_EQ(WaitForSingleObjectEx(thread, 1), 0);
    EXPECT_EQ(g_threadRuns.load(), 1);
}

TEST(DevSdkCounters, InterlockedAndReferenceCounts)
{
    atomic_t counter{};
    pthread_mutex_init(&counter.mutex, nullptr);
    EXPECT_EQ(InterlockedIncrementEx(&counter), 1);
    EXPECT_EQ(InterlockedDecrementEx(&counter), 0);
    InterlockedSetEx(&counter, 41);
    EXPECT_EQ(InterlockedIncrementEx(&counter), 42);
    pthread_mutex_destroy(&counter.mutex);

    QXTools::AtomicCount count;
    EXPECT_TRUE(count.ref());
    EXPECT_TRUE(count.deref());
}

TEST(DevSdkReadWriteMutex, WriterWaitsForReadersAndLastReaderMayBeAnotherThread)
{
    QXTools::CReadWriteMutex mutex;
    mutex.Read();
    std::atomic<bool> written{false};
    std::thread writer([&] {
        QXTools::CReadWriteMutexLock lock(mutex, true);
        written = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(written.load());
    // A second reader joins on another thread and is the last one out.
    std::thread reader([&] {
        mutex.Read();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        mutex.UnRead();
    });
    mutex.UnRead();
    reader.join();
    writer.join();
    EXPECT_TRUE(written.load());
}

TEST(DevSdkAutoBuffer, CreationCopiesAdoptsOrZeroes)
{
    EXPECT_EQ(CAutoBuffer::CreateBuffer(0, "x"), nullptr);
    EXPECT_EQ(CAutoBuffer::CreateBuffer(-3, nullptr, false), nullptr);

    QXTools::CReferableObj<CAutoBuffer> zeroed = CAutoBuffer::CreateBuffer(4, nullptr, false);
    ASSERT_TRUE(zeroed);
    EXPECT_EQ(zeroed->BufferSize(), 4);
    EXPECT_EQ(std::memcmp(zeroed->GetBuf(), "\0\0\0\0", 4), 0);

    QXTools::CReferableObj<CAutoBuffer> copied = CAutoBuffer::CreateBuffer(3, "abcdef");
    ASSERT_TRUE(copied);
    EXPECT_STREQ(copied->GetBuf(), "abc");

    QXTools::CReferableObj<CAutoBuffer> another = copied;
    copied = nullptr;
    EXPECT_STREQ(another->GetBuf(), "abc");
}

unsigned int g_fakeNow = 5000;
unsigned int fakeTick()
{
    return g_fakeNow;
}

TEST(DevSdkTick, RealTickAdvancesInTenMillisecondStepsAndTheSeamReplacesIt)
{
    const unsigned before = GetTickCountEx();
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    const unsigned after = GetTickCountEx();
    EXPECT_EQ((after - before) % 10, 0u);
    EXPECT_GE(after - before, 20u);

    SetTickCountSourceEx(fakeTick);
    EXPECT_EQ(GetTickCountEx(), 5000u);
    SetTickCountSourceEx(nullptr);
}

TEST(DevSdkLoading, DynamicLoadingIsStubbed)
{
    char name[] = "libc.so.6";
    EXPECT_EQ(LoadLibraryEx(name), nullptr);
    EXPECT_EQ(GetProcAddressEx(nullptr, name), nullptr);
    EXPECT_EQ(FreeLibraryEx(nullptr), 0);
}

} // namespace
