#include "KQHLS/HLSClient.h"

#include "Infra/Semaphore.h"
#include "KQHLS/HLSWork.h"
#include "KQHLS/HlsLog.h"
#include "Memory/SharedPtr.h"

namespace Velkor {
namespace KQHLS {

// The runner: a detached thread that steps the work's machine until it ends.
// It holds its own reference to the work, so the client may go first (also
// from the runner's own message callback).
class CHLSClientImp : public CThread {
public:
    CHLSClientImp() : CThread("HLS runner"), m_started(0), m_work(new CHLSWork) {}

    ~CHLSClientImp() override {
        if (m_work) {
            m_work->setState(STATE_ABORT);
            HLS_LOG(HLS_LOG_INFO, "~CHLSClientImp\n");
            m_work.reset();
        }
    }

    bool setParam(HlsClientParams* params) { return m_work->setParam(params); }

    bool startDownload(int skipSlices) {
        if (skipSlices > 0)
            m_work->setSkipSlices(skipSlices);
        m_work->setState(STATE_INIT);
        if (!start())
            return false;
        m_started.pend();
        return true;
    }

    bool stop() { return m_work->setState(STATE_ABORT); }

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
    void run() override {
        pthread_detach(pthread_self());
        Memory::TSharedPtr<CHLSWork> work = m_work;
        m_started.post();
        // From here on the client object may be gone: only `work` is used.
        while (work->operation()) {
        }
        HLS_LOG(HLS_LOG_INFO, "operation return false, stateMachine will stop !!!!\n");
    }

    Infra::CSemaphore m_started;
    Memory::TSharedPtr<CHLSWork> m_work;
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
