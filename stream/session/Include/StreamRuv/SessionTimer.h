#pragma once
// A coarse periodic timer with a period in whole seconds. All session timers
// of the process hang on one shared reactor timer that ticks once a second;
// it lives while any session timer does, and the next create after the last
// one's end makes a new one in the pool that runs then.

#include "DudEzevorovu/NTimer.h"
#include "Infra/Function.h"
#include "Infra/Mutex.h"

#include <atomic>

namespace Velkor {
namespace StreamRuv {

class CSessionTimer : public DudEzevorovu::CNTimerEvent {
public:
    typedef Infra::TFunction0<void> Callback;

    // Needs a started reactor pool.
    static CSessionTimer* create();

    int startTimer(int seconds, Callback callback);
    // The callback never runs after this returns.
    int stopTimer();
    // Ends the timer; it deletes itself once the shared timer let it go.
    // Once only.
    void destroy();

    int32_t handle_timer_event() override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

private:
    CSessionTimer();
    ~CSessionTimer() override = default;

    Infra::CMutex m_mutex;
    std::atomic<bool> m_destroyed{false};
    int32_t m_ticks = 0;
    int32_t m_seconds = 1;
    Callback m_callback;
};

} // namespace StreamRuv
} // namespace Velkor
