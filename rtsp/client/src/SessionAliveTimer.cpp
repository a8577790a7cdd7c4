// Alive timers of all sessions on one shared network timer.

#include "StreamApp/SessionAliveTimer.h"

namespace Velkor {
namespace StreamApp {

namespace {
// The shared timer is a handler of the pool it was made in, so it lives no
// longer than the alive timers on it: the last one destroyed closes it, and
// a later session (in a pool started again after a stop, too) gets a new one
// rather than a handler of a pool that has ended, whose events never tick and
// whose sessions never end.
Infra::CMutex s_timerMutex;
DudEzevorovu::CNTimer* s_timer = nullptr;
int s_timersAlive = 0;

// Takes the shared timer away, with s_timerMutex held; the caller closes it
// after letting go of the mutex.
DudEzevorovu::CNTimer* takeSharedTimer()
{
    DudEzevorovu::CNTimer* timer = s_timer;
    s_timer = nullptr;
    s_timersAlive = 0;
    return timer;
}
} // namespace

CSessionAliveTimer* CSessionAliveTimer::create(long ownerId)
{
    DudEzevorovu::CNTimer* shared;
    {
        Infra::CGuard guard(s_timerMutex);
        if (s_timer == nullptr)
            s_timer = DudEzevorovu::CNTimer::Create(kTickUs);
        // Counted before it is pushed: the shared timer stays until this
        // one is destroyed.
        ++s_timersAlive;
        shared = s_timer;
    }
    // Pushed outside the mutex: the shared timer calls events under its own
    // lock, and an event's callback may destroy a timer, which takes the
    // mutex.
    CSessionAliveTimer* timer = new CSessionAliveTimer(ownerId);
    shared->PushTimerEvent(timer);
    return timer;
}

void CSessionAliveTimer::destroyNtimer()
{
    DudEzevorovu::CNTimer* timer;
    {
        Infra::CGuard guard(s_timerMutex);
        timer = takeSharedTimer();
    }
    if (timer != nullptr)
        timer->Close();
}

CSessionAliveTimer::CSessionAliveTimer(long ownerId)
    : m_ticks(0), m_period(1), m_state(StateCreated), m_owner(ownerId)
{
}

CSessionAliveTimer::~CSessionAliveTimer() {}

int CSessionAliveTimer::startAliveTimer(int seconds, Callback callback)
{
    {
        Infra::CGuard guard(m_callbackMutex);
        m_callback = callback;
    }
    m_period = seconds == 0 ? 1 : (seconds + 9) / 10;
    // A running event keeps running with the new period.
    if (m_state != StateRunning)
        Start();
    m_state = StateRunning;
    return 0;
}

int CSessionAliveTimer::stopAliveTimer()
{
    int32_t state = m_state;
    if (state != StateStopped && state != StateDestroyed) {
        Stop();
        m_state = StateStopped;
    }
    return 0;
}

void CSessionAliveTimer::resetAliveTimer()
{
    if (m_state != StateDestroyed)
        m_ticks = -1;
}

int CSessionAliveTimer::destroy()
{
    if (m_state.exchange(StateDestroyed) == StateDestroyed)
        return 0;
    Close();
    DudEzevorovu::CNTimer* last = nullptr;
    {
        Infra::CGuard guard(s_timerMutex);
        if (s_timer != nullptr && --s_timersAlive <= 0)
            last = takeSharedTimer();
    }
    // The last alive timer closes the shared one, which ends its closed
    // events at once rather than at its next sweep.
    if (last != nullptr)
        last->Close();
    return 0;
}

int32_t CSessionAliveTimer::handle_timer_event()
{
    if (++m_ticks != m_period)
        return 0;
    m_ticks = 0;
    Callback callback;
    {
        Infra::CGuard guard(m_callbackMutex);
        callback = m_callback;
    }
    // Called without the lock: the owner may restart its timer from here.
    if (!callback.empty())
        callback();
    return 0;
}

int32_t CSessionAliveTimer::handle_close(DudEzevorovu::CNetHandler*)
{
    {
        Infra::CGuard guard(m_callbackMutex);
        m_callback = Callback();
    }
    if (m_owner != 0)
        Notify(m_owner, kClosedMessage, 0);
    delete this;
    return -1;
}

} // namespace StreamApp
} // namespace Velkor
