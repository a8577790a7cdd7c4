#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/P2PLinkThrough.h"
#include "Tou/P2PMessageParser.h"
#include "Tou/StateHelp.h"

#define PROXY_LOG_SOURCE "Src/LinkThrough/P2PLinkThroughClient"

namespace Velkor {
namespace Tou {

namespace {
const char* const kFallbackLocalIp = "192.168.1.100";
}  // namespace

CP2PLinkThroughClient::CP2PLinkThroughClient(Memory::TSharedPtr<CProxyP2PClient> p2pClient, const char* devId,
                                             LinkThroughNotifyProc notify, VersionNotifyProc versionNotify,
                                             bool portGuess, bool multiHolePunch, unsigned short localPort,
                                             unsigned int mediaType)
    : CP2PLinkThrough(p2pClient, LinkThroughModeClient, devId, notify, mediaType, 0, portGuess, multiHolePunch,
                      localPort),
      m_channel(new CP2PSDKChannelClient(m_socket)),
      m_versionNotify(versionNotify) {}

void CP2PLinkThroughClient::updateRtime() { m_lastSend = Infra::CTime::getCurrentMilliSecond(); }

void CP2PLinkThroughClient::heartbeat() {
    if (getState() <= channelWaitIce)
        m_channel->recvResponse();
    dealP2PMessage();
    const ChannelState state = getState();
    switch (state) {
    case channelInit:
        if (isStunConfig())
            startStun(false);
        else
            setState(channelWaitStun);
        break;
    case channelWaitStun:
    case channelStunStart:
    case channelIceStart:
    case channelFinish:
        break;
    case channelStunSucess:
        onChannelStateStunSucess();
        break;
    case channelWaitIce:
        if (isIceConfig())
            startIce(!m_peerVersion.empty());
        else
            onChannelStateIceWaitConfig();
        break;
    case channelIceSucess: {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "P2P Channel Success\n");
        P2PLinkThroughInfo info =
            successRecord(m_devId, m_socket, m_connInfo, m_mediaType, m_localPort, m_peerVersion);
        m_notify(LinkThroughNotifySuccess, info, LinkThroughTypeP2P);
        break;
    }
    case channelIceFail:
        notifyException();
        break;
    default:
        onChannelStateUnvalid(state);
    }
}

void CP2PLinkThroughClient::dealP2PMessage() {
    if (m_p2pClient->getState() != p2pStateOnline)
        return;
    Response response;
    while (m_channel->getResponse(response))
        onP2PResponse(response);
}

void CP2PLinkThroughClient::onChannelStateStunSucess() {
    NATTraver::CandidateInfo local;
    if (!getCandidateAddr(local)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "call getCandidateAddr failed!\n");
        return;
    }
    if (m_localIps.empty())
        NATTraver::Address::getLocalIP(m_localIps);
    if (m_localIps.empty()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "get localIP failed\n");
        m_localIps.insert(kFallbackLocalIp);
    }
    std::set<std::string> scrambled;
    for (const std::string& ip : m_localIps)
        scrambled.insert(scrambleAddress(ip));
    Request request;
    request.cseq = static_cast<int>(m_seq);
    request.operation = MSG_TYPE_CREATE_P2P_CHANNEL;
    request.deviceId = m_devId;
    request.body["IpEncrpt"] = "true";
    request.body["version"] = P2P_VERSION;
    request.body["NatValueT"] = std::to_string(getLocalValueT());
    CP2PMessageParser::addr2Msg(local, scrambled, request.body, P2P_CHANNEL_MAX_LOCAL_ADDRESS_NUM);
    ServerInfo server;
    m_p2pClient->getServerInfo(server);
    sendRequest(server, request, true);
    m_seq = static_cast<unsigned>(request.cseq);
    setState(channelWaitIce);
}

bool CP2PLinkThroughClient::sendRequest(const ServerInfo& server, Request& request, bool withWsse) {
    m_interval = m_interval == 0 ? PROXY_DEFAULT_T1 : m_interval * 2;
    updateRtime();
    return m_channel->sendRequest(server, request, withWsse);
}

void CP2PLinkThroughClient::onChannelStateIceWaitConfig() {
    const unsigned long long now = Infra::CTime::getCurrentMilliSecond();
    if (now - m_start > PROXY_PORT_CREATE_TIMEOUT) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "wait p2p-channel response timeout! seq[%d] localPort[%d]\n", static_cast<int>(m_seq),
                  m_localPort);
        notifyException();
        return;
    }
    if (getChannelTime() < now)
        setState(channelStunSucess);
}

bool CP2PLinkThroughClient::onP2PResponse(const Response& response) {
    switch (response.status) {
    case 200: {
        PeerNatInfo peer;
        if (!readPeerNatInfo(response.body, peer))
            return false;
        setCandidateAddr(peer.candidate);
        if (peer.hasVersion)
            m_peerVersion = peer.version;
        std::string reported = m_peerVersion;
        if (!m_versionNotify.empty())
            m_versionNotify(reported);
        setRemoteValueT(peer.valueT);
        return true;
    }
    case 100:
        updateRtime();
        return true;
    case 401:
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "server return [%d, %s]!\n", response.status, response.reason.c_str());
        return true;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "server error, [%d, %s]!\n", response.status, response.reason.c_str());
        setState(channelException);
        return false;
    }
}

void CP2PLinkThroughClient::notifyException() {
    P2PLinkThroughInfo failed = failureRecord(m_localPort);
    m_notify(LinkThroughNotifyFail, failed, LinkThroughTypeP2P);
    setState(channelFinish);
}

void CP2PLinkThroughClient::onChannelStateUnvalid(ChannelState state) {
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "unvalid p2p channel state[%d:%s]\n", static_cast<int>(state), state2String(state).c_str());
    notifyException();
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
