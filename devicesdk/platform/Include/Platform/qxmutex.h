// The device SDK's two plain locks: a recursive mutex and a non-recursive one.
#pragma once

#include <pthread.h>

class QXMutex {
public:
    QXMutex();
    ~QXMutex();
    QXMutex(const QXMutex&) = delete;
    QXMutex& operator=(const QXMutex&) = delete;
    int Lock();
    int UnLock();

private:
    pthread_mutex_t m_mutex;
};

namespace QXTools {

class Mutex {
public:
    Mutex();
    ~Mutex();
    Mutex(const Mutex&) = delete;
    Mutex& operator=(const Mutex&) = delete;
    void Lock(bool wait = true);
    void Unlock();
    // Waits for the lock like Lock; it never fails and never returns early.
    bool TryLock(int timeoutMs);

private:
    pthread_mutex_t m_mutex;
};

} // namespace QXTools
