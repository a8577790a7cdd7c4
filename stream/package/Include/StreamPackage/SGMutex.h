#pragma once
// Recursive lock of the packers that keep state across calls, and its guard.

#include <memory>

namespace Velkor {
namespace Infra {
class CRecursiveMutex;
}
namespace StreamPackage {

class CSGMutex {
public:
    CSGMutex();
    ~CSGMutex();
    CSGMutex(const CSGMutex&) = delete;
    CSGMutex& operator=(const CSGMutex&) = delete;

    void Lock();
    void Unlock();

private:
    std::unique_ptr<Infra::CRecursiveMutex> m_mutex;
};

class CSGAutoMutexLock {
public:
    explicit CSGAutoMutexLock(CSGMutex& mutex) : m_mutex(mutex) { Lock(); }
    ~CSGAutoMutexLock() { Unlock(); }
    CSGAutoMutexLock(const CSGAutoMutexLock&) = delete;
    CSGAutoMutexLock& operator=(const CSGAutoMutexLock&) = delete;

    void Lock();
    void Unlock();

private:
    CSGMutex& m_mutex;
    bool m_locked = false;
};

} // namespace StreamPackage
} // namespace Velkor
