// The timer manager: a 10 ms tick over the ordered list of started timers,
// handing each due timer to an idle pooled thread. Ticks that could find
// nothing due are not made: the manager waits until the tick before the
// first timer is due, or, with none started, until one is.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "Infra/Error.h"
#include "Infra/Mutex.h"
#include "Infra/PrintLog.h"
#include "Infra/Time.h"
#include "TimerManagerInternal.h"

namespace Velkor {
namespace Infra {

std::atomic<TimerManagerInternal*> s_timermanager{nullptr};

CTimerThread::CTimerThread(TimerManagerInternal& manager)
    : CThread("[Pooled]", 64, 0, 0), sem(0), m_manager(manager) {}

CTimerThread::~CTimerThread() {
    // The body waits on sem: wake it before waiting for it to end.
    if (looping()) {
        cancel = true;
        sem.post();
        destroyThread();
    }
}

void CTimerThread::threadProc() {
    while (looping()) {
        sem.pend();
        if (cancel)
            break;
        TimerInternal* served;
        bool stat;
        {
            CRecursiveGuard guard(m_manager.m_mutex);
            served = timer;
            stat = served && served->stat;
        }
        const uint64_t begin = stat ? CTime::getCurrentMicroSecond() : 0;
        proc(param);
        setTimeout(0);
        setThreadName("[Pooled]");
        {
            CRecursiveGuard guard(m_manager.m_mutex);
            if (served) {
                if (served->stat && stat)
                    served->runningTime += CTime::getCurrentMicroSecond() - begin;
                served->thread = nullptr;
                if (served->orphaned)
                    delete served;
            }
            timer = nullptr;
        }
        m_manager.returnToPool(this);
    }
}

TimerManagerInternal::TimerManagerInternal() : CThread("TimerManager", 1, 0, 0), m_sem(0) {
    m_clock = readClock();
    createThread();
}

void TimerManagerInternal::shutdown() {
    if (m_shutDown)
        return;
    m_shutDown = true;
    // The thread may be waiting for a timer: end its loop, wake it, join it.
    cancelThread();
    wake();
    destroyThread();
    std::vector<CTimerThread*> idle;
    {
        CRecursiveGuard guard(m_mutex);
        for (CTimerThread* t = m_idleHead; t; t = t->nextIdle)
            idle.push_back(t);
        m_idleHead = nullptr;
        m_idleCount = 0;
    }
    for (CTimerThread* t : idle) {
        t->cancel = true;
        t->sem.post();
        t->destroyThread();
        delete t;
    }
}

uint64_t TimerManagerInternal::readClock() const {
    return CTime::getCurrentMilliSecond() + m_skipped.load();
}

void TimerManagerInternal::skipTime(uint64_t ms) {
    m_skipped.fetch_add(ms);
    wake();  // timers may be due on the moved clock
}

uint64_t TimerManagerInternal::startClock() {
    if (m_waiting)
        m_clock = std::max(m_clock, readClock());
    return m_clock;
}

void TimerManagerInternal::wake() {
    {
        std::lock_guard<std::mutex> lock(m_wakeLock);
        m_wakeUp = true;
    }
    m_woken.notify_one();
}

void TimerManagerInternal::waitForTimers() {
    int64_t dueInMs = -1;  // none started: until one is
    {
        CRecursiveGuard guard(m_mutex);
        if (m_timerHead) {
            // The first tick after which the head timer is due.
            dueInMs = static_cast<int64_t>(m_timerHead->nextTime) + 1 - static_cast<int64_t>(readClock());
            if (dueInMs < kTickMs)
                return;  // due at the next tick: an ordinary tick
        }
        m_waiting = true;
        setTimeout(0);  // waiting is not hanging
    }
    std::unique_lock<std::mutex> lock(m_wakeLock);
    const auto woken = [this] { return m_wakeUp || !looping(); };
    if (dueInMs < 0)
        m_woken.wait(lock, woken);
    else
        m_woken.wait_for(lock, std::chrono::milliseconds(dueInMs - kTickMs), woken);
    m_wakeUp = false;
}

void TimerManagerInternal::threadProc() {
    while (looping()) {
        waitForTimers();
        CThread::sleep(kTickMs);
        CRecursiveGuard guard(m_mutex);
        m_waiting = false;
        const uint64_t previous = m_clock;
        m_clock = readClock();
        setTimeout(10000);
        if (m_clock == previous)
            continue;
        INFRA_ASSERT(m_clock > previous);  // the clock is monotonic
        while (m_timerHead && m_timerHead->nextTime < m_clock)
            runTimer(m_timerHead);
    }
}

void TimerManagerInternal::insertTimer(TimerInternal* timer) {
    TimerInternal* prev = nullptr;
    TimerInternal* cur = m_timerHead;
    while (cur && cur->nextTime < timer->nextTime) {
        prev = cur;
        cur = cur->next;
    }
    timer->prev = prev;
    timer->next = cur;
    if (cur)
        cur->prev = timer;
    if (prev)
        prev->next = timer;
    else
        m_timerHead = timer;
    // A new head may be due before the manager would look again.
    if (m_waiting && m_timerHead == timer)
        wake();
}

void TimerManagerInternal::removeTimer(TimerInternal* timer) {
    if (timer->prev)
        timer->prev->next = timer->next;
    else if (m_timerHead == timer)
        m_timerHead = timer->next;
    if (timer->next)
        timer->next->prev = timer->prev;
    timer->prev = timer->next = nullptr;
}

bool TimerManagerInternal::runTimer(TimerInternal* timer) {
    removeTimer(timer);
    if (timer->period != 0) {
        // Periods missed while the process was busy are skipped, not made up.
        if (m_clock >= timer->nextTime)
            timer->nextTime += timer->period * ((m_clock - timer->nextTime) / timer->period + 1);
        insertTimer(timer);
    } else {
        timer->started = false;
        timer->called = true;
    }
    if (timer->thread)
        return false;  // the previous call still runs: this one is dropped

    CTimerThread* thread = takePooled();
    if (!thread)
        return false;  // no thread could be started: this call is dropped
    timer->lastTime = m_clock;
    timer->thread = thread;
    thread->setThreadName(timer->name);
    thread->setTimeout(static_cast<int>(timer->timeout));
    thread->proc = timer->proc;
    thread->param = timer->param;
    thread->timer = timer;
    thread->sem.post();
    return true;
}

CTimerThread* TimerManagerInternal::takePooled() {
    if (m_idleHead) {
        CTimerThread* thread = m_idleHead;
        m_idleHead = thread->nextIdle;
        thread->nextIdle = nullptr;
        --m_idleCount;
        ++m_busyCount;
        return thread;
    }
    CTimerThread* thread = new CTimerThread(*this);
    if (!thread->createThread()) {
        delete thread;
        return nullptr;
    }
    ++m_busyCount;
    return thread;
}

void TimerManagerInternal::returnToPool(CTimerThread* thread) {
    INFRA_ASSERT(thread);
    std::vector<CTimerThread*> surplus;
    {
        CRecursiveGuard guard(m_mutex);
        --m_busyCount;
        thread->nextIdle = m_idleHead;
        m_idleHead = thread;
        const int before = m_idleCount++;
        if (m_idleLimit > 0 && before >= m_idleLimit) {
            CTimerThread* last = m_idleHead;
            for (int i = 1; i < m_idleLimit; ++i)
                last = last->nextIdle;
            for (CTimerThread* t = last->nextIdle; t; t = t->nextIdle)
                surplus.push_back(t);
            last->nextIdle = nullptr;
            m_idleCount = m_idleLimit;
        }
    }
    for (CTimerThread* t : surplus) {
        t->cancel = true;
        t->sem.post();
        t->destroyThread();
        delete t;
    }
}

int TimerManagerInternal::busyThreads() {
    CRecursiveGuard guard(m_mutex);
    return m_busyCount;
}

void TimerManagerInternal::limitIdlePooled(int count) {
    CRecursiveGuard guard(m_mutex);
    m_idleLimit = count > 0 ? count : -1;
}

void TimerManagerInternal::dumpTimers() {
    CRecursiveGuard guard(m_mutex);
    INFRA_LOG(4, "Timers: ( %llu Milli-Seconds Elapsed )\n", static_cast<unsigned long long>(m_clock));
    INFRA_LOG(4, "            Name            NextTime RunningTime Period   Used/Timeout State\n");
    INFRA_LOG(4, "____________________________________________________________________________\n");
    for (TimerInternal* t = m_timerHead; t; t = t->next) {
        const int used = t->thread ? static_cast<int>(m_clock - t->lastTime) : 0;
        INFRA_LOG(4, "%24s %11llu %11llu %6lu %6d/%6lu %s\n", t->name,
                  static_cast<unsigned long long>(t->nextTime),
                  static_cast<unsigned long long>(t->runningTime / 1000), static_cast<unsigned long>(t->period),
                  used, static_cast<unsigned long>(t->timeout), t->thread ? "Running" : "Idle");
    }
    INFRA_LOG(4, "\n");
}

namespace {

CTimerManager* s_timerManagerInstance = nullptr;
std::atomic<TimerManagerInternal*> s_retiredManager{nullptr};

CMutex& instanceMutex() {
    static CMutex* mutex = new CMutex;  // lives to the end of the process
    return *mutex;
}

void destroyTimerManager() {
    CGuard guard(instanceMutex());
    delete s_timerManagerInstance;
    s_timerManagerInstance = nullptr;
}

}  // namespace

bool TimerManagerLogPrintProc(const char*) {
    return true;
}

CTimerManager* CTimerManager::instance() {
    CGuard guard(instanceMutex());
    if (!s_timerManagerInstance) {
        s_timerManagerInstance = new CTimerManager;
        if (std::atexit(&destroyTimerManager) != 0)
            INFRA_LOG(4, "%s:%s atexit failed, line : %d\n", __FILE__, "instance", __LINE__);
    }
    return s_timerManagerInstance;
}

CTimerManager::CTimerManager() : m_internal(nullptr) {
    INFRA_LOG(5, "[%s:%d] this:%p tid:%d, CTimerManager::CTimerManager()>>>>>>>>>\n", __FILE__, __LINE__,
              static_cast<void*>(this), CThread::getCurrentThreadID());
    // Creates the print log's hook list before the manager, so that it
    // outlives the manager.
    attachPrint(PrintHookProc(&TimerManagerLogPrintProc));
    detachPrint(PrintHookProc(&TimerManagerLogPrintProc));
    m_internal = new TimerManagerInternal;
    s_timermanager.store(m_internal);
}

CTimerManager::~CTimerManager() {
    s_timermanager.store(nullptr);
    m_internal->shutdown();
    // A pooled thread still inside a callback finishes against the
    // manager's mutex: then the manager's memory is kept for it.
    if (m_internal->busyThreads() == 0)
        delete m_internal;
    else
        s_retiredManager.store(m_internal);
}

void CTimerManager::dumpTimers() {
    m_internal->dumpTimers();
}

bool CTimerManager::limitIdlePooled(int count) {
    m_internal->limitIdlePooled(count);
    return true;
}

void CTimerManager::skipTime(uint64_t ms) {
    m_internal->skipTime(ms);
}

}  // namespace Infra
}  // namespace Velkor
