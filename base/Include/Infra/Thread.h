#pragma once
// Named worker threads (CThread, CThreadLite), the registry of running threads
// (CThreadManager), per-thread values (CThreadSpecific) and the duty-cycle
// throttle behind CThread::load (CThreadLoadingController).

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/String.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace Velkor {
namespace Infra {

struct ThreadInternal;
class ThreadManagerInternal;
namespace Detail {
template <class T>
class Immortal;
}

class CThread {
public:
    enum {
        priorTop = 1, // runs first
        priorBottom = 127,
        priorDefault = 64, // what the system's own threads use
    };
    enum {
        policyNormal = 0,   // time sharing, priority mapped to a nice value
        policyRealtime = 1, // first in, first out
    };

    // The name is copied (31 characters at most, "Nonamed" for null); the thread is not started.
    explicit CThread(const char* name, int priority = priorDefault, int policy = policyNormal, int stackSize = 0);
    // Ends a running thread first and waits for its body; never call it from the thread itself.
    virtual ~CThread();
    CThread(const CThread&) = delete;
    CThread& operator=(const CThread&) = delete;

    // False when the thread still runs or the system refused.
    bool createThread();
    // Asks the body to end; from any other thread waits until it has returned.
    bool destroyThread();
    // Asks the body to end without waiting.
    bool cancelThread();
    // Threads are detached: this is destroyThread(), which already waits for the body.
    bool terminateThread();

    bool looping() const;
    bool isThreadOver() const;
    // The system id of the thread; -1 before it has started.
    int getThreadID() const;
    static int getCurrentThreadID();

    // Kernel timed wait that resumes after signals; ms <= 0 yields once.
    static void sleep(int ms);

    void setThreadName(const char* name);
    // Lets the next createThread apply the stack size.
    void enableStackSize();

    // Watchdog deadline, reported by isTimeout and CThreadManager, never enforced. 0 clears it.
    void setTimeout(int ms);
    void setTimeout(int ms, uint64_t nowMs);
    bool isTimeout() const;
    // setTimeout for the calling thread; false when it is not a running CThread.
    static bool setCurrentTimeout(int ms);

    // Throttles the calling thread to about percent of the processor (1..99); 100 ends it.
    static void load(int percent);

    int shareSocket(int fd);

protected:
    virtual void threadProc() = 0;

private:
    friend struct ThreadInternal;
    std::unique_ptr<ThreadInternal> m_internal;
};

// A thread whose body is a bound callback; the callback loops on looping() of the object it gets.
class CThreadLite : public CThread {
public:
    using ThreadProc = TFunction1<void, CThreadLite&>;

    explicit CThreadLite(const ThreadProc& proc, const char* name, int priority = priorDefault,
                         int policy = policyNormal, int stackSize = 0);
    ~CThreadLite() override;

private:
    void threadProc() override;

    ThreadProc m_proc;
};

class CThreadManager {
public:
    static CThreadManager* instance();

    // Records the calling thread as the main thread in the thread table.
    void registerMainThread();
    // Logs the table of registered threads at level 4.
    void dumpThreads();
    // Copies the name of the registered thread with that id; false when none has it.
    bool getThreadNameByID(int id, CString& name);
    // Appends "name(id)" for every registered thread whose deadline has passed, newest first.
    bool getTimeOutThreads(std::string& names);
    bool hasThread(int id);

private:
    friend class Detail::Immortal<CThreadManager>;
    CThreadManager();
    ThreadManagerInternal* m_internal;
};

// One untyped value per thread; no destructor runs when a thread ends.
class CThreadSpecific {
public:
    CThreadSpecific();
    ~CThreadSpecific();
    CThreadSpecific(const CThreadSpecific&) = delete;
    CThreadSpecific& operator=(const CThreadSpecific&) = delete;

    bool valid() const;
    bool setValue(const void* value);
    // A thread that stored nothing reads null.
    bool getValue(void** value) const;

private:
    struct ThreadSpecificInternal;
    std::unique_ptr<ThreadSpecificInternal> m_internal;
};

// Share record of one throttled thread: per cycle it runs runShare ticks and is
// interrupted restShare times, spread evenly and starting with an interruption.
struct ThreadLoadingControl {
    int runShare;
    int restShare;
    int runTicks;
    int stopTicks;

    // One controller tick; true when the thread is to be interrupted now.
    bool tick();
};

// Interrupts throttled threads with SIGUSR2, whose handler sleeps 1 ms; runs only
// while some thread is throttled. Used through CThread::load.
class CThreadLoadingController : public CThread {
public:
    static CThreadLoadingController* instance();

    // Threads are named by their system id (CThread::getCurrentThreadID).
    void addThread(int threadId, int runShare, int restShare);
    void removeThread(int threadId);

private:
    CThreadLoadingController();
    void threadProc() override;

    friend class Detail::Immortal<CThreadLoadingController>;

    CMutex m_lifeMutex; // serialises starting and stopping the controller's thread
    CMutex m_mutex;     // guards m_threads
    std::map<int, ThreadLoadingControl> m_threads;
};

} // namespace Infra
} // namespace Velkor
