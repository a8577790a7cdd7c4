#include "Tou/LinkThroughServer.h"

#include <cstdio>
#include <cstdlib>
#include <set>

#include "NATTraver/ProxyLog.h"
#include "NATTraver/StunMsg.h"
#include "Tou/MultiStunClient.h"
#include "Tou/P2PMessageParser.h"
#include "Tou/StateHelp.h"
#include "Tou/TouDefs.h"
#include "CheckedText.h"

#define PROXY_LOG_SOURCE "Src/LinkThrough/LinkThroughServer"

namespace Velkor {
namespace Tou {

namespace {

// A reply with an empty body that goes back through the P2P server.
void replyThroughServer(CProxyP2PClient& p2p, unsigned seq, int status, const char* reason) {
    Response response;
    response.cseq = static_cast<int>(seq);
    response.status = status;
    response.reason = reason;
    p2p.sendResponse(response, -1, nullptr);
}
}  // namespace

// ---- one device-side link ----

CP2PLinkThroughServer::CP2PLinkThroughServer(Memory::TSharedPtr<CProxyP2PClient> p2pClient, const char* devId,
                                             LinkThroughNotifyProc notify, bool portGuess, bool multiHolePunch,
                                             unsigned int mediaType, unsigned int seq)
    : CP2PLinkThrough(p2pClient, LinkThroughModeServer, devId, notify, mediaType, seq, portGuess, multiHolePunch, 0) {}

void CP2PLinkThroughServer::reportUp() {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "P2P channel ICE success!\n");
    P2PLinkThroughInfo info = successRecord(m_devId, m_socket, m_connInfo, m_mediaType, 0, m_peerVersion);
    m_notify(LinkThroughNotifySuccess, info, LinkThroughTypeP2P);
}

bool CP2PLinkThroughServer::heartbeat() {
    const ChannelState state = getState();
    switch (state) {
    case channelInit:
        if (isStunConfig())
            startStun(!m_peerVersion.empty());
        else
            setState(channelWaitStun);
        return true;
    case channelWaitStun:
    case channelStunStart:
    case channelIceStart:
        return true;
    case channelStunSucess:
        onChannelStateStunSucess();
        return true;
    case channelStunFail:
        replyThroughServer(*m_p2pClient, m_seq, 500, "Stun Fail");
        return false;
    case channelIceSucess:
        reportUp();
        return false;
    default:
        // A client whose checks found no path takes another link: not a fault here.
        PROXY_LOG(PROXY_LOG_SOURCE, state == channelIceFail ? 3 : 1, "state[%d:%s]\n", state, state2String(state).c_str());
        return false;
    }
}

void CP2PLinkThroughServer::onChannelStateStunSucess() {
    NATTraver::CandidateInfo local;
    if (!getCandidateAddr(local))
        return;
    if (m_localIps.empty())
        NATTraver::Address::getLocalIP(m_localIps);
    if (m_localIps.empty()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "get localIP failed\n");
        setState(channelIceFail);
        return;
    }
    std::set<std::string> scrambled;
    for (const std::string& ip : m_localIps)
        scrambled.insert(scrambleAddress(ip));
    Response response;
    response.cseq = static_cast<int>(m_seq);
    response.status = 200;
    response.reason = "Server Nat Info!";
    response.body["IpEncrpt"] = "true";
    response.body["version"] = P2P_VERSION;
    response.body["NatValueT"] = std::to_string(getLocalValueT());
    CP2PMessageParser::addr2Msg(local, scrambled, response.body, P2P_CHANNEL_MAX_LOCAL_ADDRESS_NUM);
    m_p2pClient->sendResponse(response, -1, nullptr);
    startIce(!m_peerVersion.empty());
}

void CP2PLinkThroughServer::upTowards(const std::string& ip, int port) {
    m_socket->setOption(NATTraver::OPT_RECV_BUFFER, kLinkBuffer);
    m_socket->setOption(NATTraver::OPT_SEND_BUFFER, kLinkBuffer);
    ownAddress(*m_socket, m_connInfo.localIp, m_connInfo.localPort);
    std::snprintf(m_connInfo.remoteIp, sizeof m_connInfo.remoteIp, "%.127s", ip.c_str());
    m_connInfo.remotePort = port;
    m_connInfo.sockfd = m_socket->getFd();
    setState(channelIceSucess);
}

void CP2PLinkThroughServer::setRelayAgentAddr(const NATTraver::Address& agent) {
    Response response;
    response.cseq = static_cast<int>(m_seq);
    response.status = 200;
    response.reason = "Server Nat Info!";
    response.body["version"] = P2P_VERSION;
    NATTraver::Address to = agent;
    m_p2pClient->sendResponse(response, m_socket->getFd(), &to);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "ProxyServer RelayChannel Sunccess!\n");
    upTowards(to.getIP(), to.getPort());
}

void CP2PLinkThroughServer::onLocalChannel(const Request& request) {
    auto ip = request.body.find("ClientIP");
    auto port = request.body.find("ClientPort");
    unsigned short clientPort = 0;
    if (ip == request.body.end() || port == request.body.end() || !CheckedText::PortOf(port->second, clientPort)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "local channel request without a usable client address\n");
        setState(channelIceFail);
        return;
    }
    NATTraver::Address client(ip->second.c_str(), clientPort);
    Response response;
    response.status = 200;
    response.reason = "OK";
    m_p2pClient->sendResponse(response, m_socket->getFd(), &client);
    upTowards(client.getIP(), client.getPort());
}

// ---- the server thread ----

CLinkThroughServerImpl::CLinkThroughServerImpl(const char* serverAddress, unsigned short serverPort,
                                               const char* password, const char* devId,
                                               LinkThroughNotifyProc notify,
                                               Memory::TSharedPtr<CProxyServerConfig> config, const char* user)
    : Infra::CThread("Link Through Server", 64),
      m_p2pClient(new CProxyP2PClient(p2pModeDevice)),
      m_notify(notify),
      m_stunConfig{},
      m_devId(devId != nullptr ? devId : ""),
      m_config(config) {
    m_server.host = serverAddress != nullptr ? serverAddress : "";
    m_server.port = serverPort;
    m_server.password = password != nullptr ? password : "";
    m_server.user = user != nullptr && user[0] != '\0' ? user : "P2PDevice";
    std::snprintf(m_stunConfig.serverIp, sizeof m_stunConfig.serverIp, "%.127s", m_server.host.c_str());
    m_stunConfig.serverPort = serverPort;
    m_stunConfig.async = 0;
    m_stunConfig.timeout = NATTraver::kStunMaxTimeoutMs;
    m_p2pClient->setConfig(m_server, m_devId.c_str(), m_config);
    m_p2pClient->start();
    CMultiStunClient::instance()->setConfig(m_server);
    createThread();
}

CLinkThroughServerImpl::~CLinkThroughServerImpl() {
    m_p2pClient->stop();
    if (!isThreadOver())
        destroyThread();
    Infra::CGuard guard(m_mutex);
    m_links.clear();
}

void CLinkThroughServerImpl::threadProc() {
    while (looping()) {
        heartbeat();
        Infra::CThread::sleep(static_cast<int>(PROXY_EVENT_SPACE));
    }
}

void CLinkThroughServerImpl::heartbeat() {
    dealP2PMessage();
    Infra::CGuard guard(m_mutex);
    for (auto it = m_links.begin(); it != m_links.end();)
        it = (*it)->heartbeat() ? std::next(it) : m_links.erase(it);
}

void CLinkThroughServerImpl::dealP2PMessage() {
    if (m_p2pClient->getState() == p2pStateInit)
        return;
    Request request;
    while (m_p2pClient->getRequest(request)) {
        if (request.operation == MSG_TYPE_CREATE_P2P_CHANNEL) {
            onP2PChannelHandler(request);
        } else if (request.operation == MSG_TYPE_CREATE_RELAY_CHANNEL) {
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "ProxyServer Recv Relay Channel Request!\n");
            onRelayChannelHandler(request);
        } else if (request.operation == MSG_TYPE_CREATE_LOCAL_CHANNEL) {
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "ProxyServer Recv Local Channel Request!\n");
            onLocalChannelHandler(request);
        } else {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "unkown p2p message type:[%s]\n", request.operation.c_str());
        }
    }
    Response response;
    while (m_p2pClient->getResponse(response))
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "unkown response:[%d:%s]\n", response.status, response.reason.c_str());
}

unsigned int CLinkThroughServerImpl::mediaTypeOf(const Request& request) {
    auto type = request.body.find("Type");
    if (type == request.body.end())
        return 0;
    return type->second == "audio" ? 1 : type->second == "video" ? 2 : 0;
}

Memory::TSharedPtr<CP2PLinkThroughServer> CLinkThroughServerImpl::newLink(const Request& request,
                                                                           unsigned int mediaType) {
    return Memory::TSharedPtr<CP2PLinkThroughServer>(new CP2PLinkThroughServer(
        m_p2pClient, m_devId.c_str(), m_notify, m_config->getConfig(proxyOptionPortGuess) != 0,
        m_config->getConfig(proxyOptionMultiHolePunch) != 0, mediaType, static_cast<unsigned>(request.cseq)));
}

bool CLinkThroughServerImpl::onP2PChannelHandler(const Request& request) {
    PeerNatInfo client;
    if (!readPeerNatInfo(request.body, client))
        return false;
    if (client.hasVersion)
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "ProxyChannel find client version:%s\n", client.version.c_str());
    Memory::TSharedPtr<CP2PLinkThroughServer> link = newLink(request, mediaTypeOf(request));
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "P2P create P2PLinkThroughServerPtr[%p]\r\n", static_cast<void*>(link.get()));
    link->setRemoteValueT(client.valueT);
    link->setLocalValueT(CMultiStunClient::instance()->getValueT());
    if (client.hasVersion)
        link->setPeerVersion(client.version);
    replyThroughServer(*m_p2pClient, link->getSeq(), 100, "Trying");
    link->setStunConfig(m_stunConfig);
    link->setCandidateAddr(client.candidate);
    Infra::CGuard guard(m_mutex);
    m_links.push_back(link);
    return true;
}

void CLinkThroughServerImpl::onRelayChannelHandler(const Request& request) {
    RelayAddrPort agent;
    auto address = request.body.find("agentAddr");
    if (address == request.body.end() || CP2PMessageParser::string2RelayAddr(address->second, agent) < 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "relay channel request without an agent address\n");
        return;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "RelayChannel AgentAddr[%s:%d]\n", agent.address.c_str(), agent.port);
    Memory::TSharedPtr<CP2PLinkThroughServer> link = newLink(request, mediaTypeOf(request));
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "Relay create P2PLinkThroughServerPtr[%p]\r\n", static_cast<void*>(link.get()));
    link->setRelayAgentAddr(NATTraver::Address(agent.address.c_str(), static_cast<unsigned short>(agent.port)));
    Infra::CGuard guard(m_mutex);
    m_links.push_back(link);
}

void CLinkThroughServerImpl::onLocalChannelHandler(const Request& request) {
    Memory::TSharedPtr<CP2PLinkThroughServer> link = newLink(request, 0);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "Local create P2PLinkThroughServerPtr[%p]\r\n", static_cast<void*>(link.get()));
    link->onLocalChannel(request);
    Infra::CGuard guard(m_mutex);
    m_links.push_back(link);
}

ProxyState CLinkThroughServerImpl::getState() {
    switch (m_p2pClient->getState()) {
    case p2pStateUnauthorized: m_state = proxyStateUnauthorized; break;
    case p2pStateForbidden: m_state = proxyStateForbidden; break;
    case p2pStateOnline: m_state = proxyStateOnline; break;
    default: m_state = proxyStateOffline; break;
    }
    return m_state;
}

unsigned CLinkThroughServerImpl::getCount() {
    Infra::CGuard guard(m_mutex);
    return static_cast<unsigned>(m_links.size());
}

CLinkThroughServer::CLinkThroughServer(const char* serverAddress, unsigned short serverPort, const char* password,
                                       const char* devId, LinkThroughNotifyProc notify,
                                       Memory::TSharedPtr<CProxyServerConfig> config, const char* user)
    : m_impl(new CLinkThroughServerImpl(serverAddress, serverPort, password, devId, notify, config, user)) {}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
