#include "Infra/Mutex.h"
#include "Infra/RecursiveMutex.h"

#include "Infra/Error.h"

#include <pthread.h>

namespace Velkor {
namespace Infra {

struct CMutex::MutexInternal {
    pthread_mutex_t mutex;
};

CMutex::CMutex() : m_internal(std::make_unique<MutexInternal>()) {
    int ret = pthread_mutex_init(&m_internal->mutex, nullptr);
    INFRA_ASSERT(ret == 0);
}

CMutex::~CMutex() {
    int ret = pthread_mutex_destroy(&m_internal->mutex);
    INFRA_ASSERT(ret == 0);
}

bool CMutex::enter() { return pthread_mutex_lock(&m_internal->mutex) == 0; }
bool CMutex::tryEnter() { return pthread_mutex_trylock(&m_internal->mutex) == 0; }
bool CMutex::leave() { return pthread_mutex_unlock(&m_internal->mutex) == 0; }

struct CRecursiveMutex::RecursiveMutexInternal {
    pthread_mutex_t mutex;
};

CRecursiveMutex::CRecursiveMutex() : m_internal(std::make_unique<RecursiveMutexInternal>()) {
    pthread_mutexattr_t attr;
    int ret = pthread_mutexattr_init(&attr);
    INFRA_ASSERT(ret == 0);
    ret = pthread_mutexattr_settype(&attr, PTHREAD_MUTEX_RECURSIVE);
    INFRA_ASSERT(ret == 0);
    ret = pthread_mutex_init(&m_internal->mutex, &attr);
    INFRA_ASSERT(ret == 0);
    pthread_mutexattr_destroy(&attr);
}

CRecursiveMutex::~CRecursiveMutex() {
    int ret = pthread_mutex_destroy(&m_internal->mutex);
    INFRA_ASSERT(ret == 0);
}

bool CRecursiveMutex::enter() { return pthread_mutex_lock(&m_internal->mutex) == 0; }
bool CRecursiveMutex::leave() { return pthread_mutex_unlock(&m_internal->mutex) == 0; }

} // namespace Infra
} // namespace Velkor
