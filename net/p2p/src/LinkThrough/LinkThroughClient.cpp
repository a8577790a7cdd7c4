#include "Tou/LinkThroughClient.h"

#include <cstdlib>
#include <cstring>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "NATTraver/StunMsg.h"
#include "Tou/MultiStunClient.h"
#include "Tou/TouDefs.h"
#include "CheckedText.h"

#define PROXY_LOG_SOURCE "Src/LinkThrough/LinkThroughClient"

namespace Velkor {
namespace Tou {

namespace {

CLinkThroughSingleThread* s_thread = nullptr;
void stopAtExit() { s_thread->stop(); }

bool option(Memory::TSharedPtr<CProxyClientConfig>& config, ProxyOption which) {
    return config->getConfig(which) != 0;
}
}  // namespace

// ---- coordinator ----

CLinkThroughClientImpl::CLinkThroughClientImpl(Memory::TSharedPtr<CProxyP2PClient>& p2pClient,
                                               const ServerInfo& server,
                                               Memory::TSharedPtr<CProxyClientConfig>& config, const char* devId,
                                               unsigned short localPort, unsigned int mediaType,
                                               bool useMultiStunValueT)
    : CLinkThroughClientImpl(p2pClient, server, option(config, proxyOptionRelay), option(config, proxyOptionPortGuess),
                             option(config, proxyOptionLocal), option(config, proxyOptionLinkSwitch),
                             option(config, proxyOptionMultiHolePunch), devId, localPort, mediaType,
                             useMultiStunValueT) {}

CLinkThroughClientImpl::CLinkThroughClientImpl(Memory::TSharedPtr<CProxyP2PClient>& p2pClient,
                                               const ServerInfo& server, bool relay, bool portGuess, bool local,
                                               bool /*linkSwitch*/, bool multiHolePunch, const char* devId,
                                               unsigned short localPort, unsigned int mediaType,
                                               bool useMultiStunValueT)
    : m_p2pClient(p2pClient),
      m_server(server),
      m_relay(relay),
      m_local(local),
      m_portGuess(portGuess),
      m_multiHolePunch(multiHolePunch) {
    creatLink(devId, localPort, mediaType, useMultiStunValueT);
}

void CLinkThroughClientImpl::creatLink(const char* devId, unsigned short localPort, unsigned int mediaType,
                                       bool useMultiStunValueT) {
    m_p2pLink = Memory::TSharedPtr<CP2PLinkThroughClient>(new CP2PLinkThroughClient(
        m_p2pClient, devId, LinkThroughNotifyProc(&CLinkThroughClientImpl::onLinkThroughClientNotify, this),
        VersionNotifyProc(&CLinkThroughClientImpl::onVersionNotify, this), m_portGuess, m_multiHolePunch, localPort,
        mediaType));
    m_p2pLink->setLocalValueT(useMultiStunValueT ? CMultiStunClient::instance()->getValueT()
                                                 : NATTraver::VALUE_T_NONE);
    NATTraver::StunConfigInfo stun{};
    std::snprintf(stun.serverIp, sizeof stun.serverIp, "%s", m_server.host.c_str());
    stun.serverPort = m_server.port;
    stun.timeout = NATTraver::kStunMaxTimeoutMs;
    m_p2pLink->setStunConfig(stun);
    m_p2pRunning = true;
    {
        Infra::CGuard guard(m_mutex);
        m_state.p2pState = LinkThroughNotifyLinking;
    }
    if (m_relay) {
        m_relayLink = Memory::TSharedPtr<CP2PLinkThroughRelay>(new CP2PLinkThroughRelay(
            devId, m_server, LinkThroughNotifyProc(&CLinkThroughClientImpl::onLinkThroughRelayNotify, this), mediaType,
            localPort));
        m_relayRunning = true;
        Infra::CGuard guard(m_mutex);
        m_state.relayState = LinkThroughNotifyLinking;
    }
    if (m_local) {
        m_localLink = Memory::TSharedPtr<CP2PLinkThroughLocal>(new CP2PLinkThroughLocal(
            devId, LinkThroughNotifyProc(&CLinkThroughClientImpl::onLinkThroughLocalNotify, this), mediaType,
            localPort));
        m_localRunning = true;
        Infra::CGuard guard(m_mutex);
        m_state.localState = LinkThroughNotifyLinking;
    }
}

bool CLinkThroughClientImpl::heartbeat() {
    if (m_p2pRunning)
        m_p2pLink->heartbeat();
    if (m_relayRunning)
        m_relayLink->heartbeat(Infra::CTime::getCurrentMilliSecond());
    if (m_localRunning)
        m_localLink->heartbeat(Infra::CTime::getCurrentMilliSecond());
    return checkState();
}

bool CLinkThroughClientImpl::checkState() {
    Infra::CGuard guard(m_mutex);
    m_p2pRunning = m_p2pRunning && m_state.p2pState == LinkThroughNotifyLinking;
    m_relayRunning = m_relayRunning && m_state.relayState == LinkThroughNotifyLinking;
    m_localRunning = m_localRunning && m_state.localState == LinkThroughNotifyLinking;
    return m_p2pRunning || m_relayRunning || m_localRunning;
}

void CLinkThroughClientImpl::onLinkThroughClientNotify(LinkThroughNotifyState state, P2PLinkThroughInfo& info,
                                                       LinkThroughType) {
    Infra::CGuard guard(m_mutex);
    m_state.p2pState = state;
    m_state.p2pInfo = info;
}

void CLinkThroughClientImpl::onLinkThroughRelayNotify(LinkThroughNotifyState state, P2PLinkThroughInfo& info,
                                                      LinkThroughType) {
    Infra::CGuard guard(m_mutex);
    m_state.relayState = state;
    m_state.relayInfo = info;
}

void CLinkThroughClientImpl::onLinkThroughLocalNotify(LinkThroughNotifyState state, P2PLinkThroughInfo& info,
                                                      LinkThroughType) {
    Infra::CGuard guard(m_mutex);
    m_state.localState = state;
    m_state.localInfo = info;
}

void CLinkThroughClientImpl::onVersionNotify(std::string& version) {
    if (!m_relay)
        return;
    m_relayLink->setPeerVersion(version);
    const bool supports = isPeerSupportLinkSwitchAndLocalP2P(version);
    Infra::CGuard guard(m_mutex);
    m_state.peerSupportLinkSwitch = supports;
}

bool CLinkThroughClientImpl::isPeerSupportLinkSwitchAndLocalP2P(const std::string& version) {
    if (version.empty()) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "peer version is old version.\r\n");
        return false;
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "peer p2p version:%s.\r\n", version.c_str());
    const size_t first = version.find('.');
    if (first == std::string::npos || version.find('.', first + 1) == std::string::npos)
        return false;
    const std::string major = version.substr(0, first);
    return !major.empty() && CheckedText::IntOf(major.c_str()) > 4;
}

LinkThroughState CLinkThroughClientImpl::getLinkState() {
    Infra::CGuard guard(m_mutex);
    return m_state;
}

// ---- heartbeat thread ----

Infra::CMutex CLinkThroughSingleThread::s_lock;

CLinkThroughSingleThread* CLinkThroughSingleThread::instance() {
    if (s_thread != nullptr)
        return s_thread;
    Infra::CGuard guard(s_lock);
    if (s_thread == nullptr) {
        s_thread = new CLinkThroughSingleThread();  // lives until exit; the exit routine stops it
        if (std::atexit(&stopAtExit) != 0)
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "CLinkThroughSingleThread atexit failed\n");
    }
    return s_thread;
}

CLinkThroughSingleThread::CLinkThroughSingleThread() : Infra::CThread("link through client thread", 64) {
    createThread();
}

CLinkThroughSingleThread::~CLinkThroughSingleThread() { stop(); }

void CLinkThroughSingleThread::attach(Memory::TSharedPtr<CLinkThroughClientImpl> client) {
    {
        Infra::CGuard guard(m_mutex);
        m_clients.push_back(client);
    }
    m_attached.post();
}

void CLinkThroughSingleThread::detach(Memory::TSharedPtr<CLinkThroughClientImpl> client) {
    Infra::CGuard guard(m_mutex);
    for (auto it = m_clients.begin(); it != m_clients.end(); ++it) {
        if (it->get() == client.get()) {
            m_clients.erase(it);
            return;
        }
    }
}

void CLinkThroughSingleThread::stop() {
    if (!isThreadOver()) {
        // The thread may be waiting for a coordinator: end its loop and wake it.
        cancelThread();
        m_attached.post();
        destroyThread();
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "Stop CLinkThroughSingleThread\n");
    }
}

void CLinkThroughSingleThread::threadProc() {
    while (looping()) {
        std::vector<Memory::TSharedPtr<CLinkThroughClientImpl>> pass;
        {
            Infra::CGuard guard(m_mutex);
            pass = m_clients;
        }
        // With no coordinator attached there is nothing to drive until one is.
        if (pass.empty()) {
            m_attached.pend();
            continue;
        }
        for (auto& client : pass) {
            if (!client->heartbeat())
                detach(client);
        }
        Infra::CThread::sleep(static_cast<int>(PROXY_EVENT_SPACE));
    }
}

// ---- owner ----

CLinkThroughClient::CLinkThroughClient(Memory::TSharedPtr<CProxyP2PClient>& p2pClient, const ServerInfo& server,
                                       Memory::TSharedPtr<CProxyClientConfig>& config, const char* devId,
                                       unsigned short localPort, unsigned int mediaType, bool useMultiStunValueT)
    : m_impl(new CLinkThroughClientImpl(p2pClient, server, config, devId, localPort, mediaType, useMultiStunValueT)) {
    CLinkThroughSingleThread::instance()->attach(m_impl);
}

CLinkThroughClient::CLinkThroughClient(Memory::TSharedPtr<CProxyP2PClient>& p2pClient, const ServerInfo& server,
                                       bool relay, bool portGuess, bool local, bool linkSwitch, bool multiHolePunch,
                                       const char* devId, unsigned short localPort, unsigned int mediaType,
                                       bool useMultiStunValueT)
    : m_impl(new CLinkThroughClientImpl(p2pClient, server, relay, portGuess, local, linkSwitch, multiHolePunch, devId,
                                        localPort, mediaType, useMultiStunValueT)) {
    CLinkThroughSingleThread::instance()->attach(m_impl);
}

CLinkThroughClient::~CLinkThroughClient() { CLinkThroughSingleThread::instance()->detach(m_impl); }

LinkThroughState CLinkThroughClient::getLinkState() { return m_impl->getLinkState(); }

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
