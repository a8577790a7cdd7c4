/*
 * Provides locking that nests within one thread, provided that each Lock gets its Unlock, and a
 * base class for work done on a thread of its own.
 */
#pragma once
// The parser's own recursive mutex, its scoped guard, and a thread that runs
// one body call.

#include <atomic>
#include <pthread.h>

namespace Velkor {
namespace StreamParser {

class CSPMutex {
public:
    CSPMutex();
    ~CSPMutex();
    CSPMutex(const CSPMutex&) = delete;
    CSPMutex& operator=(const CSPMutex&) = delete;

    void Lock();
    void Unlock();

private:
    pthread_mutex_t* m_mutex = nullptr;
};

class CSPAutoMutexLock {
public:
    explicit CSPAutoMutexLock(CSPMutex& mutex) : m_mutex(mutex) { Lock(); }
    ~CSPAutoMutexLock()
    {
        if (m_held)
            m_mutex.Unlock();
    }
    CSPAutoMutexLock(const CSPAutoMutexLock&) = delete;
    CSPAutoMutexLock& operator=(const CSPAutoMutexLock&) = delete;

    // The guard may be released early and locked again, but m_held remembers one hold only, so
    // Lock and Unlock have to alternate.
    void Lock()
    {
        m_mutex.Lock();
        m_held = true;
    }
    void Unlock()
    {
        m_mutex.Unlock();
        m_held = false;
    }

private:
    CSPMutex& m_mutex;
    bool m_held = false;
};

class CSPThread {
public:
    explicit CSPThread(const char* name = "SPThread") : m_name(name) {}
    virtual ~CSPThread();
    CSPThread(const CSPThread&) = delete;
    CSPThread& operator=(const CSPThread&) = delete;

    bool BeginThread();
    int CloseThread();
    // Turns false once CloseThread begins, which is how a loop in the body learns to stop.
    bool IsRuning() const { return m_handleSet && m_created && m_running; }

protected:
    virtual void InsideThreadProc() = 0;

private:
    static void* Entry(void* self);

    bool m_created = false;
    std::atomic<bool> m_running{false};
    bool m_handleSet = false;
    pthread_t m_thread{};
    // Only the pointer is kept, so the text must still exist when the thread starts. Linux accepts
    // at most 15 characters.
    const char* m_name;
};

} // namespace StreamParser
} // namespace Velkor
