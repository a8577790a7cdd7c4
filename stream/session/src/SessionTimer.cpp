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

DudEzevorovu::CNTimer*& sharedTimer()
{
    static DudEzevorovu::CNTimer* timer = nullptr;
    return timer;
}

} // namespace

CSessionTimer* CSessionTimer::create()
{
    {
        Infra::CGuard guard(sharedTimerMutex());
        if (sharedTimer() == nullptr)
            sharedTimer() = DudEzevorovu::CNTimer::Create(1000000);
    }
    return new CSessionTimer;
}

CSessionTimer::CSessionTimer() { sharedTimer()->PushTimerEvent(this); }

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
