#pragma once
// Cheap periodic callbacks for sessions (reply watch, keep-alive): every alive
// timer of the process hangs on one shared 10 s network timer and counts its
// ticks. The shared timer lives while any alive timer does: the last one
// destroyed closes it, and the next create makes a new one in the pool that
// runs then. A destroyed timer tells its owner by a reactor message (1, 0),
// so the owner knows when it may end itself.

#include "DudEzevorovu/NTimer.h"
#include "Infra/Function.h"
#include "Infra/Mutex.h"

#include <atomic>
#include <cstdint>

namespace Velkor {
namespace StreamApp {

class CSessionAliveTimer : public DudEzevorovu::CNTimerEvent {
public:
    typedef Infra::TFunction0<void> Callback;
    enum { StateCreated = 0, StateRunning = 1, StateStopped = 2, StateDestroyed = 3 };
    static constexpr int64_t kTickUs = 10000000;
    static constexpr uint32_t kClosedMessage = 1;

    // ownerId 0: nobody is told of the close.
    static CSessionAliveTimer* create(long ownerId);
    // Closes the shared timer now, with any alive timers still on it; the
    // next create makes a new one.
    static void destroyNtimer();

    // Calls back every (seconds + 9) / 10 ticks, every tick for 0 seconds.
    int startAliveTimer(int seconds, Callback callback);
    int stopAliveTimer();
    // The next callback comes one tick later than the period.
    void resetAliveTimer();
    // The shared timer closes and deletes the object afterwards; once only.
    int destroy();

    int32_t handle_timer_event() override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

private:
    explicit CSessionAliveTimer(long ownerId);
    ~CSessionAliveTimer() override;

    std::atomic<int32_t> m_ticks;
    Infra::CMutex m_callbackMutex;
    Callback m_callback;
    std::atomic<int32_t> m_period;
    std::atomic<int32_t> m_state;
    int64_t m_owner;
};

} // namespace StreamApp
} // namespace Velkor
