// The engine's sending directions: push mode (ANNOUNCE the stream of the
// caller's frames, then RECORD it) and the ONVIF talk-back audio.
#include "RtspClientSessionImpl.h"

#include "StreamAppLog.h"

#include "StreamRuv/SdpParser.h"

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
// Lets a session send media instead of receiving it. setPushMode creates the source, initSdp and
// put feed it frames, and once the source can describe itself send_announce sends that description
// as the ANNOUNCE body. The reply handler then parses the same body back to learn the session's
// tracks. Without push mode, put carries talk-back audio to the talk source instead.
const char* const kRtspClientPushLogPath = "RtspClientPush.cpp";
} // namespace

int CRtspClientSessionImpl::setPushMode()
{
    // A repeated call keeps the existing source, so what initSdp has already told it is not lost.
    if (m_pushSource == nullptr)
        m_pushSource = new CClientPushStreamSource;
    m_packetType = PacketType_RTP;
    m_pushMode = true;
    return 0;
}

int CRtspClientSessionImpl::initSdp(CMediaFrame& frame, int mediaIndex)
{
    if (!m_pushMode || m_pushSource == nullptr) {
        SALOG(kRtspClientPushLogPath, SRLOG_ERR, "PULL mode doesnot support this function.\n");
        return 0;
    }
    m_pushSource->InitSdp(frame, mediaIndex);
    return 0;
}

int CRtspClientSessionImpl::put(CMediaFrame& frame, int mediaIndex)
{
    if (m_pushMode && m_pushSource != nullptr) {
        m_pushSource->put(frame, mediaIndex);
        return 0;
    }
    // The talk path uses the index held in m_talkInfo and ignores the caller's mediaIndex. A
    // negative index means there is no talk track to send on.
    if (m_talkInfo.mediaIndex < 0) {
        SALOG(kRtspClientPushLogPath, SRLOG_ERR, "Invalid onvif talk media index %d \n", m_talkInfo.mediaIndex);
        return -1;
    }
    frame.setType('A');
    if (m_talkSource == nullptr)
        return -1;
    return m_talkSource->put(m_talkInfo.mediaIndex, frame);
}

// The ANNOUNCE of the push source's SDP; nothing goes out before the source
// has described a track.
void CRtspClientSessionImpl::send_announce()
{
    TransformatParameter sdp;
    if (m_pushSource == nullptr || m_pushSource->getTransformatParam(sdp) != 0) {
        SALOG(kRtspClientPushLogPath, SRLOG_ERR, "push source has no sdp yet\n");
        return;
    }
    m_info->announce_req.content.content_type = "application/sdp";
    m_info->announce_req.content.body = sdp.sdp;
    send_request(RTSP_METHOD_ANNOUNCE);
}

void CRtspClientSessionImpl::deal_announce_rsp(unsigned code)
{
    if (code != 200) {
        SALOG(kRtspClientPushLogPath, SRLOG_ERR, "options response code error!\n");
        fail(RTSP_ERR_STATUS);
        return;
    }
    // The tracks come from the SDP this session announced, not from the reply, which only has to
    // be a 200.
    if (take_sdp(m_info->announce_req.content.body) != 0)
        return;
    if (m_packetType != PacketType_QX && m_packetType != PacketType_RTP) {
        SALOG(kRtspClientPushLogPath, SRLOG_ERR, "unsupported packet type %d \n", m_packetType);
        fail(RTSP_ERR_REQUEST);
        return;
    }
    tell_ready();
}

// The caller owns the returned strategy and must delete it. The unique_ptr frees it when init
// refuses the policy, and the result is then null.
CTransportStrategy* CRtspClientSessionImpl::push_strategy(int handlePolicy)
{
    // The adaptation engine's sending threads start once per process.
    CTransportStrategy::globalInit(2, 1, 0, 5);
    std::unique_ptr<CTransportStrategy> strategy(new CTransportStrategy);
    if (strategy->init(NetAutoAdaptor::SrcMode(0), NetAutoAdaptor::HandlePolicy(handlePolicy)) != 0)
        return nullptr;
    ConfigStreamSendStrategy preset = {1, 0, 0, 8192, 0};
    strategy->setTransStrategy(preset);
    return strategy.release();
}

} // namespace StreamApp
} // namespace Velkor
