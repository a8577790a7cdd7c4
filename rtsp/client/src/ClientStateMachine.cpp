// The client side of the method order: a request goes out only once the state
// confirmed by earlier replies allows it, and replies are matched by CSeq.

#include "StreamApp/StateMachine.h"

namespace Velkor {
namespace StreamApp {

CClientStateMachine::CClientStateMachine(CRtspClientSession_IF* session) : m_session(session) {}

int CClientStateMachine::SendRequest(unsigned int seq, RtspMethod method)
{
    int result = -1;
    if (m_requested.CheckUpdate(method)) {
        m_pending.push_back({seq, 200, method, std::string()});
        result = 0;
    }
    servePending();
    return result;
}

void CClientStateMachine::servePending()
{
    Infra::CGuard guard(m_sendMutex);
    CRequestList::SRequest* first = m_pending.begin();
    if (first == nullptr || !m_confirmed.IsValid(first->method))
        return;
    CRequestList::SRequest request = *first;
    m_waiting.push_back(request);
    m_pending.pop_front();
    if (m_session != nullptr)
        m_session->SendRequest(request.seq, request.method);
}

int CClientStateMachine::CheckResponse(unsigned int seq, unsigned int status, char* text)
{
    RtspMethod method = StreamRuv::RTSP_METHOD_UNKNOWN;
    for (;;) {
        CRequestList::SRequest* front = m_waiting.begin();
        if (front == nullptr || front->seq > seq)
            return -1;  // an old or stray reply
        RtspMethod frontMethod = front->method;
        bool matched = front->seq == seq;
        m_waiting.pop_front();
        if (matched) {
            method = frontMethod;
            break;
        }
        // Older requests whose replies never came count as answered.
        m_confirmed.Update(frontMethod);
    }
    if (m_session != nullptr)
        m_session->ParseResponse(seq, status, method, text);
    if (status >= 1 && status <= 299) {
        m_confirmed.Update(method);
        servePending();
    }
    return 0;
}

uint32_t CClientStateMachine::GetFirstWaitSeq()
{
    return m_waiting.begin_seq();
}

int CClientStateMachine::Reset()
{
    Infra::CGuard guard(m_resetMutex);
    int before = m_requested.state();
    m_pending.clear();
    m_waiting.clear();
    m_confirmed.Reset();
    m_requested.Reset();
    return before;
}

} // namespace StreamApp
} // namespace Velkor
