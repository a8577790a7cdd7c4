#include "StreamRuv/SessionTimer.h"

#include "StreamRuv/PrintLog.h"

namespace Velkor {
namespace StreamRuv {

namespace {

// Never destroyed: sessions may still be made on other threads during exit.
Infra::CMutex& sharedTimerMutex()
{
    static Infra::CMutex* const mutex = new Infra::CMutex;
    return *mutex;
}

// The shared timer is a handler of the pool it was made in, so it lives no
// longer than the session timers on it: the last one destroyed closes it,
// and a later session (in a pool started again after a stop, too) gets a new
// one rather than a handler of a pool that has ended, which never ticks.
DudEzevorovu::CNTimer*& sharedTimer()
{
    static DudEzevorovu::CNTimer* timer = nullptr;
    return timer;
}
int g_timersAlive = 0;

} // namespace

CSessionTimer* CSessionTimer::create()
{
    DudEzevorovu::CNTimer* shared;
    {
        Infra::CGuard guard(sharedTimerMutex());
        if (sharedTimer() == nullptr)
            sharedTimer() = DudEzevorovu::CNTimer::Create(1000000);
        // Counted before it is pushed: the shared timer stays until this
        // one is destroyed.
        ++g_timersAlive;
        shared = sharedTimer();
    }
    // Pushed outside the mutex: the shared timer calls events under its own
    // lock, and an event's callback may destroy a timer, which takes the
    // mutex.
    CSessionTimer* timer = new CSessionTimer;
    shared->PushTimerEvent(timer);
    return timer;
}

CSessionTimer::CSessionTimer() {}

void CSessionTimer::destroy()
{
    if (m_destroyed.exchange(true))
        return;
    Close();
    DudEzevorovu::CNTimer* last = nullptr;
    {
        Infra::CGuard guard(sharedTimerMutex());
        if (sharedTimer() != nullptr && --g_timersAlive <= 0) {
            last = sharedTimer();
            sharedTimer() = nullptr;
            g_timersAlive = 0;
        }
    }
    // The last session timer closes the shared one, which ends its closed
    // events at once rather than at its next sweep.
    if (last != nullptr)
        last->Close();
}

int CSessionTimer::startTimer(int seconds, Callback callback)
{
    Infra::CGuard guard(m_mutex);
    m_callback = callback;
    m_seconds = seconds;
    SRLOG_OBJ(SRLOG_INFO, "start time, second(%d)\n", seconds);
    Start();
    return 0;
}

int CSessionTimer::stopTimer()
{
    Infra::CGuard guard(m_mutex);
    SRLOG_OBJ(SRLOG_INFO, "stop time, second(%d)\n", m_seconds);
    Stop();
    m_callback = Callback();
    return 0;
}

int32_t CSessionTimer::handle_timer_event()
{
    Infra::CGuard guard(m_mutex);
    // At or past the period: a period shortened below the ticks already
    // counted fires at the next tick instead of never.
    if (++m_ticks >= m_seconds) {
        if (!m_callback.empty())
            m_callback();
        m_ticks = 0;
    }
    return 0;
}

int32_t CSessionTimer::handle_close(DudEzevorovu::CNetHandler*)
{
    delete this;
    return 0;
}

} // namespace StreamRuv
} // namespace Velkor
