/*
 * Runs the reactor: a pool of equal workers takes nodes from one event queue, and one of these
 * nodes is the poll token. The worker that draws the token leads: it waits on epoll, marks ready,
 * timed-out and closing nodes, then queues them with the token behind them, so that another worker
 * can lead while they are dispatched. A dispatched node is in flight until its handler call
 * returns and is then armed again. One pipe wakes the leader, another announces messages.
 * Descriptors have keys from 0 up, while timers, handlers and close requests have negative ids.
 */
#include "DudEzevorovu/NetThread.h"

#include <fcntl.h>
#include <openssl/crypto.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cassert>
#include <cerrno>
#include <cstring>
#include <map>
#include <typeinfo>
#include <vector>

#include "DudEzevorovu/GetHostByName.h"
#include "DudEzevorovu/MediaStreamReceiver.h"
#include "DudEzevorovu/NFile.h"
#include "DudEzevorovu/NetHandler.h"
#include "DudEzevorovu/R3Daemon.h"
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SslDgram.h"
#include "DudEzevorovu/TsMemory.h"
#include "Event.h"
#include "Infra/Mutex.h"
#include "Infra/Processors.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "NetClock.h"
#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;
using Infra::CMutex;
using Infra::CThreadLite;

namespace {

// A deadline at most this far away counts as due. The leader plans its wait to end about 1 ms
// early, so it normally wakes inside this window.
const int64_t kScanWindowUs = 2000;
const int64_t kDefaultCheckUs = 2000000;
const uint32_t kIdRingStart = 2048;
const uint32_t kIdRingMax = 204800;
// Released ids are used again only while more than this many are waiting, so an id rests for at
// least 1024 later releases before it returns.
const uint32_t kIdReuseThreshold = 1024;
const int kWaitBatch = 256;


struct PoolState {
    CMutex ref_mutex;
    // Starts not yet matched by a stop; the first start builds the pool and the last stop tears it
    // down.
    int32_t build_ref = 0;
    std::vector<CThreadLite*> threads;
    int32_t priority = 64, policy = 0, stack_size = 0;
    bool use_aio = false;
    CNList* queue = nullptr;
    int32_t poll_key = 0;
    int inter_files[2] = {-1, -1};
    // Bytes written to the wake pipe and not yet read; it keeps the pipe at one pending byte.
    int32_t inter_count = 0;
    CMutex inter_mutex;
    int files[2] = {-1, -1};
    CMsgList msg_queue;
    CMsgList msg_io_queue;
    // True from the moment the leader queues the message pipe's node until the message queue has
    // been worked off.
    std::atomic<bool> msg_running{false};
    // A close request waits for a running call: its end wakes the leader.
    std::atomic<bool> close_waiting{false};
    std::map<int32_t, CNetHandler*> objects;
    CMutex object_mutex;
    // Time left until the earliest deadline, measured from last_check and not from now.
    int64_t timer_check = kDefaultCheckUs;
    int64_t last_check = 0;
    CMutex check_mutex;
    std::vector<int64_t> id_ring;
    uint32_t read_ptr = 0, write_ptr = 0, pool_size = 0;
    // The next block of 256 ids, counting down.
    int64_t min_id = -100;
    CMutex id_mutex;
    int32_t ref_r3 = 0;
    std::atomic<bool> started{false};
    // Leader-only scratch: the last wait's results, the readiness per descriptor
    // and the nodes marked in this pass, queued together with the poll token.
    std::vector<epoll_event> waited = std::vector<epoll_event>(kWaitBatch);
    std::vector<uint32_t> ready;
    std::vector<list_node*> marked;
};

PoolState& S() {
    static PoolState* state = new PoolState;  // lives as long as the process
    return *state;
}

std::atomic<int> r3_thread{0};

// ---- ids ----

int64_t get_id() {
    PoolState& s = S();
    CGuard guard(s.id_mutex);
    // Takes the oldest released id and steps its low byte, so that a stale copy of the id no
    // longer matches: -25600 comes back as -25599. The byte wraps from 255 to 0 without touching
    // the block, so the id stays negative.
    if (s.pool_size > kIdReuseThreshold) {
        int64_t id = s.id_ring[s.read_ptr];
        s.read_ptr = (s.read_ptr + 1) % s.id_ring.size();
        --s.pool_size;
        int64_t generation = ((id & 0xFF) + 1) & 0xFF;
        return (id & ~static_cast<int64_t>(0xFF)) | generation;
    }
    // Fresh ids leave the low byte zero for that counter. The first is -100 * 256 = -25600, the
    // next -25856, so none can equal a descriptor, 0 or the -1 of a failure.
    int64_t id = s.min_id * 256;
    --s.min_id;
    return id;
}

void release_id(int64_t id) {
    PoolState& s = S();
    CGuard guard(s.id_mutex);
    // The ring is empty while the pool is down, and ids released then are dropped.
    if (s.id_ring.empty()) return;
    if (s.pool_size == s.id_ring.size()) {
        if (s.id_ring.size() >= kIdRingMax) return;
        // A full ring doubles, 2048 to 4096 and so on up to kIdRingMax; beyond that, released ids
        // are forgotten. The entries are copied from read_ptr on, so the oldest lands at 0 and the
        // order of reuse is kept.
        std::vector<int64_t> grown(std::min<size_t>(s.id_ring.size() * 2, kIdRingMax));
        for (uint32_t i = 0; i < s.pool_size; ++i) grown[i] = s.id_ring[(s.read_ptr + i) % s.id_ring.size()];
        s.id_ring.swap(grown);
        s.read_ptr = 0;
        s.write_ptr = s.pool_size;
    }
    s.id_ring[s.write_ptr] = id;
    s.write_ptr = (s.write_ptr + 1) % s.id_ring.size();
    ++s.pool_size;
}

// ---- wake pipe ----

void wake_leader() {
    PoolState& s = S();
    CGuard guard(s.inter_mutex);
    // One unread byte is enough to end a wait, so more wake-ups before it is drained write
    // nothing.
    if (s.inter_count <= 0 && s.inter_files[1] >= 0) {
        char byte = 'M';
        if (::write(s.inter_files[1], &byte, 1) == 1) s.inter_count += 1;
    }
}

void drain_wake() {
    PoolState& s = S();
    CGuard guard(s.inter_mutex);
    char buf[256];
    ssize_t n = ::read(s.inter_files[0], buf, sizeof buf);
    if (n > 0) s.inter_count -= static_cast<int32_t>(n);
}

// ---- deadline bookkeeping ----

// Keeps the time left until the earliest known deadline. mode 0 lowers it to
// limit, mode 1 raises it to limit (both when take_limit is 3); otherwise a
// take_reset of 3 sets it to reset, which is how a due timer scan is noticed.
int64_t update_timer_check(int64_t now, int mode, int64_t limit, int take_limit, int64_t reset = 0,
                           int take_reset = 0, bool* reset_done = nullptr) {
    PoolState& s = S();
    CGuard guard(s.check_mutex);
    if (now != 0) {
        // For example, with 10000 left at last_check and 8500 passed since, 1500 remain.
        int64_t left = s.last_check + s.timer_check - now;
        s.timer_check = left;
        s.last_check = now;
        // The stored time does not exceed kDefaultCheckUs, so more than 3 s left means that the
        // clock went back. The check is set to 1 ms ahead and -1 tells the caller to correct the
        // start times.
        if (left > 3000000) {
            s.timer_check = 1000;
            return -1;
        }
    }
    bool beyond = mode == 0 ? s.timer_check > limit : s.timer_check < limit;
    if (beyond && (mode == 0 || mode == 1)) {
        if (take_limit == 3) s.timer_check = limit;
    } else if (take_reset == 3) {
        s.timer_check = reset;
        if (reset_done) *reset_done = true;
    }
    if (s.timer_check < 0) s.timer_check = 0;
    return s.timer_check;
}

void correct_timer() {
    int64_t now = nowUs();
    S().queue->ForEach([now](list_node* node) {
        // The old start times mean nothing after a jump. Each armed time-out is made due now, so
        // it may come early but is not lost.
        if (node->ev.events & MASK_TIMEOUT) node->ev.start_us = now - node->ev.timeout_us;
    });
    wake_leader();
}

// Lowers the earliest deadline after a time-out was armed; a clock jump corrects all.
void note_deadline(int64_t start, int64_t timeout, bool* nearest = nullptr) {
    int64_t rc = update_timer_check(start, 0, timeout, 3);
    if (rc == -1)
        correct_timer();
    else if (nearest)
        *nearest = rc == timeout;
}

// ---- marking (leader) ----

// Marked nodes are queued at the end of the pass, in marking order, before the token.
void queue_marked(list_node* node) { S().marked.push_back(node); }

int16_t readiness(uint32_t raw, uint32_t mask) {
    int16_t rev = 0;
    // Urgent data goes alone: its handler is called instead of the read and write ones, not
    // besides them.
    if ((raw & EPOLLPRI) && (mask & MASK_EXCEPT)) return EV_EXCEPT;
    // A hang-up or error is reported as readable and writable, so that the handler meets it in its
    // own read or write. A node waiting for both gets both calls; only one waiting for neither
    // gets it as an exception.
    if ((raw & (EPOLLIN | EPOLLRDHUP | EPOLLHUP | EPOLLERR)) && (mask & MASK_READ)) rev |= EV_READ;
    if ((raw & (EPOLLOUT | EPOLLHUP | EPOLLERR)) && (mask & MASK_WRITE)) rev |= EV_WRITE;
    if (rev == 0 && (raw & (EPOLLHUP | EPOLLERR)) && (mask & MASK_EXCEPT)) rev = EV_EXCEPT;
    return rev;
}

// A descriptor node reported ready by the last wait; the node is locked.
void mark_ready(list_node* node, uint32_t raw, int& count) {
    PoolState& s = S();
    net_event& ev = node->ev;
    if (node->key == s.files[0]) {
        char buf[256];
        ssize_t n = ::read(s.files[0], buf, sizeof buf);
        // When a dispatch is already running, the byte is read and dropped: that dispatch goes on
        // until the message queue is empty.
        if (n > 0 && buf[0] == 'M' && !s.msg_running.load()) {
            ev.revents = EV_READ;
            s.msg_running.store(true);
            queue_marked(node);
            --count;
        }
        return;
    }
    // A node already marked, or whose handler call has not finished, must not be queued a second
    // time.
    if (node->key == s.inter_files[0] || ev.revents != 0 || (ev.events & MASK_INFLIGHT)) return;
    int16_t rev = readiness(raw, ev.events);
    if (rev == 0) {
        s.queue->AddFDs(&ev);  // reported for nothing it waits for: arm it again
        return;
    }
    ev.revents = rev;
    // From here the node is in flight and its time-out is off. Only events changes; wanted keeps
    // what the node shall wait for, and handle_netevent copies it back after the call.
    ev.events = (ev.events & ~(MASK_TIMEOUT | MASK_INFLIGHT)) | MASK_INFLIGHT;
    s.queue->DelFDs(&ev, true);
    queue_marked(node);
    --count;
}

// Time-out of a node during a timer scan; the node is locked.
void mark_timeout(list_node* node, int64_t now, bool scan, bool clockJump) {
    PoolState& s = S();
    net_event& ev = node->ev;
    if (!(ev.events & MASK_TIMEOUT)) return;
    if (clockJump) {
        ev.start_us = now - ev.timeout_us;
        return;
    }
    if (!scan) return;
    int64_t left = ev.start_us + ev.timeout_us - now;
    // A timer due in 1500 us is fired now, because a further wait would end too late for it.
    if (left <= kScanWindowUs) {
        if (ev.revents == 0) {
            if (node->key >= 0) s.queue->DelFDs(&ev);
            ev.events |= MASK_INFLIGHT;
            ev.revents = EV_TIMEOUT;
            queue_marked(node);
        }
        ev.events &= ~MASK_TIMEOUT;
        ev.wanted = ev.events & ~(MASK_TIMEOUT | MASK_INFLIGHT);
    } else {
        // The scan began by setting the check to the default, so each deadline still ahead lowers
        // it again and the nearest one remains.
        update_timer_check(0, 0, left, 3);
    }
}

void mark_netevent(int count, int waited) {
    PoolState& s = S();
    int64_t now = nowUs();
    bool scan = false;
    // With a take_limit of 2 the limit is only compared. Above 2 ms left nothing changes;
    // otherwise the check goes back to 2 s and scan becomes true. This comes before the walk, so
    // that deadlines found or armed meanwhile can lower it.
    int64_t rc = update_timer_check(now, 0, kScanWindowUs, 2, kDefaultCheckUs, 3, &scan);
    bool clockJump = rc == -1;
    if (!scan && !clockJump && count <= 0) return;
    // With no deadline near, only the reported descriptors are looked up, and the cost does not
    // grow with the number of registered nodes.
    if (!scan && !clockJump) {
        for (int i = 0; i < waited && count > 0; ++i) {
            int fd = s.waited[i].data.fd;
            if (fd == s.inter_files[0]) continue;
            if (list_node* node = s.queue->Find(fd)) {
                mark_ready(node, s.waited[i].events, count);
                node->lock.leave();
            }
        }
        return;
    }
    for (int i = 0; i < waited; ++i) {
        int fd = s.waited[i].data.fd;
        if (fd < 0) continue;
        if (static_cast<size_t>(fd) >= s.ready.size()) s.ready.resize(static_cast<size_t>(fd) + 64, 0);
        s.ready[fd] = s.waited[i].events | 0x80000000u;  // high bit: reported
    }
    s.queue->ForEach([&](list_node* node) {
        // The time-out goes first: a descriptor that is both due and ready gets the time-out call,
        // and mark_ready then skips it as already marked.
        mark_timeout(node, now, scan, clockJump);
        int key = node->key;
        if (count > 0 && key >= 0 && static_cast<size_t>(key) < s.ready.size() && s.ready[key])
            mark_ready(node, s.ready[key] & 0x7FFFFFFFu, count);
    });
    // Only the entries set above are cleared, which spares a pass over the whole table.
    for (int i = 0; i < waited; ++i) {
        int fd = s.waited[i].data.fd;
        if (fd >= 0 && static_cast<size_t>(fd) < s.ready.size()) s.ready[fd] = 0;
    }
}

void mark_delete_obj() {
    PoolState& s = S();
    uint32_t n = s.queue->DelNodeSize();
    bool deferred = false;
    // The size is taken before the loop, so a request put back below is not looked at twice in one
    // pass.
    for (uint32_t i = 0; i < n; ++i) {
        list_node* node = s.queue->PopDelNode();
        if (node == nullptr) break;
        // Raised before the look: a call that ends after it sees the flag.
        s.close_waiting.store(true);
        if (node->ev.handler->IsProcessing()) {
            s.queue->PushDelNode(node);
            deferred = true;
            continue;
        }
        CGuard guard(node->lock);
        // Any value but 0 would do as a mark; dispatch knows the request by MASK_CLOSE.
        node->ev.revents = EV_TIMEOUT;
        queue_marked(node);
    }
    if (n != 0 && !deferred) s.close_waiting.store(false);
}

// ---- dispatch ----

// Ends a handler call; the handler may be gone right after it. When a close
// request waits for calls to end, the leader looks at it again now rather
// than at its next wake-up.
void end_call(CNetHandler* h) {
    h->SetProcessState(false);
    // The plain load keeps the usual case cheap; the exchange lets just one of several ending
    // calls wake the leader. h is not touched here any more.
    if (S().close_waiting.load() && S().close_waiting.exchange(false)) wake_leader();
}

const char* className(CNetHandler* h) { return typeid(*h).name(); }

void deliver_message(list_node* node) {
    PoolState& s = S();
    Message m;
    // Pop returns the number of messages before it took one: 0 means none was there, 1 that this
    // was the last.
    uint32_t before = s.msg_queue.Pop(&m);
    if (before == 0) {
        s.msg_running.store(false);
        node->ev.revents = 0;
        node->lock.leave();
        return;
    }
    if (before == 1) {
        // The pipe node is locked from the pop to this point, and Notify writes its byte under the
        // same lock. A byte for a message pushed after the pop is thus written once the flag is
        // down, and the leader will not drop it.
        s.msg_running.store(false);
        node->ev.revents = 0;
    } else {
        s.queue->PushEvent(node);  // another thread takes the next message meanwhile
    }
    CNetHandler* target = nullptr;
    {
        // Lookup and count share the lock under which CloseObject erases the handler. Either the
        // call is counted and the close waits for it, or the handler is not found and the message
        // is dropped.
        CGuard guard(s.object_mutex);
        auto it = s.objects.find(static_cast<int32_t>(m.to_id));
        if (it != s.objects.end()) {
            target = it->second;
            target->SetProcessState(true);
        }
    }
    node->lock.leave();
    if (target == nullptr) return;
    const int tid = r3_thread ? netThreadId() : 0;
    if (r3_thread) R3Printf("thread:%d, object:%p,class:%s, handle message begin,msg:%d,attach:%d\n", tid,
                            static_cast<void*>(target), className(target), m.msg, static_cast<int>(m.param));
    target->handle_message(m.from_id, m.msg, m.param);
    if (r3_thread) R3Printf("thread:%d, object:%p,class:%s, handle message end,msg:%d,attach:%d\n", tid,
                            static_cast<void*>(target), className(target), m.msg, static_cast<int>(m.param));
    end_call(target);
}

void deliver_close(list_node* node) {
    PoolState& s = S();
    CNetHandler* h = node->ev.handler;
    int64_t requestId = node->ev.fd;
    int64_t handlerId = node->ev.handler_id;
    // What is needed later has been copied out, because the node goes back to the list before the
    // handler is called and may be in use again by then.
    node->ev.revents = 0;
    node->lock.leave();
    s.queue->ReclaimNode(node);
    release_id(requestId);
    const int tid = r3_thread ? netThreadId() : 0;
    if (r3_thread) R3Printf("thread:%d, object:%p, obj id:%jd, class:%s, handle_close begin\n", tid,
                            static_cast<void*>(h), static_cast<intmax_t>(handlerId), className(h));
    // The handler may delete itself here, so only the saved id is used afterwards. That id is
    // released last, so it cannot pass to a new handler while this call runs.
    h->handle_close(h);
    if (r3_thread) R3Printf("thread:%d, obj id:%jd, handle_close end\n", tid, static_cast<intmax_t>(handlerId));
    release_id(handlerId);
}

void handle_netevent(list_node* node) {
    PoolState& s = S();
    // The thread id costs a system call: only the trace wants it.
    const int tid = r3_thread ? netThreadId() : 0;
    int64_t begin = r3_thread ? nowUs() : 0;
    if (r3_thread) R3Printf("thread:%d handle_netevent begin at time %jd \n", tid, static_cast<intmax_t>(begin));
    CNetHandler* h = node->ev.handler;
    // Only the two pipes are registered without a handler, and the wake pipe is never marked, so
    // this is the message pipe.
    if (h == nullptr) return deliver_message(node);
    if (node->ev.events & MASK_CLOSE) return deliver_close(node);

    // Raised while the node is still locked: CloseObject must lock this node before it can queue
    // its request, so the leader will find the call counted.
    h->SetProcessState(true);
    const int key = node->key;
    const int16_t rev = node->ev.revents;
    const uint32_t events = node->ev.events;
    const int64_t handlerId = node->ev.handler_id;
    const int64_t timeout = node->ev.timeout_us;
    node->ev.revents = 0;
    node->lock.leave();

    int64_t r;
    if (rev == EV_TIMEOUT) {
        if (r3_thread) R3Printf("thread:%d, object:%p,class:%s handle any timeout begin,fd:%d,mask:%x,timeout:%lld\n", tid,
                                static_cast<void*>(h), className(h), key, events, static_cast<long long>(timeout));
        // For a timer the key is its id. A descriptor waiting for both read and write gets the
        // read time-out only.
        if (key < 0)
            r = h->handle_timeout(key);
        else if (events & MASK_READ)
            r = h->handle_input_timeout(key);
        else if (events & MASK_WRITE)
            r = h->handle_output_timeout(key);
        else
            r = h->handle_exception_timeout(key);
        if (r3_thread) R3Printf("thread:%d, object:%p,class:%s handle any timeout end,fd:%d,mask:%x,timeout:%lld\n", tid,
                                static_cast<void*>(h), className(h), key, events, static_cast<long long>(timeout));
    } else {
        if (r3_thread) R3Printf("thread:%d, object:%p, class:%s handle sock event begin,fd:%d,revents:%x,timeout:%lld\n", tid,
                                static_cast<void*>(h), className(h), key, rev, static_cast<long long>(timeout));
        r = -1;
        if (rev & EV_EXCEPT) {
            r = h->handle_exception(key);
        } else {
            // When both calls are made, the result of handle_output alone decides about the
            // time-out.
            if (rev & EV_READ) r = h->handle_input(key);
            if (rev & EV_WRITE) r = h->handle_output(key);
        }
        if (r3_thread) R3Printf("thread:%d, object:%p, class:%s handle sock event end,fd:%d,revents:%x,timeout:%lld\n", tid,
                                static_cast<void*>(h), className(h), key, rev, static_cast<long long>(timeout));
    }
    if (r3_thread) {
        int64_t end = nowUs();
        R3Printf("thread:%d handle_netevent end at time %jd, the loop using:%jd microsecond, object:%p, class:%s, fd:%d, mask:%x\n",
                 tid, static_cast<intmax_t>(end), static_cast<intmax_t>(end - begin), static_cast<void*>(h), className(h), key,
                 events);
    }
    end_call(h);

    // The handler may be gone and the descriptor closed and registered anew during the call. The
    // node is therefore looked up again, and owners are compared by id, since a new object can
    // have the old address.
    list_node* again = s.queue->Find(key);
    if (again == nullptr) return;
    net_event& ev = again->ev;
    if (ev.handler_id != handlerId) {
        again->lock.leave();
        return;
    }
    if (key < 0) {
        // A negative result ends the timer and frees its id; a positive one is the next delay, and
        // 0 keeps the last.
        if (r < 0) {
            again->valid = 0;
            again->lock.leave();
            release_id(key);
            return;
        }
        if (r > 0) ev.timeout_us = r;
    } else {
        // For a descriptor a negative result drops only the time-out. A positive one replaces it,
        // and 0 keeps it.
        if (r < 0)
            ev.timeout_us = 0;
        else if (r > 0)
            ev.timeout_us = r;
        if (!(ev.wanted & (MASK_READ | MASK_WRITE))) ev.timeout_us = 0;
    }
    if (ev.timeout_us > 0)
        ev.wanted |= MASK_TIMEOUT;
    else
        ev.wanted &= ~MASK_TIMEOUT;
    // Ends the flight and brings in what RegisterSock or UnregisterSock changed during the call.
    ev.events = ev.wanted;
    // The next delay counts from the end of the call: a timer of 40 ms whose call takes 5 ms fires
    // about every 45 ms unless, like CNTimer, it returns a corrected delay.
    ev.start_us = nowUs();
    // The watch set is the kernel's: re-arming needs no wake-up of the leader.
    if (key >= 0 && (ev.wanted & (MASK_READ | MASK_WRITE | MASK_EXCEPT))) s.queue->ModFDs(&ev);
    int64_t start = ev.start_us, period = ev.timeout_us;
    again->lock.leave();
    if (period > 0) {
        bool nearest = false;
        note_deadline(start, period, &nearest);
        if (nearest) wake_leader();
    }
}

// ---- worker threads ----

void lead(CThreadLite& self, list_node* token) {
    PoolState& s = S();
    // Drained before the deadline is read: a wake-up for a nearer deadline
    // that comes after this stays in the pipe and ends the wait at once.
    {
        bool pending;
        {
            CGuard guard(s.inter_mutex);
            pending = s.inter_count > 0;
        }
        if (pending) drain_wake();
    }
    // Mode 1 raises the time left to at least 1000, so the leader does not spin on a deadline that
    // has passed.
    int64_t t = update_timer_check(nowUs(), 1, 1000, 3);
    if (t == -1) {
        correct_timer();
        t = 1000;
    } else if (t > 2000) {
        // Ends the wait about 1 ms early, inside the scan window: 10000 left becomes 9000, a wait
        // of 9 ms, and the scan finds about 1000 left.
        t -= 1000;
    }
    // A close request whose wake-up was drained above is looked at now, not
    // at the next deadline (a second away): only one that waits for a
    // running call may wait, since the call's end wakes the leader again.
    int waitMs = static_cast<int>((t + 999) / 1000);
    if (s.queue->DelNodeSize() != 0 && !s.close_waiting.load()) waitMs = 0;
    // A cancelled worker skips the wait but still hands the token on below, so that the others do
    // not lose it.
    if (self.looping()) {
        int n = s.queue->Wait(s.waited.data(), static_cast<int>(s.waited.size()), waitMs);
        if (n < 0) {
            if (errno != EINTR) NET_LOG(2, "poll failed!%d,%s\n", errno, std::strerror(errno));
        } else {
            int count = n;
            for (int i = 0; i < n; ++i)
                if (s.waited[i].data.fd == s.inter_files[0]) {
                    drain_wake();
                    // A wake-up is no work for a handler, so it does not count among the events to
                    // mark.
                    --count;
                }
            mark_delete_obj();
            mark_netevent(count, n);
        }
    }
    token->lock.leave();
    // The next leader may start as soon as the token is queued: the shared
    // scratch is handed over empty before that.
    static thread_local std::vector<list_node*> batch;
    batch.swap(s.marked);
    // The token goes last, so the marked nodes are taken before somebody leads again.
    batch.push_back(token);
    s.queue->PushEvents(batch.data(), batch.size());
    // The emptied vector keeps its memory, and this thread's next swap gives it to the scratch.
    batch.clear();
}

void ThreadProc(CThreadLite& self) {
    PoolState& s = S();
    CTsMemory::CreateMemPool();
    while (self.looping()) {
        list_node* node = s.queue->PopEvent();
        if (node == nullptr) continue;
        // The token is the one node without a handler whose key and descriptor are both the poll
        // key; the pipes have no handler either.
        if (node->key == s.poll_key && node->ev.handler == nullptr && node->ev.fd == s.poll_key)
            lead(self, node);
        else
            handle_netevent(node);
    }
    // The next leader may still be in its wait: each worker that leaves wakes it, so that the
    // shutdown passes along.
    wake_leader();
}

// On failure the ends already open stay in fds, where teardown finds and closes them. Both ends
// are non-blocking, so neither reading an empty pipe nor writing to a full one can hang a worker.
bool makePipe(int fds[2]) {
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        NET_LOG(2, "pipe failed, %s\n", std::strerror(errno));
        return false;
    }
    for (int i = 0; i < 2; ++i) {
        int flags = ::fcntl(fds[i], F_GETFL);
        if (flags < 0 || ::fcntl(fds[i], F_SETFL, flags | O_NONBLOCK) != 0) {
            NET_LOG(2, "fcntl failed, %s\n", std::strerror(errno));
            return false;
        }
    }
    return true;
}

void registerPipe(int fd) {
    PoolState& s = S();
    list_node* node = s.queue->GetIdleNode();
    node->ev = net_event();
    node->ev.fd = fd;
    node->ev.events = node->ev.wanted = MASK_READ;
    node->ev.start_us = nowUs();
    s.queue->Insert(fd, node);
}

// Shutdown's progress, not a failure.
void stageLog(int stage) {
    NET_LOG(4, "%s:%d : destroy Thread pool [stage %d],m_threadnum=%d!!\n\n", __FILE__, __LINE__, stage,
            static_cast<int>(S().threads.size()));
}

// Tears everything down; called with ref_mutex held, by the last stop or a failed start.
void teardown() {
    PoolState& s = S();
    s.started.store(false);
    // The workers use the queue and the pipes, so they are cancelled, woken and ended before
    // either goes away.
    if (!s.threads.empty()) {
        stageLog(1);
        for (CThreadLite* t : s.threads) t->cancelThread();
        stageLog(2);
        wake_leader();
        stageLog(3);
        for (CThreadLite* t : s.threads) t->destroyThread();
        stageLog(4);
        for (CThreadLite* t : s.threads) delete t;
        stageLog(5);
        s.threads.clear();
    }
    if (s.queue) {
        // Handlers closed before the stop still get their last call, so that
        // those made on the heap free themselves; a last call may close
        // others (a timer its events), which get theirs too.
        for (auto closing = s.queue->TakeCloseRequests(); !closing.empty(); closing = s.queue->TakeCloseRequests())
            for (CNetHandler* h : closing) h->handle_close(h);
    }
    // Deleted only after the last calls, which may still close other handlers and so queue
    // requests. Once the pointer is null, the entry points that test it return early.
    delete s.queue;
    s.queue = nullptr;
    {
        CGuard guard(s.id_mutex);
        s.id_ring.clear();
    }
    {
        CGuard guard(s.object_mutex);
        s.objects.clear();
    }
    // Messages left for handlers of this run must not reach handlers of a later one.
    Message m;
    while (s.msg_queue.Pop(&m) != 0) {
    }
    while (s.msg_io_queue.Pop(&m) != 0) {
    }
    int* ends[4] = {&s.inter_files[0], &s.inter_files[1], &s.files[0], &s.files[1]};
    for (int i = 0; i < 4; ++i) {
        if (*ends[i] >= 0) ::close(*ends[i]);
        *ends[i] = -1;
        stageLog(6 + i);
    }
    if (s.use_aio) CFileThread::DestroyFileThread();
    s.use_aio = false;
    stageLog(10);
    CTsMemory::DestroyMemPool();
    stageLog(11);
    stageLog(12);
    // OpenSSL 3 initialises itself and cleans up at exit; an explicit clean-up
    // here would keep a later start of the pool from using it again.
    stageLog(15);
}

}  // namespace

// ---- start and stop ----

int32_t CNetThread::CreateThreadPool(uint32_t threads, bool use_aio) {
    PoolState& s = S();
    CGuard guard(s.ref_mutex);
    // Later starts only add to the count; their arguments have no effect.
    if (s.build_ref++ != 0) return 0;
    NET_LOG(4, "[*] %s %s.%s Built in %s %s[*]\n", "DudEzevorovu", "1.0.0", "490863", __DATE__, __TIME__);
    NET_LOG(4, "[*] DudEzevorovu with open_sslVerison= %s Built in %s %s[*]\n", OpenSSL_version(OPENSSL_VERSION), __DATE__, __TIME__);

    {
        CGuard idGuard(s.id_mutex);
        s.id_ring.assign(kIdRingStart, 0);
        s.read_ptr = s.write_ptr = s.pool_size = 0;
        s.min_id = -100;
    }
    // The counters were just reset, so the poll key is the first fresh id, -25600.
    int64_t token = get_id();
    s.poll_key = static_cast<int32_t>(token);
    s.queue = new CNList(s.poll_key);
    r3_thread = 0;
    s.inter_count = 0;
    s.timer_check = kDefaultCheckUs;
    s.last_check = nowUs();
    s.use_aio = false;
    s.priority = 64;
    s.policy = 0;
    s.stack_size = 0;
    s.msg_running.store(false);
    s.close_waiting.store(false);
    CTsMemory::InitStaticVal();

    struct sigaction ignore {};
    // Applies to the whole process: a write to a connection closed by its peer then fails with
    // EPIPE instead of ending the process.
    ignore.sa_handler = SIG_IGN;
    if (sigaction(SIGPIPE, &ignore, nullptr) != 0) NET_LOG(2, "Try to ignore SIGPIPE fialed \n");

    auto fail = [&]() {
        teardown();
        s.build_ref = 0;  // a failed first start leaves the pool stopped
        return -1;
    };
    if (threads == 0) {
        NET_LOG(2, "Invalid thread num 0\n");
        return fail();
    }
    if (!s.queue->WatchOk()) {
        NET_LOG(2, "epoll_create failed, %s\n", std::strerror(errno));
        return fail();
    }
    // A pool pinned to a few cores polls with as many workers as it can run.
    const uint32_t n = static_cast<uint32_t>(Infra::usableProcessors());
    uint32_t count = threads;
    // Rounds up to a multiple of the processors, then adds a reserve of at least 4: 5 threads on 4
    // processors give 8 + 4 = 12, 2 threads on 8 give 8 + 8 = 16.
    if (n >= 2) count = n > threads ? n : (threads + n - 1) / n * n;
    count += std::max<uint32_t>(4, n);

    if (!makePipe(s.inter_files)) return fail();
    registerPipe(s.inter_files[0]);
    if (!makePipe(s.files)) return fail();
    registerPipe(s.files[0]);

    // Must be set before the first handler is made, since OpenObject asserts it; the receive
    // workers set up below are handlers.
    s.started.store(true);
    for (uint32_t i = 0; i < count; ++i) {
        CThreadLite* t = new CThreadLite(CThreadLite::ThreadProc(&ThreadProc), "DudEzevorovu", s.priority, s.policy, s.stack_size);
        s.threads.push_back(t);
        t->createThread();
    }
    // Stored before the file threads are made, so that a failure there lets teardown take them
    // down too.
    s.use_aio = use_aio;
    if (use_aio && CFileThread::CreateFileThread(n) != 0) return fail();
    CSslDgram::Init();
    CMediaRecvManager::Init(static_cast<int>(std::max<uint32_t>(4, n)));
    return 0;
}

int32_t CNetThread::DestroyThreadPool() {
    PoolState& s = S();
    {
        CGuard guard(s.ref_mutex);
        if (s.build_ref == 0) return 0;
        if (--s.build_ref != 0) return 0;
    }
    // The receive workers are handlers that need running threads to finish.
    CMediaRecvManager::Destroy();
    CGetHostByName::Destroy();
    CGuard guard(s.ref_mutex);
    if (s.build_ref != 0) return 0;  // restarted meanwhile
    teardown();
    return 0;
}

int32_t CNetThread::SetRecvThreadPriority(int, int, int) { return 0; }

int32_t CNetThread::SetThreadPriority(int priority, int policy, int stack_size) {
    if (priority != 1 && priority != 64 && priority != 127) {
        NET_LOG(2, "Thread priority set error!\n");
        return -1;
    }
    if (policy != 0 && policy != 1) {
        NET_LOG(2, "Thread policy set error!\n");
        return -1;
    }
    PoolState& s = S();
    CGuard guard(s.ref_mutex);
    s.priority = priority;
    s.policy = policy;
    s.stack_size = stack_size;
    return 0;
}

int32_t CNetThread::SetRcvPriority(int level) {
    static const int slots[] = {10, 20, 25, 30};
    // A level outside 0 to 3 is treated like level 1.
    return CMediaRecvManager::SetTimerSlot(level >= 0 && level <= 3 ? slots[level] : 20);
}

uint32_t CNetThread::GetThreadNum() {
    PoolState& s = S();
    CGuard guard(s.ref_mutex);
    return static_cast<uint32_t>(s.threads.size());
}

bool CNetThread::IsStarted() { return S().started.load(); }

// ---- watch list ----

int32_t CNetThread::RegisterSock(CNetHandler* handler, CSock& sock, uint32_t mask, int64_t timeout_us) {
    PoolState& s = S();
    if (s.queue == nullptr) return -1;
    int key = sock.GetHandle();
    if (key < 0) {
        NET_LOG(2, "RegisterSock sock id error, id: %d\n", key);
        return -1;
    }
    if (key <= 2) NET_LOG(3, "RegisterSock sock id specially with standard stream value: %d\n", key);
    if (timeout_us > 0) mask |= MASK_TIMEOUT;
    int64_t now = nowUs();
    if (list_node* node = s.queue->Find(key)) {
        net_event& ev = node->ev;
        // Adds to what is already waited for, but the time-out is this call's alone: adding write
        // with a time-out of 0 to a read that had one leaves both without. The node also keeps the
        // handler that registered it first.
        ev.wanted = mask | (ev.wanted & ~MASK_TIMEOUT);
        if (timeout_us > 0) {
            ev.start_us = now;
            ev.timeout_us = timeout_us;
        }
        // While a call is in flight only wanted changes; handle_netevent arms the node with it
        // when the call ends.
        if (!(ev.events & MASK_INFLIGHT)) {
            ev.events = ev.wanted;
            s.queue->ModFDs(&ev);
        }
        node->lock.leave();
    } else {
        list_node* fresh = s.queue->GetIdleNode();
        fresh->ev = net_event();
        fresh->ev.fd = key;
        fresh->ev.events = fresh->ev.wanted = mask;
        fresh->ev.start_us = now;
        fresh->ev.timeout_us = timeout_us > 0 ? timeout_us : 0;
        fresh->ev.handler = handler;
        fresh->ev.handler_id = handler ? handler->GetID() : 0;
        s.queue->Insert(key, fresh);
    }
    // The watch set is the kernel's, so the leader sees the registration in its
    // wait already; it is woken only when its wait would end too late.
    bool nearest = false;
    if (timeout_us > 0) note_deadline(now, timeout_us, &nearest);
    if (nearest) wake_leader();
    return 0;
}

// Takes away only the given directions and leaves the node in the list, even with nothing left to
// wait for; RemoveSock drops it. Unlike there, the owner is not checked.
int32_t CNetThread::UnregisterSock(CSock& sock, uint32_t mask) {
    PoolState& s = S();
    if (s.queue == nullptr) return 0;
    if (list_node* node = s.queue->Find(sock.GetHandle())) {
        net_event& ev = node->ev;
        ev.wanted &= ~mask;
        // A time-out belongs to a read or a write; without either it would fire for nothing.
        if (!(ev.wanted & (MASK_READ | MASK_WRITE))) {
            ev.timeout_us = 0;
            ev.wanted &= ~MASK_TIMEOUT;
        }
        if (!(ev.events & MASK_INFLIGHT)) {
            ev.events = ev.wanted;
            s.queue->ModFDs(&ev);
        }
        node->lock.leave();
    }
    return 0;
}

int32_t CNetThread::RemoveSock(CNetHandler* handler, CSock& sock) {
    PoolState& s = S();
    if (s.queue == nullptr) return -1;
    int32_t rc = -1;
    if (list_node* node = s.queue->Find(sock.GetHandle())) {
        // Only the owner may remove the node. The ids are compared because the descriptor may
        // meanwhile belong to another handler.
        if (handler != nullptr && node->ev.handler_id == handler->GetID()) {
            s.queue->DelFDs(&node->ev);
            node->valid = 0;
            rc = 0;
        }
        node->lock.leave();
    }
    return rc;
}

int64_t CNetThread::SetTimer(CNetHandler* handler, int64_t period_us) {
    PoolState& s = S();
    if (s.queue == nullptr) return -1;
    int64_t id = get_id();
    int64_t now = nowUs();
    list_node* node = s.queue->GetIdleNode();
    node->ev = net_event();
    node->ev.fd = static_cast<int32_t>(id);
    node->ev.events = node->ev.wanted = MASK_TIMEOUT;
    node->ev.start_us = now;
    node->ev.timeout_us = period_us;
    node->ev.handler = handler;
    node->ev.handler_id = handler ? handler->GetID() : 0;
    // Inserted before the deadline is noted: a scan that resets the check in between already finds
    // the node and lowers the check for it.
    s.queue->Insert(static_cast<int32_t>(id), node);
    bool nearest = false;
    // A period of 0 or less does not hurry the leader; the timer is due at its next scan.
    if (period_us > 0) note_deadline(now, period_us, &nearest);
    if (nearest) wake_leader();
    return id;
}

int64_t CNetThread::DestroyTimer(CNetHandler* handler, int64_t id) {
    PoolState& s = S();
    // Timer ids are negative. The -1 of a failed SetTimer passes this test but matches no node, as
    // the ids start far below it.
    if (id >= 0) {
        NET_LOG(2, "Invalid timer id:%ld\n", static_cast<long>(id));
        return 0;
    }
    if (s.queue == nullptr) return 0;
    bool release = false;
    if (list_node* node = s.queue->Find(static_cast<int32_t>(id))) {
        if (handler != nullptr && node->ev.handler_id == handler->GetID()) {
            node->valid = 0;
            release = true;
        }
        node->lock.leave();
    }
    if (release) release_id(id);
    return 0;
}

// ---- registry and messages ----

int64_t CNetThread::OpenObject(CNetHandler* handler) {
    PoolState& s = S();
    assert(s.started.load() && "the reactor pool must be started before a handler is made");
    int64_t id = get_id();
    CGuard guard(s.object_mutex);
    s.objects[static_cast<int32_t>(id)] = handler;
    return id;
}

void CNetThread::CloseObject(CNetHandler* handler) {
    PoolState& s = S();
    if (s.queue == nullptr) return;
    const int64_t hid = handler->GetID();
    std::vector<int64_t> released;
    s.queue->ForEach([&](list_node* node) {
        if (node->ev.handler != handler || node->ev.handler_id != hid) return;
        // Ids are collected during the walk and released after it, so that the id lock is not
        // taken while a node is locked.
        if (node->key < 0)
            released.push_back(node->key);
        else
            s.queue->DelFDs(&node->ev);
        node->valid = 0;
    });
    for (int64_t id : released) release_id(id);
    s.msg_queue.DeleteMsgTo(hid);
    s.msg_io_queue.DeleteMsgTo(hid);
    {
        // From here a message for the handler finds no target, even one pushed after the deletion
        // above.
        CGuard guard(s.object_mutex);
        s.objects.erase(static_cast<int32_t>(hid));
    }
    // The request comes last: by then the handler has left the registry and its nodes are invalid,
    // so the leader mainly has to wait for calls already counted. The request has an id of its
    // own, which deliver_close releases.
    list_node* request = s.queue->GetIdleNode();
    request->ev = net_event();
    request->ev.fd = static_cast<int32_t>(get_id());
    request->ev.events = request->ev.wanted = MASK_CLOSE;
    request->ev.handler = handler;
    request->ev.handler_id = hid;
    s.queue->PushDelNode(request);
    wake_leader();
}

void CNetThread::Notify(int64_t from_id, int64_t to_id, uint32_t msg, int64_t param) {
    PoolState& s = S();
    if (s.queue == nullptr) return;
    Message m;
    m.from_id = from_id;
    m.to_id = to_id;
    m.msg = msg;
    m.param = param;
    // One byte serves a whole run of messages, because deliver_message queues the pipe's node
    // again while more are left.
    if (s.msg_queue.Push(m) != 1) return;
    // The write happens under the node's lock, which keeps it apart from the moment when
    // deliver_message takes the running flag down.
    if (list_node* node = s.queue->Find(s.files[0])) {
        node->ev.revents = 0;
        char byte = 'M';
        if (::write(s.files[1], &byte, 1) != 1) NET_LOG(2, "message pipe write failed, %s\n", std::strerror(errno));
        node->lock.leave();
    } else {
        NET_LOG(2, "The program should not run here.\n");
    }
}

void CNetThread::NotifyIO(int64_t from_id, int64_t to_id, uint32_t msg, int64_t param) {
    Message m;
    m.from_id = from_id;
    m.to_id = to_id;
    m.msg = msg;
    m.param = param;
    S().msg_io_queue.Push(m);
    CFileThread::RegisterMsg();
}

void CNetThread::handle_notify_IO() {
    PoolState& s = S();
    Message m;
    // Handles one message per call, matching the one RegisterMsg that NotifyIO makes for each
    // push.
    if (s.msg_io_queue.Pop(&m) == 0) return;
    CNetHandler* target = nullptr;
    {
        CGuard guard(s.object_mutex);
        auto it = s.objects.find(static_cast<int32_t>(m.to_id));
        if (it == s.objects.end()) return;
        target = it->second;
        // Counted under the registry lock as in deliver_message, so a close waits for this call as
        // well.
        target->SetProcessState(true);
    }
    target->handle_message(m.from_id, m.msg, m.param);
    end_call(target);
}

// ---- console ----

int32_t CNetThread::EnableR3() {
    PoolState& s = S();
    CGuard guard(s.ref_mutex);
    assert(s.build_ref > 0 && "the reactor pool must be started");
    if (s.ref_r3++ == 0) {
        if (R3ServerStart(42323, nullptr, true) != 0) {
            NET_LOG(2, "R3ServerStart failed!!\n\n");
            // A failed start takes its count back, so the next call tries again.
            s.ref_r3 = 0;
            return -1;
        }
    }
    return 0;
}

int32_t CNetThread::DisableR3() {
    PoolState& s = S();
    CGuard guard(s.ref_mutex);
    assert(s.build_ref > 0 && "the reactor pool must be started");
    // The count does not go below zero, so a surplus call does nothing.
    if (s.ref_r3 > 0 && --s.ref_r3 == 0) R3ServerExit();
    return 0;
}

uint32_t CNetThread::TraversalSock() {
    PoolState& s = S();
    if (s.queue == nullptr) return 0;
    uint32_t count = 0;
    s.queue->ForEach([&](list_node* node) {
        // Leaves out timers, which have negative keys, and the two pipes, which have no handler.
        if (node->key < 0 || node->ev.handler == nullptr) return;
        NET_LOG(6, "CNetThread::TraversalSock, sock fd: %d, owner: %p, owner type:%s, valid:%d \n", node->key,
                static_cast<void*>(node->ev.handler), className(node->ev.handler), node->valid);
        ++count;
    });
    return count;
}

int CNetThread::_r3_cmd_threadpool(int on, int, int, int, int, int, int, int, int, int) {
    // Workers read this switch at each trace line, so it takes effect even in the middle of a
    // call.
    r3_thread = on;
    return 0;
}

}  // namespace DudEzevorovu
}  // namespace Velkor

int CreateThreadPool(int threads, int use_aio) {
    // A negative count becomes 0, which a first start refuses; cast directly, -1 would ask for
    // over four billion workers.
    return Velkor::DudEzevorovu::CNetThread::CreateThreadPool(static_cast<uint32_t>(threads < 0 ? 0 : threads), use_aio != 0);
}
int DestroyThreadPool() {
    Velkor::DudEzevorovu::CNetThread::DestroyThreadPool();
    return 0;
}
int SetRecvThreadPriority() { return 0; }
