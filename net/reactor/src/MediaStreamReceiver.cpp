/*
 * Drives media receivers from a set of worker handlers, each of which stays inside one message
 * call and visits its receivers once per time slot. StartReceive passes a new receiver through the
 * manager to the least loaded worker, whose tick loop calls do_receive and through it the handler
 * of the chosen mode. Stopping a receiver, or closing one that has started, merely changes its
 * state; the worker notices, and unlinks and finishes a closed one. Locks are taken in the order
 * manager, worker, receiver state, and none of them is held while the stream handlers run.
 */
#include "DudEzevorovu/MediaStreamReceiver.h"

#include <atomic>
#include <typeinfo>
#include <vector>

#include "DudEzevorovu/R3Daemon.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "NetClock.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;
using Infra::CMutex;

namespace {
const int64_t kWriterSlotUs = 40000;
const uint32_t kTickMessage = 10;
const int kMaxPassiveUnits = 8;
std::atomic<int> g_receiverTrace{0};
}  // namespace

struct CMediaStreamReceiver::State {
    std::atomic<int64_t> exception_receiver{0};
    int mode = RECV_STREAM_INPUT;
    int64_t first_stamp = -1;
    int64_t start_clock = 0;
    int64_t elapsed = 0;
    int64_t start_time = 0;
    int slots_to_wait = 1;
    float speed = 1.0f;
    CMutex mutex;
    // Link in the worker's list, guarded by the worker's m_mutex and not by the mutex above.
    CMediaStreamReceiver* next = nullptr;
    int state = 1;  // 1 created, 2 running, 3 stopped, 4 closing, 0 closed
};

// One worker: ticks every slot over its receivers inside one message call.
class CMediaRecvHandler : public CNetHandler {
public:
    CMediaRecvHandler() = default;
    void Init(int index, int kind, int count, int64_t slotUs) {
        m_index = index;
        m_kind = kind;
        m_count = count;
        m_slot = slotUs;
    }
    void PushRecver(CMediaStreamReceiver* r) {
        CGuard guard(m_mutex);
        r->m_rstate->next = nullptr;
        if (m_last)
            m_last->m_rstate->next = r;
        else
            m_first = r;
        m_last = r;
        ++m_receivers;
        // The loop clears m_running under this same mutex when it finds the list empty, so a
        // receiver added at that moment either is seen by the old loop or starts a new one.
        if (!m_running) {
            m_running = true;
            start();
        }
    }
    int Stat() {
        CGuard guard(m_mutex);
        return m_receivers;
    }
    int32_t handle_message(int64_t, uint32_t msg, int64_t) override {
        if (msg == kTickMessage) tickLoop();
        return 0;
    }
    int32_t handle_close(CNetHandler*) override {
        delete this;
        return -1;
    }
    ~CMediaRecvHandler() override {
        for (CMediaStreamReceiver* r = m_first; r;) {
            CMediaStreamReceiver* next = r->m_rstate->next;
            r->finish();
            r = next;
        }
    }

private:
    // Rounding down to 100 ms puts the workers on a common grid, and the index then spreads them
    // over the slot. With four workers and a 20000 us slot the offsets are 0, 5000, 10000 and
    // 15000 us.
    void rebase(int64_t now) { m_base = now / 100000 * 100000 + m_index * m_slot / (m_count > 0 ? m_count : 1); }
    void start() {
        rebase(nowUs());
        m_ticks = 0;
        if (m_kind == 2)
            NotifyIO(GetID(), kTickMessage, 0);
        else
            Notify(GetID(), kTickMessage, 0);
    }
    static bool closed(CMediaStreamReceiver* r) {
        CGuard guard(r->m_rstate->mutex);
        return r->m_rstate->state == 0;
    }
    // Unlinks closed receivers following prev (the head when prev is null); under m_mutex.
    void dropClosedAfter(CMediaStreamReceiver* prev) {
        for (;;) {
            CMediaStreamReceiver* r = prev ? prev->m_rstate->next : m_first;
            if (r == nullptr || !closed(r)) return;
            CMediaStreamReceiver* next = r->m_rstate->next;
            if (prev)
                prev->m_rstate->next = next;
            else
                m_first = next;
            // New receivers are appended behind m_last, so it must not keep pointing at the
            // unlinked one; it becomes null when the list is now empty.
            if (m_last == r) m_last = prev;
            --m_receivers;
            r->finish();
        }
    }
    void tickLoop() {
        for (;;) {
            ++m_ticks;
            CMediaStreamReceiver* r;
            {
                CGuard guard(m_mutex);
                dropClosedAfter(nullptr);
                if (m_first == nullptr) {
                    m_running = false;
                    return;
                }
                r = m_first;
            }
            while (r != nullptr) {
                bool running;
                {
                    CGuard guard(r->m_rstate->mutex);
                    running = r->m_rstate->state == 2;
                }
                // Runs without m_mutex, so receivers can be added meanwhile. r itself stays
                // linked, because unlinking happens in this loop and, after the call, only behind
                // r; if r was closed, it goes on the next tick.
                if (running) r->do_receive(m_slot);
                CGuard guard(m_mutex);
                dropClosedAfter(r);
                r = r->m_rstate->next;
            }
            int64_t now = nowUs();
            // The deadline counts from m_base rather than from the last wake-up, so sleep errors
            // do not add up. With base 1000000, slot 20000 and m_ticks 3 it is 1080000; at 1065500
            // the wait is 14500 us, a sleep of 14 ms.
            int64_t wait = m_base + m_slot * (m_ticks + 1) - now;
            // More than 20 slots off, 400 ms for a 20 ms slot, for instance after a clock jump or
            // a long handler call: the schedule starts afresh instead of replaying the missed
            // ticks.
            if (wait > 20 * m_slot || wait < -20 * m_slot) {
                rebase(now);
                if (m_kind == 2) {
                    m_ticks = 2;
                    wait = 0;
                } else {
                    m_ticks = 0;
                    wait = m_slot;
                }
            }
            if (wait >= 1000) Infra::CThread::sleep(static_cast<int>(wait / 1000));
        }
    }

    int64_t m_base = 0;
    int m_index = 0;
    int m_kind = 0;
    int m_count = 1;
    int m_receivers = 0;
    int64_t m_ticks = 0;
    int64_t m_slot = 20000;
    bool m_running = false;
    CMediaStreamReceiver* m_first = nullptr;
    CMediaStreamReceiver* m_last = nullptr;
    CMutex m_mutex;
};

namespace {
struct Manager {
    CMutex mutex;
    std::vector<CMediaRecvHandler*> readers;
    std::vector<CMediaRecvHandler*> writers;
    int64_t reader_slot = 20000;
};
Manager& M() {
    static Manager* m = new Manager;
    return *m;
}
}  // namespace

// ---- receiver ----

CMediaStreamReceiver::CMediaStreamReceiver() : m_rstate(new State) {}
CMediaStreamReceiver::~CMediaStreamReceiver() { delete m_rstate; }

void CMediaStreamReceiver::SetReceiveMode(receiver_mode mode) {
    CGuard guard(m_rstate->mutex);
    m_rstate->mode = mode;
}
void CMediaStreamReceiver::WaitException(long handlerId) { m_rstate->exception_receiver = handlerId; }
void CMediaStreamReceiver::SetFrameRate(unsigned) {
    NET_OBJ_LOG(3, "this interface SetFrameRate is discarded!!%s\n", "");
}
int CMediaStreamReceiver::GetState() {
    CGuard guard(m_rstate->mutex);
    return m_rstate->state;
}

// The first start goes to a worker; a stopped receiver is still in its worker's list, so setting
// the state is enough to resume it. first_stamp is reset so that passive timing begins anew. At
// any speed but 1.0 startTime is ignored.
int CMediaStreamReceiver::StartReceive(long long startTime, float speed) {
    int mode;
    {
        CGuard guard(m_rstate->mutex);
        State& s = *m_rstate;
        s.start_time = speed != 1.0f ? 0 : startTime;
        s.speed = speed;
        s.first_stamp = -1;
        if (s.state == 3) {
            s.state = 2;
            return 0;
        }
        if (s.state != 1) {
            NET_OBJ_LOG(2, "%s : this receiver already started!\n", "StartReceive");
            return -1;
        }
        s.state = 2;
        mode = s.mode;
    }
    return CMediaRecvManager::OpenRecver(this, mode);
}

int CMediaStreamReceiver::StopReceive() {
    CGuard guard(m_rstate->mutex);
    if (m_rstate->state != 2) {
        NET_OBJ_LOG(2, "%s : Can't stop a receiver not in running state!\n", "StopReceive");
        return -1;
    }
    m_rstate->state = 3;
    return 0;
}

void CMediaStreamReceiver::Close() {
    bool never_started;
    {
        CGuard guard(m_rstate->mutex);
        if (m_rstate->state == 0) return;
        never_started = m_rstate->state == 1;
        m_rstate->state = 0;
    }
    // No worker knows a receiver that was never started, so it is finished here; otherwise the
    // worker does it.
    if (never_started) finish();
}

void CMediaStreamReceiver::finish() {
    int64_t to = m_rstate->exception_receiver;
    if (to != 0) Notify(to, MSG_RECEIVER_CLOSED, 0);
    CNetHandler::Close();
}

int CMediaStreamReceiver::handle_stream_input() { return -1; }
int64_t CMediaStreamReceiver::handle_passive_input() { return -1; }
int CMediaStreamReceiver::handle_stream_write() { return -1; }

int CMediaStreamReceiver::do_receive(int64_t slotUs) {
    if (g_receiverTrace) R3Printf("%s, object:%p, class:%s handle_stream_input begin at %ju us\n", "do_receive", static_cast<void*>(this),
                          typeid(*this).name(), static_cast<uintmax_t>(nowUs()));
    int mode;
    {
        CGuard guard(m_rstate->mutex);
        mode = m_rstate->mode;
    }
    int64_t result = 0;
    if (mode == RECV_STREAM_INPUT) {
        result = handle_stream_input();
    } else if (mode == RECV_STREAM_WRITE) {
        result = handle_stream_write();
    } else {
        State& s = *m_rstate;
        bool go;
        {
            CGuard guard(s.mutex);
            go = --s.slots_to_wait <= 0;
        }
        for (int units = 1; go; ++units) {
            int64_t stamp = handle_passive_input();
            CGuard guard(s.mutex);
            // Zero or less means no unit was read: zero is retried on the next tick, a negative
            // value is reported below. The state is checked again because the handler, or another
            // thread, may have stopped the receiver during the call.
            if (stamp <= 0 || s.state != 2) {
                result = stamp;
                break;
            }
            int64_t value = static_cast<int64_t>(static_cast<double>(stamp) / static_cast<double>(s.speed));
            int64_t now = nowUs();
            if (s.first_stamp == -1) {
                s.first_stamp = value;
                s.start_clock = now;
            }
            // A start_time above 0 makes the stream look that far along already, so the first
            // units are read without waiting.
            s.elapsed = now + s.start_time - s.start_clock;
            // Stamps ahead of the clock become ticks to skip. With slot 20000, first_stamp
            // 1000000, value 1080000 and elapsed 10000 this is 90000 / 20000 = 4, so the fourth
            // tick from now reads again. A result below 1 means the stream is behind and another
            // unit is read at once, up to 8 in a tick.
            s.slots_to_wait = static_cast<int>((value + slotUs - s.first_stamp - s.elapsed) / slotUs);
            if (!(s.slots_to_wait < 1 && units < kMaxPassiveUnits)) break;
        }
    }
    if (g_receiverTrace) R3Printf("%s, object:%p, class:%s handle_stream_input end at %ju us\n", "do_receive", static_cast<void*>(this),
                          typeid(*this).name(), static_cast<uintmax_t>(nowUs()));
    int64_t to = m_rstate->exception_receiver;
    if (result < 0 && to != 0) {
        NET_OBJ_LOG(3, "MediaStreamReceiver do_receive socket exception!\n");
        // Repeated on each failing tick until the receiver is stopped or closed, as the recipient
        // stays registered.
        Notify(to, MSG_SOCKET_FAILURE, 0);
    }
    return static_cast<int>(result);
}

// ---- manager ----

void CMediaRecvManager::Init(int count) {
    Manager& m = M();
    CGuard guard(m.mutex);
    if (m.readers.empty()) {
        for (int i = 0; i < count; ++i) {
            CMediaRecvHandler* h = new CMediaRecvHandler;
            h->Init(i, 0, count, m.reader_slot);
            m.readers.push_back(h);
        }
    }
    if (m.writers.empty()) {
        for (int i = 0; i < count; ++i) {
            CMediaRecvHandler* h = new CMediaRecvHandler;
            h->Init(i, 2, count, kWriterSlotUs);
            m.writers.push_back(h);
        }
    }
}

// Waits for the readers to lose their receivers, so the owners must close these first; the mutex
// is released during the sleep to let other manager calls in. Writers are closed without such a
// wait.
void CMediaRecvManager::Destroy() {
    Manager& m = M();
    NET_LOG(4, "%s:%d : CMediaRecvManager::Destroy !\n", __FILE__, __LINE__);
    m.mutex.enter();
    for (CMediaRecvHandler* r : m.readers) {
        while (r->Stat() > 0) {
            m.mutex.leave();
            Infra::CThread::sleep(10);
            m.mutex.enter();
        }
        r->Close();
    }
    m.readers.clear();
    NET_LOG(4, "%s:%d : CMediaRecvManager::Destroy end!\n", __FILE__, __LINE__);
    for (CMediaRecvHandler* w : m.writers) w->Close();
    m.writers.clear();
    m.mutex.leave();
}

int CMediaRecvManager::SetTimerSlot(int ms) {
    Manager& m = M();
    CGuard guard(m.mutex);
    // Read when Init creates the readers; readers that exist keep their slot. The value returned
    // is in microseconds, 20000 for 20.
    m.reader_slot = static_cast<int64_t>(ms) * 1000;
    return static_cast<int>(m.reader_slot);
}

int CMediaRecvManager::OpenRecver(CMediaStreamReceiver* receiver, int mode) {
    Manager& m = M();
    CGuard guard(m.mutex);
    std::vector<CMediaRecvHandler*>& set = mode == 2 ? m.writers : m.readers;
    if (set.empty()) {
        NET_LOG(2, "%s:%d : handler invalid, mode:%d \n", __FILE__, __LINE__, mode);
        return -1;
    }
    CMediaRecvHandler* best = set[0];
    int load = best->Stat();
    for (CMediaRecvHandler* h : set) {
        int l = h->Stat();
        if (l < load) {
            best = h;
            load = l;
        }
    }
    best->PushRecver(receiver);
    return 0;
}

int CMediaRecvManager::_r3_cmd_receiver(int on, int, int, int, int, int, int, int, int, int) {
    g_receiverTrace = on;
    return 0;
}

int CMediaRecvManager::ReaderLoad(int index) {
    Manager& m = M();
    CGuard guard(m.mutex);
    if (index < 0 || static_cast<size_t>(index) >= m.readers.size()) return -1;
    return m.readers[index]->Stat();
}

}  // namespace DudEzevorovu
}  // namespace Velkor
