#include "manager/QXTimer.h"

#include <algorithm>

namespace {
const unsigned int kWakeMs = 50;
const unsigned int kShortestInterval = 10;
} // namespace

int CQXTimer::SetTimer(unsigned int interval, void (*callback)(void*), void* user)
{
    if (!callback) return 0;
    m_nLastTick = GetTickCountEx();
    m_pUser = user;
    m_nInterval = interval <= kShortestInterval ? kShortestInterval : interval;
    m_callback = callback;
    if (CreateEventEx(m_stopEvent, 1, 0) != 0) return 0;
    if (CreateThreadEx(m_thread, 0, &CQXTimer::Timer_ThreadProc, this, 0, nullptr) != 0) {
        CloseEventEx(m_stopEvent);
        return 0;
    }
    return 1;
}

int CQXTimer::KillTimer()
{
    SetEventEx(m_stopEvent);
    // Joined, never cancelled: the callback may hold the caller's locks.
    WaitForSingleObjectEx(m_thread, 0xFFFFFFFF);
    CloseThreadEx(m_thread);
    CloseEventEx(m_stopEvent);
    return 1;
}

unsigned int CQXTimer::Timer_ThreadProc(void* timer)
{
    if (timer) static_cast<CQXTimer*>(timer)->TimerProc();
    return 0;
}

// Calls fall on the first 50 ms step past the interval, as with a look every
// 50 ms, but the steps that could not call are slept through in one wait.
unsigned int CQXTimer::NextWaitMs() const
{
    const unsigned int elapsed = GetTickCountEx() - m_nLastTick;
    if (elapsed >= m_nInterval) return kWakeMs;
    const unsigned long long steps = (static_cast<unsigned long long>(m_nInterval - elapsed) + kWakeMs - 1) / kWakeMs;
    // Below the value that means "for ever".
    return static_cast<unsigned int>(std::min<unsigned long long>(steps * kWakeMs, 0xFFFFFFF0u));
}

void CQXTimer::TimerProc()
{
    while (WaitForSingleObjectEx(m_stopEvent, NextWaitMs()) != 0) {
        if (GetTickCountEx() - m_nLastTick <= m_nInterval) continue;
        if (m_callback) m_callback(m_pUser);
        m_nLastTick = GetTickCountEx();
    }
}
