/*
 * Holds the reactor's event nodes and its message ring. Insert links a node into a hash bucket and
 * arms its descriptor in epoll; Find gets it back by key, PushEvents puts it on the ready queue,
 * and PopEvent hands it to a worker. Find and PopEvent return the node locked, and the caller must
 * release it. A nonzero revents marks an event still pending and keeps the node from being
 * reclaimed. Locks are taken in the order bucket, node, queue, and retired nodes go to a free list
 * until Clear deletes them.
 */
#include "Event.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "NetLog.h"

namespace Velkor {
namespace DudEzevorovu {

using Infra::CGuard;

// ---- semaphore ----

CEventSemaphore::CEventSemaphore() { sem_init(&m_sem, 0, 0); }
CEventSemaphore::~CEventSemaphore() { sem_destroy(&m_sem); }
// Replaces the semaphore outright, so it must run before another thread waits on it or posts to
// it.
void CEventSemaphore::init(int initial) {
    sem_destroy(&m_sem);
    sem_init(&m_sem, 0, static_cast<unsigned>(initial));
}
void CEventSemaphore::wait() {
    // A signal may interrupt sem_wait; without the retry PopEvent would take that for a wake-up
    // and lower m_queue_waking while the real post is still outstanding.
    while (sem_wait(&m_sem) != 0 && errno == EINTR) {
    }
}
void CEventSemaphore::push() { sem_post(&m_sem); }

// ---- event list ----

CNList::CNList(int token_key) : m_epoll(epoll_create1(EPOLL_CLOEXEC)) {
    // The token is queued from the start but stands in no bucket, so the first PopEvent returns it
    // without blocking. Clear and TakeCloseRequests spare it, and the destructor deletes it.
    m_token = new list_node;
    m_token->key = token_key;
    m_token->valid = 1;
    m_token->ev.fd = token_key;
    m_token->ev.revents = EV_READ;
    PushEvent(m_token);
}

CNList::~CNList() {
    Clear();
    delete m_token;
    if (m_epoll >= 0) ::close(m_epoll);
}

uint32_t CNList::chose_one_list(int key) {
    // Negative keys are divided down to a non-negative number before the modulo: -1024 gives 4,
    // and -1 to -255 all give 0.
    int64_t k = key >= 0 ? key : key / -256;
    return static_cast<uint32_t>(k % kBuckets);
}

list_node* CNList::GetIdleNode() {
    {
        CGuard guard(m_free_lock);
        if (list_node* node = m_free_head) {
            m_free_head = node->hash_next;
            node->hash_next = nullptr;
            return node;
        }
    }
    return new list_node;
}

void CNList::ReclaimNode(list_node* node) {
    // The fields are reset before the node joins the free list, because another thread may take it
    // from there at once. The caller must have unlinked it and left its lock.
    node->valid = 0;
    node->ev = net_event();
    node->queue_next = node->queue_prev = node->hash_prev = nullptr;
    CGuard guard(m_free_lock);
    node->hash_next = m_free_head;
    m_free_head = node;
}

// The caller fills node->ev beforehand and still owns the node alone. Duplicate keys are not
// rejected; the newer node goes behind the older one.
void CNList::Insert(int key, list_node* node) {
    node->key = key;
    node->valid = 1;
    node->hash_next = node->hash_prev = node->queue_next = node->queue_prev = nullptr;
    Bucket& bucket = m_buckets[chose_one_list(key)];
    CGuard guard(bucket.lock);
    CGuard nodeGuard(node->lock);
    node->hash_prev = bucket.tail;
    if (bucket.tail)
        bucket.tail->hash_next = node;
    else
        bucket.head = node;
    bucket.tail = node;
    // Only positive keys are armed. This happens under the bucket lock, so a Find prompted by an
    // immediate event waits until the node is linked and armed.
    if (key > 0) AddFDs(&node->ev);
}

void CNList::unlink(Bucket& bucket, list_node* node) {
    if (node->hash_prev)
        node->hash_prev->hash_next = node->hash_next;
    else
        bucket.head = node->hash_next;
    if (node->hash_next)
        node->hash_next->hash_prev = node->hash_prev;
    else
        bucket.tail = node->hash_prev;
    node->hash_next = node->hash_prev = nullptr;
}

// Called with the bucket and node locks held, and gives up the node lock on both paths. While an
// event is pending the invalid node stays in its bucket, and a later Find for the same key retires
// it.
void CNList::delete_node(Bucket& bucket, list_node* node) {
    if (node->ev.revents != 0) {
        node->lock.leave();
        return;
    }
    unlink(bucket, node);
    node->lock.leave();
    ReclaimNode(node);
}

list_node* CNList::Find(int key) {
    Bucket& bucket = m_buckets[chose_one_list(key)];
    CGuard guard(bucket.lock);
    for (list_node* node = bucket.head; node != nullptr;) {
        // Read in advance, because delete_node may move the node to the free list, which reuses
        // hash_next.
        list_node* next = node->hash_next;
        if (node->key == key) {
            node->lock.enter();
            if (node->valid) return node;
            // The search goes on after an invalid node: when descriptor 7 was closed and reused,
            // the old node may stand in front of the valid one.
            delete_node(bucket, node);
        }
        node = next;
    }
    return nullptr;
}

namespace {
uint32_t epollMask(uint32_t events) {
    uint32_t m = 0;
    // EPOLLRDHUP makes a peer's shutdown of its sending side show up along with readability.
    if (events & MASK_READ) m |= EPOLLIN | EPOLLRDHUP;
    if (events & MASK_WRITE) m |= EPOLLOUT;
    if (events & MASK_EXCEPT) m |= EPOLLPRI;
    return m;
}
}  // namespace

void CNList::AddFDs(net_event* ev) {
    int fd = ev->fd;
    if (fd < 0 || m_epoll < 0) return;
    uint32_t mask = epollMask(ev->events);
    if (mask == 0) {
        // Nothing to watch: keep the descriptor out, or hang-ups would still be reported.
        if (ev->in_kernel) epoll_ctl(m_epoll, EPOLL_CTL_DEL, fd, nullptr);
        // The two flags differ here: in_sets says the node's wishes were applied, in_kernel that
        // epoll knows the descriptor.
        ev->in_kernel = 0;
        ev->in_sets = 1;
        return;
    }
    epoll_event e{};
    // Handler descriptors are one-shot: a reported descriptor stays out until its call returned.
    e.events = mask | (ev->handler ? EPOLLONESHOT : 0u);
    // The event carries the number, not the node's address, so the node has to be looked up again
    // and a reclaimed one is not reached through it.
    e.data.fd = fd;
    // The flag is the node's; a descriptor number reused by a new node, or one
    // the kernel dropped when it was closed, is put right by the other operation.
    int op = ev->in_kernel ? EPOLL_CTL_MOD : EPOLL_CTL_ADD;
    if (epoll_ctl(m_epoll, op, fd, &e) != 0) {
        op = op == EPOLL_CTL_MOD ? EPOLL_CTL_ADD : EPOLL_CTL_MOD;
        if (epoll_ctl(m_epoll, op, fd, &e) != 0)
            NET_LOG(2, "epoll_ctl failed for fd %d, %s\n", fd, std::strerror(errno));
    }
    ev->in_kernel = 1;
    ev->in_sets = 1;
}

// A one-shot descriptor that has fired is disabled but still registered, so with alreadyDisarmed
// the system call is saved and in_kernel stays set; the next AddFDs then uses MOD. A second call
// finds in_sets at 0 and does nothing.
void CNList::DelFDs(net_event* ev, bool alreadyDisarmed) {
    if (ev->in_sets != 1) return;
    if (!alreadyDisarmed && ev->fd >= 0 && ev->in_kernel) {
        epoll_ctl(m_epoll, EPOLL_CTL_DEL, ev->fd, nullptr);
        ev->in_kernel = 0;
    }
    ev->in_sets = 0;
}

void CNList::ModFDs(net_event* ev) {
    ev->in_sets = 0;
    AddFDs(ev);
}

int CNList::Wait(epoll_event* out, int max, int timeout_ms) {
    return epoll_wait(m_epoll, out, max, timeout_ms);
}

void CNList::append(list_node* node) {
    node->queue_next = nullptr;
    node->queue_prev = m_queue_tail;
    if (m_queue_tail)
        m_queue_tail->queue_next = node;
    else
        m_queue_head = node;
    m_queue_tail = node;
}

// Needs the queue lock. At most one wake-up is under way at a time; the thread it wakes passes it
// on if more is queued.
bool CNList::take_wake() {
    if (m_queue_head == nullptr || m_queue_idle == 0 || m_queue_waking != 0) return false;
    ++m_queue_waking;
    return true;
}

void CNList::PushEvent(list_node* node) { PushEvents(&node, 1); }

// A batch costs one lock and at most one post. With three nodes and two idle threads, the first
// thread wakes, takes a node and posts for the second; the third node waits for the next PopEvent.
void CNList::PushEvents(list_node* const* nodes, size_t count) {
    bool wake;
    {
        CGuard guard(m_queue_lock);
        for (size_t i = 0; i < count; ++i) append(nodes[i]);
        wake = take_wake();
    }
    if (wake) m_queue_sem.push();
}

list_node* CNList::PopEvent() {
    list_node* node;
    bool wake;
    {
        CGuard guard(m_queue_lock);
        // Checked again after each wake-up, since a thread that never slept may have emptied the
        // queue first. The idle count rises before the lock is left, so a push in that gap posts,
        // and the semaphore remembers it.
        while (m_queue_head == nullptr) {
            ++m_queue_idle;
            m_queue_lock.leave();
            m_queue_sem.wait();
            m_queue_lock.enter();
            --m_queue_idle;
            if (m_queue_waking > 0) --m_queue_waking;
        }
        node = m_queue_head;
        m_queue_head = node->queue_next;
        if (m_queue_head)
            m_queue_head->queue_prev = nullptr;
        else
            m_queue_tail = nullptr;
        node->queue_next = node->queue_prev = nullptr;
        wake = take_wake();  // more is queued: pass the wake-up on
    }
    if (wake) m_queue_sem.push();
    // Locked only after the queue lock is released: a node is never on the
    // queue twice and its pending event keeps it from being reclaimed, so
    // nobody else can take it meanwhile, and the lock order stays node, queue.
    node->lock.enter();
    if (node->valid) return node;
    // The node was invalidated while queued. Clearing revents lets a later Find reclaim it; the
    // null result does not mean that the queue is empty.
    node->ev.revents = 0;
    node->lock.leave();
    return nullptr;
}

// The close list is chained through hash_next, so the node must not be in a bucket.
void CNList::PushDelNode(list_node* node) {
    node->key = node->ev.fd;
    node->valid = 1;
    node->hash_next = node->hash_prev = node->queue_next = node->queue_prev = nullptr;
    CGuard guard(m_del_lock);
    if (m_del_tail)
        m_del_tail->hash_next = node;
    else
        m_del_head = node;
    m_del_tail = node;
    ++m_del_count;
}

list_node* CNList::PopDelNode() {
    CGuard guard(m_del_lock);
    list_node* node = m_del_head;
    if (node == nullptr) return nullptr;
    m_del_head = node->hash_next;
    if (m_del_head == nullptr) m_del_tail = nullptr;
    node->hash_next = nullptr;
    --m_del_count;
    return node;
}

uint32_t CNList::DelNodeSize() {
    CGuard guard(m_del_lock);
    return m_del_count;
}

std::vector<CNetHandler*> CNList::TakeCloseRequests() {
    std::vector<list_node*> nodes;
    {
        CGuard guard(m_del_lock);
        for (list_node* n = m_del_head; n; n = n->hash_next) nodes.push_back(n);
        m_del_head = m_del_tail = nullptr;
        m_del_count = 0;
    }
    {
        CGuard guard(m_queue_lock);
        for (list_node* n = m_queue_head; n;) {
            list_node* next = n->queue_next;
            // Close requests already moved to the ready queue are taken out of its middle; other
            // events stay in order.
            if (n != m_token && (n->ev.events & MASK_CLOSE)) {
                if (n->queue_prev)
                    n->queue_prev->queue_next = n->queue_next;
                else
                    m_queue_head = n->queue_next;
                if (n->queue_next)
                    n->queue_next->queue_prev = n->queue_prev;
                else
                    m_queue_tail = n->queue_prev;
                nodes.push_back(n);
            }
            n = next;
        }
    }
    std::vector<CNetHandler*> handlers;
    for (list_node* n : nodes) {
        // The handler is read first, because ReclaimNode resets ev.
        handlers.push_back(n->ev.handler);
        ReclaimNode(n);
    }
    return handlers;
}

// Buckets, close list and free list share hash_next, so a node may be in only one of them; in two
// it would be deleted twice. No thread may still be using a node.
void CNList::Clear() {
    std::vector<list_node*> all;
    {
        CGuard guard(m_queue_lock);
        for (list_node* n = m_queue_head; n; n = n->queue_next) n->ev.revents = 0;
        m_queue_head = m_queue_tail = nullptr;
    }
    for (Bucket& bucket : m_buckets) {
        CGuard guard(bucket.lock);
        for (list_node* n = bucket.head; n;) {
            list_node* next = n->hash_next;
            all.push_back(n);
            n = next;
        }
        bucket.head = bucket.tail = nullptr;
    }
    {
        CGuard guard(m_del_lock);
        for (list_node* n = m_del_head; n;) {
            list_node* next = n->hash_next;
            all.push_back(n);
            n = next;
        }
        m_del_head = m_del_tail = nullptr;
        m_del_count = 0;
    }
    {
        CGuard guard(m_free_lock);
        for (list_node* n = m_free_head; n;) {
            list_node* next = n->hash_next;
            all.push_back(n);
            n = next;
        }
        m_free_head = nullptr;
    }
    for (list_node* n : all)
        if (n != m_token) delete n;
}

// ---- message ring ----

CMsgList::~CMsgList() {
    if (m_head == nullptr) return;
    // The head goes last, because the loop compares against it to see that the circle is closed.
    Message* n = m_head->next;
    while (n != m_head) {
        Message* next = n->next;
        delete n;
        n = next;
    }
    delete m_head;
}

uint32_t CMsgList::Push(const Message& m) {
    CGuard guard(m_lock);
    if (m_capacity == 0) {
        Message* n = new Message;
        n->next = n->prev = n;
        m_head = m_tail = n;
        m_capacity = 1;
    } else {
        // Used nodes run from m_head to m_tail and the free ones follow the tail. Only a full ring
        // grows: with capacity 1 and size 1, the next message makes capacity 2.
        if (m_size == m_capacity) {
            Message* n = new Message;
            n->prev = m_tail;
            n->next = m_tail->next;
            m_tail->next->prev = n;
            m_tail->next = n;
            ++m_capacity;
        }
        m_tail = m_tail->next;
        if (m_size == 0) m_head = m_tail;
    }
    m_tail->from_id = m.from_id;
    m_tail->to_id = m.to_id;
    m_tail->msg = m.msg;
    m_tail->param = m.param;
    return ++m_size;
}

uint32_t CMsgList::Pop(Message* out) {
    CGuard guard(m_lock);
    if (m_size == 0) {
        if (out) *out = Message();
        return 0;
    }
    if (out) {
        out->from_id = m_head->from_id;
        out->to_id = m_head->to_id;
        out->msg = m_head->msg;
        out->param = m_head->param;
        out->next = out->prev = nullptr;
    }
    reclaim(m_head);
    m_head = m_head->next;
    // Returns the size before removal, so 1 means the last message was taken and 0 is left to mean
    // an empty ring.
    return m_size--;
}

void CMsgList::reclaim(Message* node) {
    node->from_id = node->to_id = node->param = 0;
    node->msg = 0;
}

uint32_t CMsgList::GetSize() {
    CGuard guard(m_lock);
    return m_size;
}

uint32_t CMsgList::GetCapacity() {
    CGuard guard(m_lock);
    return m_capacity;
}

// Returns the number of messages kept, not removed. For receivers 5, 7, 5, 9 and id 5, the
// messages for 7 and 9 move into the first two nodes and the result is 2.
uint32_t CMsgList::DeleteMsgTo(int64_t id) {
    CGuard guard(m_lock);
    if (m_size == 0) return 0;
    // Compact the kept messages towards the head; the freed nodes join the free part.
    Message* write = m_head;
    Message* read = m_head;
    uint32_t kept = 0;
    for (uint32_t i = 0; i < m_size; ++i, read = read->next) {
        if (read->to_id == id) continue;
        if (write != read) {
            write->from_id = read->from_id;
            write->to_id = read->to_id;
            write->msg = read->msg;
            write->param = read->param;
        }
        write = write->next;
        ++kept;
    }
    for (Message* n = write; n != read; n = n->next) reclaim(n);
    m_size = kept;
    // The tail is the last kept node; with none kept it is the node before m_head, so the next
    // Push fills m_head again.
    m_tail = write->prev;
    return kept;
}

}  // namespace DudEzevorovu
}  // namespace Velkor
