// The session engine with each medium on its own pair of UDP sockets.
#include "RtspClientSessionImpl.h"

#include "StreamApp/UdpPortAllocator.h"
#include "StreamAppLog.h"

#include "DudEzevorovu/SockAddr.h"
#include "StreamRuv/SdpParser.h"
#include "StreamRuv/TransportChannel.h"

#include <cstring>
#include <list>
#include <unistd.h>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
// Runs a session with RTP and RTCP on separate UDP sockets. Handling the DESCRIBE reply opens one
// socket pair per medium, the SETUP entries announce those ports, and each SETUP reply claims the
// next free pair and hands its descriptors to one data channel shared by all media. Pairs are
// matched by position, so the order of these steps matters. m_pairMutex guards the pairs while
// they are opened, announced, claimed and closed. An m_transType of 2 means multicast, which
// changes the bind address, the SETUP entry and the treatment of RTCP.
const char* const kRtspUdpSessionLogPath = "RtspUdpSession.cpp";
} // namespace

CRtspUdpSession::CRtspUdpSession(int transType)
{
    m_transType = transType;
    SALOG(kRtspUdpSessionLogPath, SRLOG_INFO, "create RtspUdpSession,transProtocol=%d\n", transType);
}

CRtspUdpSession::~CRtspUdpSession()
{
    close_all_sock();
    SALOG(kRtspUdpSessionLogPath, SRLOG_INFO, "destroy RtspUdpSession\n");
}

void CRtspUdpSession::close_all_sock()
{
    std::lock_guard<std::mutex> lock(m_pairMutex);
    if (m_pairs.empty()) {
        SALOG(kRtspUdpSessionLogPath, SRLOG_DEBUG, "m_sock_pairs is NULL!\n");
        return;
    }
    for (auto& pair : m_pairs) {
        if (pair->rtp.GetHandle() >= 0)
            pair->rtp.Close();
        if (pair->rtcp.GetHandle() >= 0)
            pair->rtcp.Close();
    }
}

// An empty address stands for the wildcard of the session's address family. The result may point
// into the argument, so it must not be kept longer than that string.
const char* CRtspUdpSession::localIp(const std::string& address) const
{
    if (!address.empty())
        return address.c_str();
    return m_family == 2 ? "::" : "0.0.0.0";
}

int CRtspUdpSession::reopen(DudEzevorovu::CSockDgram& socket, const std::string& address, int port, bool shared)
{
    const DudEzevorovu::CSockAddrStorage local(localIp(address), uint16_t(port));
    return socket.Open(&local, shared);
}

int CRtspUdpSession::generateSocketPairs(int count)
{
    std::lock_guard<std::mutex> lock(m_pairMutex);
    // The pairs are created once; their number fixes how many SETUP entries and replies can be
    // served later.
    if (m_pairs.empty())
        for (int i = 0; i < count; ++i)
            m_pairs.emplace_back(new SockPair);
    std::list<sdp_conn> session;
    const bool haveSession = m_sdp->getConnectionOfSession(session) == 0 && !session.empty();
    CUdpPortAllocator allocator;
    for (int i = 0; i < count; ++i) {
        SockPair& pair = *m_pairs[size_t(i)];
        std::list<sdp_conn> own;
        // A medium's own connection line wins over the session-wide one. With neither there is no
        // address to work with, and the whole call fails.
        if (m_sdp->getConnListOfMediaByIndex(i, own) == 0 && !own.empty()) {
            pair.address = own.front().address;
            pair.ttl = own.front().ttl;
        } else if (haveSession) {
            pair.address = std::strcmp(session.front().address, "0.0.0.0") == 0 ? "" : session.front().address;
            pair.ttl = session.front().ttl;
        } else {
            SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "no conn ip info in sdp!\n");
            return -1;
        }
        // Only multicast binds to the address from the SDP. Otherwise that address is not used for
        // binding and the sockets listen on the wildcard.
        const std::string bindTo = m_transType == 2 ? pair.address : std::string();
        const int port = m_sdp->getMediaPortByIndex(i);
        if (port <= 0) {
            // The allocator binds the pair it finds free, without reuse: it
            // stays this session's alone.
            // The allocator has said why, naming the address.
            if (allocator.getContinuousPair(pair.rtpPort, pair.rtcpPort, pair.rtp, pair.rtcp, localIp(bindTo)) != 0) {
                SALOG(kRtspUdpSessionLogPath, SRLOG_INFO, "getContinuousPair fail!\n");
                return -1;
            }
            continue;
        }
        // Ports the SDP names (a multicast group's) are shared.
        pair.rtpPort = port;
        // RTCP uses the port right above RTP: an SDP port of 5004 gives 5004 and 5005.
        pair.rtcpPort = port + 1;
        if (reopen(pair.rtp, bindTo, pair.rtpPort, true) != 0 || reopen(pair.rtcp, bindTo, pair.rtcpPort, true) != 0) {
            SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "open rtp or rtcp socket error!\n");
            return -1;
        }
    }
    return 0;
}

int CRtspUdpSession::on_describe_rsp()
{
    // Pairs that already exist mean a description was handled before; opening them again would
    // disturb ports that may have been announced.
    if (!m_pairs.empty())
        return -1;
    // A description that reports no media still gets one pair, so a single SETUP can go ahead.
    const int total = m_sdp->getMediaTotal();
    // Each way of failing has logged its cause.
    if (generateSocketPairs(total > 0 ? total : 1) != 0) {
        SALOG(kRtspUdpSessionLogPath, SRLOG_INFO, "generateSocketPairs fail!\n");
        fail(0);
    }
    return 0;
}

int CRtspUdpSession::set_setup_info(int index)
{
    std::lock_guard<std::mutex> lock(m_pairMutex);
    // The pair is chosen by how many entries are already queued, not by index: the first entry
    // takes pair 0, the second pair 1. Each successful call must therefore add exactly one entry.
    const size_t at = m_info->setup_reqs.size();
    if (m_pairs.empty() || at >= m_pairs.size()) {
        SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "m_sock_pairs is NULL!\n");
        fail(0);
        return -1;
    }
    const SockPair& pair = *m_pairs[at];
    CRtspInfo::setup_req entry = new_setup_entry(index);
    entry.transport.cli_rtp_channel = pair.rtpPort;
    entry.transport.cli_rtcp_channel = pair.rtcpPort;
    if (m_transType == 2) {
        entry.transport.lower_transport = 4;
        entry.transport.multicast = true;
        // A TTL of 0 would keep multicast packets on the sending host, so an unset value is sent
        // as 1.
        entry.transport.ttl = pair.ttl == 0 ? 1 : pair.ttl;
        std::strncpy(entry.transport.destination, pair.address.c_str(), 127);
    } else {
        entry.transport.lower_transport = 1;
        entry.transport.multicast = false;
    }
    m_info->setup_reqs.push_back(entry);
    return 0;
}

// Takes the server's address from the session URL, for SETUP replies that name no source. The
// result is empty when the URL yields no address.
std::string CRtspUdpSession::serverAddress()
{
    DudEzevorovu::CSockAddrStorage address;
    const std::string& url = m_info->common.url;
    char text[64] = {0};
    if (CRtspParser::getIPFromUrl(url.c_str(), int(url.size()), &address) != 0 ||
        address.GetIpStr(text, sizeof(text)) == nullptr)
        return std::string();
    return text;
}

int CRtspUdpSession::on_setup_rsp(unsigned seq, int mediaIndex)
{
    const CRtspInfo::setup_rsp* reply = nullptr;
    // The loop does not stop at a match, so if several replies carry the same sequence number the
    // last one is used.
    for (const CRtspInfo::setup_rsp& r : m_info->setup_rsps)
        if (r.cseq == seq)
            reply = &r;
    if (reply == nullptr)
        return -1;
    int rtpFd = -1, rtcpFd = -1;
    uint32_t ssrc = 0;
    {
        // The lock covers only the work on the pair. Descriptors and SSRC are copied to locals so
        // that the data channel is called without holding it.
        std::lock_guard<std::mutex> lock(m_pairMutex);
        if (m_pairs.empty()) {
            SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "m_sock_pairs is NULL!\n");
            return -1;
        }
        SockPair* pair = nullptr;
        // A cseq of 0 marks a pair as unclaimed, so the first such pair goes to this reply.
        // Replies must arrive in the order of the SETUP entries for each to meet the pair it
        // announced.
        for (auto& p : m_pairs)
            if (pair == nullptr && p->cseq == 0)
                pair = p.get();
        if (pair == nullptr) {
            SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "too many setup channel!\n");
            fail(0);
            return -1;
        }
        pair->cseq = seq;
        pair->ssrc = ssrc = reply->transport.ssrc;
        const std::string bindTo = reply->transport.multicast ? reply->transport.destination : std::string();
        // When the server confirms the announced RTP port, the sockets opened earlier are used as
        // they are. Otherwise both are closed and opened again on the ports from the reply, bound
        // to the group address for multicast and to the wildcard for unicast.
        if (reply->transport.cli_rtp_channel != pair->rtpPort) {
            SALOG(kRtspUdpSessionLogPath, SRLOG_INFO, "rtsp setup response port %d is different with request %d!\n",
                  reply->transport.cli_rtp_channel, pair->rtpPort);
            pair->rtp.Close();
            if (reopen(pair->rtp, bindTo, reply->transport.cli_rtp_channel, true) != 0) {
                SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "Open rtp Addr fail!\n");
                fail(0);
                return -1;
            }
            pair->rtpPort = reply->transport.cli_rtp_channel;
            pair->rtcp.Close();
            if (reopen(pair->rtcp, bindTo, reply->transport.cli_rtcp_channel, true) != 0) {
                SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "Open rtcp Addr fail!\n");
                fail(0);
                return -1;
            }
            pair->rtcpPort = reply->transport.cli_rtcp_channel;
        }
        // From here on the pair no longer owns the descriptors, so close_all_sock() will not close
        // them; they are passed on or closed below.
        rtpFd = pair->rtp.Detach();
        rtcpFd = pair->rtcp.Detach();
    }
    // The first SETUP reply creates the data channel and the later ones add their sockets to it,
    // told apart by channel number: medium 1 uses 2 for RTP and 3 for RTCP.
    if (m_dataChannel == nullptr) {
        m_dataChannel = CTransportChannelIndepent::create(CTransportChannelIndepent::workModeSendRecv);
        if (m_dataChannel == nullptr) {
            SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "CRtspUdpSession::on_setup_rsp >>> create failed.");
            return -1;
        }
        if (use_transport(m_dataChannel, NetAutoAdaptor::HdlUniform, "CRtspUdpSession::on_setup_rsp") != 0)
            return -1;
    }
    const std::string remote = reply->transport.source[0] != 0 ? std::string(reply->transport.source) : serverAddress();
    const int rtpChannel = 2 * mediaIndex;
    if (m_dataChannel->addDataChannel(rtpFd, rtpChannel, remote.c_str(), reply->transport.srv_rtp_channel, true) != 0)
        SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "addDataChannel for rtp channel %d failed. \n", rtpChannel);
    if (m_udpRecvBuffer != 0)
        m_dataChannel->setDataChannelOption(rtpChannel, 1, m_udpRecvBuffer);
    m_dataChannel->setDataChannelOption(rtpChannel, 6, int(ssrc));
    // Multicast sessions add no RTCP channel. The descriptor was detached from its pair, so it has
    // to be closed by hand.
    if (m_transType == 2) {
        ::close(rtcpFd);
        return 0;
    }
    if (m_dataChannel->addDataChannel(rtcpFd, rtpChannel + 1, remote.c_str(), reply->transport.srv_rtcp_channel, true) == 0)
        SALOG(kRtspUdpSessionLogPath, SRLOG_INFO, "add udp rtcp channel %d with port %d \n", rtpChannel + 1,
              reply->transport.srv_rtcp_channel);
    else
        SALOG(kRtspUdpSessionLogPath, SRLOG_ERR, "addDataChannel for rtcp channel %d failed. remoteip is %s:%d !\n", rtpChannel + 1,
              remote.c_str(), reply->transport.srv_rtcp_channel);
    return 0;
}

void CRtspUdpSession::on_media_adpater_create(IMediaAdapter* adapter)
{
    // The channel destroys the adapter it took.
    if (m_dataChannel == nullptr || m_dataChannel->setMediaAdapter(adapter) != 0)
        adapter->destroy();
}

int32_t CRtspUdpSession::handle_close(DudEzevorovu::CNetHandler*)
{
    // Both channels are taken down before the object frees itself; nothing may use the session
    // after the delete.
    destroy_channel();
    if (m_dataChannel != nullptr) {
        m_dataChannel->destroy();
        m_dataChannel = nullptr;
    }
    delete this;
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
