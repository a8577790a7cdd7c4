#pragma once
// The timer manager's internals: the per-timer record, the pooled threads
// that run callbacks, and the manager thread with its ordered timer list.
// One recursive mutex (the manager's) guards all of them.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "Infra/RecursiveMutex.h"
#include "Infra/Semaphore.h"
#include "Infra/Thread.h"
#include "Infra/Timer.h"

namespace Velkor {
namespace Infra {

class CTimerThread;

struct TimerInternal {
    uint64_t runningTime = 0;  // microseconds, while statistics are enabled
    uint64_t nextTime = 0;     // manager clock, ms
    uint64_t lastTime = 0;     // when the last callback was handed to a thread
    uint64_t period = 0;       // ms; 0 a single call
    uint64_t timeout = 0;      // ms; 0 none
    TimerProc proc;
    unsigned long param = 0;
    char name[32] = {};
    bool started = false;
    bool called = false;
    TimerInternal* prev = nullptr;
    TimerInternal* next = nullptr;
    CTimerThread* thread = nullptr;  // runs a callback of this timer now
    bool stat = false;
    // The CTimer was destroyed from inside its own callback: the thread
    // running it frees the record when the callback has returned.
    bool orphaned = false;
};

class CTimerThread : public CThread {
public:
    explicit CTimerThread(TimerManagerInternal& manager);
    ~CTimerThread() override;

    TimerProc proc;
    unsigned long param = 0;
    CSemaphore sem;
    CTimerThread* nextIdle = nullptr;
    TimerInternal* timer = nullptr;
    bool cancel = false;

private:
    void threadProc() override;
    TimerManagerInternal& m_manager;
};

class TimerManagerInternal : public CThread {
public:
    TimerManagerInternal();
    ~TimerManagerInternal() override { shutdown(); }

    // Ends the tick thread and the idle pool; threads inside a callback are
    // left to finish on their own.
    void shutdown();

    // All below expect the caller to hold m_mutex unless said otherwise.
    void insertTimer(TimerInternal* timer);
    void removeTimer(TimerInternal* timer);
    bool runTimer(TimerInternal* timer);
    // Takes m_mutex itself; may destroy surplus idle threads.
    void returnToPool(CTimerThread* thread);
    void dumpTimers();
    void limitIdlePooled(int count);
    void skipTime(uint64_t ms);
    // The clock a timer being started counts its delay from: the last tick's,
    // or now while the manager waits past its ticks.
    uint64_t startClock();
    void doNothing() {}
    // Pooled threads now serving a timer (taken from the pool, not returned).
    int busyThreads();

    CRecursiveMutex m_mutex;
    uint64_t m_clock = 0;

private:
    void threadProc() override;
    uint64_t readClock() const;
    CTimerThread* takePooled();
    // Blocks until the tick before the first timer is due, without limit
    // while none is started; a new first timer, a moved clock or a stop end
    // the wait. Takes m_mutex itself.
    void waitForTimers();
    void wake();

    CTimerThread* m_idleHead = nullptr;
    CSemaphore m_sem;  // nothing waits on it
    TimerInternal* m_timerHead = nullptr;
    int m_idleLimit = -1;
    int m_idleCount = 0;
    int m_busyCount = 0;
    std::atomic<uint64_t> m_skipped{0};
    bool m_shutDown = false;
    static constexpr int64_t kTickMs = 10;
    bool m_waiting = false;  // waiting past the ticks (m_clock is stale); under m_mutex
    std::mutex m_wakeLock;
    std::condition_variable m_woken;
    bool m_wakeUp = false;  // under m_wakeLock
};

// The live manager, null before the first timer and after process exit
// has shut it down.
extern std::atomic<TimerManagerInternal*> s_timermanager;

}  // namespace Infra
}  // namespace Velkor
