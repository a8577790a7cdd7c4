#pragma once
// Read-write lock (many readers or one writer) and its scoped guards.

#include <memory>

namespace Velkor {
namespace Infra {

class CReadWriteMutex {
public:
    // int beneath it: a caller's unknown number is refused at run time.
    enum RWPriority : int {
        priorityDefault = 0, // the platform's own policy
        priorityWriteFirst = 1,
    };

    CReadWriteMutex();
    explicit CReadWriteMutex(RWPriority priority);
    ~CReadWriteMutex();
    CReadWriteMutex(const CReadWriteMutex&) = delete;
    CReadWriteMutex& operator=(const CReadWriteMutex&) = delete;

    bool enterReading();
    bool enterWriting();
    // Releases whichever side the calling thread holds.
    bool leave();

private:
    struct RWMutexInternal;
    std::unique_ptr<RWMutexInternal> m_internal;
};

class CGuardReading {
public:
    explicit CGuardReading(CReadWriteMutex& mutex) : m_mutex(mutex) { m_mutex.enterReading(); }
    ~CGuardReading() { m_mutex.leave(); }
    CGuardReading(const CGuardReading&) = delete;
    CGuardReading& operator=(const CGuardReading&) = delete;

private:
    CReadWriteMutex& m_mutex;
};

class CGuardWriting {
public:
    explicit CGuardWriting(CReadWriteMutex& mutex) : m_mutex(mutex) { m_mutex.enterWriting(); }
    ~CGuardWriting() { m_mutex.leave(); }
    CGuardWriting(const CGuardWriting&) = delete;
    CGuardWriting& operator=(const CGuardWriting&) = delete;

private:
    CReadWriteMutex& m_mutex;
};

} // namespace Infra
} // namespace Velkor
