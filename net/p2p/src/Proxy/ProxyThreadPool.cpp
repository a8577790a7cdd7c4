#include "Tou/ProxyThreadPool.h"

#include <cstdlib>
#include <mutex>

#include "NATTraver/ProxyLog.h"

namespace Velkor {
namespace Tou {

namespace {
const char* const kSource = "Src/Proxy/ProxyThreadPool";
const int kPassSpaceMs = 10;

CProxyThreadPool* s_pool = nullptr;

void stopPoolAtExit() {
    if (s_pool != nullptr)
        s_pool->stop();
}
}  // namespace

CProxySingleThread::CProxySingleThread() : Infra::CThread("ProxyChannel Thread", 64) { createThread(); }

CProxySingleThread::~CProxySingleThread() { stop(); }

void CProxySingleThread::attach(const ProxyJob& job) {
    Infra::CGuard guard(m_mutex);
    m_jobs.push_back(job);
}

bool CProxySingleThread::detach(const ProxyJob& job) {
    Infra::CGuard guard(m_mutex);
    for (auto it = m_jobs.begin(); it != m_jobs.end(); ++it) {
        if (*it == job) {
            m_jobs.erase(it);
            return true;
        }
    }
    return false;
}

unsigned CProxySingleThread::getJobsNum() {
    Infra::CGuard guard(m_mutex);
    return static_cast<unsigned>(m_jobs.size());
}

void CProxySingleThread::stop() {
    if (!isThreadOver())
        destroyThread();
}

void CProxySingleThread::threadProc() {
    while (looping()) {
        {
            Infra::CGuard guard(m_mutex);
            for (size_t i = 0; i < m_jobs.size();) {
                if (m_jobs[i]())
                    ++i;
                else
                    m_jobs.erase(m_jobs.begin() + static_cast<long>(i));
            }
        }
        Infra::CThread::sleep(kPassSpaceMs);
    }
}

CProxyThreadPool* CProxyThreadPool::instance(unsigned int count) {
    static std::once_flag created;
    std::call_once(created, [count] {
        s_pool = new CProxyThreadPool(count);  // stopped at exit, never freed: jobs may still name it
        if (std::atexit(&stopPoolAtExit) != 0)
            PROXY_LOG(kSource, 1, "CProxyThreadPool atexit failed\n");
    });
    return s_pool;
}

CProxyThreadPool::CProxyThreadPool(unsigned int count) {
    for (unsigned i = 0; i < (count == 0 ? 1u : count); ++i)
        m_threads.emplace_back(new CProxySingleThread());
}

CProxyThreadPool::~CProxyThreadPool() { stop(); }

void CProxyThreadPool::attach(const ProxyJob& job) {
    CProxySingleThread* least = nullptr;
    unsigned leastJobs = 0;
    for (auto& thread : m_threads) {
        const unsigned jobs = thread->getJobsNum();
        if (least == nullptr || jobs < leastJobs) {
            least = thread.get();
            leastJobs = jobs;
        }
    }
    least->attach(job);
}

bool CProxyThreadPool::detach(const ProxyJob& job) {
    for (auto& thread : m_threads)
        if (thread->detach(job))
            return true;
    return false;
}

void CProxyThreadPool::stop() {
    for (auto& thread : m_threads)
        thread->stop();
    PROXY_LOG(kSource, 3, "Stop CProxyThreadPool\n");
}

}  // namespace Tou
}  // namespace Velkor
