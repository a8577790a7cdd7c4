#pragma once
// The containers under the reactor pool: the hashed event list with the
// shared watch set (an epoll instance), the ready queue on which idle pool
// threads wait, the free and close lists; the growable message ring; the
// counting semaphore behind the ready queue and the file threads.

#include <semaphore.h>
#include <sys/epoll.h>

#include <cstdint>
#include <vector>

#include "Infra/Mutex.h"

namespace Velkor {
namespace DudEzevorovu {

class CNetHandler;

// Pending-event values (revents).
enum : int16_t { EV_READ = 1, EV_WRITE = 4, EV_EXCEPT = 8, EV_TIMEOUT = 0x1000 };
// Mask bits of events / wanted.
enum : uint32_t {
    MASK_READ = 1,
    MASK_WRITE = 2,
    MASK_EXCEPT = 4,
    MASK_TIMEOUT = 8,
    MASK_INFLIGHT = 0x10,
    MASK_CLOSE = 0x20,
};

struct net_event {
    int32_t fd = 0;
    uint8_t in_sets = 0;
    uint8_t in_kernel = 0;  // registered with the epoll instance, armed or not
    int16_t revents = 0;
    uint32_t events = 0;
    uint32_t wanted = 0;
    int64_t start_us = 0;
    int64_t timeout_us = 0;
    CNetHandler* handler = nullptr;
    int64_t handler_id = 0;
};

struct list_node {
    int32_t key = 0;
    Infra::CMutex lock;
    uint8_t valid = 0;
    net_event ev;
    list_node* hash_next = nullptr;
    list_node* hash_prev = nullptr;
    list_node* queue_next = nullptr;
    list_node* queue_prev = nullptr;
};

class CEventSemaphore {
public:
    CEventSemaphore();
    ~CEventSemaphore();
    void init(int initial);
    void wait();
    void push();

private:
    sem_t m_sem;
};

class CNList {
public:
    static const int kBuckets = 100;

    explicit CNList(int token_key);
    ~CNList();
    CNList(const CNList&) = delete;
    CNList& operator=(const CNList&) = delete;

    list_node* GetIdleNode();
    void ReclaimNode(list_node* node);
    void Insert(int key, list_node* node);
    // The live node of the key, returned locked; dead nodes met are removed.
    list_node* Find(int key);
    // Calls visit(node) for every live node, bucket by bucket, each node
    // locked during its visit; dead nodes met without a pending event are removed.
    template <class Visit>
    void ForEach(Visit visit);
    static uint32_t chose_one_list(int key);

    // The watch set. Add/Mod arm the descriptor for the events bits 1, 2, 4;
    // Del disarms it (alreadyDisarmed: the kernel did so when it reported it).
    // The node of ev is locked by the caller; the kernel calls need no other lock.
    void AddFDs(net_event* ev);
    void DelFDs(net_event* ev, bool alreadyDisarmed = false);
    void ModFDs(net_event* ev);
    // Waits for readiness; fills out with (fd, epoll events).
    int Wait(epoll_event* out, int max, int timeout_ms);

    void PushEvent(list_node* node);
    // Appends count nodes in order, under one lock.
    void PushEvents(list_node* const* nodes, size_t count);
    // Waits until a node is queued; takes the first and returns it locked, or
    // null when it was dead.
    list_node* PopEvent();
    void PushDelNode(list_node* node);
    list_node* PopDelNode();
    uint32_t DelNodeSize();
    // Takes every close request still waiting (close list and ready queue); for the pool's stop.
    std::vector<CNetHandler*> TakeCloseRequests();
    void Clear();

    bool WatchOk() const { return m_epoll >= 0; }

private:
    struct Bucket {
        list_node* head = nullptr;
        list_node* tail = nullptr;
        Infra::CMutex lock;
    };
    void delete_node(Bucket& bucket, list_node* node);
    void unlink(Bucket& bucket, list_node* node);
    void append(list_node* node);
    // With the queue lock held: whether one more idle thread is to be woken.
    bool take_wake();

    int m_epoll;
    Bucket m_buckets[kBuckets];
    // Idle threads are woken one at a time: a woken thread that finds more
    // queued wakes the next. A burst of ready nodes thus costs one wake-up
    // per thread actually needed, not one per node, and threads that come
    // back from a call take the next node without sleeping.
    list_node* m_queue_head = nullptr;
    list_node* m_queue_tail = nullptr;
    uint32_t m_queue_idle = 0;    // threads asleep in PopEvent
    uint32_t m_queue_waking = 0;  // wake-ups posted and not yet taken
    Infra::CMutex m_queue_lock;
    CEventSemaphore m_queue_sem;
    list_node* m_del_head = nullptr;
    list_node* m_del_tail = nullptr;
    uint32_t m_del_count = 0;
    Infra::CMutex m_del_lock;
    list_node* m_free_head = nullptr;
    Infra::CMutex m_free_lock;
    list_node* m_token;
};

template <class Visit>
void CNList::ForEach(Visit visit) {
    for (Bucket& bucket : m_buckets) {
        Infra::CGuard guard(bucket.lock);
        for (list_node* node = bucket.head; node != nullptr;) {
            list_node* next = node->hash_next;
            node->lock.enter();
            if (!node->valid) {
                delete_node(bucket, node);
            } else {
                visit(node);
                node->lock.leave();
            }
            node = next;
        }
    }
}

struct Message {
    int64_t from_id = 0;
    int64_t to_id = 0;
    uint32_t msg = 0;
    int64_t param = 0;
    Message* next = nullptr;
    Message* prev = nullptr;
};

class CMsgList {
public:
    CMsgList() = default;
    ~CMsgList();
    CMsgList(const CMsgList&) = delete;
    CMsgList& operator=(const CMsgList&) = delete;

    // Size after the push (1: the queue was empty).
    uint32_t Push(const Message& m);
    // Size before the pop (0: nothing was queued).
    uint32_t Pop(Message* out);
    uint32_t GetSize();
    uint32_t GetCapacity();
    // Removes the messages to id, keeping the others' order; returns how many are left.
    uint32_t DeleteMsgTo(int64_t id);

private:
    void reclaim(Message* node);
    uint32_t m_size = 0;
    uint32_t m_capacity = 0;
    Message* m_head = nullptr;  // oldest message
    Message* m_tail = nullptr;  // last written node
    Infra::CMutex m_lock;
};

}  // namespace DudEzevorovu
}  // namespace Velkor
