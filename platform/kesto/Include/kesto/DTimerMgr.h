#pragma once
// Periodic timers of the base library on the base runtime's timer threads.
// A manager keeps a reference on every handler it has a timer for, so a
// handler released elsewhere lives until its timers are destroyed; destroying
// a timer waits for a tick that is running on another thread.
#include <map>
#include <memory>

#include "kesto/DMutex.h"
#include "kesto/DRefObj.h"

namespace kesto {

class DTimerHandler : public virtual DRefObj {
public:
    virtual void OnTimer(unsigned timerId) = 0;

protected:
    ~DTimerHandler() override = default;
};

class DTimerMgr {
public:
    DTimerMgr();
    ~DTimerMgr();  // destroys every timer it still has
    DTimerMgr(const DTimerMgr&) = delete;
    DTimerMgr& operator=(const DTimerMgr&) = delete;

    // A new timer's id (never 0), or 0 for a null handler.
    unsigned CreateTimer(DTimerHandler* handler);
    // (Re)starts the timer as periodic; false for an unknown id or a period below 1.
    bool StartTimer(unsigned id, int milliseconds);
    bool PauseTimer(unsigned id);
    bool DestroyTimer(unsigned id);

private:
    struct Entry;
    std::shared_ptr<Entry> find(unsigned id);

    DMutex m_lock;
    std::map<unsigned, std::shared_ptr<Entry>> m_timers;
    unsigned m_nextId = 1;
};

}  // namespace kesto
