// Readers-first reader-writer lock: the first reader takes the resource lock
// for all readers and the last one (maybe another thread) gives it back.
#pragma once

#include <condition_variable>
#include <mutex>

namespace QXTools {

class CReadWriteMutex {
public:
    CReadWriteMutex() = default;
    virtual ~CReadWriteMutex() = default;
    CReadWriteMutex(const CReadWriteMutex&) = delete;
    CReadWriteMutex& operator=(const CReadWriteMutex&) = delete;

    virtual void UnRead();
    virtual void Read(bool wait = true);
    virtual void Write(bool wait = true);
    virtual void UnWrite();

private:
    void takeResource();
    void releaseResource();

    int m_readers = 0;
    std::mutex m_guard;
    // The resource lock is a gate so that a thread other than the taker may open it.
    std::mutex m_gateMutex;
    std::condition_variable m_gateOpen;
    bool m_resourceTaken = false;
};

class CReadWriteMutexLock {
public:
    CReadWriteMutexLock(CReadWriteMutex& mutex, bool write = true, bool lockNow = true, bool wait = true);
    virtual ~CReadWriteMutexLock();
    CReadWriteMutexLock(const CReadWriteMutexLock&) = delete;
    CReadWriteMutexLock& operator=(const CReadWriteMutexLock&) = delete;

    virtual void Lock(bool write);
    virtual void Lock();
    virtual void Unlock();

private:
    CReadWriteMutex& m_mutex;
    bool m_write;
    bool m_locked;
};

} // namespace QXTools
