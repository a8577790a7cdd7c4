// The SDK log's two process-wide recursive locks; g_mutexhdl is always taken
// before g_log_mutex.
#pragma once

#include <pthread.h>

class Mutex4Log {
public:
    Mutex4Log();
    void Lock() { pthread_mutex_lock(&m_mutex); }
    void Unlock() { pthread_mutex_unlock(&m_mutex); }

private:
    pthread_mutex_t m_mutex;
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
