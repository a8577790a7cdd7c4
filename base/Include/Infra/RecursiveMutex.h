#pragma once
// Mutex that its owning thread may enter again; released after as many leave() as enter().

#include <memory>

namespace Velkor {
namespace Infra {

class CRecursiveMutex {
public:
    CRecursiveMutex();
    ~CRecursiveMutex();
    CRecursiveMutex(const CRecursiveMutex&) = delete;
    CRecursiveMutex& operator=(const CRecursiveMutex&) = delete;

    bool enter();
    bool leave();

private:
    struct RecursiveMutexInternal;
    std::unique_ptr<RecursiveMutexInternal> m_internal;
};

class CRecursiveGuard {
public:
    explicit CRecursiveGuard(CRecursiveMutex& mutex) : m_mutex(mutex) { m_mutex.enter(); }
    ~CRecursiveGuard() { m_mutex.leave(); }
    CRecursiveGuard(const CRecursiveGuard&) = delete;
    CRecursiveGuard& operator=(const CRecursiveGuard&) = delete;

private:
    CRecursiveMutex& m_mutex;
};

} // namespace Infra
} // namespace Velkor
