// Calls one function periodically on a thread of its own, on the first 50 ms
// step after more than the interval has passed since the last call; it
// sleeps through the steps before that one.
#pragma once

#include "Platform/osIndependent.h"

class CQXTimer {
public:
    CQXTimer() = default;
    virtual ~CQXTimer() = default;
    CQXTimer(const CQXTimer&) = delete;
    CQXTimer& operator=(const CQXTimer&) = delete;

    // 1 when running; intervals up to 10 ms become 10 ms.
    int SetTimer(unsigned int interval, void (*callback)(void* user), void* user);
    // Stops and joins the thread; always 1.
    int KillTimer();
    static unsigned int Timer_ThreadProc(void* timer);
    void TimerProc();

private:
    unsigned int NextWaitMs() const;

    void (*m_callback)(void*) = nullptr;
    void* m_pUser = nullptr;
    unsigned int m_nInterval = 0;
    unsigned int m_nLastTick = 0;
    COSThread m_thread;
    COSEvent m_stopEvent;
};
