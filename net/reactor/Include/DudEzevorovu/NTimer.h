#pragma once
// A handler that ticks at a fixed rate without drift and calls every running
// timer event in its list on each tick, so that many short-lived objects
// share one reactor timer. A second reactor timer sweeps closed events out
// once a second.

#include <cstdint>

#include "DudEzevorovu/NetHandler.h"

namespace Velkor {
namespace DudEzevorovu {

class CNTimer;

class CNTimerEvent : public CNetHandler {
public:
    enum { STATE_CLOSED = 0, STATE_NEW = 1, STATE_READY = 2, STATE_RUNNING = 3, STATE_STOPPED = 4 };

    CNTimerEvent();
    ~CNTimerEvent() override;

    void Start();
    void Stop();
    void Close() override;
    int64_t do_timer_event();
    void __handle_timer_close();
    virtual int32_t handle_timer_event();
    uint32_t GetState();

private:
    friend class CNTimer;
    struct State;
    State* m_estate;
};

class CNTimer : public CNetHandler {
public:
    static CNTimer* Create(int64_t period_us);
    explicit CNTimer(int64_t period_us);

    int32_t PushTimerEvent(CNTimerEvent* event);
    void Close() override;
    int64_t handle_timeout(int64_t id) override;
    int32_t handle_close(CNetHandler* self) override;

    // Counts a tick that ends at now and gives the delay until the next one
    // (µs): the fixed-rate rule of handle_timeout, open to tests.
    int64_t NextTickDelay(int64_t now);

protected:
    ~CNTimer() override;

private:
    void removeClosed(bool callRunning);
    struct State;
    State* m_tstate;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
