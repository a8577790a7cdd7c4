/*
 * Runs detached threads that are asked to stop and never killed. createThread sets loop and starts
 * ThreadInternal::body, which calls threadProc; threadProc is expected to poll looping() and
 * return once it turns false. destroyThread clears loop and waits for the exit semaphore and then
 * for running to become 0, the body's last write. The destructors go through finish, because the
 * body uses the object until that write. The record's mutex guards starting and stopping, and a
 * process-wide list lets a thread find its own record by id.
 */
#include "Infra/Thread.h"

#include "Infra/Error.h"
#include "Infra/PrintLog.h"
#include "Infra/Time.h"
#include "ThreadInternal.h"

#include <errno.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstring>

namespace Velkor {
namespace Infra {

namespace {

// A smaller stack request is raised to this, since pthread_attr_setstacksize refuses sizes below
// the system's minimum.
constexpr int minimumStackSize = 16384;

// The thread's log lines carry the source position, the object and the caller's id.
#define THREAD_LOG(level, fmt, ...)                                                                                    \
    INFRA_LOG(level, "[%s:%d] this:%p tid:%d, " fmt, __FILE__, __LINE__, static_cast<const void*>(owner),              \
              CThread::getCurrentThreadID(), ##__VA_ARGS__)

// Priority 1 runs first, 127 last, 64 close to the default nice value 0.
int niceValueOf(int priority) { return priority * 40 / 128 - 19; }

// Maps 1 to 127 onto the FIFO range in reverse. With Linux's range of 1 to 99, priority 1 gives
// 99, 64 gives 99 - 98 * 63 / 126 = 50, and 127 gives 1.
int fifoPriorityOf(int priority) {
    const int max = sched_get_priority_max(SCHED_FIFO);
    const int min = sched_get_priority_min(SCHED_FIFO);
    return max - (max - min) * (priority - 1) / 126;
}

} // namespace

ThreadInternal::ThreadInternal(CThread* ownerThread, const char* threadName, int threadPriority, int threadPolicy,
                               int threadStackSize)
    : policy(threadPolicy), priority(threadPriority), stackSize(threadStackSize),
      manager(ThreadManagerInternal::instance()), owner(ownerThread) {
    setName(threadName);
}

// A null name becomes "Nonamed" and a long one is cut to fit. Once the object is shared, the
// caller must hold the mutex.
void ThreadInternal::setName(const char* newName) {
    if (newName == nullptr)
        newName = "Nonamed";
    const size_t length = strnlen(newName, sizeof(name) - 1);
    memcpy(name, newName, length);
    name[length] = '\0';
}

void* ThreadInternal::body(void* arg) {
    ThreadInternal* self = static_cast<ThreadInternal*>(arg);
    // THREAD_LOG expands to a use of a local called owner, so each function that logs with it
    // declares one.
    const CThread* owner = self->owner;
    if (self->policy == CThread::policyNormal) {
        // On Linux the nice value belongs to the calling thread alone.
        const int nice = niceValueOf(self->priority);
        // An ordinary user may not raise a thread's priority: that refusal
        // is expected, and the thread runs at the default one.
        if (setpriority(PRIO_PROCESS, static_cast<id_t>(CThread::getCurrentThreadID()), nice) != 0)
            THREAD_LOG(errno == EACCES || errno == EPERM ? 5 : 3, "setpriority(nice=%d) refused for thread '%s', errno=%d\n",
                       nice, self->name, errno);
    }
    // Linux allows 15 characters and a terminator for a thread's name and refuses a longer one, so
    // the name is cut first.
    char shortName[16];
    {
        // createThread holds this mutex until it returns, so the body waits here until its creator
        // has finished with the record. Otherwise the creator's late write to running could
        // overwrite the body's final 0.
        CGuard guard(self->mutex);
        self->running = 1;
        self->threadId = static_cast<uint32_t>(CThread::getCurrentThreadID());
        memcpy(shortName, self->name, sizeof(shortName) - 1); // name is always 32 bytes
    }
    shortName[sizeof(shortName) - 1] = '\0';
    pthread_setname_np(pthread_self(), shortName);
    // From here setCurrentTimeout can find this thread by its id, which is why threadId is set
    // first.
    self->manager->add(self);

    int stackMarker = 0;
    INFRA_LOG(6, "ThreadBody Enter name = %s, id = %d, prior = %s%d, stack = %p \n", self->name,
              static_cast<int>(self->threadId.load()), self->policy == CThread::policyRealtime ? "R" : "N",
              self->priority, static_cast<void*>(&stackMarker));
    self->owner->threadProc();
    INFRA_LOG(6, "ThreadBody leave name = %s, id = %d \n", self->name, static_cast<int>(self->threadId.load()));

    // Must come before running is cleared: after that the record may be gone, and the list would
    // point at freed memory.
    self->manager->remove(self);
    self->loop = false;
    // False after cancelThread or when the thread destroyed itself: no one is then meant to wait
    // for a post.
    if (self->postOnExit)
        self->exitSemaphore.post();
    // The last touch: from here on the owner may destroy this record.
    self->running = 0;
    return nullptr;
}

// Asks the thread to stop and waits without a time limit until the body is done. CThreadLite calls
// it before the base destructor does; the second call finds loop false and running 0 and returns
// at once.
void ThreadInternal::finish(CThread& thread) {
    ThreadInternal& self = *thread.m_internal;
    const CThread* owner = &thread;
    bool looping;
    {
        CGuard guard(self.mutex);
        looping = self.loop;
    }
    if (looping)
        thread.destroyThread();
    // Needed even after destroyThread: a cancelled thread has loop false already and may still be
    // running.
    for (unsigned long long steps = 1; self.running; ++steps) {
        CThread::sleep(1);
        if (steps % 100 == 0)
            INFRA_LOG(6, "[%s:%d] this:%p tid:%d, CThread::~CThread %s wait for thread over, times : %llu\n", __FILE__,
                      __LINE__, static_cast<const void*>(owner), CThread::getCurrentThreadID(), self.name, steps);
    }
}

CThread::CThread(const char* name, int priority, int policy, int stackSize)
    : m_internal(std::make_unique<ThreadInternal>(this, name, priority, policy, stackSize)) {}

CThread::~CThread() { ThreadInternal::finish(*this); }

bool CThread::createThread() {
    ThreadInternal& self = *m_internal;
    const CThread* owner = this;
    CGuard guard(self.mutex);
    if (self.loop) {
        THREAD_LOG(3, "CThread::CreateThread() thread '%s' is still running!\n", self.name);
        return false;
    }
    // The mutex is released while sleeping so that other calls on this object can go on. Another
    // createThread may win in that gap, hence the second test of loop.
    while (self.running) { // an earlier body is still finishing
        self.mutex.leave();
        sleep(1);
        self.mutex.enter();
        if (self.loop) {
            THREAD_LOG(3, "CThread::CreateThread() thread '%s' is still running!\n", self.name);
            return false;
        }
    }
    self.loop = true;
    // Holds no real thread id until the body stores its own, so destroyThread cannot mistake its
    // caller for this thread by an id left from an earlier run.
    self.threadId = 0xFFFFFFFFu;
    self.destroyRequested = false;
    self.postOnExit = true;
    self.deadline = 0;
    // Takes away posts left by an earlier run, which would otherwise end destroyThread's wait too
    // early.
    while (self.exitSemaphore.tryPend() == 0) {
    }

    if (self.stackSize < 0) {
        THREAD_LOG(2, "invalid stack size, StackSize=%d\n", self.stackSize);
        return false;
    }
    size_t stackSize = static_cast<size_t>(self.stackSize);
    // Zero is left alone and means the system's default stack size.
    if (stackSize > 0 && stackSize < minimumStackSize) {
        THREAD_LOG(3, "too small stack size, StackSize=%zu, adjust to 16k\n", stackSize);
        stackSize = minimumStackSize;
    }

    pthread_attr_t attr;
    int ret = pthread_attr_init(&attr);
    if (ret != 0) {
        THREAD_LOG(2, "pthread attr init failed,errno=%d\n", ret);
        return false;
    }
    // Destroys the attributes on whichever return is taken below. It carries its own owner because
    // THREAD_LOG needs that name in scope.
    struct AttrGuard {
        pthread_attr_t* attr;
        const CThread* owner;
        ~AttrGuard() {
            int ret = pthread_attr_destroy(attr);
            if (ret != 0)
                THREAD_LOG(2, "pthread attr destroy failed, errno=%d\n", ret);
        }
    } attrGuard{&attr, owner};

    // A requested size has no effect unless enableStackSize was called before the start.
    if (stackSize != 0 && self.stackSizeEnabled) {
        ret = pthread_attr_setstacksize(&attr, stackSize);
        if (ret != 0) {
            THREAD_LOG(2, "pthread attr set stack size failed, stk_sz=%zu, errno=%d\n", stackSize, ret);
            return false;
        }
        THREAD_LOG(4, "pthread attr set stack size, stk_sz=%zu\n", stackSize);
    }

    if (self.policy == policyRealtime) {
        // Without this, pthread_create ignores the policy and priority set below and copies those
        // of the creator.
        if ((ret = pthread_attr_setinheritsched(&attr, PTHREAD_EXPLICIT_SCHED)) != 0) {
            THREAD_LOG(2, "pthread attr setinheritsched PTHREAD_EXPLICIT_SCHED failed, errno=%d\n", ret);
            return false;
        }
        if ((ret = pthread_attr_setschedpolicy(&attr, SCHED_FIFO)) != 0) {
            THREAD_LOG(2, "pthread attr set SCHED_FIFO failed, errno=%d\n", ret);
            return false;
        }
        sched_param param{};
        param.sched_priority = fifoPriorityOf(self.priority);
        if ((ret = pthread_attr_setschedparam(&attr, &param)) != 0) {
            THREAD_LOG(2, "pthread attr pthread_attr_setschedparam(sched priority=%d) failed, errno=%d\n",
                       param.sched_priority, ret);
            return false;
        }
    } else {
        // An unknown policy is only warned about and started as SCHED_OTHER; body then leaves its
        // nice value alone.
        if (self.policy != policyNormal)
            THREAD_LOG(3, "CThread::CreateThread policy isn't set properly, policy = %d", self.policy);
        if ((ret = pthread_attr_setschedpolicy(&attr, SCHED_OTHER)) != 0) {
            THREAD_LOG(2, "pthread attr pthread_attr_setschedpolicy(SCHED_OTHER) failed, errno=%d\n", ret);
            return false;
        }
    }

    ret = pthread_create(&self.handle, &attr, &ThreadInternal::body, &self);
    if (ret != 0 && self.policy == policyRealtime) {
        // Real-time scheduling needs privileges this process may lack: the thread
        // still runs, with the scheduling of its creator.
        THREAD_LOG(2, "pthread create failed, errno=%d\n", ret);
        THREAD_LOG(3, "real-time scheduling refused, thread '%s' starts with inherited scheduling\n", self.name);
        pthread_attr_setinheritsched(&attr, PTHREAD_INHERIT_SCHED);
        ret = pthread_create(&self.handle, &attr, &ThreadInternal::body, &self);
    }
    if (ret != 0) {
        THREAD_LOG(2, "pthread create failed, errno=%d\n", ret);
        return false;
    }
    // No one joins the thread, so its end is known only through running and the exit semaphore.
    if ((ret = pthread_detach(self.handle)) != 0) {
        THREAD_LOG(2, "pthread detach failed, errno=%d\n", ret);
        return false;
    }
    // Set here already, so a destroyThread right after this call waits even if the body has not
    // been scheduled yet.
    self.running = self.loop ? 1 : 0;
    return true;
}

// Returns true once the thread has ended, has been started anew, or is itself the caller; false if
// a stop was already requested or nothing runs.
bool CThread::destroyThread() {
    ThreadInternal& self = *m_internal;
    const CThread* owner = this;
    {
        CGuard guard(self.mutex);
        if (self.destroyRequested) {
            THREAD_LOG(3, "CThread::DestroyThread() thread '%s' has been destroyed!\n", self.name);
            return false;
        }
        if (!self.running && !self.loop) {
            THREAD_LOG(4, "CThread::DestroyThread() thread '%s' has exited!\n", self.name);
            return false;
        }
        self.loop = false;
        self.destroyRequested = true;
    }
    // A thread cannot wait for its own end, so it only leaves the request.
    if (static_cast<int>(self.threadId.load()) == getCurrentThreadID()) {
        self.postOnExit = false; // the body ends when threadProc returns
        return true;
    }
    // The body posts the exit semaphore just before it clears running; a new
    // createThread (which clears destroy requested) ends the wait as well.
    auto restarted = [&self] {
        CGuard guard(self.mutex);
        return !self.destroyRequested;
    };
    bool posted = false;
    while (self.running && !posted) {
        // Waits in slices of about 50 ms so that a restart is noticed between them.
        posted = self.exitSemaphore.pend(50) == 0;
        if (restarted())
            return true;
    }
    // The post comes shortly before running is cleared, so this covers the remaining moment.
    while (self.running && !restarted())
        sleep(1);
    return true;
}

// Asks for the end without waiting. The exit post is switched off too, so a caller that needs the
// thread gone must watch isThreadOver.
bool CThread::cancelThread() {
    ThreadInternal& self = *m_internal;
    const CThread* owner = this;
    {
        CGuard guard(self.mutex);
        if (!self.loop) {
            THREAD_LOG(3, "CThread::cancelThread() thread '%s' not exist!\n", self.name);
            return false;
        }
        self.loop = false;
    }
    self.postOnExit = false;
    return true;
}

// Despite the name nothing is killed: threadProc still has to return by itself.
bool CThread::terminateThread() { return destroyThread(); }

bool CThread::looping() const { return m_internal->loop; }

// Both flags count: a cancelled thread has loop false while its body still runs.
bool CThread::isThreadOver() const { return !m_internal->running && !m_internal->loop; }

// Gives -1 between the start and the moment the body stores its id; after the end the last id
// remains.
int CThread::getThreadID() const { return static_cast<int>(m_internal->threadId.load()); }

namespace {
// The system id of the calling thread, asked once per thread. A forked child's
// only thread is a copy of the forking one and has a new id: the child forgets
// that thread's cached value.
thread_local int t_cachedThreadId = 0;
void forgetCachedThreadId() { t_cachedThreadId = 0; }
const int s_forkHandlerInstalled = pthread_atfork(nullptr, nullptr, forgetCachedThreadId);
}  // namespace

int CThread::getCurrentThreadID() {
    (void)s_forkHandlerInstalled;
    // 0 can mark "not asked yet" because no thread has that id.
    if (t_cachedThreadId == 0)
        t_cachedThreadId = static_cast<int>(gettid());
    return t_cachedThreadId;
}

void CThread::sleep(int ms) {
    // Zero or less only gives up the processor for a moment.
    if (ms <= 0) {
        sched_yield();
        return;
    }
    // An absolute deadline makes a wait cut short by a signal resume for the rest only.
    timespec start;
    ::clock_gettime(CLOCK_MONOTONIC, &start);
    timespec deadline = start;
    deadline.tv_sec += ms / 1000;
    deadline.tv_nsec += static_cast<long>(ms % 1000) * 1000000L;
    // Nanoseconds must stay below one second: 1500 ms added to .7 s gives 1.2 s in this field, so
    // .2 s stays and one more second is carried.
    if (deadline.tv_nsec >= 1000000000L) {
        deadline.tv_nsec -= 1000000000L;
        ++deadline.tv_sec;
    }
    int ret;
    // clock_nanosleep returns its error instead of setting errno. After EINTR the same deadline is
    // used again; other errors end the sleep early with a log line.
    while ((ret = clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr)) != 0) {
        if (ret != EINTR) {
            timespec now;
            ::clock_gettime(CLOCK_MONOTONIC, &now);
            const long long elapsedMs = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000L;
            char buf[128];
            INFRA_LOG(3,
                      "[%s:%d] tid:%d, CThread::sleep select time = %lld, SleepTime = %d while breaking, "
                      "errorCode : %s\n",
                      __FILE__, __LINE__, getCurrentThreadID(), elapsedMs, ms, strerror_r(ret, buf, sizeof(buf)));
            return;
        }
    }
}

void CThread::setThreadName(const char* name) {
    // Only the record changes; the system sees the new name when body next starts.
    CGuard guard(m_internal->mutex);
    m_internal->setName(name);
}

void CThread::enableStackSize() {
    CGuard guard(m_internal->mutex);
    m_internal->stackSizeEnabled = true;
}

void CThread::setTimeout(int ms) { setTimeout(ms, ms != 0 ? CTime::getCurrentMilliSecond() : 0); }

void CThread::setTimeout(int ms, uint64_t nowMs) {
    // The deadline is a moment, and 0 means none: 500 ms at 10000 gives 10500. A negative ms puts
    // it in the past, so the timeout has already expired.
    m_internal->deadline = ms != 0 ? nowMs + static_cast<uint64_t>(static_cast<int64_t>(ms)) : 0;
}

bool CThread::isTimeout() const {
    CGuard guard(m_internal->mutex);
    const uint64_t deadline = m_internal->deadline;
    // The deadline itself is still in time: with 10500 the result turns true at 10501.
    return deadline != 0 && deadline < CTime::getCurrentMilliSecond();
}

// Sets the timeout of the calling thread without needing its object. Returns false for a thread
// not in the list, such as the main thread.
bool CThread::setCurrentTimeout(int ms) {
    ThreadManagerInternal* manager = ThreadManagerInternal::instance();
    const uint32_t id = static_cast<uint32_t>(getCurrentThreadID());
    CGuard guard(manager->mutex);
    for (ThreadInternal* thread = manager->head; thread != nullptr; thread = thread->next) {
        if (thread->threadId == id) {
            thread->owner->setTimeout(ms);
            return true;
        }
    }
    return false;
}

// Threads of one process share their descriptors, so the number is valid as it is.
int CThread::shareSocket(int fd) { return fd; }

CThreadLite::CThreadLite(const ThreadProc& proc, const char* name, int priority, int policy, int stackSize)
    : CThread(name, priority, policy, stackSize), m_proc(proc) {}

// The body uses this object: end it before the members go.
CThreadLite::~CThreadLite() { ThreadInternal::finish(*this); }

// The procedure receives the thread object, so it can poll looping() and isTimeout().
void CThreadLite::threadProc() { m_proc(*this); }

} // namespace Infra
} // namespace Velkor
