// Which RTSP methods a session state allows, and the request queue.

#include "StreamApp/StateMachine.h"

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

CRtspState::CRtspState() : m_state(Init), m_setupMark(0) {}

CRtspState::~CRtspState() {}

void CRtspState::Reset()
{
    Infra::CGuard guard(m_mutex);
    m_state = Init;
    m_setupMark = 0;
}

bool CRtspState::IsValid(RtspMethod method)
{
    Infra::CGuard guard(m_mutex);
    return isValidLocked(method);
}

void CRtspState::Update(RtspMethod method)
{
    Infra::CGuard guard(m_mutex);
    updateLocked(method);
}

bool CRtspState::CheckUpdate(RtspMethod method)
{
    Infra::CGuard guard(m_mutex);
    if (!isValidLocked(method))
        return false;
    updateLocked(method);
    return true;
}

int32_t CRtspState::state()
{
    Infra::CGuard guard(m_mutex);
    return m_state;
}

bool CRtspState::isValidLocked(RtspMethod method)
{
    if (method < 0 || method > RTSP_METHOD_GET_PARAMETER || m_state == Finished)
        return false;
    switch (method) {
    case RTSP_METHOD_OPTIONS:
    case RTSP_METHOD_TEARDOWN:
    case RTSP_METHOD_SET_PARAMETER:
    case RTSP_METHOD_GET_PARAMETER:
        return true;
    default:
        break;
    }
    switch (m_state) {
    case Init:
        return method == RTSP_METHOD_DESCRIBE || method == RTSP_METHOD_ANNOUNCE;
    case Described:
        if (method == RTSP_METHOD_SETUP) {
            if (m_setupMark == 1)
                return false;
            if (m_setupMark == 0)
                m_setupMark = 1;
            return true;
        }
        return method == RTSP_METHOD_DESCRIBE || method == RTSP_METHOD_ANNOUNCE;
    case Ready:
        return method == RTSP_METHOD_SETUP || method == RTSP_METHOD_PLAY || method == RTSP_METHOD_RECORD;
    case Playing:
        return method == RTSP_METHOD_SETUP || method == RTSP_METHOD_PLAY || method == RTSP_METHOD_PAUSE;
    case Recording:
        return method == RTSP_METHOD_SETUP || method == RTSP_METHOD_RECORD || method == RTSP_METHOD_PAUSE;
    default:
        return false;
    }
}

void CRtspState::updateLocked(RtspMethod method)
{
    if (method == RTSP_METHOD_TEARDOWN) {
        m_state = Finished;
        return;
    }
    switch (m_state) {
    case Init:
        if (method == RTSP_METHOD_DESCRIBE || method == RTSP_METHOD_ANNOUNCE)
            m_state = Described;
        break;
    case Described:
        if (method == RTSP_METHOD_SETUP) {
            m_state = Ready;
            m_setupMark = 2;
        }
        break;
    case Ready:
        if (method == RTSP_METHOD_PLAY)
            m_state = Playing;
        else if (method == RTSP_METHOD_RECORD)
            m_state = Recording;
        break;
    case Playing:
    case Recording:
        if (method == RTSP_METHOD_PAUSE)
            m_state = Ready;
        break;
    default:
        break;
    }
}

CRequestList::SRequest* CRequestList::begin()
{
    Infra::CGuard guard(m_mutex);
    return m_list.empty() ? nullptr : &m_list.front();
}

uint32_t CRequestList::begin_seq()
{
    Infra::CGuard guard(m_mutex);
    return m_list.empty() ? 0 : m_list.front().seq;
}

CRequestList::SRequest* CRequestList::back()
{
    Infra::CGuard guard(m_mutex);
    return m_list.empty() ? nullptr : &m_list.back();
}

void CRequestList::push_back(const SRequest& request)
{
    Infra::CGuard guard(m_mutex);
    m_list.push_back(request);
}

void CRequestList::pop_front()
{
    Infra::CGuard guard(m_mutex);
    if (!m_list.empty())
        m_list.pop_front();
}

void CRequestList::clear()
{
    Infra::CGuard guard(m_mutex);
    m_list.clear();
}

} // namespace StreamApp
} // namespace Velkor
