/*
 * Wraps a pthread read-write lock that many readers or one writer may hold. The constructor fixes
 * the priority, which decides whether waiting writers hold back new readers. Each successful
 * enterReading or enterWriting needs one leave by the same thread. Failures come back as false, so
 * a caller must check the result before touching the shared data.
 */
#include "Infra/ReadWriteMutex.h"

#include "Infra/Error.h"
#include "Infra/PrintLog.h"
#include "Infra/Thread.h"

#include <pthread.h>
#include <string.h>

namespace Velkor {
namespace Infra {

struct CReadWriteMutex::RWMutexInternal {
    explicit RWMutexInternal(RWPriority requested) : priority(requested) {
        pthread_rwlockattr_t attr;
        int ret = pthread_rwlockattr_init(&attr);
        INFRA_ASSERT(ret == 0);
        // Linux offers writer preference, so the writers-first priority is honoured here.
        if (priority == priorityWriteFirst) {
            // With this kind a waiting writer blocks new readers. A thread that already reads must
            // not enter reading again: it would wait for the writer, which waits for it.
            ret = pthread_rwlockattr_setkind_np(&attr, PTHREAD_RWLOCK_PREFER_WRITER_NONRECURSIVE_NP);
            INFRA_ASSERT(ret == 0);
        }
        ret = pthread_rwlock_init(&lock, &attr);
        INFRA_ASSERT(ret == 0);
        pthread_rwlockattr_destroy(&attr);
    }

    int32_t priority;
    pthread_rwlock_t lock;
};

namespace {

CReadWriteMutex::RWPriority checkedPriority(const CReadWriteMutex* self, CReadWriteMutex::RWPriority priority) {
    // As an unsigned number a negative value becomes huge, so one comparison rejects both ends.
    if (static_cast<uint32_t>(priority) <= CReadWriteMutex::priorityWriteFirst)
        return priority;
    INFRA_LOG(3, "[%s:%d] this:%p tid:%d, Input rwpriority level error, priorityDefault used!\n", __FILE__, __LINE__,
              static_cast<const void*>(self), CThread::getCurrentThreadID());
    return CReadWriteMutex::priorityDefault;
}

// Callers must use the returned pointer, not buf, and keep buf alive as long as the text is used.
const char* errorText(int error, char* buf, size_t size) {
    // GNU strerror_r may return a static text instead of filling buf.
    return strerror_r(error, buf, size);
}

} // namespace

CReadWriteMutex::CReadWriteMutex() : m_internal(std::make_unique<RWMutexInternal>(priorityDefault)) {}

CReadWriteMutex::CReadWriteMutex(RWPriority priority)
    : m_internal(std::make_unique<RWMutexInternal>(checkedPriority(this, priority))) {}

// No thread may still hold or wait for the lock here.
CReadWriteMutex::~CReadWriteMutex() {
    int ret = pthread_rwlock_destroy(&m_internal->lock);
    INFRA_ASSERT(ret == 0);
}

// Unlike the other two calls, a failure here is not logged.
bool CReadWriteMutex::enterReading() { return pthread_rwlock_rdlock(&m_internal->lock) == 0; }

bool CReadWriteMutex::enterWriting() {
    int ret = pthread_rwlock_wrlock(&m_internal->lock);
    if (ret == 0)
        return true;
    char buf[128];
    INFRA_LOG(3, "[%s:%d] this:%p tid:%d, pthread_rwlock_wrlock called failed for :%s\n", __FILE__, __LINE__,
              static_cast<void*>(this), CThread::getCurrentThreadID(), errorText(ret, buf, sizeof(buf)));
    return false;
}

// Serves both kinds of entry, since pthread_rwlock_unlock releases whichever one the calling
// thread holds.
bool CReadWriteMutex::leave() {
    int ret = pthread_rwlock_unlock(&m_internal->lock);
    if (ret == 0)
        return true;
    char buf[128];
    INFRA_LOG(3, "[%s:%d] this:%p tid:%d, pthread_rwlock_unlock called failed for :%s\n", __FILE__, __LINE__,
              static_cast<void*>(this), CThread::getCurrentThreadID(), errorText(ret, buf, sizeof(buf)));
    return false;
}

} // namespace Infra
} // namespace Velkor
