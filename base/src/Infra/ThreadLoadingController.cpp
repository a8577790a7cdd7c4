/*
 * Limits the processor share of chosen threads by signalling them with SIGUSR2, whose handler
 * sleeps for a millisecond. The controller thread passes over its table about once a millisecond,
 * and each entry's tick counter decides whether its thread is interrupted in that pass. The
 * controller starts when a thread is added while it is not looping, and is stopped when
 * removeThread takes out the last entry. One mutex serialises starting and stopping; the other
 * guards the table and is taken second.
 */
#include "Infra/Thread.h"

#include "Infra/Error.h"
#include "ThreadInternal.h"

#include <errno.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Velkor {
namespace Infra {

namespace {

// Costs the interrupted thread 1 ms; CThread::sleep is safe inside a signal handler.
void throttleHandler(int) {
    // The handler can run between a system call and the interrupted code's look at errno.
    const int savedErrno = errno;
    CThread::sleep(1);
    errno = savedErrno;
}

// False only when the thread no longer exists.
bool interrupt(int threadId) { return syscall(SYS_tgkill, getpid(), threadId, SIGUSR2) == 0 || errno != ESRCH; }

} // namespace

bool ThreadLoadingControl::tick() {
    bool interruptNow = false;
    // Cross-multiplied to compare the shares without division. With 75 and 25 the first tick
    // interrupts (0 > 0 is false), the next three run, and the fifth interrupts again.
    if (stopTicks * runShare > runTicks * restShare) {
        ++runTicks;
    } else {
        ++stopTicks;
        interruptNow = true;
    }
    if (runTicks == runShare && stopTicks == restShare)
        runTicks = stopTicks = 0;
    return interruptNow;
}

void CThread::load(int percent) {
    INFRA_ASSERT(percent >= 1 && percent <= 100);
    CThreadLoadingController* controller = CThreadLoadingController::instance();
    if (percent == 100)
        controller->removeThread(getCurrentThreadID());
    else
        controller->addThread(getCurrentThreadID(), percent, 100 - percent);
}

CThreadLoadingController* CThreadLoadingController::instance() {
    static Detail::Immortal<CThreadLoadingController> controller;
    return &controller.get();
}

CThreadLoadingController::CThreadLoadingController() : CThread("ThreadLoadingControl", 1, policyRealtime, 0) {
    struct sigaction act {};
    struct sigaction oldact {};
    act.sa_handler = &throttleHandler;
    act.sa_flags = SA_RESTART | SA_NODEFER;
    sigemptyset(&act.sa_mask);
    int ret = sigaction(SIGUSR2, &act, &oldact);
    INFRA_ASSERT(ret == 0);
    INFRA_ASSERT(oldact.sa_handler == 0 && oldact.sa_sigaction == 0);
}

void CThreadLoadingController::addThread(int threadId, int runShare, int restShare) {
    CGuard lifeGuard(m_lifeMutex);
    {
        CGuard guard(m_mutex);
        m_threads[threadId] = ThreadLoadingControl{runShare, restShare, 0, 0};
    }
    if (!looping())
        createThread(); // waits for a body that is still finishing
}

void CThreadLoadingController::removeThread(int threadId) {
    CGuard lifeGuard(m_lifeMutex);
    bool last;
    {
        CGuard guard(m_mutex);
        if (m_threads.erase(threadId) == 0)
            return;
        last = m_threads.empty();
    }
    // Done after the table mutex is released, because threadProc needs that mutex to finish its
    // pass.
    if (last)
        destroyThread();
}

void CThreadLoadingController::threadProc() {
    while (looping()) {
        {
            CGuard guard(m_mutex);
            for (auto it = m_threads.begin(); it != m_threads.end();) {
                if (it->second.tick() && !interrupt(it->first))
                    it = m_threads.erase(it); // the thread ended while throttled
                else
                    ++it;
            }
        }
        sleep(1);
    }
}

} // namespace Infra
} // namespace Velkor
