// The session engine with the media interleaved on the RTSP connection.
#include "RtspClientSessionImpl.h"

#include "StreamAppLog.h"

#include "StreamRuv/TransportChannel.h"

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
const char* const kLogPath = "RtspTcpSession.cpp";
} // namespace

CRtspTcpSession::CRtspTcpSession()
{
    m_transType = 1;
    SALOG(kLogPath, SRLOG_DEBUG, "create RtspTcpSession\n");
}

CRtspTcpSession::~CRtspTcpSession() { SALOG(kLogPath, SRLOG_DEBUG, "destroy RtspTcpSession\n"); }

int CRtspTcpSession::set_setup_info(int index)
{
    CRtspInfo::setup_req entry;
    entry.track_id = index;
    if (const char* control = m_sdp->getMediaURLByIndex(index))
        entry.control = control;
    entry.mode = m_pushMode ? "record" : "play";
    entry.transport.profile = m_packetType;
    entry.transport.lower_transport = 0;
    entry.transport.cli_rtp_channel = 2 * index;
    entry.transport.cli_rtcp_channel = 2 * index + 1;
    // Headers asked for every SETUP go to the entries made later too.
    if (!m_info->setup_reqs.empty())
        entry.head_fields = m_info->setup_reqs.front().head_fields;
    m_info->setup_reqs.push_back(entry);
    return 0;
}

int CRtspTcpSession::on_trans_chn_create()
{
    if (m_channel == nullptr) {
        SALOG(kLogPath, SRLOG_ERR, "CRtspTcpSession::on_trans_chn_create >>> invalid parameter. \n");
        return -1;
    }
    if (m_media == nullptr) {
        SALOG(kLogPath, SRLOG_ERR, "CRtspTcpSession::on_trans_chn_create >>> not initialized. \n");
        return -1;
    }
    if (m_pushMode) {
        CTransportStrategy* strategy = push_strategy(NetAutoAdaptor::HdlNone);
        if (strategy != nullptr && m_channel->setTransStrategyProcessor(strategy) != 0)
            delete strategy;
    }
    if (m_media->setTransport(m_channel, nullptr) != 0) {
        SALOG(kLogPath, SRLOG_ERR, "CRtspTcpSession::on_trans_chn_create >>> setTransport failed. \n");
        return -1;
    }
    return 0;
}

void CRtspTcpSession::on_media_adpater_create(IMediaAdapter* adapter)
{
    if (m_packetType != kPacketTypeQXRtpTcp) {
        // The channel destroys the adapter it took.
        if (m_channel == nullptr || m_channel->setMediaAdapter(adapter) != 0)
            adapter->destroy();
        return;
    }
    // The media session shares it; the last holder destroys it.
    const MediaAdapterPtr shared(adapter, [](IMediaAdapter* a) { a->destroy(); });
    if (m_media == nullptr || m_media->setMediaAdapter(shared) != 0)
        SALOG(kLogPath, SRLOG_ERR, "CRtspTcpSession set MediaAdapter failed for type(%d)\n", m_packetType);
}

int CRtspTcpSession::on_rtsp_stop()
{
    if (m_media != nullptr) {
        MediaStopInfoRequest all;
        m_media->stopMedia(all);
    }
    if (m_channel != nullptr)
        m_channel->stop();
    return 0;
}

int CRtspTcpSession::on_rtsp_finish()
{
    on_rtsp_stop();
    release_resources();
    return -1;
}

int32_t CRtspTcpSession::handle_close(DudEzevorovu::CNetHandler*)
{
    if (m_channel != nullptr) {
        m_channel->destroy();
        m_channel = nullptr;
    }
    delete this;
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
