/*
 * Hands out numbered timers that call a reference-counted handler. The map under m_lock owns the
 * entries, and each entry holds one handler reference and one runtime timer. CreateTimer only
 * registers; ticks begin with StartTimer.
 */
#include "kesto/DTimerMgr.h"

#include <string>

#include "Infra/Timer.h"

namespace kesto {

struct DTimerMgr::Entry {
    Entry(unsigned timerId, DTimerHandler* timerHandler)
        : id(timerId), handler(timerHandler), timer(("kesto timer " + std::to_string(timerId)).c_str())
    {
        handler->addRef();
    }
    ~Entry()
    {
        // Waiting comes before the release, since a tick still running uses both this entry and
        // the handler.
        timer.stopAndWait();
        handler->destroy();
    }
    void fire(unsigned long) { handler->OnTimer(id); }

    const unsigned id;
    DTimerHandler* const handler;
    Velkor::Infra::CTimer timer;
};

DTimerMgr::DTimerMgr() = default;

DTimerMgr::~DTimerMgr()
{
    std::map<unsigned, std::shared_ptr<Entry>> timers;
    m_lock.Lock();
    timers.swap(m_timers);
    m_lock.Unlock();
    // Entries stop (and wait for their ticks) as they go, outside the lock.
}

std::shared_ptr<DTimerMgr::Entry> DTimerMgr::find(unsigned id)
{
    m_lock.Lock();
    auto it = m_timers.find(id);
    std::shared_ptr<Entry> entry = it == m_timers.end() ? nullptr : it->second;
    m_lock.Unlock();
    return entry;
}

unsigned DTimerMgr::CreateTimer(DTimerHandler* handler)
{
    if (!handler) return 0;
    m_lock.Lock();
    const unsigned id = m_nextId++;
    // After wrap-around 0 is skipped, because CreateTimer returns it for a refused handler.
    if (m_nextId == 0) m_nextId = 1;
    m_timers[id] = std::make_shared<Entry>(id, handler);
    m_lock.Unlock();
    return id;
}

bool DTimerMgr::StartTimer(unsigned id, int milliseconds)
{
    // The shared copy keeps the entry alive if another thread destroys the timer meanwhile.
    std::shared_ptr<Entry> entry = find(id);
    if (!entry || milliseconds < 1) return false;
    entry->timer.stop();
    const auto period = static_cast<unsigned>(milliseconds);
    return entry->timer.start(Velkor::Infra::TimerProc(&Entry::fire, entry.get()), period, period, id);
}

bool DTimerMgr::PauseTimer(unsigned id)
{
    std::shared_ptr<Entry> entry = find(id);
    if (!entry) return false;
    entry->timer.stop();
    return true;
}

bool DTimerMgr::DestroyTimer(unsigned id)
{
    std::shared_ptr<Entry> entry;
    m_lock.Lock();
    auto it = m_timers.find(id);
    if (it != m_timers.end()) {
        // Holding the entry past the unlock moves its waiting destructor outside m_lock; otherwise
        // a tick calling into the manager would block on the lock while the destructor waits for
        // that tick.
        entry = it->second;
        m_timers.erase(it);
    }
    m_lock.Unlock();
    return entry != nullptr;  // the entry stops and lets go of its handler here
}

}  // namespace kesto
