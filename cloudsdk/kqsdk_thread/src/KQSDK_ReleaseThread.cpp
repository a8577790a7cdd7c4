#include "KQSDK/KQSDK_ReleaseThread.h"

#include <atomic>

#include "KQCommon/MobileLog.h"

using Velkor::Infra::CGuard;
using Velkor::Infra::CThread;

KQSDK_ReleaseThread* KQSDK_ReleaseThread::ms_instance = nullptr;
Velkor::Infra::CMutex KQSDK_ReleaseThread::ms_instanceLock;

namespace {
// Read without the lock on the fast path, so it has to be atomic.
std::atomic<KQSDK_ReleaseThread*> g_published{nullptr};
}  // namespace

KQSDK_ReleaseThread* KQSDK_ReleaseThread::shareInstance() {
    if (KQSDK_ReleaseThread* ready = g_published.load(std::memory_order_acquire))
        return ready;
    CGuard guard(ms_instanceLock);
    if (ms_instance == nullptr) {
        static KQSDK_ReleaseThread instance;
        ms_instance = &instance;
        g_published.store(ms_instance, std::memory_order_release);
    }
    return ms_instance;
}

KQSDK_ReleaseThread::KQSDK_ReleaseThread() : CThread("KQSDK_ReleaseThread", 64, 0, 0) {
    createThread();
    KQ_LOG(4, "LOG_KQSDK", "KQSDK_ReleaseThread::created.\r\n");
}

KQSDK_ReleaseThread::~KQSDK_ReleaseThread() {
    cancelThread();
    m_ended.post();
    destroyThread();
    KQ_LOG(4, "LOG_KQSDK", "KQSDK_ReleaseThread::destroyed.\r\n");
    // Threads still listed now are left alone: deleting them would wait for
    // their procedures during process exit.
    CGuard guard(m_threadsLock);
    m_threads.clear();
}

void KQSDK_ReleaseThread::pushThread(CThread* thread) {
    if (thread == nullptr)
        return;
    CGuard guard(m_threadsLock);
    m_threads.push_back(thread);
}

void KQSDK_ReleaseThread::threadEnding(const CThread* thread) {
    {
        CGuard guard(m_threadsLock);
        m_ending.insert(thread);
    }
    m_ended.post();
}

bool KQSDK_ReleaseThread::anyEnding() {
    CGuard guard(m_threadsLock);
    return !m_ending.empty();
}

void KQSDK_ReleaseThread::threadProc() {
    while (looping()) {
        // Nothing can be over before its thread says it ends.
        if (!anyEnding())
            m_ended.pend();
        CThread::sleep(10);
        releaseFinished();
    }
}

void KQSDK_ReleaseThread::releaseFinished() {
    CGuard guard(m_threadsLock);
    for (auto it = m_threads.begin(); it != m_threads.end();) {
        CThread* thread = *it;
        if (!thread->isThreadOver()) {
            ++it;
            continue;
        }
        const int id = thread->getThreadID();
        m_ending.erase(thread);
        delete thread;
        it = m_threads.erase(it);
        KQ_LOG(4, "LOG_KQSDK", "KQSDK_ReleaseThread::threadProc one thread[ID:%d] object destroyed.\r\n", id);
    }
}
