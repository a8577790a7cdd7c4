#include "KQHLS/HLSClient.h"

#include <pthread.h>

#include <memory>

#include "KQHLS/HLSWork.h"
#include "KQHLS/HlsLog.h"
#include "Memory/SharedPtr.h"

namespace Velkor {
namespace KQHLS {

// The runner: a detached thread that steps the work's machine until it ends.
// It is handed its own reference to the work when it is created and never
// touches the client, so the client may go at any time, also from the
// runner's own message callback while start() is still returning.
class CHLSClientImp {
public:
    CHLSClientImp() : m_work(new CHLSWork) {}

    ~CHLSClientImp() {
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
        auto* work = new Memory::TSharedPtr<CHLSWork>(m_work);
        pthread_t runner;
        if (pthread_create(&runner, nullptr, runMachine, work) != 0) {
            delete work;
            return false;
        }
        pthread_detach(runner);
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
    static void* runMachine(void* reference) {
        std::unique_ptr<Memory::TSharedPtr<CHLSWork>> work(static_cast<Memory::TSharedPtr<CHLSWork>*>(reference));
        pthread_setname_np(pthread_self(), "HLS runner");
        while ((*work)->operation()) {
        }
        HLS_LOG(HLS_LOG_INFO, "operation return false, stateMachine will stop !!!!\n");
        return nullptr;
    }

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
