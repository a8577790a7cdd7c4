#pragma once
// A process-wide pool of job threads: each proxy channel registers one
// polling job; a job runs over and over (about every 10 ms) until it answers
// false or is detached.
#include <memory>
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"

namespace Velkor {
namespace Tou {

typedef Infra::TFunction0<bool> ProxyJob;

class CProxySingleThread : public Infra::CThread {
public:
    CProxySingleThread();
    ~CProxySingleThread() override;

    void attach(const ProxyJob& job);
    // After it returns the job is not running and will not run again. Never
    // from a job of the same thread.
    bool detach(const ProxyJob& job);
    unsigned getJobsNum();
    void stop();

private:
    void threadProc() override;

    std::vector<ProxyJob> m_jobs;
    Infra::CMutex m_mutex;
};

class CProxyThreadPool {
public:
    // Created with `count` threads by the first call; later counts are ignored.
    static CProxyThreadPool* instance(unsigned int count);
    ~CProxyThreadPool();

    // To the thread with the fewest jobs (the lowest-numbered among equals).
    void attach(const ProxyJob& job);
    bool detach(const ProxyJob& job);
    void stop();
    unsigned threadCount() const { return static_cast<unsigned>(m_threads.size()); }
    unsigned jobsOn(unsigned thread) { return m_threads[thread]->getJobsNum(); }

private:
    explicit CProxyThreadPool(unsigned int count);

    std::vector<std::unique_ptr<CProxySingleThread>> m_threads;
};

}  // namespace Tou
}  // namespace Velkor
