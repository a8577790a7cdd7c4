#pragma once
// Plain (non-recursive) mutex and its scoped guard.

#include <memory>

namespace Velkor {
namespace Infra {

class CMutex {
public:
    CMutex();
    ~CMutex();
    CMutex(const CMutex&) = delete;
    CMutex& operator=(const CMutex&) = delete;

    // Each returns false when the system call failed; a thread that enters a
    // CMutex it already holds deadlocks.
    bool enter();
    bool tryEnter();
    bool leave();

private:
    struct MutexInternal;
    std::unique_ptr<MutexInternal> m_internal;
};

class CGuard {
public:
    explicit CGuard(CMutex& mutex) : m_mutex(mutex) { m_mutex.enter(); }
    ~CGuard() { m_mutex.leave(); }
    CGuard(const CGuard&) = delete;
    CGuard& operator=(const CGuard&) = delete;

private:
    CMutex& m_mutex;
};

} // namespace Infra
} // namespace Velkor
