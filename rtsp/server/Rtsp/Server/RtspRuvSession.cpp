#include "RtspRuvSession.h"

#include "DeferredSessionClose.h"

#include "../../Multicast/RtspMulticastService.h"

#include "ServerLog.h"
#include "UrlMask.h"

#include "Component/ComponentHelper.h"
#include "DudEzevorovu/MediaStreamSender.h"
#include "DudEzevorovu/SockDgram.h"
#include "StreamApp/InterDefs.h"
#include "StreamRuv/StreamSenderCreater.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/TransportChannel.h"
#include "StreamRuv/TransportStrategy.h"

#include <arpa/inet.h>
#include <cstring>
#include <strings.h>

#define RUVLOG_PATH "Rtsp/Server/RtspRuvSession"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;

// Sessions whose URL names no live stream get channels of their own below 0.
std::atomic<int> g_anonymousChannel(-1);

DudEzevorovu::CMediaStreamSender* createSender()
{
    Component::IClient* client = nullptr;
    auto* factory = dynamic_cast<StreamRuv::CStreamSenderCreater::IFactory*>(
        Component::Detail::CComponentHelper::getComponentFactory(StreamRuv::CStreamSenderCreater::IFactory::iid(),
                                                                 Component::ClassID::local,
                                                                 Component::ServerInfo::none, client));
    StreamRuv::CStreamSenderCreater* creater = factory != nullptr ? factory->create() : nullptr;
    if (creater == nullptr) {
        return nullptr;
    }
    DudEzevorovu::CMediaStreamSender* sender = creater->CreateSender();
    creater->destroy();
    return sender;
}
} // namespace

CRtspRuvSession::CRtspRuvSession(IRtspSessionManager* manager) : m_manager(manager)
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create svrsession, manager is [%p]\n", static_cast<void*>(manager));
}

CRtspRuvSession::~CRtspRuvSession()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "destroy svrsession \n");
    if (m_udp != nullptr) {
        m_udp->destroy();
    }
    if (m_interleave != nullptr) {
        m_interleave->destroy();
    }
    if (m_stream_sender != nullptr) {
        m_stream_sender->Detach();
        m_stream_sender->Close();
    }
    for (MediaTransport& media : m_media_info.media) {
        // Sockets handed to no transport are still ours.
        if (media.rtp_sock >= 0 && media.trans_type != 1) {
            close_socket(media.rtp_sock);
        }
        if (media.rtcp_sock >= 0 && media.trans_type != 1) {
            close_socket(media.rtcp_sock);
        }
    }
    // The groups this session attached leave the shared channel before the
    // session lets go of it.
    if (CRtspMulticastChannel* shared = multicastChannel()) {
        for (const auto& entry : m_attached_groups) {
            shared->detach(entry.second, 2 * entry.first);
        }
    }
    m_attached_groups.clear();
    m_multicast_table.clear();
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "destroy svrsession, manager is [%p]\n", static_cast<void*>(m_manager));
}

int CRtspRuvSession::exitState()
{
    Infra::CGuard guard(m_exit_mutex);
    return m_exit_state;
}

int CRtspRuvSession::init(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, const char* preReadBuf, int len,
                          StreamRuv::AddSessionOption* option)
{
    // Listed with its manager already, the session may be closed before or
    // while it starts: a close waits for the start, and a session closed
    // before it does not start.
    const std::shared_ptr<Locks> locks = m_locks;
    Infra::CRecursiveGuard starting(locks->start);
    if (exitState() != 0) {
        return -1;
    }
    if (preReadBuf == nullptr || !sock) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid parameter,preReadBuf=%p, sock.get()=%p\n",
               static_cast<const void*>(preReadBuf), static_cast<void*>(sock.get()));
        on_session_exit(true);
        return -1;
    }
    if (option != nullptr) {
        m_option_kind = option->kind;
        m_session_handle = option->sessionHandle;
        memcpy(m_option_values, option->reserved, sizeof m_option_values);
        if (m_session_handle) {
            *m_session_handle = int64_t(reinterpret_cast<intptr_t>(this));
        }
    }
    sock->GetRemoteAddr(&m_peer_addr);
    m_sock = sock;
    // The keep-alive counts from the connection's start: one that never
    // sends a request the server can read ends like a silent one.
    if (startAliveTimer() != 0) {
        on_session_exit(true);
        return -1;
    }
    if (m_interleave == nullptr) {
        m_interleave = StreamRuv::CTransportChannelInterleave::create();
    }
    m_interleave->setInterleaveChannelSock(sock, true);
    m_interleave->setCommandCallback(
        StreamRuv::CTransportChannelInterleave::CommandProc(&CRtspRuvSession::on_request, this));
    m_interleave->setExceptionCallback(
        StreamRuv::CTransportChannelInterleave::ExceptionProc(&CRtspRuvSession::on_exception, this));
    const ConfigPtr cfg = sessionConfig();
    if (cfg->tcpSndBufLen != 0) {
        int size = cfg->tcpSndBufLen;
        m_interleave->setOption("TransportOptSndBuffer", &size, sizeof size);
    }
    StreamRuv::CRtspSeparator* separator = new StreamRuv::CRtspSeparator();
    m_separator_kind = 0;
    bool ok = true;
    int room = 0;
    unsigned char* buffer = separator->getBuffer(room);
    if (buffer == nullptr || room < len || len < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "insufficient buffer,left buf len=%d, data len=%d.\n", room, len);
        ok = false;
    } else {
        memcpy(buffer, preReadBuf, size_t(len));
        int found = separator->separate(unsigned(len));
        if (found < 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "separate failed, preReadBuf=%s\n", maskedMessage(preReadBuf).c_str());
            ok = false;
        }
        // One separate call cuts at most 32 messages; the rest come with more calls.
        while (ok && found > 0) {
            int count = 0;
            StreamRuv::IStreamSeparator::FrameEntry* entries = separator->getFrames(count);
            for (int i = 0; ok && i < count; ++i) {
                if (entries[i].channel == -1 && parse_rtsp(entries[i].frame) < 0) {
                    RUVLOG(RUVLOG_PATH, SRLOG_ERR, "handle request failed.\n");
                    ok = false;
                }
            }
            found = ok ? separator->separate(0) : 0;
        }
    }
    if (!ok || m_interleave->setStreamSeparator(separator, true) != 0) {
        if (ok) {
            separator = nullptr;  // the transport refused it and freed it
        }
        delete separator;
        on_session_exit(true);
        return -1;
    }
    return 0;
}

void CRtspRuvSession::on_request(const StreamRuv::CMediaFrame& frame)
{
    {
        const std::shared_ptr<Locks> locks = m_locks;
        Infra::CRecursiveGuard handling(locks->request);
        if (exitState() == 0) {
            parse_rtsp(frame);
            return;
        }
    }
    std::string text(reinterpret_cast<const char*>(frame.getBuffer()), frame.size());
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "recv req:%s\n", maskedMessage(text).c_str());
}

int CRtspRuvSession::send_cmd(const char* text)
{
    if (text == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "invalid paramtert\n");
        return -1;
    }
    const unsigned len = unsigned(strlen(text));
    if (m_stream_sender != nullptr && m_playing) {
        m_stream_sender->SendOtherData(text, int(len));
        return 0;
    }
    if (m_interleave == nullptr) {
        return -1;
    }
    StreamRuv::CMediaFrame frame(len, 0);
    if (!frame.valid()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "media frame alloc failed, alloc size=%u \n", len);
        return -1;
    }
    frame.resize(len);
    memcpy(frame.getBuffer(), text, len);
    return m_interleave->sendCommand(frame) < 0 ? -1 : 0;
}

StreamRuv::CTransportStrategy* CRtspRuvSession::makeStrategy(int mediaIndex, int transType)
{
    const ConfigPtr cfg = sessionConfig();
    const NetAutoAdaptor::HandlePolicy policy =
        cfg->udpSendStrategy == 1 && (transType == 1 || transType == 4) ? NetAutoAdaptor::HdlUniform
                                                                         : NetAutoAdaptor::HdlNone;
    NetAutoAdaptor::UserInfo user;
    user.Uid = int32_t(reinterpret_cast<intptr_t>(this));
    CRtspUrlParser::KeyInfo key;
    const bool keyed = m_url_parsed && m_url_parser.getKeyInfo(key) == 0 && isLiveUrl();
    bool adapt = false;
    if (keyed) {
        user.ChannelId = key.channel - 1;
        user.StreamType = key.subtype;
        Memory::TSharedPtr<CNetAutoAdaptorConfig> naa;
        {
            SessionCgiConfig cgi;
            getSessionCgiConfig(cgi);
            naa = cgi.naaConfig;
        }
        if (naa && key.subtype >= 1 && key.subtype <= 3 && unsigned(key.channel - 1) < naa->channelNum()) {
            adapt = naa->adaptEnable[size_t((key.channel - 1) * 3 + (key.subtype - 1))];
        }
    } else {
        RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "get key info failed \n");
        user.ChannelId = g_anonymousChannel--;
        user.StreamType = 0;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "mediaIndex=%d, handlePolicy=%d, enableSvc=%d \n", mediaIndex, int(policy),
           int(cfg->svcEnable));
    StreamRuv::CTransportStrategy* strategy = new StreamRuv::CTransportStrategy();
    strategy->init(NetAutoAdaptor::SrcModeRT, policy, &user, nullptr);
    StreamRuv::ConfigStreamSendStrategy send = cfg->streamsendstrategy_cfg;
    if (adapt && isLiveUrl() && m_src_type == 2) {
        send.flags |= 1;
    }
    strategy->setTransStrategy(send);
    strategy->setAlgorithm(sendAlgorithm());
    return strategy;
}

int CRtspRuvSession::update_transport(int index)
{
    if (index < 0 || index >= kMaxMedia || m_interleave == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "update transport failed, mediaIndex[%d] is out of range\n", index);
        return -1;
    }
    MediaTransport& media = m_media_info.media[index];
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "update_transport:mediaIndex %d, packetType %d, transType %d \n", index,
           media.packet_type, media.trans_type);
    const ConfigPtr cfg = sessionConfig();
    if (media.packet_type == 1 && m_media_info.has_back_channel) {
        if (m_separator_kind != 1) {
            if (m_interleave->setStreamSeparator(new StreamRuv::CQXSeparator(), true) != 0) {
                RUVLOG(RUVLOG_PATH, SRLOG_ERR, "set StreamSeparator failed ! \n");
                return -1;
            }
            m_separator_kind = 1;
        }
        if (cfg->onvifRecvInterval > 10) {
            int interval = cfg->onvifRecvInterval;
            m_interleave->setOption("RecvInteval", &interval, sizeof interval);
        }
    }
    if (media.trans_type != 0 && media.trans_type != 1 && media.trans_type != 4) {
        m_strategy_pending = false;
    }
    StreamRuv::CTransportStrategy* strategy = m_strategy_pending ? makeStrategy(index, media.trans_type) : nullptr;
    switch (media.trans_type) {
    case 0:
        m_interleave->addInterleaveChannel(media.rtp_channel);
        m_interleave->addInterleaveChannel(media.rtcp_channel);
        if (m_src_type == 0 && m_stream_sender == nullptr) {
            m_stream_sender = createSender();
            if (m_stream_sender != nullptr) {
                m_stream_sender->Attach(m_sock.get());
            }
        }
        m_media_info.media_session->setTransport(m_interleave, m_stream_sender);
        if (m_media_adapter != nullptr && !m_adapter_handed) {
            m_adapter_handed = m_interleave->setMediaAdapter(m_media_adapter) == 0;
        }
        if (strategy != nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "tcpstrategy \n");
            m_interleave->setTransStrategyProcessor(strategy);
            strategy = nullptr;
            m_strategy_pending = false;
        }
        if (isVodUrl() || m_src_type == 1) {
            bool on = true;
            m_interleave->setStrategy(1, &on);
        }
        break;
    case 1: {
        if (m_udp == nullptr) {
            m_udp = StreamRuv::CTransportChannelIndepent::create(StreamRuv::CTransportChannelIndepent::workModeSendRecv);
        }
        char address[64] = {};
        m_peer_addr.GetIpStr(address, sizeof address);
        std::string client = address;
        in_addr v4;
        if (client.compare(0, 7, "::ffff:") == 0 && inet_pton(AF_INET, client.c_str() + 7, &v4) == 1) {
            client.erase(0, 7);
        }
        socket_set_Qos_LiveVideo(media.rtp_sock);
        socket_set_Qos_LiveVideo(media.rtcp_sock);
        if (m_udp->addDataChannel(media.rtp_sock, media.rtp_channel, client.c_str(), media.client_rtp_port, true) != 0 ||
            m_udp->addDataChannel(media.rtcp_sock, media.rtcp_channel, client.c_str(), media.client_rtcp_port,
                                  true) != 0) {
            delete strategy;
            return -1;
        }
        m_media_info.media_session->setTransport(m_udp, nullptr);
        if (m_media_adapter != nullptr && !m_adapter_handed) {
            m_adapter_handed = m_udp->setMediaAdapter(m_media_adapter) == 0;
        }
        if (strategy != nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "udpstrategy \n");
            m_udp->setTransStrategyProcessor(strategy);
            strategy = nullptr;
            m_strategy_pending = false;
        }
        if (cfg->udpSndBufLen != 0) {
            m_udp->setDataChannelOption(media.rtp_channel, 0, cfg->udpSndBufLen);
        }
        break;
    }
    case 4:
        if (strategy != nullptr) {
            CRtspMulticastChannel* shared = multicastChannel();
            if (shared != nullptr) {
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "multicaststrategy \n");
                if (shared->setTransStrategyProcessor(strategy)) {
                    strategy = nullptr;
                }
            } else {
                RUVLOG(RUVLOG_PATH, SRLOG_INFO, "set multicaststrategy\n");
                if (m_udp != nullptr && m_udp->setTransStrategyProcessor(strategy) == 0) {
                    strategy = nullptr;
                }
            }
            m_strategy_pending = false;
        }
        break;
    default: break;
    }
    delete strategy;
    set_transportbuff(index);
    return 0;
}

void CRtspRuvSession::set_transportbuff(int index)
{
    if (index < 0 || index >= kMaxMedia || m_interleave == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "CRtspRuvSession::set_transportbuff fail!\n");
        return;
    }
    const int size = sessionConfig()->sndbuf_len;
    if (isVodUrl() && m_media_info.media[index].trans_type == 0 && size > 0) {
        int value = size;
        m_interleave->setOption("TransportOptSndBuffer", &value, sizeof value);
    }
}

int CRtspRuvSession::update_multicast_transport(int index, const MulticastAddr& addr, int& channel)
{
    if (m_media_info.media_session == nullptr) {
        return 0;
    }
    if (isMulticastUrl()) {
        CRtspMulticastChannel* shared = multicastChannel();
        if (shared == nullptr) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "get CRtspMulticastChannel failed!\n");
            return -1;
        }
        if (!shared->attach(addr, channel, *sessionConfig())) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, "update_multicast_transport fail!\n");
            return -1;
        }
        // A repeated SETUP of a track moves it: its earlier group leaves.
        const auto earlier = m_attached_groups.find(index);
        if (earlier != m_attached_groups.end()) {
            shared->detach(earlier->second, 2 * index);
        }
        m_attached_groups[index] = addr;
        return 0;
    }
    DudEzevorovu::CSockDgram sock;
    DudEzevorovu::CSockAddrStorage local("0.0.0.0", uint16_t(addr.port));
    if (sock.Open(&local) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "update_multicast_transport open fail!\n");
        return -1;
    }
    if (m_udp == nullptr) {
        m_udp = StreamRuv::CTransportChannelIndepent::create(StreamRuv::CTransportChannelIndepent::workModeSendRecv);
    }
    const int fd = sock.Detach();
    socket_set_Qos_LiveVideo(fd);
    if (m_udp->addDataChannel(fd, 2 * index, addr.addr.c_str(), addr.port, true) != 0) {
        return -1;
    }
    m_udp->setDataChannelOption(2 * index, 4, addr.ttl);
    m_media_info.media_session->setTransport(m_udp, nullptr);
    const int sndbuf = sessionConfig()->udpSndBufLen;
    if (sndbuf != 0) {
        m_udp->setDataChannelOption(m_media_info.media[index].rtp_channel, 0, sndbuf);
    }
    channel = 2 * index;
    return 0;
}

void CRtspRuvSession::set_multicast_addr(int index, MulticastAddr& addr)
{
    if (index < 0 || index >= kMaxMedia) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "set Multicast info of Media[%d] error!\n", index);
        return;
    }
    if (m_multicast_table.size() == 1 && m_multicast_table.count(index) == 1) {
        return;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "add Multicast info of Media[%d] !\n", index);
    m_multicast_table[index] = addr;
}

bool CRtspRuvSession::is_multicast_addr_update()
{
    CRtspUrlParser::KeyInfo key;
    if (!m_url_parsed || m_url_parser.getKeyInfo(key) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "Function is_multicast_addr_update getKeyInfo fail!\n");
        return false;
    }
    if (m_multicast_table.empty()) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, " MulticastTable has no member! not need update.\n");
        return false;
    }
    for (const auto& entry : m_multicast_table) {
        MulticastAddr now;
        get_multicast_cfginfo(key, entry.first, now);
        if (!(now == entry.second)) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "%s:%d %d \n", now.addr.c_str(), now.port, now.ttl);
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "%s:%d %d\n", entry.second.addr.c_str(), entry.second.port, entry.second.ttl);
            return true;
        }
    }
    return false;
}

void CRtspRuvSession::create_auth_module(const char* text)
{
    const ConfigPtr cfg = sessionConfig();
    const bool onvif = text != nullptr && strcasestr(text, "proto=Onvif") != nullptr;
    int type = m_option_kind == 1 ? 0 : (onvif ? cfg->onvifAuthType : cfg->rtspAuthType);
    if (!cfg->authCreateProc.empty() && m_auth_module == nullptr) {
        m_auth_module = cfg->authCreateProc(text, type, nullptr);
    }
    if (m_auth_module == nullptr) {
        m_auth_module = CAuthModule::create(type, onvif ? 0 : 1);
    }
    if (m_auth_module == nullptr) {
        return;
    }
    if (!cfg->channelAuth) {
        m_auth_module->setChannelAuth(false);
    }
    m_auth_module->parseAuthInfo(text, text != nullptr ? int(strlen(text)) : 0);
}

int CRtspRuvSession::setAlgorithm(bool)
{
    if (m_udp == nullptr && m_interleave == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "CRtspRuvSession::setAlgorithm fail!\n");
        return -1;
    }
    int algorithm = sendAlgorithm();
    if (m_udp != nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "setAlgorithm udp, algorithm=%#x \n", algorithm);
        return m_udp->setStrategy(0, &algorithm);
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "setAlgorithm tcp, algorithm=%#x \n", algorithm);
    return m_interleave->setStrategy(0, &algorithm);
}

int CRtspRuvSession::set_naa_buffer_strategy(int strategy)
{
    if (m_media_info.media[0].trans_type == 0 && m_interleave != nullptr) {
        return m_interleave->setStrategy(2, &strategy);
    }
    RUVLOG(RUVLOG_PATH, SRLOG_WARN, "do not support udp or multi[%d]\n", m_media_info.media[0].trans_type);
    return -1;
}

CRtspMulticastChannel* CRtspRuvSession::multicastChannel()
{
    return isMulticastUrl() ? dynamic_cast<CRtspMulticastChannel*>(m_media_info.media_session) : nullptr;
}

bool CRtspRuvSession::leaveRunning(int state)
{
    Infra::CGuard guard(m_exit_mutex);
    if (m_exit_state != 0) {
        return false;
    }
    m_exit_state = state;
    return true;
}

void CRtspRuvSession::on_session_exit(bool bException)
{
    if (!leaveRunning(1)) {
        return;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "exit status,bException=%d\n", int(bException));
    cleanup(bException);
}

void CRtspRuvSession::closeOnMediaEvent(bool bException)
{
    if (!leaveRunning(1)) {
        return;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "exit status on media event,bException=%d\n", int(bException));
    CDeferredSessionClose::post(this, bException);
}

void CRtspRuvSession::finishExit(bool bException)
{
    cleanupFromElsewhere(bException);
}

void CRtspRuvSession::cleanupFromElsewhere(bool bException)
{
    // The start and the request being handled end first; as the session
    // left its running state, none is handled after them.
    {
        Infra::CRecursiveGuard starting(m_locks->start);
    }
    {
        Infra::CRecursiveGuard handling(m_locks->request);
    }
    cleanup(bException);
}

void CRtspRuvSession::on_exception(int code)
{
    if (!leaveRunning(3)) {
        return;
    }
    // A client dropping its connection is routine for a server.
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "net exception occurs, exception code(%d)\n", code);
    cleanup(true);
}

void CRtspRuvSession::signal(SessionCloseEvent event)
{
    const bool close = event == SessionCloseServer || event == SessionCloseOne ||
                       (event == SessionCloseMulticast && is_multicast_addr_update());
    if (!close || !leaveRunning(4)) {
        return;
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "session was killed,  cleanup for event(%d)....\n", int(event));
    cleanupFromElsewhere(true);
}

void CRtspRuvSession::destroy_session()
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "CRtspRuvSession::destroy_session,media_session is %p, has back stream=%d\n",
           static_cast<void*>(m_media_info.media_session), int(m_media_info.has_back_channel));
    if (m_interleave != nullptr) {
        m_interleave->stop();
    }
    if (m_udp != nullptr) {
        m_udp->stop();
    }
    m_state_machine->stop();
    if (m_media_info.media_session != nullptr) {
        if (isMulticastUrl()) {
            CRtspMulticastService::instance()->delMediaSession(m_content.c_str(), this);
        } else {
            m_media_info.media_session->stopMedia(StreamRuv::MediaStopInfoRequest());
        }
    }
    if (m_manager != nullptr) {
        m_manager->collect(this);
    }
}

void CRtspRuvSession::UpdateConfig(int id)
{
    if (id == RtspRuvConfigSendFrameEventProc && exitState() == 0 && m_media_info.media_session != nullptr) {
        int flags = sessionConfig()->sendFrameEventFlags;
        m_media_info.media_session->setOption(StreamRuv::configSendProcFlag, &flags, sizeof flags);
    }
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
