// Alive timers of all sessions on one shared network timer.

#include "StreamApp/SessionAliveTimer.h"

namespace Velkor {
namespace StreamApp {

namespace {
Infra::CMutex s_timerMutex;
DudEzevorovu::CNTimer* s_timer = nullptr;
} // namespace

CSessionAliveTimer* CSessionAliveTimer::create(long ownerId)
{
    Infra::CGuard guard(s_timerMutex);
    if (s_timer == nullptr)
        s_timer = DudEzevorovu::CNTimer::Create(kTickUs);
    CSessionAliveTimer* timer = new CSessionAliveTimer(ownerId);
    s_timer->PushTimerEvent(timer);
    return timer;
}

void CSessionAliveTimer::destroyNtimer()
{
    Infra::CGuard guard(s_timerMutex);
    if (s_timer != nullptr)
        s_timer->Close();
    s_timer = nullptr;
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
    m_state = StateDestroyed;
    Close();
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
