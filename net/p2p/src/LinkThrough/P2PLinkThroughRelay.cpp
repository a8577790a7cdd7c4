#include "Tou/P2PLinkThroughRelay.h"

#include <cstdio>
#include <cstring>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/StateHelp.h"
#include "Tou/TouDefs.h"

#define PROXY_LOG_SOURCE "Src/LinkThrough/P2PLinkThroughRelay"

namespace Velkor {
namespace Tou {

namespace {

bool contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }
}  // namespace

CP2PLinkThroughRelay::CP2PLinkThroughRelay(const char* devId, const ServerInfo& server, LinkThroughNotifyProc notify,
                                           unsigned int mediaType, unsigned short localPort)
    : m_server(server),
      m_socket(makeLinkSocket()),
      m_devId(devId != nullptr ? devId : ""),
      m_notify(notify),
      m_start(Infra::CTime::getCurrentMilliSecond()),
      m_nextSend(m_start),
      m_channel(new CP2PSDKChannelClient(m_socket)),
      m_mediaType(mediaType),
      m_localPort(localPort) {
    NATTraver::initICEAgentComponentLibrary();
}

CP2PLinkThroughRelay::~CP2PLinkThroughRelay() {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "[%p][%d] release CP2PLinkThroughRelay state[%s]!\n", static_cast<void*>(this),
              static_cast<int>(m_seq), state2String(getState()).c_str());
    m_ice = Component::TComPtr<NATTraver::IICEAgent>();
}

RelayChannelState CP2PLinkThroughRelay::getState() {
    Infra::CGuard guard(m_mutex);
    return m_state;
}

void CP2PLinkThroughRelay::setState(RelayChannelState state) {
    Infra::CGuard guard(m_mutex);
    m_state = state;
}

bool CP2PLinkThroughRelay::isIceConfig() {
    Infra::CGuard guard(m_mutex);
    return m_iceConfigured;
}

void CP2PLinkThroughRelay::setPeerVersion(std::string version) {
    Infra::CGuard guard(m_versionLock);
    m_peerVersion = version;
    m_peerVersionKnown = true;
}

std::string CP2PLinkThroughRelay::peerVersion(bool& known) {
    Infra::CGuard guard(m_versionLock);
    known = m_peerVersionKnown;
    return m_peerVersion;
}

bool CP2PLinkThroughRelay::getRelayRuvAddr(RelayAddrPort& out) {
    const RelayChannelState state = getState();
    if (state == relayChannelInit || state == relayChannelGetRelayStart || state == relayChannelGetRelayFail) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "CRelayChannel::getRelayRuvAddr error, check P2P server!\n");
        return false;
    }
    out = m_relay;
    return true;
}

bool CP2PLinkThroughRelay::setRelayAgentInfo(const RelayAddrPort& agent) {
    m_agent = agent;
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "CRelayChannel::setRelayAgentInfo [addr:%s:%u]\n", agent.address.c_str(),
              static_cast<unsigned>(agent.port));
    return true;
}

void CP2PLinkThroughRelay::readRelayAgent(const BodyMap& body, RelayAddrPort& agent) {
    auto address = body.find("Agent");
    if (address != body.end())
        CP2PMessageParser::string2RelayAddr(address->second, agent);
    auto token = body.find("Token");
    if (token != body.end())
        CP2PMessageParser::string2RelayToken(token->second, agent);
}

bool CP2PLinkThroughRelay::getCandidateAddr(NATTraver::CandidateInfo& out) {
    const RelayChannelState state = getState();
    if (state == relayChannelStunSuccess || state > relayChannelStunFail) {
        out = m_localCandidate;
        return true;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "CRelayChannel::getCandidateAddr get nat error, check stun server!\n");
    return false;
}

void CP2PLinkThroughRelay::setICECaAddr(const NATTraver::CandidateInfo& peer) {
    m_iceConfig = peer;
    Infra::CGuard guard(m_mutex);
    m_iceConfigured = true;
}

ServerInfo CP2PLinkThroughRelay::signedFor(const std::string& host, int port) const {
    ServerInfo to = m_server;
    to.host = host;
    to.port = port;
    return to;
}

void CP2PLinkThroughRelay::send(const ServerInfo& to, Request& request, const std::string& pendingType) {
    request.cseq = static_cast<int>(m_seq);
    m_channel->sendRequest(to, request, true);
    m_seq = static_cast<unsigned>(request.cseq);
    m_pending[m_seq] = pendingType;
    m_interval = m_interval == 0 ? PROXY_DEFAULT_T1 : m_interval * 2;
    m_nextSend = Infra::CTime::getCurrentMilliSecond() + m_interval;
}

void CP2PLinkThroughRelay::stageDone() {
    m_seq = 0;
    m_interval = 0;
}

void CP2PLinkThroughRelay::wait(unsigned long long now, RelayChannelState resend, RelayChannelState failed, int level,
                                const char* timeoutLine) {
    if (m_nextSend < now)
        setState(resend);
    if (now >= m_start + PROXY_PORT_CREATE_TIMEOUT) {
        PROXY_LOG(PROXY_LOG_SOURCE, level, "%s", timeoutLine);
        setState(failed);
    }
}

void CP2PLinkThroughRelay::notifyFailure() {
    P2PLinkThroughInfo failed = failureRecord(m_localPort);
    m_notify(LinkThroughNotifyFail, failed, LinkThroughTypeRelay);
}

void CP2PLinkThroughRelay::heartbeat(unsigned long long now) {
    if (getState() <= relayChannelIceWaitConfig) {
        m_channel->recvResponse();
        dealP2PMessage();
    }
    const RelayChannelState state = getState();
    switch (state) {
    case relayChannelInit:
        onChannelInit();
        break;
    case relayChannelGetRelayStart:
        onWaitRelayConfig(now);
        break;
    case relayChannelGetRelaySuccess:
        onGetRelaySucess();
        break;
    case relayChannelAgentStart:
        onWaitAgentConfig(now);
        break;
    case relayChannelAgentSuccess:
        onGetAgentSucess();
        break;
    case relayChannelWaitStartInfo:
        onWaitStartInfo(now);
        break;
    case relayChannelBindSucess:
        onBindSucess(now);
        break;
    case relayChannelIceWaitConfig:
        if (isIceConfig())
            startIce();
        else
            onICEWaitConfig(now);
        break;
    case relayChannelIceSucess: {
        bool known;
        P2PLinkThroughInfo info =
            successRecord(m_devId, m_socket, m_connInfo, m_mediaType, m_localPort, peerVersion(known));
        m_notify(LinkThroughNotifySuccess, info, LinkThroughTypeRelay);
        break;
    }
    case relayChannelGetRelayFail:
    case relayChannelAgentFail:
    case relayChannelStunFail:
    case relayChannelBindTokenFail:
    case relayChannelIceFail:
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "relay unvalid p2p channel state[%d:%s]\n", static_cast<int>(state),
                  state2String(state).c_str());
        setState(relayChannelIceFail);
        notifyFailure();
        break;
    default:
        break;
    }
}

void CP2PLinkThroughRelay::onChannelInit() {
    Request request;
    request.operation = MSG_TYPE_RELAY_GETRELAY;
    send(m_server, request, MSG_TYPE_RELAY_GETRELAY);
    setState(relayChannelGetRelayStart);
}

void CP2PLinkThroughRelay::onWaitRelayConfig(unsigned long long now) {
    wait(now, relayChannelInit, relayChannelGetRelayFail, 2, "wait relay config timeout!!!\n");
}

void CP2PLinkThroughRelay::onGetRelaySucess() {
    Request request;
    request.operation = MSG_TYPE_RELAY_RELAYAGENT;
    send(signedFor(m_relay.address, m_relay.port), request, MSG_TYPE_RELAY_RELAYAGENT);
    setState(relayChannelAgentStart);
}

void CP2PLinkThroughRelay::onWaitAgentConfig(unsigned long long now) {
    wait(now, relayChannelGetRelaySuccess, relayChannelAgentFail, 2, "wait relay agent timeout!!!\n");
}

void CP2PLinkThroughRelay::onGetAgentSucess() {
    Request request;
    request.operation = std::string(MSG_TYPE_RELAY_RELAYSTART) + m_agent.token;
    request.body["Client"] = m_nat.address + ":" + std::to_string(m_nat.port);
    send(signedFor(m_agentAddress, m_agentPort), request, request.operation);
    setState(relayChannelWaitStartInfo);
}

void CP2PLinkThroughRelay::onWaitStartInfo(unsigned long long now) {
    wait(now, relayChannelAgentSuccess, relayChannelGetRelayFail, 1, "wait relay start config timeout!!!\n");
}

void CP2PLinkThroughRelay::onBindSucess(unsigned long long now) {
    if (now >= m_start + PROXY_PORT_CREATE_TIMEOUT) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "onBindSucess timeout!!!\n");
        setState(relayChannelIceFail);
        return;
    }
    bool known;
    const std::string version = peerVersion(known);
    if (!known)
        return;  // the P2P link has not heard the device yet
    Request request;
    if (!version.empty()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "peer version:%s, we use relay-channel to link!\n", version.c_str());
        packetRelayChannelRequest(request);
    } else {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "peer version is empty, we use p2p-channel to link!\n");
        packetP2PChannelRequest(request);
    }
    if (m_mediaType == 1)
        request.body["Type"] = "audio";
    else if (m_mediaType != 0)
        request.body["Type"] = "video";
    send(m_server, request, request.operation);
    setState(relayChannelIceWaitConfig);
}

void CP2PLinkThroughRelay::onICEWaitConfig(unsigned long long now) {
    wait(now, relayChannelBindSucess, relayChannelIceFail, 1, "relay bind token timeout!!!\n");
}

void CP2PLinkThroughRelay::packetRelayChannelRequest(Request& request) {
    request.operation = MSG_TYPE_CREATE_RELAY_CHANNEL;
    request.deviceId = m_devId;
    request.body["agentAddr"] = m_agent.address + ":" + std::to_string(m_agent.port);
}

void CP2PLinkThroughRelay::packetP2PChannelRequest(Request& request) {
    request.operation = MSG_TYPE_CREATE_P2P_CHANNEL;
    request.deviceId = m_devId;
    request.body["Identify"] = CP2PMessageParser::identityText(m_localCandidate.localId);
    request.body["PubAddr"] = m_agent.address + ":" + std::to_string(m_agent.port);
}

void CP2PLinkThroughRelay::sendRelayUnbind() {
    if (getState() < relayChannelAgentStart)
        return;
    Request request;
    request.operation = std::string(MSG_TYPE_RELAY_RELAYUNBINDTOKEN) + m_agent.token;
    request.cseq = 0;
    ServerInfo to = signedFor(m_relay.address, m_relay.port);
    m_channel->sendRequest(to, request, true);
    m_pending[static_cast<unsigned>(request.cseq)] = MSG_TYPE_RELAY_RELAYUNBINDTOKEN;
}

bool CP2PLinkThroughRelay::startIce() {
    if (!isIceConfig())
        return false;
    m_ice = Component::createComponentObject<NATTraver::IICEAgent>("ICEAgent");
    if (m_ice.get() == nullptr) {
        setState(relayChannelIceFail);
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "CRelayChannel::startIce create ice agent failed\n");
        return false;
    }
    m_iceConfig.fd = m_socket->getFd();
    m_iceConfig.timeout = static_cast<int>(PROXY_ICE_RELAY_TIMEOUT);
    std::memcpy(m_iceConfig.localId, m_localCandidate.localId, sizeof m_iceConfig.localId);
    m_iceConfig.localValueT = NATTraver::VALUE_T_NO_GUESS;
    m_iceConfig.remoteValueT = NATTraver::VALUE_T_NO_GUESS;
    m_ice->setConfig(m_iceConfig);
    m_ice->setConnInfoHandler(NATTraver::ConnInfoProc(&CP2PLinkThroughRelay::onIce, this), nullptr);
    setState(relayChannelIceStart);
    if (m_ice->startConnectCheck())
        return true;
    setState(relayChannelIceFail);
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "CRelayChannel::startIce start ice fail!\n");
    return false;
}

void CP2PLinkThroughRelay::onIce(bool ok, const NATTraver::ConnectionInfo& info, void*) {
    if (!ok) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "CRelayChannel::onIce ICE check fail!\n");
        setState(relayChannelIceFail);
        return;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "CRelayChannel::onIce ICE check sucess!\n");
    m_socket->setOption(NATTraver::OPT_RECV_BUFFER, kLinkBuffer);
    m_socket->setOption(NATTraver::OPT_SEND_BUFFER, kLinkBuffer);
    m_connInfo = info;
    setState(relayChannelIceSucess);
}

void CP2PLinkThroughRelay::dealP2PMessage() {
    Response response;
    while (m_channel->getResponse(response))
        onRelayResponse(response);
}

bool CP2PLinkThroughRelay::onRelayResponse(const Response& reply) {
    const unsigned seq = static_cast<unsigned>(reply.cseq);
    auto pending = m_pending.find(seq);
    const std::string type = pending != m_pending.end() ? pending->second : std::string();
    const RelayChannelState state = getState();
    bool keep = false;
    const auto failWith = [&](RelayChannelState failed) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "resp code:[%d][%s]\n", reply.status, reply.reason.c_str());
        setState(failed);
    };
    if (contains(type, MSG_TYPE_RELAY_GETRELAY)) {
        if (reply.status == 200 && state <= relayChannelGetRelayStart) {
            stageDone();
            auto address = reply.body.find("Address");
            if (address != reply.body.end())
                CP2PMessageParser::string2RelayAddr(address->second, m_relay);
            setState(relayChannelGetRelaySuccess);
        } else if (reply.status == 401) {
            setState(relayChannelInit);
        } else if (reply.status != 200) {
            failWith(relayChannelGetRelayFail);
        }
    } else if (contains(type, MSG_TYPE_RELAY_RELAYAGENT)) {
        if (reply.status == 200 && state <= relayChannelAgentStart) {
            stageDone();
            RelayAddrPort agent;
            readRelayAgent(reply.body, agent);
            setRelayAgentInfo(agent);
            m_agentAddress = agent.address.substr(0, 127);
            m_agentPort = agent.port;
            setState(relayChannelAgentSuccess);
        } else if (reply.status == 401) {
            setState(relayChannelGetRelaySuccess);
        } else if (reply.status != 200) {
            failWith(relayChannelAgentFail);
        }
    } else if (contains(type, MSG_TYPE_RELAY_RELAYSTART)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "%s resp code: %d\n", MSG_TYPE_RELAY_RELAYSTART, reply.status);
        if (reply.status != 200 && reply.status != 401)
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "resp code:[%d][%s]\n", reply.status, reply.reason.c_str());
        if (state < relayChannelBindSucess) {
            stageDone();
            setState(relayChannelBindSucess);
        }
    } else if (contains(type, MSG_TYPE_CREATE_P2P_CHANNEL)) {
        if (reply.status == 100) {
            keep = true;
        } else if (reply.status == 200) {
            BodyMap body = reply.body;
            NATTraver::CandidateInfo peer;
            if (CP2PMessageParser::msg2Addr(body, peer))
                setICECaAddr(peer);
            else
                keep = true;
        } else if (reply.status == 401) {
            setState(relayChannelBindSucess);
        } else {
            failWith(relayChannelAgentFail);
        }
    } else if (contains(type, MSG_TYPE_RELAY_RELAYUNBINDTOKEN)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "%s resp code: %d\n", MSG_TYPE_RELAY_RELAYUNBINDTOKEN, reply.status);
    } else if (contains(type, MSG_TYPE_CREATE_RELAY_CHANNEL)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "Relay Channel Response!\n");
        if (reply.status == 100) {
            keep = true;
        } else if (reply.status == 200) {
            std::snprintf(m_connInfo.remoteIp, sizeof m_connInfo.remoteIp, "%s", m_agent.address.c_str());
            m_connInfo.remotePort = m_agent.port;
            ownAddress(*m_socket, m_connInfo.localIp, m_connInfo.localPort);
            m_connInfo.sockfd = m_socket->getFd();
            setState(relayChannelIceSucess);
        } else if (reply.status == 401) {
            setState(relayChannelBindSucess);
        } else {
            failWith(relayChannelAgentFail);
        }
    } else {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "recv retran message, [%d, %s]!\n", reply.status, reply.reason.c_str());
    }
    if (!keep && pending != m_pending.end())
        m_pending.erase(pending);
    return true;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
