#include "KQHLS/HLSClient.h"

#include <pthread.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "KQHLS/HLSWork.h"
#include "KQHLS/HlsLog.h"
#include "Memory/SharedPtr.h"

namespace Velkor {
namespace KQHLS {

// The runners: threads that step the work's machine until it ends, each with
// its own reference to the work. Stop and destruction end the machine and
// wait for them, so that once either returns no thread of the client calls
// back or logs. Called on one of the client's own threads (from a callback),
// they cannot wait: the client's threads are silenced instead and go on their
// own. The runner list outlives the client while start() still holds it, as a
// runner's callback may destroy the client before start() returned.
class CHLSClientImp {
public:
    CHLSClientImp() : m_work(new CHLSWork), m_runners(std::make_shared<Runners>()) {}

    ~CHLSClientImp() {
        if (m_work) {
            const bool own = silenceIfOwnThread();
            m_work->setState(STATE_ABORT);
            HLS_LOG(HLS_LOG_INFO, "~CHLSClientImp\n");
            endRunners(own);
            m_work.reset();
        }
    }

    bool setParam(HlsClientParams* params) { return m_work->setParam(params); }

    bool startDownload(int skipSlices) {
        if (skipSlices > 0)
            m_work->setSkipSlices(skipSlices);
        // A fresh flag: the runners of an earlier start that were silenced
        // stay so, the new ones log. It is listed before any thread holds it.
        // The work's lock is never taken under the runner list's: a runner's
        // callback holds the first while it stops the client.
        std::shared_ptr<Runners> runners = m_runners;
        auto quiet = std::make_shared<std::atomic<bool>>(false);
        {
            std::lock_guard<std::mutex> guard(runners->lock);
            runners->flags.push_back(quiet);
        }
        m_work->setQuietFlag(quiet);
        m_work->setState(STATE_INIT);
        auto* start = new RunnerStart{Memory::TSharedPtr<CHLSWork>(m_work), quiet};
        std::lock_guard<std::mutex> guard(runners->lock);
        pthread_t runner;
        if (pthread_create(&runner, nullptr, runMachine, start) != 0) {
            delete start;
            return false;
        }
        runners->threads.push_back(runner);
        return true;
    }

    bool stop() {
        const bool own = silenceIfOwnThread();
        const bool stopped = m_work->setState(STATE_ABORT);
        if (!own)
            endRunners(false);
        return stopped;
    }

    bool seek(float time) {
        m_work->setSeekTime(time);
        return m_work->setState(STATE_SEEK);
    }

    bool pause() { return m_work->setState(STATE_PAUSE); }
    bool resume() { return m_work->setState(STATE_RESUME); }
    int getDuration() { return m_work->getDuration(); }
    int getTotalSlice() { return m_work->getTotalSlice(); }
    void setIntervals(const HlsIntervals& intervals) { m_work->setIntervals(intervals); }

private:
    struct Runners {
        std::mutex lock;
        std::vector<pthread_t> threads;
        // One a start; a thread holds the one of the start it belongs to.
        std::vector<std::shared_ptr<std::atomic<bool>>> flags;
    };
    struct RunnerStart {
        Memory::TSharedPtr<CHLSWork> work;
        HlsQuietFlag quiet;
    };

    // True when called on a runner or on the work's download thread (each
    // carries one of the client's flags): then every thread of the client is
    // silenced before the machine is told to end, so nothing they do after
    // this call returns reaches the log hook.
    bool silenceIfOwnThread() {
        const std::atomic<bool>* mine = threadQuietFlag();
        std::lock_guard<std::mutex> guard(m_runners->lock);
        bool own = false;
        for (const auto& flag : m_runners->flags)
            own = own || flag.get() == mine;
        if (own) {
            for (const auto& flag : m_runners->flags)
                flag->store(true);
        }
        return own;
    }

    // After the machine was told to end: joins the runners, or, on one of the
    // client's own threads at destruction, lets them go (each holds the work).
    void endRunners(bool detach) {
        std::vector<pthread_t> threads;
        {
            std::lock_guard<std::mutex> guard(m_runners->lock);
            threads.swap(m_runners->threads);
        }
        for (pthread_t runner : threads) {
            if (detach)
                pthread_detach(runner);
            else
                pthread_join(runner, nullptr);
        }
    }

    static void* runMachine(void* reference) {
        std::unique_ptr<RunnerStart> start(static_cast<RunnerStart*>(reference));
        pthread_setname_np(pthread_self(), "HLS runner");
        setThreadQuietFlag(start->quiet);
        while (start->work->operation()) {
        }
        HLS_LOG(HLS_LOG_INFO, "operation return false, stateMachine will stop !!!!\n");
        start.reset();
        setThreadQuietFlag(nullptr);
        return nullptr;
    }

    Memory::TSharedPtr<CHLSWork> m_work;
    std::shared_ptr<Runners> m_runners;
};

CHLSClient::CHLSClient() : m_imp(new CHLSClientImp) {}
CHLSClient::~CHLSClient() { delete m_imp; }
bool CHLSClient::init(HlsClientParams* params) { return m_imp->setParam(params); }
bool CHLSClient::start(int skipSlices) { return m_imp->startDownload(skipSlices); }
bool CHLSClient::stop() { return m_imp->stop(); }
bool CHLSClient::seek(float time) { return m_imp->seek(time); }
bool CHLSClient::pause() { return m_imp->pause(); }
bool CHLSClient::resume() { return m_imp->resume(); }
int CHLSClient::getDuration() { return m_imp->getDuration(); }
int CHLSClient::getTotalSlice() { return m_imp->getTotalSlice(); }
void CHLSClient::setIntervals(const HlsIntervals& intervals) { m_imp->setIntervals(intervals); }

}  // namespace KQHLS
}  // namespace Velkor
