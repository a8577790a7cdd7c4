#include "Platform/osIndependent.h"
#include "Platform/CallDeadline.h"

#include <sys/prctl.h>
#include <sys/times.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <ctime>
#include <new>

namespace {

bool takeNow(sem_t* semaphore)
{
    return sem_trywait(semaphore) == 0;
}

// The thread sanitizer intercepts sem_timedwait but not sem_clockwait; a
// wait it cannot see makes every hand-over through an event look like a race.
// Under it alone the wait runs on the wall clock, which a clock jump may bend.
#if defined(__SANITIZE_THREAD__)
#define STROVIN_SEMAPHORE_WALL_CLOCK 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define STROVIN_SEMAPHORE_WALL_CLOCK 1
#endif
#endif

#ifdef STROVIN_SEMAPHORE_WALL_CLOCK
constexpr clockid_t kWaitClock = CLOCK_REALTIME;
int waitUntil(sem_t* semaphore, const timespec& deadline)
{
    return sem_timedwait(semaphore, &deadline);
}
#else
constexpr clockid_t kWaitClock = CLOCK_MONOTONIC;
int waitUntil(sem_t* semaphore, const timespec& deadline)
{
    return sem_clockwait(semaphore, CLOCK_MONOTONIC, &deadline);
}
#endif

// Sleeps on the semaphore itself, so a signal ends the wait at once.
bool takeWithin(sem_t* semaphore, unsigned int timeoutMs)
{
    timespec deadline{};
    clock_gettime(kWaitClock, &deadline);
    deadline.tv_sec += static_cast<time_t>(timeoutMs / 1000);
    deadline.tv_nsec += static_cast<long>(timeoutMs % 1000) * 1000000L;
    if (deadline.tv_nsec >= 1000000000L) {
        ++deadline.tv_sec;
        deadline.tv_nsec -= 1000000000L;
    }
    int rc;
    while ((rc = waitUntil(semaphore, deadline)) != 0 && errno == EINTR) {
    }
    return rc == 0;
}

std::atomic<unsigned int (*)()> tickSource{nullptr};

// The pending count is touched by the signalling and the waiting thread.
void addPending(COSEvent& event, int delta)
{
    __atomic_add_fetch(&event.pending, delta, __ATOMIC_RELAXED);
}

int pendingOf(const COSEvent& event)
{
    return __atomic_load_n(&event.pending, __ATOMIC_RELAXED);
}

struct ThreadStart {
    unsigned int (*routine)(void*);
    void* argument;
};

void* threadTrampoline(void* raw)
{
    ThreadStart start = *static_cast<ThreadStart*>(raw);
    delete static_cast<ThreadStart*>(raw);
    start.routine(start.argument);
    return nullptr;
}

} // namespace

COSEvent::COSEvent() = default;

COSEvent::~COSEvent()
{
    CloseEventEx(*this);
}

COSThread::COSThread() = default;

COSThread::~COSThread()
{
    started = 0;
}

int CreateEventEx(COSEvent& event, unsigned int manualReset, unsigned int initialState)
{
    CloseEventEx(event);
    auto* semaphore = new (std::nothrow) sem_t;
    if (!semaphore) return -1;
    const unsigned initial = initialState ? 1 : 0;
    if (sem_init(semaphore, 0, initial) != 0) {
        delete semaphore;
        return -1;
    }
    event.semaphore = semaphore;
    event.pending = static_cast<int>(initial);
    event.created = 1;
    event.manualReset = static_cast<int>(manualReset);
    return 0;
}

void CloseEventEx(COSEvent& event)
{
    if (event.created && event.semaphore) {
        sem_destroy(event.semaphore);
        delete event.semaphore;
    }
    event.semaphore = nullptr;
    event.pending = -1;
    event.created = 0;
}

int SetEventEx(COSEvent& event)
{
    if (!event.created) return 0;
    // Counted before the post: the post may wake a waiter that frees the
    // event at once, so the post is the last this side does with it.
    addPending(event, 1);
    if (sem_post(event.semaphore) != 0) {
        addPending(event, -1);
        return 0;
    }
    return 1;
}

int ResetEventEx(COSEvent& event)
{
    if (!event.created) return 0;
    for (;;) {
        const int before = pendingOf(event);
        if (!takeNow(event.semaphore)) break;
        addPending(event, -1);
        if (before <= 1) break;
    }
    return 1;
}

int WaitForSingleObjectEx(COSEvent& event, unsigned int timeoutMs)
{
    if (!event.created) return -1;
    if (timeoutMs == 0xFFFFFFFFu) {
        int rc;
        while ((rc = sem_wait(event.semaphore)) != 0 && errno == EINTR) {
        }
        if (rc == 0) {
            addPending(event, -1);
            if (event.manualReset && sem_post(event.semaphore) == 0) addPending(event, 1);
        }
        return 0;
    }
    timeoutMs = CCallDeadline::Clamp(timeoutMs);
    bool taken = false;
    if (timeoutMs == 0) {
        taken = takeNow(event.semaphore);
    } else {
        taken = takeWithin(event.semaphore, timeoutMs);
    }
    if (!taken) return -1;
    addPending(event, -1);
    if (event.manualReset && sem_post(event.semaphore) == 0) addPending(event, 1);
    return 0;
}

int CreateThreadEx(COSThread& thread, unsigned int, unsigned int (*routine)(void*), void* argument, unsigned int,
                   unsigned int*)
{
    auto* start = new (std::nothrow) ThreadStart{routine, argument};
    if (!start) return -1;
    if (pthread_create(&thread.handle, nullptr, threadTrampoline, start) != 0) {
        delete start;
        return -1;
    }
    thread.started = 1;
    return 0;
}

int WaitForSingleObjectEx(COSThread& thread, unsigned int)
{
    if (!thread.started) return -1;
    pthread_join(thread.handle, nullptr);
    thread.started = 0;
    return 0;
}

void CloseThreadEx(COSThread& thread)
{
    thread.started = 0;
}

int TerminateThreadEx(COSThread& thread, unsigned int)
{
    if (!thread.started) return 0;
    return pthread_cancel(thread.handle) == 0 ? 1 : 0;
}

unsigned long GetCurrentThreadIdEx()
{
    return static_cast<unsigned long>(pthread_self());
}

void SetCurrentThreadNameEx(const char* name)
{
    prctl(PR_SET_NAME, name, 0, 0, 0);
}

unsigned int GetTickCountEx()
{
    if (auto source = tickSource.load()) return source();
    static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    struct tms unused;
    const clock_t ticks = times(&unused);
    return static_cast<unsigned int>(static_cast<unsigned long long>(ticks) * 1000ULL /
                                     static_cast<unsigned long long>(ticksPerSecond > 0 ? ticksPerSecond : 100));
}

void SetTickCountSourceEx(unsigned int (*source)())
{
    tickSource.store(source);
}

int InterlockedIncrementEx(atomic_t* counter)
{
    pthread_mutex_lock(&counter->mutex);
    const int value = ++counter->value;
    pthread_mutex_unlock(&counter->mutex);
    return value;
}

int InterlockedDecrementEx(atomic_t* counter)
{
    pthread_mutex_lock(&counter->mutex);
    const int value = --counter->value;
    pthread_mutex_unlock(&counter->mutex);
    return value;
}

void InterlockedSetEx(atomic_t* counter, int value)
{
    counter->value = value;
}

void* LoadLibraryEx(char*)
{
    return nullptr;
}

void* GetProcAddressEx(void*, char*)
{
    return nullptr;
}

int FreeLibraryEx(void*)
{
    return 0;
}
