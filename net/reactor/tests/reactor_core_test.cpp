// The reactor pool and handler base: calls of every kind, the deferred close,
// nested starts, and descriptors beyond the old 1024 limit.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/NetThread.h"
#include "DudEzevorovu/Sock.h"
#include "ReactorTestSupport.h"

using namespace Velkor::DudEzevorovu;
using reactortest::PoolGuard;
using reactortest::waitFor;

namespace {

// Records every call; the test owns it and deletes it after handle_close.
class Recorder : public CNetHandler {
public:
    std::atomic<int> inputs{0}, outputs{0}, inputTimeouts{0}, outputTimeouts{0}, timers{0}, messages{0}, closes{0};
    std::atomic<int> callsAfterClose{0}, running{0}, overlap{0};
    std::atomic<int64_t> lastFrom{0}, lastParam{0};
    std::atomic<uint32_t> lastMsg{0};
    std::atomic<int32_t> inputResult{-1}, inputTimeoutResult{-1};
    std::atomic<int64_t> timerResult{0};
    std::atomic<bool> closeInInput{false};
    std::atomic<int> inputSleepMs{0};

    int32_t handle_input(int fd) override {
        enter();
        char buf[256];
        while (::read(fd, buf, sizeof buf) > 0) {
        }
        ++inputs;
        if (inputSleepMs) std::this_thread::sleep_for(std::chrono::milliseconds(inputSleepMs));
        if (closeInInput) Close();
        leave();
        return inputResult;
    }
    int32_t handle_output(int) override {
        enter();
        ++outputs;
        leave();
        return -1;
    }
    int32_t handle_input_timeout(int) override {
        enter();
        ++inputTimeouts;
        leave();
        return inputTimeoutResult;
    }
    int32_t handle_output_timeout(int) override {
        ++outputTimeouts;
        return -1;
    }
    int64_t handle_timeout(int64_t) override {
        enter();
        ++timers;
        leave();
        return timerResult;
    }
    int32_t handle_message(int64_t from, uint32_t msg, int64_t param) override {
        if (closes) ++callsAfterClose;
        lastFrom = from;
        lastMsg = msg;
        lastParam = param;
        ++messages;
        return 0;
    }
    int32_t handle_close(CNetHandler* self) override {
        EXPECT_EQ(self, this);
        if (running) ++overlap;
        ++closes;
        return 0;
    }

private:
    void enter() {
        if (closes) ++callsAfterClose;
        ++running;
    }
    void leave() { --running; }
};

struct SocketPair {
    int peer = -1;
    CSock mine;
    SocketPair() {
        int fds[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        mine.Attach(fds[0]);
        peer = fds[1];
    }
    ~SocketPair() { close(peer); }
    void poke() { EXPECT_EQ(::write(peer, "x", 1), 1); }
};

void closeAndReap(Recorder* r) {
    r->Close();
    ASSERT_TRUE(waitFor([&] { return r->closes.load() == 1; }));
    delete r;
}

}  // namespace

TEST(ReactorPool, NestedStartsAreCountedAndOnlyTheLastStopEndsThePool) {
    ASSERT_EQ(CreateThreadPool(4, 0), 0);
    uint32_t threads = CNetThread::GetThreadNum();
    cpu_set_t usable;
    ASSERT_EQ(sched_getaffinity(0, sizeof usable, &usable), 0);
    uint32_t n = static_cast<uint32_t>(CPU_COUNT(&usable));
    uint32_t expected = (n >= 2 ? (n > 4 ? n : (4 + n - 1) / n * n) : 4) + std::max<uint32_t>(4, n);
    EXPECT_EQ(threads, expected);
    ASSERT_EQ(CreateThreadPool(4, 0), 0);
    EXPECT_EQ(CNetThread::GetThreadNum(), threads);
    DestroyThreadPool();
    EXPECT_TRUE(CNetThread::IsStarted());
    Recorder* r = new Recorder;  // handlers still work after the inner stop
    int64_t timer = r->SetTimer(5000);
    EXPECT_LT(timer, 0);
    EXPECT_TRUE(waitFor([&] { return r->timers > 0; }));
    closeAndReap(r);
    DestroyThreadPool();
    EXPECT_FALSE(CNetThread::IsStarted());
    EXPECT_EQ(CNetThread::GetThreadNum(), 0u);
    // A stop of a stopped pool is harmless; a start after a full stop builds it again.
    EXPECT_EQ(DestroyThreadPool(), 0);
    {
        PoolGuard pool;
        ASSERT_TRUE(pool.ok);
        EXPECT_EQ(CNetThread::GetThreadNum(), threads);
    }
}

// Pinned to two cores (as taskset does), the pool is sized by those two: its
// own 4 threads and 4 more, not a machine's worth of polling workers.
TEST(ReactorPool, APoolPinnedToTwoCoresHasTheThreadsOfTwo) {
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof before, &before), 0);
    if (CPU_COUNT(&before) < 3) GTEST_SKIP() << "needs three or more usable cores to tell pinned from not";
    cpu_set_t two;
    CPU_ZERO(&two);
    for (int cpu = 0, picked = 0; cpu < CPU_SETSIZE && picked < 2; ++cpu)
        if (CPU_ISSET(cpu, &before)) {
            CPU_SET(cpu, &two);
            ++picked;
        }
    ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
    const int started = CreateThreadPool(4, 0);
    const uint32_t threads = CNetThread::GetThreadNum();
    if (started == 0) DestroyThreadPool();
    ASSERT_EQ(sched_setaffinity(0, sizeof before, &before), 0);
    ASSERT_EQ(started, 0);
    EXPECT_EQ(threads, 8u);
}

TEST(ReactorPool, ThreadSettingsAcceptOnlyTheKnownValues) {
    EXPECT_EQ(CNetThread::SetThreadPriority(64, 0, 0), 0);
    EXPECT_EQ(CNetThread::SetThreadPriority(1, 1, 65536), 0);
    EXPECT_EQ(CNetThread::SetThreadPriority(50, 0, 0), -1);
    EXPECT_EQ(CNetThread::SetThreadPriority(64, 2, 0), -1);
}

TEST(ReactorPool, ZeroThreadsIsRefusedAndLeavesThePoolStopped) {
    EXPECT_EQ(CreateThreadPool(0, 0), -1);
    EXPECT_FALSE(CNetThread::IsStarted());
    PoolGuard pool;
    EXPECT_TRUE(pool.ok);
}

class ReactorHandler : public ::testing::Test {
protected:
    PoolGuard pool;
};

TEST_F(ReactorHandler, ReadableSocketGivesInputAndTheResultSetsTheTimeout) {
    ASSERT_TRUE(pool.ok);
    SocketPair sp;
    Recorder* r = new Recorder;
    r->inputResult = 0;           // keep the 30 ms time-out after each input
    r->inputTimeoutResult = -1;   // then cancel it
    ASSERT_EQ(r->RegisterSock(sp.mine, NET_READ_MASK, 30000), 0);
    sp.poke();
    ASSERT_TRUE(waitFor([&] { return r->inputs == 1; }));
    ASSERT_TRUE(waitFor([&] { return r->inputTimeouts == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_EQ(r->inputTimeouts, 1) << "a negative result cancels the time-out";
    sp.poke();  // the registration itself stays
    EXPECT_TRUE(waitFor([&] { return r->inputs == 2; }));
    EXPECT_EQ(r->RemoveSock(sp.mine), 0);
    closeAndReap(r);
}

TEST_F(ReactorHandler, WritableSocketGivesOutputAndWriteTimeoutFires) {
    ASSERT_TRUE(pool.ok);
    SocketPair sp;
    Recorder* r = new Recorder;
    ASSERT_EQ(r->RegisterSock(sp.mine, NET_WRITE_MASK, 0), 0);
    ASSERT_TRUE(waitFor([&] { return r->outputs >= 1; }));
    r->RemoveSock(sp.mine);
    // A socket that is full never turns writable: the output time-out follows.
    // It is a second socket, so the -1 of an output call still finishing on the
    // first one cannot cancel this registration.
    SocketPair full;
    int fill = 0;
    char block[4096] = {};
    while (::send(full.mine.GetHandle(), block, sizeof block, MSG_DONTWAIT) > 0) ++fill;
    ASSERT_GT(fill, 0);
    ASSERT_EQ(r->RegisterSock(full.mine, NET_WRITE_MASK, 20000), 0);
    EXPECT_TRUE(waitFor([&] { return r->outputTimeouts >= 1; }));
    r->RemoveSock(full.mine);
    closeAndReap(r);
}

TEST_F(ReactorHandler, TimerRepeatsUntilItsHandlerReturnsNegative) {
    ASSERT_TRUE(pool.ok);
    Recorder* r = new Recorder;
    r->timerResult = 0;
    int64_t id = r->SetTimer(10000);
    ASSERT_LT(id, 0);
    ASSERT_TRUE(waitFor([&] { return r->timers >= 3; }));
    r->timerResult = -1;
    int seen = 0;
    ASSERT_TRUE(waitFor([&] {
        seen = r->timers;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        return r->timers == seen;
    }));
    EXPECT_EQ(r->DestroyTimer(5), 0) << "a non-negative id is only logged";
    closeAndReap(r);
}

TEST_F(ReactorHandler, MessagesReachTheirTargetAndNowhereElse) {
    ASSERT_TRUE(pool.ok);
    Recorder* a = new Recorder;
    Recorder* b = new Recorder;
    a->Notify(b->GetID(), 77, 1234567890123LL);
    ASSERT_TRUE(waitFor([&] { return b->messages == 1; }));
    EXPECT_EQ(b->lastFrom, a->GetID());
    EXPECT_EQ(b->lastMsg, 77u);
    EXPECT_EQ(b->lastParam, 1234567890123LL);
    a->Notify(5, 1);  // no default receiver: nothing is sent
    a->Notify(-999999999LL, 1, 0);  // unknown id: dropped
    a->SetDefaultRcer(b->GetID());
    for (int i = 0; i < 100; ++i) a->Notify(9, i);
    EXPECT_TRUE(waitFor([&] { return b->messages == 101; }));
    EXPECT_EQ(a->messages, 0);
    closeAndReap(a);
    closeAndReap(b);
}

TEST_F(ReactorHandler, CloseGivesExactlyOneLastCall) {
    ASSERT_TRUE(pool.ok);
    Recorder* r = new Recorder;
    int64_t id = r->GetID();
    r->SetTimer(1000);
    r->Close();
    r->Close();
    EXPECT_EQ(r->SetTimer(1000), -1);
    CSock none;
    EXPECT_EQ(r->RegisterSock(none, NET_READ_MASK, 0), -1);
    ASSERT_TRUE(waitFor([&] { return r->closes == 1; }));
    // Messages to a closed handler are dropped.
    CNetThread::Notify(0, id, 1, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(r->closes, 1);
    EXPECT_EQ(r->callsAfterClose, 0);
    delete r;
}

TEST_F(ReactorHandler, CloseFromInsideAnInputCallWaitsForTheCallToReturn) {
    ASSERT_TRUE(pool.ok);
    SocketPair sp;
    Recorder* r = new Recorder;
    r->closeInInput = true;
    r->inputSleepMs = 100;
    r->inputResult = 0;
    r->SetTimer(2000);  // a busy timer must not sneak in after the close either
    ASSERT_EQ(r->RegisterSock(sp.mine, NET_READ_MASK, 0), 0);
    sp.poke();
    ASSERT_TRUE(waitFor([&] { return r->closes == 1; }));
    sp.poke();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(r->inputs, 1);
    EXPECT_EQ(r->overlap, 0) << "handle_close ran while another call was running";
    EXPECT_EQ(r->callsAfterClose, 0);
    EXPECT_EQ(r->closes, 1);
    delete r;
}

TEST_F(ReactorHandler, CloseFromAnotherThreadWhileCallsRun) {
    ASSERT_TRUE(pool.ok);
    for (int round = 0; round < 20; ++round) {
        SocketPair sp;
        Recorder* r = new Recorder;
        r->inputResult = 0;
        r->timerResult = 0;
        r->SetTimer(1000);
        ASSERT_EQ(r->RegisterSock(sp.mine, NET_READ_MASK, 0), 0);
        for (int i = 0; i < 5; ++i) sp.poke();
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 5));
        r->Close();
        ASSERT_TRUE(waitFor([&] { return r->closes == 1; }));
        EXPECT_EQ(r->overlap, 0);
        EXPECT_EQ(r->callsAfterClose, 0);
        delete r;
    }
}

TEST_F(ReactorHandler, RemoveSockByAnotherHandlerIsRefused) {
    ASSERT_TRUE(pool.ok);
    SocketPair sp;
    Recorder* owner = new Recorder;
    Recorder* other = new Recorder;
    ASSERT_EQ(owner->RegisterSock(sp.mine, NET_READ_MASK, 0), 0);
    EXPECT_EQ(other->RemoveSock(sp.mine), -1);
    sp.poke();
    EXPECT_TRUE(waitFor([&] { return owner->inputs == 1; }));
    EXPECT_EQ(owner->RemoveSock(sp.mine), 0);
    closeAndReap(owner);
    closeAndReap(other);
}

TEST_F(ReactorHandler, DescriptorAbove1024IsWatched) {
    ASSERT_TRUE(pool.ok);
    rlimit lim{};
    getrlimit(RLIMIT_NOFILE, &lim);
    if (lim.rlim_cur < 2048) {
        lim.rlim_cur = std::min<rlim_t>(4096, lim.rlim_max);
        setrlimit(RLIMIT_NOFILE, &lim);
        getrlimit(RLIMIT_NOFILE, &lim);
    }
    if (lim.rlim_cur < 1600) GTEST_SKIP() << "the descriptor limit cannot be raised here";
    int fds[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
    ASSERT_EQ(dup2(fds[0], 1500), 1500);
    close(fds[0]);
    CSock high;
    high.Attach(1500);
    Recorder* r = new Recorder;
    ASSERT_EQ(r->RegisterSock(high, NET_READ_MASK, 0), 0);
    ASSERT_EQ(::write(fds[1], "hi", 2), 2);
    EXPECT_TRUE(waitFor([&] { return r->inputs == 1; }));
    r->RemoveSock(high);
    closeAndReap(r);
    close(fds[1]);
}
