#include "Tou/ProxyThreadPool.h"

#include <cstdlib>
#include <mutex>

#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyThreadPool"

namespace Velkor {
namespace Tou {

namespace {
const int kPassSpaceMs = 10;

CProxyThreadPool* s_pool = nullptr;

void stopPoolAtExit() {
    if (s_pool != nullptr)
        s_pool->stop();
}
}  // namespace

CProxySingleThread::CProxySingleThread()
    : Infra::CThread("ProxyChannel Thread", 64), m_wake("ProxyChannel Thread") {
    createThread();
}

CProxySingleThread::~CProxySingleThread() { stop(); }

void CProxySingleThread::attach(const ProxyJob& job, IProxyJobInput* input) {
    {
        Infra::CGuard guard(m_mutex);
        m_jobs.push_back(job);
        m_inputs.push_back(input);
    }
    wake();
}

bool CProxySingleThread::detach(const ProxyJob& job) {
    Infra::CGuard guard(m_mutex);
    for (size_t i = 0; i < m_jobs.size(); ++i) {
        if (m_jobs[i] == job) {
            m_jobs.erase(m_jobs.begin() + static_cast<long>(i));
            m_inputs.erase(m_inputs.begin() + static_cast<long>(i));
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
    if (!isThreadOver()) {
        cancelThread();
        wake();
        destroyThread();
    }
}

void CProxySingleThread::wake() { m_wake.raise(); }

bool CProxySingleThread::jobsInput(std::vector<int>& fds) {
    if (m_wake.fd() < 0)
        return false;
    fds.assign(1, m_wake.fd());
    for (IProxyJobInput* input : m_inputs)
        if (input == nullptr || !input->jobInput(fds))
            return false;
    return true;
}

void CProxySingleThread::threadProc() {
    std::vector<int> fds;
    while (looping()) {
        bool waits;
        {
            Infra::CGuard guard(m_mutex);
            for (size_t i = 0; i < m_jobs.size();) {
                if (m_jobs[i]()) {
                    ++i;
                } else {
                    m_jobs.erase(m_jobs.begin() + static_cast<long>(i));
                    m_inputs.erase(m_inputs.begin() + static_cast<long>(i));
                }
            }
            waits = jobsInput(fds);
        }
        if (!waits) {
            Infra::CThread::sleep(kPassSpaceMs);
            continue;
        }
        // A pass now would read nothing: the next one runs once a socket has
        // input, or what the jobs read changed.
        m_wake.wait(fds, -1);
    }
}

CProxyThreadPool* CProxyThreadPool::instance(unsigned int count) {
    static std::once_flag created;
    std::call_once(created, [count] {
        s_pool = new CProxyThreadPool(count);  // stopped at exit, never freed: jobs may still name it
        if (std::atexit(&stopPoolAtExit) != 0)
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "CProxyThreadPool atexit failed\n");
    });
    return s_pool;
}

CProxyThreadPool::CProxyThreadPool(unsigned int count) {
    for (unsigned i = 0; i < (count == 0 ? 1u : count); ++i)
        m_threads.emplace_back(new CProxySingleThread());
}

CProxyThreadPool::~CProxyThreadPool() { stop(); }

void CProxyThreadPool::attach(const ProxyJob& job, IProxyJobInput* input) {
    CProxySingleThread* least = nullptr;
    unsigned leastJobs = 0;
    for (auto& thread : m_threads) {
        const unsigned jobs = thread->getJobsNum();
        if (least == nullptr || jobs < leastJobs) {
            least = thread.get();
            leastJobs = jobs;
        }
    }
    least->attach(job, input);
}

void CProxyThreadPool::wake() {
    for (auto& thread : m_threads)
        thread->wake();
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
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "Stop CProxyThreadPool\n");
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
