// Holds a module's QXMutex for the length of a scope.
#pragma once

#include "Platform/qxmutex.h"

class Locked {
public:
    explicit Locked(QXMutex& lock) : m_lock(lock) { m_lock.Lock(); }
    ~Locked() { m_lock.UnLock(); }
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

private:
    QXMutex& m_lock;
};
