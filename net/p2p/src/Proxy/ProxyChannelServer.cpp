#include "Tou/ProxyChannelServer.h"

#include <arpa/inet.h>

#include <cstring>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/TouUtil.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyChannelServer"

namespace Velkor {
namespace Tou {

CProxyChannelServer::CProxyChannelServer(const char* peerId, Memory::TSharedPtr<NATTraver::Socket> socket,
                                         NATTraver::ConnectionInfo& connection, unsigned int mediaType,
                                         Memory::TSharedPtr<CProxyServerConfig> config, LinkThroughType type,
                                         const SwitchHandler& switchHandler)
    : m_mediaType(mediaType), m_config(config), m_switchHandler(switchHandler) {
    Memory::TSharedPtr<CPtcpChannel> channel = CPtcpChannelMng::create(
        m_config->getConfig(proxyOptionPtcpThreadNum), m_config->getConfig(proxyOptionPtcpSendBuffer),
        m_config->getConfig(proxyOptionPtcpRecvBuffer), ChannelHandler(&CProxyChannelServer::onRead, this),
        connection, socket, peerId, type);
    Infra::CGuardWriting guard(m_channelLock);
    m_channel = channel;
    m_createTime = nowMs();
}

bool CProxyChannelServer::listen() {
    Memory::TSharedPtr<CPtcpChannel> channel;
    {
        Infra::CGuardReading guard(m_channelLock);
        channel = m_channel;
    }
    return channel.get() != nullptr && channel->listen();
}

CProxyChannelServer::~CProxyChannelServer() {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "~~CProxyChannelServer [%p]\r\n", static_cast<void*>(this));
    setState(proxyChannelDisconnect);
    detachChannel();
}

unsigned int CProxyChannelServer::getChannelId() {
    Infra::CGuardReading guard(m_channelLock);
    return m_channel.get() != nullptr ? m_channel->getChannelId() : 0;
}

void CProxyChannelServer::getPTCPInfo(PTCPInfo& info) {
    Infra::CGuardReading guard(m_channelLock);
    std::memset(&info, 0, sizeof info);
    if (m_channel.get() != nullptr)
        m_channel->getPTCPInfo(info);
    info.mediaType = static_cast<int32_t>(m_mediaType);
}

void CProxyChannelServer::onRead(unsigned long long, unsigned int channelId) { receive(channelId); }

void CProxyChannelServer::onTouPacket(Memory::CPacket& packet, bool& consumed) {
    if (!checkTouPacket(packet))
        return;
    const unsigned char* b = packet.getBuffer();
    switch (touType(packet)) {
    case touTypeData:
    case touTypeAck:
        toSession(packet, consumed);
        break;
    case touTypeSyn: {
        char ip[INET_ADDRSTRLEN] = {0};
        inet_ntop(AF_INET, b + 16, ip, sizeof ip);
        createTcpSession(ip, static_cast<unsigned short>((b[14] << 8) | b[15]), touSessionId(packet));
        break;
    }
    case touTypeKeepAlive:
    case touTypeDataExt:
        break;
    case touTypeClose:
        setState(proxyChannelDisconnect);
        break;
    case touTypeOption:
        onOption(packet);
        break;
    case touTypePause:
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "recv touTypePause\r\n");
        setSwitchState(switchStatePause);
        break;
    case touTypeResume:
        onResume(packet);
        break;
    case touTypeResumeSuccess: {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "recv touTypeResumeSuccess.\r\n");
        Infra::CGuard guard(m_switchLock);
        if (m_switchState == switchStateResumeAck)
            m_switchState = switchStateResumeSuccess;
        else
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "recv touTypeResumeSuccess in error state[%d].\r\n", m_switchState);
        break;
    }
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "invalid tou message[%d].\r\n", static_cast<int>(touType(packet)));
        break;
    }
}

void CProxyChannelServer::createTcpSession(const std::string& ip, unsigned short port, unsigned int id) {
    {
        Infra::CGuard guard(m_sessionLock);
        if (m_sessions.count(id) != 0) {
            PROXY_LOG(PROXY_LOG_SOURCE, 3, "repeat key, recreate session id[%d]\n", static_cast<int>(id));
            sendAck(id, touStateInvalid);
            return;
        }
    }
    // A client names the target; the device decides where it may connect.
    if (!m_config->isTargetAllowed(ip, port)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "target <%s:%u> not allowed, session[%u] refused\n", ip.c_str(), port, id);
        sendAck(id, touStateDisconnect);
        return;
    }
    Memory::TSharedPtr<CProxySession> session =
        createSession(id, m_config->getConfig(proxyOptionMtu), ip.c_str(), port);
    if (!session->connect(ip.c_str(), port, m_config->getConfig(proxyOptionSessionRecvBuffer),
                          m_config->getConfig(proxyOptionSessionSendBuffer)))
        return;  // its farewell tells the client
    Infra::CGuard guard(m_sessionLock);
    m_sessions[id] = session;
}

void CProxyChannelServer::onOption(Memory::CPacket& packet) {
    if (m_config->getConfig(proxyOptionRemoteCommand) != 1) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "Remote Command Disable\n");
        return;
    }
    const unsigned char* b = packet.getBuffer();
    const unsigned option = (unsigned(b[12]) << 8) | b[13];
    const int value = static_cast<int>((uint32_t(b[16]) << 24) | (uint32_t(b[17]) << 16) | (uint32_t(b[18]) << 8) | b[19]);
    if (option > proxyOptionLinkSwitchSpace) {  // no option of ours: not even a value of the type
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "Invalid option[%u].\r\n", option);
        return;
    }
    m_config->setConfig(static_cast<ProxyOption>(option), value);
}

void CProxyChannelServer::onResume(Memory::CPacket& packet) {
    const unsigned int partner = touSwitchValue(packet);
    unsigned int first = 0;
    switch (getSwitchState()) {
    case switchStateInit:
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "recv touTypeResume in p2p channel in switch state [switchStateInit].\r\n");
        stopRecvData();
        setSwitchState(switchStateResume);
        first = partner;
        break;
    case switchStatePauseAck:
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "recv touTypeResume in relay channel in switch state [switchStatePauseAck].\r\n");
        setSwitchState(switchStateResumeAck);
        sendResumeAck(getChannelId());
        return;
    case switchStateWaitSwitchAgain:
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "recv touTypeResume in relay channel in switch state [switchStateWaitSwitchAgain].\r\n");
        first = m_switchChannelId;
        break;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "state[%d] is not correct.\r\n", getState());
        return;
    }
    const unsigned int own = getChannelId();
    if (!m_switchHandler(first, own))
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "call m_switchHandler failed.[%u][%u]\r\n", first, own);
}

void CProxyChannelServer::setSwitchChannelId(unsigned int id) {
    Infra::CGuard guard(m_switchLock);
    switch (m_switchState) {
    case switchStatePauseAck: m_switchState = switchStatePauseAckSwitch; break;
    case switchStateResume: m_switchState = switchStateResumeSwitch; break;
    case switchStateWaitSwitchAgain: m_switchState = switchStateSwitchAgain; break;
    case switchStateResumeAck: m_switchState = switchStateResumeAckSwitch; break;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "setSwitchChannelId::error switch state[%d]\r\n", m_switchState);
        return;
    }
    m_switchChannelId = id;
}

bool CProxyChannelServer::switchChannel() {
    Infra::CGuardWriting guard(m_channelLock);
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "switch channel  to %u\r\n", m_switchChannelId);
    const unsigned int released = m_channel.get() != nullptr ? m_channel->getChannelId() : 0;
    Memory::TSharedPtr<CPtcpChannel> next;
    if (!CPtcpChannelMng::getPtcpChannel(m_switchChannelId, next)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "switch channel failed.\r\n");
        setState(proxyChannelDisconnect);
        return false;
    }
    ChannelHandler handler(&CProxyChannelServer::onRead, this);
    next->setChannelHandler(handler);
    m_channel = next;
    m_switchChannelId = released;
    return true;
}

// Each acknowledgement goes out after the state that takes the client's answer
// to it: the answer may arrive, on the stream's thread, before this one runs on.
void CProxyChannelServer::procLinkSwitch() {
    const SwitchState state = getSwitchState();
    switch (state) {
    case switchStatePause:
        stopRecvData();
        setSwitchState(switchStatePauseAck);
        sendPauseAck(getChannelId());
        break;
    case switchStatePauseAckSwitch:
    case switchStateResumeAckSwitch:
        if (switchChannel()) {
            setSwitchState(switchStateResumeAck);
            sendResumeAck(getChannelId());
        }
        break;
    case switchStateResumeSwitch:
        if (switchChannel())
            setSwitchState(switchStateWaitSwitchAgain);
        break;
    case switchStateSwitchAgain:
        if (switchChannel())
            setSwitchState(switchStateInit);
        break;
    case switchStateResumeSuccess:
        startRecvData();
        setSwitchState(switchStateInit);
        break;
    case switchStateInit:
    case switchStatePauseAck:
    case switchStateResume:
    case switchStateWaitSwitchAgain:
    case switchStateResumeAck:
        break;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "error link switch state[%d]\r\n", state);
        break;
    }
}

void CProxyChannelServer::sessionCheck() {
    std::vector<Memory::TSharedPtr<CProxySession>> ended;
    checkSessions(ended);
}

void CProxyChannelServer::heartbeat() {
    const unsigned long long now = nowMs();
    {
        Infra::CGuardReading guard(m_channelLock);
        if (m_channel.get() != nullptr)
            m_channel->heartbeat(now);
    }
    transferState();
    switch (getState()) {
    case proxyChannelConnSucess:
        sessionCheck();
        onRead(now, 0);  // data held back for a slow session is retried here
        procLinkSwitch();
        break;
    case proxyChannelDisconnect:
        break;
    case proxyChannelInit:
        if (now - m_createTime > PROXY_PORT_CREATE_TIMEOUT)
            setState(proxyChannelDisconnect);
        else
            procLinkSwitch();
        break;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "error state[%d].\r\n", getState());
        break;
    }
}

bool CProxyChannelServer::longTimeTaskDeal(unsigned long long now) {
    {
        Infra::CGuardReading guard(m_channelLock);
        if (m_channel.get() != nullptr)
            m_channel->longTimeTaskDeal(now);
    }
    const ProxyChannelState state = getState();
    if (state == proxyChannelDisconnect)
        return false;
    if (state != proxyChannelConnSucess || getSwitchState() > switchStateConnect)
        return true;
    if (keepAliveDue())
        sendKeepAlive();
    reportDisconnected();
    return true;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
