/*
 * Wraps a recursive mutex, an event, a pthread and a few memory and time helpers behind small
 * classes. The mutex, event and thread classes allocate their state without throwing, and their
 * methods test for it before use. An event must be created before it can be set or waited on, and
 * closing it sends its waiters away with a failure. A thread object runs one routine at a time and
 * can start another once WaitThreadExit has cleared its record.
 */
#include "SFPlatform.h"

#include <pthread.h>
#include <sys/time.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <new>
#include <thread>

namespace qxplay {

CSFMutex::CSFMutex() : m_mutex(new (std::nothrow) std::recursive_mutex) {}
CSFMutex::~CSFMutex() = default;

void CSFMutex::Lock()
{
    if (m_mutex) m_mutex->lock();
}

void CSFMutex::Unlock()
{
    if (m_mutex) m_mutex->unlock();
}

// The mutex is recursive, so this also succeeds for the thread that already owns it, and each
// success needs its own Unlock.
bool CSFMutex::TryLock()
{
    return m_mutex && m_mutex->try_lock();
}

// A signal is handed straight to the oldest waiter when there is one, which
// keeps the order of waiters; otherwise it stays pending for the next wait.
struct CSFEvent::Record {
    // Lives on the waiting thread's stack, so its pointer must leave the queue before WaitForEvent
    // returns: by grant, close or timeout.
    struct Waiter {
        bool granted = false;
        bool closed = false;
    };
    std::mutex lock;
    std::condition_variable wake;
    int created = 0;
    int manualReset = 0;
    // Signals not yet consumed; -1 while the event is not created.
    int32_t pending = -1;
    std::deque<Waiter*> waiters;

    // Called with the lock held.
    void Signal()
    {
        if (!waiters.empty()) {
            waiters.front()->granted = true;
            waiters.pop_front();
            // All waiters share one condition variable, so waking just one could pick a thread
            // that was not granted; the others find their flags unset and sleep on.
            wake.notify_all();
        } else {
            ++pending;
        }
    }
    void Remove(Waiter* w)
    {
        for (auto it = waiters.begin(); it != waiters.end(); ++it) {
            if (*it == w) {
                waiters.erase(it);
                return;
            }
        }
    }
};

CSFEvent::CSFEvent() : m_pRecord(new (std::nothrow) Record) {}

CSFEvent::~CSFEvent()
{
    CloseEvent();
}

int CSFEvent::SFCreateEvent(int initialState, int manualReset)
{
    if (!m_pRecord) return 0;
    std::lock_guard<std::mutex> guard(m_pRecord->lock);
    m_pRecord->created = 1;
    m_pRecord->manualReset = manualReset;
    m_pRecord->pending = initialState ? 1 : 0;
    return 1;
}

int CSFEvent::SetEvent()
{
    if (!m_pRecord) return 0;
    std::lock_guard<std::mutex> guard(m_pRecord->lock);
    if (!m_pRecord->created) return 0;
    m_pRecord->Signal();
    return 1;
}

// Returns 0 when signalled and -1 on timeout, on close or when the event was not created. Pending
// signals are counted: with manualReset 0, two SetEvent calls with nobody waiting let two later
// waits through.
int CSFEvent::WaitForEvent(unsigned int ms)
{
    if (!m_pRecord) return -1;
    Record& r = *m_pRecord;
    std::unique_lock<std::mutex> guard(r.lock);
    if (!r.created) return -1;
    // A newcomer takes a pending signal only when nobody is queued, so it can't overtake an older
    // waiter.
    if (r.pending > 0 && r.waiters.empty()) {
        --r.pending;
    } else {
        if (ms == 0) return -1;
        Record::Waiter self;
        r.waiters.push_back(&self);
        auto done = [&self] { return self.granted || self.closed; };
        // The largest unsigned value means wait without a time limit.
        if (ms == static_cast<unsigned int>(-1)) {
            r.wake.wait(guard, done);
        } else if (!r.wake.wait_for(guard, std::chrono::milliseconds(ms), done)) {
            r.Remove(&self);
            return -1;
        }
        if (!self.granted) return -1;
    }
    // A manual-reset event passes its signal on: pending goes from 1 to 0 above and back to 1
    // here, or the next queued waiter is granted and does the same in turn, until all are through.
    if (r.manualReset) r.Signal();
    return 0;
}

int CSFEvent::ResetEvent()
{
    if (!m_pRecord) return 0;
    std::lock_guard<std::mutex> guard(m_pRecord->lock);
    if (!m_pRecord->created) return 0;
    m_pRecord->pending = 0;
    return 1;
}

int CSFEvent::CloseEvent()
{
    if (!m_pRecord) return 0;
    std::lock_guard<std::mutex> guard(m_pRecord->lock);
    // The flag must be set before the queue is cleared, since a woken waiter with neither flag
    // would go back to sleep.
    for (Record::Waiter* w : m_pRecord->waiters) w->closed = true;
    m_pRecord->waiters.clear();
    m_pRecord->wake.notify_all();
    m_pRecord->created = 0;
    m_pRecord->pending = -1;
    return 1;
}

struct CSFThread::Record {
    int created = 0;
    bool detached = false;
    pthread_t handle{};
};

namespace {
struct ThreadStart {
    CSFThread::Routine routine;
    void* argument;
    char name[16];
};

void* RunNamed(void* raw)
{
    // Takes over the block CreateThread allocated and frees it once the routine returns.
    std::unique_ptr<ThreadStart> start(static_cast<ThreadStart*>(raw));
    pthread_setname_np(pthread_self(), start->name);
    return start->routine(start->argument);
}
}  // namespace

CSFThread::CSFThread() : m_pRecord(new (std::nothrow) Record) {}

CSFThread::~CSFThread()
{
    if (!m_pRecord || !m_pRecord->created || m_pRecord->detached) return;
    // A thread can't join itself, so when the object is destroyed on its own thread the handle is
    // detached instead.
    if (pthread_equal(m_pRecord->handle, pthread_self())) pthread_detach(m_pRecord->handle);
    else pthread_join(m_pRecord->handle, nullptr);
}

// Returns 1 without starting anything if a thread is already recorded.
int CSFThread::CreateThread(int, Routine routine, void* argument, int, unsigned int* threadId, const char* name)
{
    if (!m_pRecord || routine == nullptr) return 0;
    if (m_pRecord->created) return 1;
    std::unique_ptr<ThreadStart> start(new (std::nothrow) ThreadStart{routine, argument, {}});
    if (!start) return 0;
    // The array starts zeroed and at most 15 characters are copied, which keeps the terminator and
    // fits the 16-byte limit on Linux thread names.
    std::strncpy(start->name, name ? name : "qxplay", sizeof start->name - 1);
    if (pthread_create(&m_pRecord->handle, nullptr, &RunNamed, start.get()) != 0) return 0;
    // The new thread owns the block from here; when pthread_create fails, the unique_ptr still
    // frees it.
    start.release();
    m_pRecord->created = 1;
    m_pRecord->detached = false;
    if (threadId) {
        uint64_t bits = 0;
        std::memcpy(&bits, &m_pRecord->handle, sizeof bits < sizeof(pthread_t) ? sizeof bits : sizeof(pthread_t));
        *threadId = static_cast<unsigned int>(bits);
    }
    return 1;
}

// The timeout argument is ignored: this blocks until the routine ends. For a detached thread it
// returns -1 at once, but still clears the record.
int CSFThread::WaitThreadExit(unsigned int)
{
    if (!m_pRecord || !m_pRecord->created) return -1;
    const bool joinable = !m_pRecord->detached;
    if (joinable) pthread_join(m_pRecord->handle, nullptr);
    m_pRecord->created = 0;
    m_pRecord->detached = false;
    m_pRecord->handle = pthread_t{};
    return joinable ? 0 : -1;
}

int CSFThread::SetThreadDetachAttr()
{
    if (!m_pRecord || !m_pRecord->created) return 0;
    // Detaching the same handle twice is undefined, hence the flag.
    if (!m_pRecord->detached) pthread_detach(m_pRecord->handle);
    m_pRecord->detached = true;
    return 1;
}

void CSFSystem::SFSleep(unsigned int ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

unsigned char* CSFSystem::DuplicateString(const unsigned char* text, unsigned int length)
{
    if (text == nullptr || length == 0) return nullptr;
    // Widened before adding 1, so the largest length doesn't wrap to 0 where size_t is 64-bit. The
    // caller owns the copy and must release it with delete[].
    unsigned char* copy = new (std::nothrow) unsigned char[size_t(length) + 1];
    if (copy == nullptr) return nullptr;
    std::memcpy(copy, text, length);
    copy[length] = 0;
    return copy;
}

void* CSFSystem::SFmemset(void* buffer, int value, unsigned int length)
{
    return std::memset(buffer, value, length);
}

void* CSFSystem::SFmemcpy(void* destination, const void* source, unsigned int length)
{
    return std::memcpy(destination, source, length);
}

int64_t CSFSystem::GetNalSecTickCount()
{
    timeval tv;
    gettimeofday(&tv, nullptr);
    // The result is in microseconds of wall-clock time, so it can jump when the system clock is
    // changed.
    return int64_t(tv.tv_sec) * 1000000 + tv.tv_usec;
}

}  // namespace qxplay
