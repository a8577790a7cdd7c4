// The session engine with the media interleaved on the RTSP connection.
#include "RtspClientSessionImpl.h"

#include "StreamAppLog.h"

#include "StreamRuv/TransportChannel.h"

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
// Runs a session whose media travels interleaved on the RTSP connection itself, so setup and
// transport both work on m_channel and no socket is opened here. Each SETUP entry reserves two
// interleaved channel numbers, the existing channel is then taken as the transport, and the media
// adapter goes to the channel or to the media session depending on the packet type.
const char* const kRtspTcpSessionLogPath = "RtspTcpSession.cpp";
} // namespace

CRtspTcpSession::CRtspTcpSession()
{
    m_transType = 1;
    SALOG(kRtspTcpSessionLogPath, SRLOG_DEBUG, "create RtspTcpSession\n");
}

CRtspTcpSession::~CRtspTcpSession() { SALOG(kRtspTcpSessionLogPath, SRLOG_DEBUG, "destroy RtspTcpSession\n"); }

int CRtspTcpSession::set_setup_info(int index)
{
    CRtspInfo::setup_req entry = new_setup_entry(index);
    entry.transport.lower_transport = 0;
    // RTP takes the even number and RTCP the odd one above it, so media never overlap: index 0
    // gets 0 and 1, index 1 gets 2 and 3.
    entry.transport.cli_rtp_channel = 2 * index;
    entry.transport.cli_rtcp_channel = 2 * index + 1;
    m_info->setup_reqs.push_back(entry);
    return 0;
}

int CRtspTcpSession::on_trans_chn_create()
{
    if (m_channel == nullptr) {
        SALOG(kRtspTcpSessionLogPath, SRLOG_ERR, "CRtspTcpSession::on_trans_chn_create >>> invalid parameter. \n");
        return -1;
    }
    return use_transport(m_channel, NetAutoAdaptor::HdlNone, "CRtspTcpSession::on_trans_chn_create");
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
        SALOG(kRtspTcpSessionLogPath, SRLOG_ERR, "CRtspTcpSession set MediaAdapter failed for type(%d)\n", m_packetType);
}

int32_t CRtspTcpSession::handle_close(DudEzevorovu::CNetHandler*)
{
    destroy_channel();
    // The object frees itself, so it must live on the heap and nothing may touch it after this
    // line.
    delete this;
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
