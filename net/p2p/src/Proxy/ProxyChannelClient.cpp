#include "Tou/ProxyChannelClient.h"

#include <cstdlib>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/TouUtil.h"
#include "Tou/MultiStunClient.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyChannelClient"

namespace Velkor {
namespace Tou {

CProxyChannelClient::CProxyChannelClient(P2PLinkThroughInfo& info, LinkThroughType type, ServerInfo& server,
                                         Memory::TSharedPtr<CProxyClientConfig>& config,
                                         const TraversalInfoProc& handler)
    : m_config(config),
      m_handler(handler),
      m_reportPending(!handler.empty()),
      m_peerSupportLinkSwitch(CLinkThroughClientImpl::isPeerSupportLinkSwitchAndLocalP2P(info.peerVersion)) {
    m_switchParam.server = server;
    m_switchParam.mediaType = info.mediaType;
    m_switchParam.devId = info.devId;
    Memory::TSharedPtr<CPtcpChannel> channel = newStream(info, type);
    {
        Infra::CGuardWriting guard(m_channelLock);
        m_channel = channel;
    }
    channel->connect();
    m_createTime = nowMs();
}

Memory::TSharedPtr<CPtcpChannel> CProxyChannelClient::newStream(P2PLinkThroughInfo& info, LinkThroughType type) {
    return CPtcpChannelMng::create(m_config->getConfig(proxyOptionPtcpThreadNum),
                                   m_config->getConfig(proxyOptionPtcpSendBuffer),
                                   m_config->getConfig(proxyOptionPtcpRecvBuffer),
                                   ChannelHandler(&CProxyChannelClient::onRead, this), info.connInfo, info.socket,
                                   info.devId.c_str(), type);
}

CProxyChannelClient::~CProxyChannelClient() {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "~~CProxyChannelClient [%p]\r\n", static_cast<void*>(this));
    setState(proxyChannelDisconnect);
    Memory::TSharedPtr<CPtcpChannel> switchChannel;
    detachChannel();
    {
        Infra::CGuardWriting guard(m_channelLock);
        switchChannel = m_switchChannel;
        m_switchChannel = Memory::TSharedPtr<CPtcpChannel>();
    }
    if (switchChannel.get() != nullptr) {
        switchChannel->stopRecvTimer();
        ChannelHandler none;
        switchChannel->setChannelHandler(none);
        CPtcpChannelMng::destroy(switchChannel->getChannelId());
    }
    CMultiStunClient::instance()->unregist(LinkSwitchProc(&CProxyChannelClient::dispatch, this));
    m_switchCoordinator = Memory::TSharedPtr<CLinkThroughClient>();
}

LinkThroughType CProxyChannelClient::linkType() {
    Infra::CGuardReading guard(m_channelLock);
    return m_channel.get() != nullptr ? m_channel->getLinkType() : LinkThroughTypeRelay;
}

void CProxyChannelClient::onRead(unsigned long long, unsigned int channelId) { receive(channelId); }

CPtcpChannel* CProxyChannelClient::streamFor(unsigned int channelId) {
    if (m_channel.get() != nullptr && m_channel->getChannelId() == channelId)
        return m_channel.get();
    return m_switchChannel.get();
}

void CProxyChannelClient::onTouPacket(Memory::CPacket& packet, bool& consumed) {
    if (!checkTouPacket(packet))
        return;
    switch (touType(packet)) {
    case touTypeData:
    case touTypeAck:
        toSession(packet, consumed);
        break;
    case touTypeKeepAlive:
    case touTypeDataExt:
        break;
    case touTypeSyn:
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "CProxyChannelClient::onTouPacket: recv error msg[touTypeSyn]!\n");
        break;
    case touTypeClose:
        setState(proxyChannelDisconnect);
        break;
    case touTypePauseAck:
    case touTypeResumeAck:
        onSwitchAck(packet);
        break;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "invalid tou message[%d]\r\n", static_cast<int>(touType(packet)));
        break;
    }
}

void CProxyChannelClient::heartbeat() {
    const unsigned long long now = nowMs();
    unsigned int mainId = 0;
    {
        Infra::CGuardReading guard(m_channelLock);
        if (m_channel.get() != nullptr) {
            m_channel->heartbeat(now);
            mainId = m_channel->getChannelId();
        }
        if (m_switchChannel.get() != nullptr)
            m_switchChannel->heartbeat(now);
    }
    checkState();
    switch (getState()) {
    case proxyChannelConnSucess:
        sessionCheck();
        // Data held back for a slow session is retried here: the stream
        // announces only new arrivals, and a closed window brings none.
        onRead(now, mainId);
        break;
    case proxyChannelDisconnect:
        return;
    case proxyChannelInit:
        if (now - m_createTime > PROXY_PORT_CREATE_TIMEOUT) {
            setState(proxyChannelDisconnect);
            return;
        }
        break;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "error state[%d].\r\n", getState());
        break;
    }
    queryLinkState(now);
    procLinkSwitch(now);
    sendHeldSyns();
    reportTraversalInfo();
}

void CProxyChannelClient::checkState() {
    transferState();
    bool lost;
    {
        Infra::CGuardReading guard(m_channelLock);
        lost = m_switchChannel.get() != nullptr && m_switchChannel->getState() == ptcpChannelDisconnect;
    }
    if (lost) {
        dropSwitchChannel();
        setSwitchState(switchStateInit);
    }
}

void CProxyChannelClient::sessionCheck() {
    std::vector<Memory::TSharedPtr<CProxySession>> ended;
    checkSessions(ended);
    for (Memory::TSharedPtr<CProxySession>& session : ended) {
        if (session->getState() != sessionConnRepeatId)
            continue;
        session->handOverConnection();
        createTcpSession(session->getFd(), session->targetIp(), session->targetPort());
    }
}

bool CProxyChannelClient::longTimeTaskDeal(unsigned long long now) {
    {
        Infra::CGuardReading guard(m_channelLock);
        if (m_channel.get() != nullptr)
            m_channel->longTimeTaskDeal(now);
        if (m_switchChannel.get() != nullptr)
            m_switchChannel->longTimeTaskDeal(now);
    }
    const ProxyChannelState state = getState();
    if (state == proxyChannelDisconnect)
        return false;
    if (state != proxyChannelConnSucess || getSwitchState() > switchStateIceCheck)
        return true;
    if (keepAliveDue())
        CProxyChannel::sendKeepAlive();
    if (isNeedLinkSwitch()) {
        if (!m_registered)
            m_registered = CMultiStunClient::instance()->regist(now, LinkSwitchProc(&CProxyChannelClient::dispatch, this));
        bool due;
        {
            Infra::CGuard guard(m_dispatchLock);
            due = m_dispatch;
            m_dispatch = false;
        }
        if (due) {
            iceCheck();
            m_registered = false;
        }
    }
    reportDisconnected();
    return true;
}

bool CProxyChannelClient::createTcpSession(int fd, const std::string& ip, unsigned short port) {
    unsigned int id;
    {
        // Listed before its request goes out: the device end's answer may be
        // read on the receiving thread at once, and an answer for a session
        // not yet listed was dropped (the session then timed out).
        Infra::CGuard guard(m_sessionLock);
        id = createSessionId();
        while (m_sessions.count(id) != 0) {
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "repeat key[%d], recreate session id\n", static_cast<int>(id));
            id = createSessionId();
        }
        Memory::TSharedPtr<CProxySession> session =
            createSession(id, m_config->getConfig(proxyOptionMtu), ip.c_str(), port);
        session->setSessionFd(fd);
        m_sessions[id] = session;
        // Once the device has taken the new stream, what still goes out on
        // the old one reaches the device end that is let go: the request
        // waits until the switch has ended, on success or on the relay.
        if (isLinkSwitching()) {
            m_heldSyns.push_back(id);
            return true;
        }
    }
    sendSyn(id, ip.c_str(), port);
    return true;
}

void CProxyChannelClient::sendHeldSyns() {
    std::vector<std::pair<unsigned int, Memory::TSharedPtr<CProxySession>>> due;
    {
        Infra::CGuard guard(m_sessionLock);
        if (m_heldSyns.empty() || isLinkSwitching())
            return;
        for (unsigned int id : m_heldSyns) {
            auto it = m_sessions.find(id);
            if (it != m_sessions.end())
                due.emplace_back(id, it->second);
        }
        m_heldSyns.clear();
    }
    for (auto& held : due) {
        held.second->requestSent();
        sendSyn(held.first, held.second->targetIp().c_str(), held.second->targetPort());
    }
}

unsigned int CProxyChannelClient::createSessionId() {
    static unsigned int id = 0;
    static auto* const lock = new Infra::CMutex();  // never freed: sessions may open while statics die at exit
    Infra::CGuard guard(*lock);
    const auto r = [] { return static_cast<unsigned int>(std::rand()) ^ static_cast<unsigned int>(std::rand()); };
    id = (r() | id) << 16;
    id = ((r() | id) << 8) & 0xFFFF0000u;
    id = (r() | id) + 1;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "CProxyChannelClient::createSessionId: createSessionId:[%u]\n", id);
    return id;
}

void CProxyChannelClient::reportTraversalInfo() {
    if (!m_reportPending)
        return;
    if (m_switchFailures != 1 && linkType() == LinkThroughTypeRelay && m_peerSupportLinkSwitch)
        return;  // may still become P2P: report what it ends on
    P2PTraversalInfo info{};
    {
        Infra::CGuardReading guard(m_channelLock);
        if (m_channel.get() == nullptr)
            return;
        m_channel->getTravelsalInfo(info);
    }
    m_handler(info.peerId, info.remoteIp, info.remotePort, info.localIp, info.localPort, info.linkType);
    m_reportPending = false;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "[%s] LinkType: %d\n", info.peerId, static_cast<int>(info.linkType));
}

bool CProxyChannelClient::setRemoteOption(ProxyOption option, int value) {
    const unsigned short port = getLocalPort();
    Memory::CPacket packet = makeOption(static_cast<unsigned>(option), value);
    const unsigned int result = sendData(packet);
    if (result != 0 && result != static_cast<unsigned int>(-1)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "channel[local port %u] set remote option[%d] to value %d success.\r\n", port,
                  static_cast<int>(option), value);
        return true;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "call sendData failed.\r\n");
    PROXY_LOG(PROXY_LOG_SOURCE, 2, "channel[local port %u] set remote option[%d] to value %d failed.\r\n", port,
              static_cast<int>(option), value);
    return false;
}

void CProxyChannelClient::setLinkSwitch(bool on) { m_config->setConfig(proxyOptionLinkSwitch, on ? 1 : 0); }

void CProxyChannelClient::dispatch() {
    Infra::CGuard guard(m_dispatchLock);
    m_dispatch = true;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
