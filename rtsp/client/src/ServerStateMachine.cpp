// The server side of the method order: each incoming request is checked
// against the session state, refused ones are answered 455, and the session
// handles one request at a time.

#include "StreamApp/StateMachine.h"
#include "StreamAppLog.h"

#include "Infra/Thread.h"

#include <cstring>

namespace Velkor {
namespace StreamApp {

namespace {
const char* const kServerStateMachineLogPath = "Src/Rtsp/StateMachine";
const uint32_t kServeQueueMessage = 1;
const uint32_t kStopWaitMs = 2000;
} // namespace

CServerStateMachine::CServerStateMachine(CRtspRuvSession_IF* session)
    : m_session(session), m_stopped(0), m_handlerGate(1), m_handlerThread(0)
{
}

CServerStateMachine::~CServerStateMachine() {}

int CServerStateMachine::CheckRequest(unsigned int seq, RtspMethod method, char* text)
{
    std::string msg = text != nullptr ? text : "";
    if (method == StreamRuv::RTSP_METHOD_TEARDOWN && msg.find("trackID=") != std::string::npos) {
        // Ending one media leaves the session where it is.
        m_queue.push_back({seq, 200, method, msg});
    } else if (m_state.CheckUpdate(method)) {
        m_queue.push_back({seq, 200, method, msg});
    } else if (m_state.CheckUpdate(StreamRuv::RTSP_METHOD_TEARDOWN)) {
        m_queue.push_back({seq, 455, method, msg});
    } else {
        return 0;  // the session has finished
    }
    return serveQueue();
}

int CServerStateMachine::serveQueue()
{
    CRequestList::SRequest request;
    {
        Infra::CGuard guard(m_queueMutex);
        CRequestList::SRequest* first = m_queue.begin();
        if (first == nullptr || first->msg.empty())
            return 0;
        request = *first;
        first->msg.clear();  // each request is handled once
    }
    m_handlerGate.pend();
    m_handlerThread = Infra::CThread::getCurrentThreadID();
    int result = 0;
    if (!m_stopped && m_session != nullptr)
        result = m_session->dealRequest(request.seq, request.status, request.method, request.msg.c_str());
    m_handlerThread = 0;
    m_handlerGate.post();
    return result;
}

void CServerStateMachine::CheckResponse(unsigned int seq, RtspMethod method, unsigned int status,
                                        bool finish_on_error)
{
    {
        Infra::CGuard guard(m_queueMutex);
        CRequestList::SRequest* first = m_queue.begin();
        if (first == nullptr || first->method != method)
            return;
    }
    if (m_session != nullptr)
        m_session->sendResponse(seq, method, status);
    if (status != 200 && status != 401 && finish_on_error) {
        m_state.CheckUpdate(StreamRuv::RTSP_METHOD_TEARDOWN);  // the request stays first: nothing more is served
    } else {
        Infra::CGuard guard(m_queueMutex);
        m_queue.pop_front();
    }
    Notify(GetID(), kServeQueueMessage, 0);
}

void CServerStateMachine::stop()
{
    // Stopped first: a reactor thread that has taken a request but not yet
    // passed the gate finds it set there and leaves the session alone.
    m_stopped = 1;
    {
        Infra::CGuard guard(m_queueMutex);
        m_queue.clear();
    }
    if (m_handlerThread == Infra::CThread::getCurrentThreadID())
        return;  // stopped from inside the handler: it returns to its caller
    // The caller frees the session next, so the request in flight must have
    // finished: waiting is the only safe end, however long it takes. With
    // none in flight the gate is taken at once (the timed wait sleeps a
    // step first, which every session's close would pay): a thread that
    // took it meanwhile finds the machine stopped and lets it go.
    if (m_handlerThread == 0) {
        m_handlerGate.pend();
    } else {
        while (m_handlerGate.pend(kStopWaitMs) != 0)
            SALOG(kServerStateMachineLogPath, StreamRuv::SRLOG_WARN, "spend too many time on handling msg !\n");
    }
    m_handlerGate.post();
}

int32_t CServerStateMachine::handle_message(int64_t, uint32_t, int64_t)
{
    serveQueue();
    return 0;
}

int32_t CServerStateMachine::handle_close(DudEzevorovu::CNetHandler*)
{
    delete this;
    return -1;
}

} // namespace StreamApp
} // namespace Velkor
