// The SDK log's two process-wide recursive locks; g_mutexhdl is always taken
// before g_log_mutex. A fork waits for both (a record being written ends
// first) and the child starts with fresh ones (LogManager.cpp), so a child
// forked while another thread logged never waits on a copy of a held lock.
#pragma once

#include <atomic>

#include "Platform/qxmutex.h"

class Mutex4Log {
public:
    // `replaced`: the copy a fork left held, kept (never used again) by the
    // lock that takes its place in the child.
    explicit Mutex4Log(Mutex4Log* replaced = nullptr) : m_replaced(replaced) {}
    void Lock() { m_mutex.Lock(); }
    void Unlock() { m_mutex.UnLock(); }

private:
    QXMutex m_mutex;
    [[maybe_unused]] Mutex4Log* m_replaced;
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

// A child of a fork replaces them (its copies were held by the forking
// thread under an id the child does not have).
extern std::atomic<Mutex4Log*> g_log_mutex;
extern std::atomic<Mutex4Log*> g_mutexhdl;
extern bool g_bLogManagerInit;
