/*
 * Runs an object's run() on its own POSIX thread. start() and join() share m_joinMutex, and
 * m_hasThread records whether a thread is left to wait for.
 */
#include "KQHLS/Thread.h"

#include "KQHLS/HlsLog.h"

namespace Velkor {
namespace KQHLS {

CThread::CThread(const char* name) : m_name(name != nullptr ? name : "HLS") {}

CThread::~CThread() {
    // Does not wait for the thread, which uses this object: join() has to come first.
    m_hasThread = false;
    HLS_LOG(HLS_LOG_INFO, "~CThread\n\r");
}

void* CThread::thread_proxy_func(void* self) {
    auto* thread = static_cast<CThread*>(self);
    // Linux refuses names longer than 15 characters.
    pthread_setname_np(pthread_self(), thread->m_name.substr(0, 15).c_str());
    thread->run();
    return nullptr;
}

bool CThread::start() {
    Infra::CGuard guard(m_joinMutex);
    if (pthread_create(&m_tid, nullptr, thread_proxy_func, this) != 0) {
        m_hasThread = false;
        return false;
    }
    m_hasThread = true;
    m_state = 1;
    return true;
}

void CThread::join() {
    Infra::CGuard guard(m_joinMutex);
    HLS_LOG(HLS_LOG_INFO, "join m_tid[%lu]\n", getThreadID());
    // A thread cannot wait for itself; m_hasThread stays set, so another thread can still join it.
    if (!m_hasThread || pthread_equal(m_tid, pthread_self()))
        return;
    HLS_LOG(HLS_LOG_INFO, "m_tid[%lu]\n", getThreadID());
    pthread_join(m_tid, nullptr);
    m_hasThread = false;
}

}  // namespace KQHLS
}  // namespace Velkor
