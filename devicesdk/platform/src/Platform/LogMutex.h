// The SDK log's two process-wide recursive locks; g_mutexhdl is always taken
// before g_log_mutex. A fork waits for both (a record being written ends
// first) and the child starts with fresh ones (LogManager.cpp), so a child
// forked while another thread logged never waits on a copy of a held lock.
#pragma once

#include <new>

#include "Platform/qxmutex.h"

class Mutex4Log {
public:
    void Lock() { m_mutex.Lock(); }
    void Unlock() { m_mutex.UnLock(); }
    // In the child of a fork only: a fresh lock over the copied one, which
    // the forking thread held through the fork under another thread id.
    void RenewInForkChild() { new (&m_mutex) QXMutex; }

private:
    QXMutex m_mutex;
};

class Locker {
public:
    explicit Locker(Mutex4Log* mutex) : m_mutex(mutex) { m_mutex->Lock(); }
    ~Locker() { m_mutex->Unlock(); }
    Locker(const Locker&) = delete;
    Locker& operator=(const Locker&) = delete;

private:
    Mutex4Log* m_mutex;
};

extern Mutex4Log* g_log_mutex;
extern Mutex4Log* g_mutexhdl;
extern bool g_bLogManagerInit;
