#pragma once
// A process-wide pool of job threads: each proxy channel registers one
// polling job; a job runs over and over (about every 10 ms) until it answers
// false or is detached. A thread whose jobs all say which sockets they read
// runs them when one of those has input instead.
#include <memory>
#include <vector>

#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/Thread.h"
#include "Tou/WakeSignal.h"

namespace Velkor {
namespace Tou {

typedef Infra::TFunction0<bool> ProxyJob;

// The owner of a job that reads sockets and can say which: while every job
// of a thread says so, the thread waits for input on them in place of its
// 10 ms pause.
class IProxyJobInput {
public:
    virtual ~IProxyJobInput() = default;
    // Appends the descriptors the job would read; false when the job has to
    // run at the next pass whatever comes.
    virtual bool jobInput(std::vector<int>& fds) = 0;
};

class CProxySingleThread : public Infra::CThread {
public:
    CProxySingleThread();
    ~CProxySingleThread() override;

    // `input`: what the job reads, or null for a job that runs every pass.
    void attach(const ProxyJob& job, IProxyJobInput* input = nullptr);
    // After it returns the job is not running and will not run again. Never
    // from a job of the same thread.
    bool detach(const ProxyJob& job);
    unsigned getJobsNum();
    void stop();
    // What a job reads (or whether it has to run) may have changed.
    void wake();

private:
    void threadProc() override;
    // Under m_mutex.
    bool jobsInput(std::vector<int>& fds);

    std::vector<ProxyJob> m_jobs;
    std::vector<IProxyJobInput*> m_inputs;  // beside each job
    Infra::CMutex m_mutex;
    CWakeSignal m_wake;
};

class CProxyThreadPool {
public:
    // Created with `count` threads by the first call; later counts are ignored.
    static CProxyThreadPool* instance(unsigned int count);
    ~CProxyThreadPool();

    // To the thread with the fewest jobs (the lowest-numbered among equals).
    void attach(const ProxyJob& job, IProxyJobInput* input = nullptr);
    bool detach(const ProxyJob& job);
    void stop();
    // Wakes every thread (see CProxySingleThread::wake).
    void wake();
    unsigned threadCount() const { return static_cast<unsigned>(m_threads.size()); }
    unsigned jobsOn(unsigned thread) { return m_threads[thread]->getJobsNum(); }

private:
    explicit CProxyThreadPool(unsigned int count);

    std::vector<std::unique_ptr<CProxySingleThread>> m_threads;
};

}  // namespace Tou
}  // namespace Velkor
