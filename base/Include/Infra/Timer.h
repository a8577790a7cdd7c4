#pragma once
// Named timers called once or periodically on pooled threads; one manager
// thread ("TimerManager") checks all started timers every 10 ms.

#include <cstdint>

#include "Infra/Function.h"

namespace Velkor {
namespace Infra {

struct TimerInternal;
class TimerManagerInternal;

typedef TFunction1<void, unsigned long> TimerProc;

class CTimer {
public:
    explicit CTimer(const char* name);
    virtual ~CTimer();

    CTimer(const CTimer&) = delete;
    CTimer& operator=(const CTimer&) = delete;

    void setName(const char* name);
    const char* getName();

    // First call after delay ms (at once, on a pooled thread, for 0), then
    // every period ms (0: a single call). timeout is the watchdog deadline
    // of the thread while it runs the callback (0: none).
    bool start(const TimerProc& proc, unsigned int delay, unsigned int period,
               unsigned long param = 0, unsigned int timeout = 0);
    // false when the timer was not started; callNow makes a started
    // single-call timer call its callback one last time.
    bool stop(bool callNow = false);
    // stop, then wait until a running callback (on another thread) returned.
    bool stopAndWait();
    void setPeriodTime(unsigned int period);
    void enableStat(bool enable);

    bool isStarted();
    bool isCalled();
    bool isRunning();

private:
    TimerInternal* m_internal;
};

class CTimerManager {
public:
    static CTimerManager* instance();

    void dumpTimers();
    // Keeps at most count idle pooled threads (0 or less: no limit).
    bool limitIdlePooled(int count);

    // Test seam: from the next tick on, the manager's clock runs ms ahead,
    // as after a stall of the process of that length.
    void skipTime(uint64_t ms);

    ~CTimerManager();

private:
    CTimerManager();
    TimerManagerInternal* m_internal;
};

// A print hook that does nothing; attached and detached once so that the
// print log's hook list outlives the timer manager.
bool TimerManagerLogPrintProc(const char* text);

}  // namespace Infra
}  // namespace Velkor
