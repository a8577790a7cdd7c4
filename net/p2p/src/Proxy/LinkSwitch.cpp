// The client end's move of a relay tunnel onto a P2P link: pause the relay,
// let the device confirm nothing more is in flight, resume on the new
// stream and drop the relay; on any time-out, resume on the relay.
#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/MultiStunClient.h"
#include "Tou/ProxyChannelClient.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyChannelClient"

namespace Velkor {
namespace Tou {

namespace {
const unsigned long long kIceCheckTimeout = 100000;
}  // namespace

void CProxyChannelClient::notifyFirstP2PFinish() {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "First P2P Finished\n");
    m_firstP2PFinished = true;
}

bool CProxyChannelClient::isNeedLinkSwitch() {
    return linkType() == LinkThroughTypeRelay && m_config->getConfig(proxyOptionLinkSwitch) != 0 &&
           getSwitchState() == switchStateInit && m_peerSupportLinkSwitch && m_switchFailures == 0 &&
           m_firstP2PFinished;
}

bool CProxyChannelClient::isLinkSwitching() { return getSwitchState() > switchStateIceCheck; }

bool CProxyChannelClient::replaceLink(Memory::TSharedPtr<CLinkThroughClient> coordinator) {
    if (getState() != proxyChannelConnSucess)
        return false;
    if (getSwitchState() < switchStateConnect) {
        m_switchCoordinator = coordinator;
        setSwitchState(switchStateIceCheck);
        m_iceStartTime = Infra::CTime::getCurrentMilliSecond();
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "Replace LinkThroughClient[%p]\n", static_cast<void*>(coordinator.get()));
        return true;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "Channel Switching[%p]\n", static_cast<void*>(this));
    return true;
}

void CProxyChannelClient::iceCheck() {
    m_switchP2PClient = Memory::TSharedPtr<CProxyP2PClient>(new CProxyP2PClient(p2pModeClient));
    m_switchP2PClient->setConfig(m_switchParam.server);
    m_switchCoordinator = Memory::TSharedPtr<CLinkThroughClient>(new CLinkThroughClient(
        m_switchP2PClient, m_switchParam.server, false, m_config->getConfig(proxyOptionPortGuess) != 0, false,
        m_config->getConfig(proxyOptionLinkSwitch) != 0, m_config->getConfig(proxyOptionMultiHolePunch) != 0,
        m_switchParam.devId.c_str(), 0, m_switchParam.mediaType, true));
    m_iceStartTime = Infra::CTime::getCurrentMilliSecond();
    setSwitchState(switchStateIceCheck);
}

void CProxyChannelClient::queryLinkState(unsigned long long) {
    if (getSwitchState() != switchStateIceCheck || m_switchCoordinator.get() == nullptr)
        return;
    LinkThroughState state = m_switchCoordinator->getLinkState();
    if (state.p2pState == LinkThroughNotifyFail) {
        ++m_switchFailures;
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "Link Through Notify Exception! localPort:%d\n", getLocalPort());
        setSwitchState(switchStateInit);
        m_switchCoordinator = Memory::TSharedPtr<CLinkThroughClient>();
        return;
    }
    if (state.p2pState != LinkThroughNotifySuccess)
        return;
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "ice success, begin to link switch!\n");
    Memory::TSharedPtr<CPtcpChannel> channel = newStream(state.p2pInfo, LinkThroughTypeP2P);
    m_switchCoordinator = Memory::TSharedPtr<CLinkThroughClient>();
    {
        Infra::CGuardWriting guard(m_channelLock);
        m_switchChannel = channel;
    }
    if (!channel->connect()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "connect failed.\r\n");
        dropSwitchChannel();
        setSwitchState(switchStateInit);
        return;
    }
    m_resumeValue = 0;
    setSwitchState(switchStateConnect);
}

void CProxyChannelClient::procLinkSwitch(unsigned long long now) {
    const SwitchState state = getSwitchState();
    switch (state) {
    case switchStateInit:
        break;
    case switchStateIceCheck:
    case switchStatePause:
    case switchStateResume:
    case switchStateResumeAckTimeout:
        procLinkSwitchException(now, state);
        break;
    // The state that takes the device's answer is entered before the request
    // goes out: the answer may arrive, on the stream's thread, before this one runs on.
    case switchStateConnect:
        stopRecvData();
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "set switch state to switchStatePause\r\n");
        m_pauseTime = now;
        setSwitchState(switchStatePause);
        CProxyChannel::sendPause();
        break;
    case switchStatePauseAck:
        if (procLinkSwitchException(now, state))
            break;
        setSwitchState(switchStateResume);
        if (sendResume(m_resumeValue)) {
            PROXY_LOG(PROXY_LOG_SOURCE, 3, "set switch state switchStateResume\r\n");
        } else {
            Infra::CGuard guard(m_switchLock);  // not sent: tried again on the next beat
            if (m_switchState == switchStateResume)
                m_switchState = switchStatePauseAck;
        }
        break;
    case switchStateResumeRelay:
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "resume channel to relay.\r\n");
        resumeChannel();
        setSwitchState(switchStateInit);
        break;
    case switchStateSwitch:
        switchChannel();
        setSwitchState(switchStateInit);
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "link switch success.\r\n");
        break;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "error link switch state[%d]\r\n", state);
        break;
    }
}

bool CProxyChannelClient::procLinkSwitchException(unsigned long long now, SwitchState state) {
    const unsigned long long T = PROXY_CHANNEL_SWITCH_TIMEOUT;
    switch (state) {
    case switchStateIceCheck:
        if (m_iceStartTime + kIceCheckTimeout >= now)
            return false;
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ice check timeout, set switch state to switchStateInit.\r\n");
        m_switchCoordinator = Memory::TSharedPtr<CLinkThroughClient>();
        dropSwitchChannel();
        setSwitchState(switchStateInit);
        ++m_switchFailures;
        return true;
    case switchStatePause:
        if (m_pauseTime + T >= now)
            return false;
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "recv touTypePauseAck timeout, set state to Disconnect.\r\n");
        setState(proxyChannelDisconnect);
        return true;
    case switchStatePauseAck:
    case switchStateResume:
        if (m_pauseTime + T >= now)
            return false;
        PROXY_LOG(PROXY_LOG_SOURCE, 3,
                  state == switchStatePauseAck
                      ? "send touTypeResume timeout, set switch state to switchStateResumeAckTimeout.\r\n"
                      : "recv touTypeResumeAck in p2p channel timeout, set switch state to "
                        "linkSwitchStateSwitchResumeTimeout.\r\n");
        setSwitchState(switchStateResumeAckTimeout);
        m_relayResumeTime = now;
        CProxyChannel::sendResume(m_resumeValue);
        ++m_switchFailures;
        return true;
    case switchStateResumeAckTimeout:
        if (m_relayResumeTime + T >= now)
            return false;
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "recv touTypeResumeAck in relay channel timeout, set state to disconnect.\r\n");
        setState(proxyChannelDisconnect);
        return true;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "error state[%d]\r\n", state);
        return false;
    }
}

void CProxyChannelClient::onSwitchAck(Memory::CPacket& packet) {
    if (touType(packet) == touTypePauseAck) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "recv touTypePauseAck\r\n");
        Infra::CGuard guard(m_switchLock);
        if (m_switchState == switchStatePause) {
            m_resumeValue = touSwitchValue(packet);
            m_switchState = switchStatePauseAck;
        } else {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "recv touTypePauseAck in switch state[%d].\r\n", m_switchState);
        }
        return;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "recv touTypeResumeAck\r\n");
    Infra::CGuard guard(m_switchLock);
    if (m_switchState == switchStateResume)
        m_switchState = switchStateSwitch;
    else if (m_switchState == switchStateResumeAckTimeout)
        m_switchState = switchStateResumeRelay;
}

bool CProxyChannelClient::sendResume(unsigned int v) {
    Memory::CPacket packet = makeSwitch(touTypeResume, v);
    const unsigned int result = sendDataInSwitchChannel(packet);
    if (result != 0 && result != static_cast<unsigned int>(-1))
        return true;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "send touTypeResume failed.\r\n");  // the caller tries again
    return false;
}

bool CProxyChannelClient::sendKeepAlive() {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "send keep alive.\r\n");
    Memory::CPacket packet = makeControl(touTypeKeepAlive);
    const unsigned int result = sendDataInSwitchChannel(packet);
    if (result != 0 && result != static_cast<unsigned int>(-1))
        return true;
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "call sendDataInSwitchChannel failed.\r\n");
    return false;
}

unsigned int CProxyChannelClient::sendDataInSwitchChannel(Memory::CPacket& packet) {
    Infra::CGuardReading guard(m_channelLock);
    if (m_switchChannel.get() == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "switch channel is close.\r\n");
        return 0;
    }
    if (m_switchChannel->getState() != ptcpChannelConnSuccess) {
        // Still connecting: the switch waits for it within its own time limit.
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "switch channel is not connect success.\r\n");
        return 0;
    }
    const int result = m_switchChannel->send(packet);
    if (result == -1)
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "send ret == -1, error!!!!\n");
    return static_cast<unsigned int>(result);
}

void CProxyChannelClient::switchChannel() {
    unsigned int relayId = 0;
    {
        Infra::CGuardWriting guard(m_channelLock);
        if (m_switchChannel.get() == nullptr)
            return;
        relayId = m_channel.get() != nullptr ? m_channel->getChannelId() : 0;
        m_channel = m_switchChannel;
        m_switchChannel = Memory::TSharedPtr<CPtcpChannel>();
    }
    CPtcpChannelMng::destroy(relayId);
    sendResumeSuccess();
    startRecvData();
}

void CProxyChannelClient::dropSwitchChannel() {
    Memory::TSharedPtr<CPtcpChannel> dropped;
    {
        Infra::CGuardWriting guard(m_channelLock);
        dropped = m_switchChannel;
        m_switchChannel = Memory::TSharedPtr<CPtcpChannel>();
    }
    if (dropped.get() != nullptr)
        CPtcpChannelMng::destroy(dropped->getChannelId());
}

void CProxyChannelClient::resumeChannel() {
    dropSwitchChannel();
    sendResumeSuccess();
    startRecvData();
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
