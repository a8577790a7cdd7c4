// CTimer: a named timer whose callback runs on the manager's pooled threads.

#include <cstring>

#include "Infra/PrintLog.h"
#include "Infra/Time.h"
#include "TimerManagerInternal.h"

namespace Velkor {
namespace Infra {

namespace {

void copyName(char (&dst)[32], const char* name) {
    std::strncpy(dst, name ? name : "", sizeof dst - 1);
    dst[sizeof dst - 1] = '\0';
}

}  // namespace

CTimer::CTimer(const char* name) : m_internal(new TimerInternal) {
    copyName(m_internal->name, name);
    CTimerManager::instance();
}

CTimer::~CTimer() {
    stopAndWait();
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager) {
        delete m_internal;
        return;
    }
    CRecursiveGuard guard(manager->m_mutex);
    // Still running here means we are inside our own callback: the pooled
    // thread frees the record once the callback has returned.
    if (m_internal->thread)
        m_internal->orphaned = true;
    else
        delete m_internal;
}

void CTimer::setName(const char* name) {
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager) {
        copyName(m_internal->name, name);
        return;
    }
    CRecursiveGuard guard(manager->m_mutex);
    copyName(m_internal->name, name);
}

const char* CTimer::getName() {
    return m_internal->name;
}

bool CTimer::start(const TimerProc& proc, unsigned int delay, unsigned int period, unsigned long param,
                   unsigned int timeout) {
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager)
        return false;
    CRecursiveGuard guard(manager->m_mutex);
    TimerInternal* t = m_internal;
    t->proc = proc;
    t->nextTime = manager->startClock() + delay;
    t->period = period;
    t->timeout = timeout;
    t->param = param;
    t->called = false;
    t->stat = false;
    if (t->started)
        manager->removeTimer(t);
    manager->insertTimer(t);
    t->started = true;
    if (delay == 0)
        return manager->runTimer(t);
    return true;
}

bool CTimer::stop(bool callNow) {
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager)
        return false;
    CRecursiveGuard guard(manager->m_mutex);
    TimerInternal* t = m_internal;
    if (!t->started)
        return false;
    manager->removeTimer(t);
    t->started = false;
    if (t->period == 0 && callNow)
        return manager->runTimer(t);
    return true;
}

bool CTimer::stopAndWait() {
    stop(false);
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager)
        return true;
    const int self = CThread::getCurrentThreadID();
    unsigned waits = 0;
    manager->m_mutex.enter();
    while (m_internal->thread && m_internal->thread->getThreadID() != self) {
        manager->m_mutex.leave();
        CThread::sleep(10);
        manager->m_mutex.enter();
        if (waits++ % 500 == 0) {
            INFRA_LOG(4, "[%s:%d] this:%p tid:%d, CTimer::Stop '%s' wait callback exit!\n", __FILE__, __LINE__,
                      static_cast<void*>(this), self, m_internal->name);
        }
    }
    manager->m_mutex.leave();
    return true;
}

void CTimer::setPeriodTime(unsigned int period) {
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager)
        return;
    CRecursiveGuard guard(manager->m_mutex);
    TimerInternal* t = m_internal;
    if (t->started)
        manager->removeTimer(t);
    const int64_t moved = static_cast<int64_t>(t->nextTime) + static_cast<int64_t>(period) -
                          static_cast<int64_t>(t->period);
    t->nextTime = moved < 0 ? 0 : static_cast<uint64_t>(moved);
    t->period = period;
    if (t->started)
        manager->insertTimer(t);
}

void CTimer::enableStat(bool enable) {
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager)
        return;
    CRecursiveGuard guard(manager->m_mutex);
    m_internal->stat = enable;
}

bool CTimer::isStarted() {
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager)
        return false;
    CRecursiveGuard guard(manager->m_mutex);
    return m_internal->started;
}

bool CTimer::isCalled() {
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager)
        return m_internal->called;
    CRecursiveGuard guard(manager->m_mutex);
    return m_internal->called;
}

bool CTimer::isRunning() {
    TimerManagerInternal* manager = s_timermanager.load();
    if (!manager)
        return false;
    CRecursiveGuard guard(manager->m_mutex);
    return m_internal->thread != nullptr;
}

}  // namespace Infra
}  // namespace Velkor
