#include "Tou/P2PLinkThrough.h"

#include <arpa/inet.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/P2PMessageParser.h"
#include "Tou/StateHelp.h"
#include "CheckedText.h"

#define PROXY_LOG_SOURCE "Src/LinkThrough/P2PLinkThrough"

namespace Velkor {
namespace Tou {

std::string scrambleAddress(const std::string& dotted) {
    in_addr address;
    if (inet_pton(AF_INET, dotted.c_str(), &address) != 1)
        return dotted;
    address.s_addr = ~address.s_addr;
    char text[INET_ADDRSTRLEN];
    return inet_ntop(AF_INET, &address, text, sizeof text) != nullptr ? text : dotted;
}

bool readPeerNatInfo(const BodyMap& body, PeerNatInfo& peer) {
    BodyMap copy = body;
    if (!CP2PMessageParser::msg2Addr(copy, peer.candidate))
        return false;
    auto version = body.find("version");
    peer.hasVersion = version != body.end();
    if (peer.hasVersion)
        peer.version = version->second;
    auto valueT = body.find("NatValueT");
    peer.valueT = valueT != body.end() ? CheckedText::IntOf(valueT->second.c_str()) : NATTraver::VALUE_T_NONE;
    return true;
}

CP2PLinkThrough::CP2PLinkThrough(Memory::TSharedPtr<CProxyP2PClient> p2pClient, LinkThroughMode mode,
                                 const char* devId, LinkThroughNotifyProc notify, unsigned int mediaType,
                                 unsigned int seq, bool portGuess, bool multiHolePunch, unsigned short localPort)
    : m_p2pClient(p2pClient),
      m_devId(devId != nullptr ? devId : ""),
      m_socket(makeLinkSocket()),
      m_start(Infra::CTime::getCurrentMilliSecond()),
      m_notify(notify),
      m_mediaType(mediaType),
      m_seq(seq),
      m_localPort(localPort),
      m_mode(mode),
      m_stunConfig{},
      m_portGuess(portGuess),
      m_multiHolePunch(multiHolePunch) {
    NATTraver::initICEAgentComponentLibrary();
    NATTraver::initStunClientComponentLibrary();
    NATTraver::Address::getLocalIP(m_localIps);
    m_stunConfig.serverPort = 3478;
    m_stunConfig.timeout = 10000;
}

CP2PLinkThrough::~CP2PLinkThrough() {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "[%p][%u]release CP2PLinkThrough state[%s]! localPort:%d\n", static_cast<void*>(this),
              m_seq, state2String(getState()).c_str(), m_localPort);
    m_ice = Component::TComPtr<NATTraver::IICEAgent>();
    m_stun = Component::TComPtr<NATTraver::IStunClient>();
}

ChannelState CP2PLinkThrough::getState() {
    Infra::CGuard guard(m_mutex);
    return m_state;
}

void CP2PLinkThrough::setState(ChannelState state) {
    Infra::CGuard guard(m_mutex);
    m_state = state;
}

bool CP2PLinkThrough::setStunConfig(const NATTraver::StunConfigInfo& config) {
    m_stunConfig = config;
    Infra::CGuard guard(m_mutex);
    m_stunConfigured = true;
    m_state = channelInit;
    return true;
}

bool CP2PLinkThrough::isStunConfig() {
    Infra::CGuard guard(m_mutex);
    return m_stunConfigured;
}

bool CP2PLinkThrough::isIceConfig() {
    Infra::CGuard guard(m_mutex);
    return m_iceConfigured;
}

bool CP2PLinkThrough::startStun(bool invertBytes) {
    if (!isStunConfig())
        return false;
    if (m_mode == LinkThroughModeClient) {
        ownAddress(*m_socket, m_localCandidate.candidates[0].ip, m_localCandidate.candidates[0].port);
        m_localCandidate.candidateCount = 1;
        NATTraver::IICEAgent::generateID(m_localCandidate.localId, sizeof m_localCandidate.localId);
        setState(channelStunSucess);
        return true;
    }
    m_stun = Component::createComponentObject<NATTraver::IStunClient>("StunClient");
    if (m_stun.get() == nullptr) {
        setState(channelStunFail);
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "create stun client failed\n");
        return false;
    }
    m_stunConfig.fd = m_socket->getFd();
    m_stunConfig.timeout = static_cast<int>(PROXY_STUN_TIMEOUT);
    m_stunConfig.async = 1;
    m_stunConfig.handler = NATTraver::StunResultProc(&CP2PLinkThrough::onStun, this);
    m_stunConfig.user = nullptr;
    m_stunConfig.invert = invertBytes;
    m_stun->setConfig(m_stunConfig);
    setState(channelStunStart);
    return m_stun->sendBindingRequest();
}

void CP2PLinkThrough::onStun(bool ok, const NATTraver::NATInfo& info, void*) {
    if (!ok) {
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "STUN check FAIL!\n");
        setState(channelStunFail);
        return;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "STUN check sucess!\n");
    ownAddress(*m_socket, m_localCandidate.candidates[0].ip, m_localCandidate.candidates[0].port);
    std::snprintf(m_localCandidate.candidates[1].ip, sizeof m_localCandidate.candidates[1].ip, "%s", info.ip);
    m_localCandidate.candidates[1].port = info.port;
    m_localCandidate.candidateCount = 2;
    m_localCandidate.timeout = static_cast<int>(PROXY_ICE_TIMEOUT);
    m_localCandidate.fd = m_socket->getFd();
    NATTraver::IICEAgent::generateID(m_localCandidate.localId, sizeof m_localCandidate.localId);
    setState(channelStunSucess);
}

bool CP2PLinkThrough::getCandidateAddr(NATTraver::CandidateInfo& out) {
    const ChannelState state = getState();
    if (state == channelStunSucess || state > channelStunFail) {
        out = m_localCandidate;
        return true;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "get nat info error, check stun server!\n");
    return false;
}

bool CP2PLinkThrough::setCandidateAddr(const NATTraver::CandidateInfo& peer) {
    m_iceConfig = peer;
    Infra::CGuard guard(m_mutex);
    m_iceConfigured = true;
    return true;
}

bool CP2PLinkThrough::startIce(bool invertBytes) {
    if (!isIceConfig())
        return false;
    m_stun = Component::TComPtr<NATTraver::IStunClient>();
    m_ice = Component::createComponentObject<NATTraver::IICEAgent>("ICEAgent");
    if (m_ice.get() == nullptr) {
        setState(channelIceFail);
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "create ice agent failed\n");
        return false;
    }
    m_iceConfig.fd = m_socket->getFd();
    m_iceConfig.timeout = static_cast<int>(m_mode == LinkThroughModeClient ? PROXY_ICE_TIMEOUT : 2 * PROXY_ICE_TIMEOUT);
    m_iceConfig.localValueT = getLocalValueT();
    m_iceConfig.remoteValueT = m_remoteValueT;
    std::memcpy(m_iceConfig.localId, m_localCandidate.localId, sizeof m_iceConfig.localId);
    m_ice->setConfig(m_iceConfig);
    m_ice->setConnInfoHandler(NATTraver::ConnInfoProc(&CP2PLinkThrough::onIce, this), nullptr);
    setState(channelIceStart);
    if (invertBytes)
        m_ice->enableStunXor();
    if (m_ice->startConnectCheck())
        return true;
    setState(channelIceFail);
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "start ice fail!\n");
    return false;
}

void CP2PLinkThrough::onIce(bool ok, const NATTraver::ConnectionInfo& info, void*) {
    if (!ok) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ICE check fail!\n");
        setState(channelIceFail);
        return;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "ICE check sucess!\n");
    m_connInfo = info;
    if (info.sockfd != m_socket->getFd())
        m_socket = Memory::TSharedPtr<NATTraver::Socket>(new NATTraver::Socket(info.sockfd, true));
    m_socket->setOption(NATTraver::OPT_RECV_BUFFER, kLinkBuffer);
    m_socket->setOption(NATTraver::OPT_SEND_BUFFER, kLinkBuffer);
    setState(channelIceSucess);
}

int CP2PLinkThrough::getLocalValueT() {
    if (m_portGuess && m_multiHolePunch)
        return m_localValueT;
    m_localValueT = m_portGuess ? NATTraver::VALUE_T_NO_MULTI_HOLE : NATTraver::VALUE_T_NO_GUESS;
    return m_localValueT;
}

void CP2PLinkThrough::setLocalValueT(int valueT) {
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "set Local Value T: %d\n", valueT);
    m_localValueT = valueT;
}

void CP2PLinkThrough::setRemoteValueT(int valueT) {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "set Remote Value T: %d\n", valueT);
    m_remoteValueT = valueT;
}

void CP2PLinkThrough::query(MapPortStat& stat) {
    std::snprintf(stat.deviceId, sizeof stat.deviceId, "%s", m_devId.c_str());
    // An address text never fills the record; the precision only keeps the copy bounded.
    std::snprintf(stat.remoteAddress, sizeof stat.remoteAddress, "%.*s", static_cast<int>(sizeof stat.remoteAddress - 1),
                  m_connInfo.remoteIp);
    stat.remotePort = static_cast<uint16_t>(m_connInfo.remotePort);
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
