// The SDK log's two process-wide recursive locks; g_mutexhdl is always taken
// before g_log_mutex.
#pragma once

#include "Platform/qxmutex.h"

class Mutex4Log {
public:
    void Lock() { m_mutex.Lock(); }
    void Unlock() { m_mutex.UnLock(); }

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
