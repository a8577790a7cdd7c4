#include "Infra/Semaphore.h"
#include "Infra/ConsoleLog.h"

#include "Infra/Error.h"
#include "Infra/Thread.h"

#include <errno.h>
#include <semaphore.h>
#include <stdio.h>

namespace Velkor {
namespace Infra {

namespace {
// Success code of the semaphore calls, named as in the assertion texts.
constexpr int KERN_SUCCESS = 0;
constexpr int pollStepMs = 10;
} // namespace

struct CSemaphore::SemaphoreInternal {
    sem_t sem;
};

CSemaphore::CSemaphore(int initialCount) : m_internal(std::make_unique<SemaphoreInternal>()) {
    int ret = sem_init(&m_internal->sem, 0, static_cast<unsigned>(initialCount));
    INFRA_ASSERT(KERN_SUCCESS == ret);
}

CSemaphore::~CSemaphore() {
    int ret = sem_destroy(&m_internal->sem);
    INFRA_ASSERT(KERN_SUCCESS == ret);
}

int CSemaphore::pend() {
    int ret;
    while ((ret = sem_wait(&m_internal->sem)) != 0 && errno == EINTR) {
    }
    INFRA_ASSERT(KERN_SUCCESS == ret);
    return 0;
}

// A polling wait, not a timed kernel wait: a post is noticed at the next 10 ms step.
int CSemaphore::pend(uint32_t timeoutMs) {
    int64_t attempts = timeoutMs / pollStepMs;
    for (;;) {
        CThread::sleep(pollStepMs);
        if (sem_trywait(&m_internal->sem) == 0)
            return 0;
        if (--attempts <= 0)
            return -1;
    }
}

int CSemaphore::tryPend() {
    int ret = sem_trywait(&m_internal->sem) == 0 ? KERN_SUCCESS : errno;
    Velkor::Infra::printDiagnostic(6, "semaphore_timedwait ret=%d\n", ret);
    return ret == KERN_SUCCESS ? 0 : -1;
}

int CSemaphore::post() { return sem_post(&m_internal->sem) == 0 ? KERN_SUCCESS : errno; }

} // namespace Infra
} // namespace Velkor
