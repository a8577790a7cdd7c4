/*
 * Runs a list of periodic events from one reactor timer. PushTimerEvent links a new event and
 * makes it ready, ticks call it only while it is running, and once closed it stays linked until
 * the timer unlinks it and closes its handler. A tick removes closed events and calls the running
 * ones; a second, one-second timer only removes. Where both locks are needed, the list lock is
 * taken before the event's lock. The timer deletes itself in its last handler call.
 */
#include "DudEzevorovu/NTimer.h"

#include <atomic>
#include <cassert>
#include <cstdlib>

#include "Infra/Mutex.h"
#include "Infra/Time.h"
#include "NetClock.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;

namespace {
const int64_t kSweepUs = 1000000;
const int64_t kMinTickUs = 2000;
}  // namespace

struct CNTimerEvent::State {
    Infra::CMutex lock;
    // Followed under the list lock of the timer that holds the event; the lock above guards the
    // state.
    CNTimerEvent* next = nullptr;
    uint32_t state = STATE_NEW;
};

struct CNTimer::State {
    int64_t start_us = 0;
    std::atomic<int64_t> tick_timer_id{0};  // read by ticks that may start before the constructor ends
    int64_t ticks = 0;
    CNTimerEvent* head = nullptr;
    CNTimerEvent* tail = nullptr;
    Infra::CMutex lock;
    int64_t period_us = 0;
    std::atomic<int64_t> sweep_timer_id{0};
};

// ---- event ----

CNTimerEvent::CNTimerEvent() : m_estate(new State) {}
CNTimerEvent::~CNTimerEvent() { delete m_estate; }

uint32_t CNTimerEvent::GetState() {
    CGuard guard(m_estate->lock);
    return m_estate->state;
}

void CNTimerEvent::Start() {
    CGuard guard(m_estate->lock);
    uint32_t& s = m_estate->state;
    // A stopped event may start again. A closed one may not and ends in the last branch, together
    // with one already running.
    if (s == STATE_READY || s == STATE_STOPPED) {
        s = STATE_RUNNING;
    } else if (s == STATE_NEW) {
        NET_OBJ_LOG(2, "%s : this timer event not ready for start!\n", __FUNCTION__);
    } else {
        NET_OBJ_LOG(2, "%s : this timer event already started!\n", __FUNCTION__);
        assert(!"this timer event already started");
    }
}

void CNTimerEvent::Stop() {
    CGuard guard(m_estate->lock);
    if (m_estate->state != STATE_RUNNING) {
        // Harmless: teardown stops timers that already ended.
        NET_OBJ_LOG(4, "%s : Can't stop a timer event not in running state!\n", __FUNCTION__);
        return;
    }
    m_estate->state = STATE_STOPPED;
}

void CNTimerEvent::Close() {
    bool now;
    {
        CGuard guard(m_estate->lock);
        if (m_estate->state == STATE_CLOSED) return;
        // No list holds a new event, so its handler is closed right here. A linked event is only
        // marked, because closing its handler now could free it while the list still points to it.
        now = m_estate->state == STATE_NEW;
        m_estate->state = STATE_CLOSED;
    }
    if (now) CNetHandler::Close();
}

int64_t CNTimerEvent::do_timer_event() { return handle_timer_event(); }
void CNTimerEvent::__handle_timer_close() { CNetHandler::Close(); }
int32_t CNTimerEvent::handle_timer_event() { return -1; }

// ---- timer ----

CNTimer* CNTimer::Create(int64_t period_us) { return new CNTimer(period_us); }

CNTimer::CNTimer(int64_t period_us) : m_tstate(new State) {
    m_tstate->start_us = nowUs();
    m_tstate->period_us = period_us;
    m_tstate->tick_timer_id = SetTimer(period_us);
    m_tstate->sweep_timer_id = SetTimer(kSweepUs);
}

CNTimer::~CNTimer() {
    for (CNTimerEvent* e = m_tstate->head; e;) {
        // Read before the close: a worker may then run the event's last call, which may free it.
        CNTimerEvent* next = e->m_estate->next;
        e->__handle_timer_close();
        e = next;
    }
    DestroyTimer(m_tstate->tick_timer_id);
    DestroyTimer(m_tstate->sweep_timer_id);
    delete m_tstate;
}

int32_t CNTimer::PushTimerEvent(CNTimerEvent* event) {
    CGuard guard(m_tstate->lock);
    {
        // Check and change happen under one lock, so two pushes of the same event cannot both link
        // it.
        CGuard eventGuard(event->m_estate->lock);
        if (event->m_estate->state != CNTimerEvent::STATE_NEW) {
            NET_OBJ_LOG(2, "%s : this timer event already started!\n", __FUNCTION__);
            assert(!"this timer event already started");
            return -1;
        }
        event->m_estate->state = CNTimerEvent::STATE_READY;
        event->m_estate->next = nullptr;
    }
    if (m_tstate->head != nullptr && m_tstate->tail == nullptr) assert(!"m_head == NULL");
    if (m_tstate->tail)
        m_tstate->tail->m_estate->next = event;
    else
        m_tstate->head = event;
    m_tstate->tail = event;
    return 0;
}

void CNTimer::Close() { CNetHandler::Close(); }

// Under the list lock: closes and unlinks closed events; with callRunning,
// calls every running event that stays.
void CNTimer::removeClosed(bool callRunning) {
    State& s = *m_tstate;
    auto isClosed = [](CNTimerEvent* e) { return e->GetState() == CNTimerEvent::STATE_CLOSED; };
    while (s.head && isClosed(s.head)) {
        CNTimerEvent* e = s.head;
        // Unlinked before the handler is closed, since the event may be gone soon after that.
        s.head = e->m_estate->next;
        e->__handle_timer_close();
    }
    if (s.head == nullptr) s.tail = nullptr;
    for (CNTimerEvent* e = s.head; e; e = e->m_estate->next) {
        while (CNTimerEvent* n = e->m_estate->next) {
            if (!isClosed(n)) break;
            e->m_estate->next = n->m_estate->next;
            if (s.tail == n) s.tail = e;
            n->__handle_timer_close();
        }
        // The event's own lock is free here, so it can stop or close itself from inside the call.
        // The list lock is held, so a slow event delays the others and PushTimerEvent.
        if (callRunning && e->GetState() == CNTimerEvent::STATE_RUNNING) e->handle_timer_event();
    }
}

int64_t CNTimer::NextTickDelay(int64_t now) {
    State& s = *m_tstate;
    ++s.ticks;
    // Aims at fixed points counted from start_us, so lateness does not add up: with a period of
    // 40000, a first tick at start + 41000 gives 80000 - 41000 = 39000.
    int64_t next = s.start_us + s.period_us * (s.ticks + 1) - now;
    // More than 20 periods off in either direction, the schedule restarts from now instead of
    // catching up with a burst of ticks.
    if (next > 20 * s.period_us || next < -20 * s.period_us) {
        s.start_us = now;
        s.ticks = 0;
        next = s.period_us;
    }
    // The result must stay above zero: the reactor takes 0 as "keep the last delay" and a negative
    // value as the end of the timer.
    return next > kMinTickUs ? next : kMinTickUs;
}

int64_t CNTimer::handle_timeout(int64_t id) {
    State& s = *m_tstate;
    if (id == s.sweep_timer_id) {
        CGuard guard(s.lock);
        removeClosed(false);
        return 0;
    }
    {
        CGuard guard(s.lock);
        removeClosed(true);
    }
    return NextTickDelay(nowUs());
}

int32_t CNTimer::handle_close(CNetHandler*) {
    delete this;
    return 0;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
