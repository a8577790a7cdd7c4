// Request contexts, the self reference of inside objects, the release thread
// and the facade call order.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "ConsoleAtDebug.h"
#include "Infra/Semaphore.h"
#include "Infra/Thread.h"
#include "KQCommon/MobileLog.h"
#include "KQSDK/KQSDK_AsyncInsider.h"
#include "KQSDK/KQSDK_FacadeCall.h"
#include "KQSDK/KQSDK_ReleaseThread.h"

namespace {

std::atomic<int> g_probesGone{0};

class Probe : public KQSDK_AsyncInsider<Probe> {
public:
    ~Probe() override { ++g_probesGone; }
    void onRestThreadResult(bool, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> record) override {
        if (isCurrent(record.get()))
            ++delivered;
    }
    using KQSDK_AsyncInsider<Probe>::issue;
    int delivered = 0;
};

template <class Condition>
bool eventually(Condition condition) {
    for (int i = 0; i < 1000 && !condition(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

class AsyncInsiderTest : public ::testing::Test {
protected:
    void SetUp() override { setMobileLogLevel(5, ""); }
};

TEST_F(AsyncInsiderTest, ContextsCountPerObjectAndOnlyTheNewestIsCurrent) {
    Probe* a = Probe::create();
    Probe* b = Probe::create();
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(a->isContextModified("0"));
    EXPECT_EQ(a->modifyContext(), "1");
    EXPECT_EQ(a->modifyContext(), "2");
    EXPECT_EQ(b->modifyContext(), "1");
    EXPECT_EQ(a->modifyContext(), "3");
    EXPECT_TRUE(a->isContextModified("2"));
    EXPECT_FALSE(a->isContextModified("3"));
    EXPECT_FALSE(b->isContextModified("1"));
    EXPECT_TRUE(a->isContextModified("03"));  // texts, not numbers
    a->destroy_inside();
    b->destroy_inside();
}

TEST_F(AsyncInsiderTest, AResultOfAnOlderContextIsDroppedWithItsLine) {
    Probe* probe = Probe::create();
    Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> first(new KQSDK_PlayerParams);
    Velkor::Memory::TSharedPtr<KQSDK_PlayerParams> second(new KQSDK_PlayerParams);
    EXPECT_EQ(probe->issue(*first), "1");
    EXPECT_EQ(probe->issue(*second), "2");

    testing::internal::CaptureStderr();
    probe->onRestThreadResult(true, first);
    probe->onRestThreadResult(true, Velkor::Memory::TSharedPtr<KQSDK_PlayerParams>());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(probe->delivered, 0);
    size_t lines = 0;
    for (size_t at = log.find("this operation been cancled!!!"); at != std::string::npos;
         at = log.find("this operation been cancled!!!", at + 1))
        ++lines;
    EXPECT_EQ(lines, 2u) << log;

    probe->onRestThreadResult(true, second);
    EXPECT_EQ(probe->delivered, 1);
    first.reset();
    second.reset();
    probe->destroy_inside();
}

TEST_F(AsyncInsiderTest, ARecordKeepsItsDestroyedOwnerUntilItGoes) {
    const int goneBefore = g_probesGone;
    Probe* probe = Probe::create();
    auto* record = new KQSDK_PlayerParams;
    probe->issue(*record);
    probe->destroy_inside();
    probe->destroy_inside();  // a second call changes nothing
    EXPECT_EQ(g_probesGone, goneBefore);
    EXPECT_TRUE(record->owner->isDestory());
    delete record;  // drops the last reference
    EXPECT_EQ(g_probesGone, goneBefore + 1);

    Probe* alone = Probe::create();
    alone->destroy_inside();
    EXPECT_EQ(g_probesGone, goneBefore + 2);
}

// A thread that runs until it is let go and counts its own deletion; like
// every handed-over thread it says when its procedure ends.
class HeldThread : public Velkor::Infra::CThread {
public:
    HeldThread(std::atomic<int>& gone) : CThread("HeldThread"), m_gone(gone) {}
    ~HeldThread() override { ++m_gone; }
    Velkor::Infra::CSemaphore release{0};

private:
    void threadProc() override {
        const KQSDK_ReleaseThread::EndingNotice ending(this);
        release.pend();
    }
    std::atomic<int>& m_gone;
};

TEST_F(AsyncInsiderTest, TheReleaseThreadDeletesOnlyThreadsThatHaveEnded) {
    KQSDK_ReleaseThread* releaser = KQSDK_ReleaseThread::shareInstance();
    ASSERT_EQ(releaser, KQSDK_ReleaseThread::shareInstance());
    releaser->pushThread(nullptr);

    std::atomic<int> gone{0};
    auto* running = new HeldThread(gone);
    auto* ending = new HeldThread(gone);
    ASSERT_TRUE(running->createThread());
    ASSERT_TRUE(ending->createThread());
    releaser->pushThread(running);
    releaser->pushThread(ending);
    ending->release.post();
    ASSERT_TRUE(eventually([&] { return gone == 1; }));
    // The first entry still runs, so it stayed; it goes once it has ended.
    running->release.post();
    EXPECT_TRUE(eventually([&] { return gone == 2; }));

    // One that ended before it was handed over goes as well.
    auto* early = new HeldThread(gone);
    ASSERT_TRUE(early->createThread());
    early->release.post();
    ASSERT_TRUE(eventually([&] { return early->isThreadOver(); }));
    releaser->pushThread(early);
    EXPECT_TRUE(eventually([&] { return gone == 3; }));
}

TEST_F(AsyncInsiderTest, AFacadeCallWritesItsLinesAroundTheLockedCall) {
    Velkor::Infra::CMutex interfaceLock;
    Probe* none = nullptr;
    testing::internal::CaptureStderr();
    const int withoutInside = KQSDK_forwardCall("stopPlay", &interfaceLock, none, -1, [](Probe&) { return 0; });
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(withoutInside, -1);
    const size_t start = log.find("LOG_KQSDK|INFOF|");
    ASSERT_NE(start, std::string::npos) << log;
    const size_t started = log.find("stopPlay start to be called!\n");
    const size_t ended = log.find("stopPlay end called!\n");
    ASSERT_NE(started, std::string::npos) << log;
    ASSERT_NE(ended, std::string::npos) << log;
    EXPECT_LT(started, ended);

    Probe* probe = Probe::create();
    bool lockHeld = false;
    EXPECT_EQ(KQSDK_forwardCall("modify", &interfaceLock, probe, -1,
                                [&](Probe& inside) {
                                    lockHeld = !interfaceLock.tryEnter();
                                    return inside.modifyContext() == "1" ? 0 : -1;
                                }),
              0);
    EXPECT_TRUE(lockHeld);
    EXPECT_TRUE(interfaceLock.tryEnter());  // released afterwards
    interfaceLock.leave();
    probe->destroy_inside();
}

}  // namespace
