#include "Tou/ProxyP2PClient.h"

#include "Infra/Thread.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/TouDefs.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyP2PClient"

namespace Velkor {
namespace Tou {

namespace {
const int kCloseWaits = 6000;  // of 10 ms

template <class T>
struct DestroyDeleter {
    void operator()(T* object) const { object->destroy(); }
};

template <class T>
bool takeOldest(Infra::CMutex& lock, std::deque<T>& queue, T& out) {
    Infra::CGuard guard(lock);
    if (queue.empty())
        return false;
    out = queue.front();
    queue.pop_front();
    return true;
}
}  // namespace

CProxyP2PClient::CProxyP2PClient(P2PMode mode) : m_mode(mode) {}

CProxyP2PClient::~CProxyP2PClient() {
    m_client.reset();
    m_device.reset();
    for (int i = 0; i < kCloseWaits && !m_destroyed; ++i)
        Infra::CThread::sleep(static_cast<int>(PROXY_EVENT_SPACE));
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "CProxyP2PClient::~CProxyP2PClient() this:[%p]!\n", static_cast<void*>(this));
}

bool CProxyP2PClient::setConfig(const ServerInfo& server) {
    if (m_mode != p2pModeClient || m_client.get() != nullptr)
        return false;
    m_server = server;
    m_client = Memory::TSharedPtr<IP2PClient>(IP2PClient::create(this), DestroyDeleter<IP2PClient>());
    setState(p2pStateOnline);
    return true;
}

bool CProxyP2PClient::setConfig(const ServerInfo& server, const char* devId,
                                Memory::TSharedPtr<CProxyServerConfig> config) {
    if (m_mode != p2pModeDevice || devId == nullptr || m_device.get() != nullptr)
        return false;
    m_server = server;
    m_device = Memory::TSharedPtr<IP2PDevice>(IP2PDevice::create(devId, this, config), DestroyDeleter<IP2PDevice>());
    setState(p2pStateConfig);
    return true;
}

bool CProxyP2PClient::start() {
    if (m_mode == p2pModeClient || getState() == p2pStateOnline || m_device.get() == nullptr)
        return false;
    m_device->start(m_server);
    setState(p2pStateLogin);
    return true;
}

bool CProxyP2PClient::stop() {
    if (m_mode == p2pModeClient || m_device.get() == nullptr)
        return false;
    m_device->stop();
    setState(p2pStateOffLine);
    return true;
}

bool CProxyP2PClient::sendResponse(Response& response, int fd, NATTraver::Address* to) {
    if (m_mode == p2pModeClient || m_device.get() == nullptr)
        return false;
    return m_device->sendResponse(response, fd, to);
}

bool CProxyP2PClient::sendResponse(unsigned cseq, unsigned status, const std::string& body) {
    Response response;
    response.cseq = static_cast<int>(cseq);
    response.status = static_cast<int>(status);
    std::string text(body);
    ParseKVM(&text[0], response.body);
    return sendResponse(response, -1, nullptr);
}

bool CProxyP2PClient::setDeviceInfo(const char* text) {
    return m_device.get() != nullptr && m_device->setDeviceInfo(text);
}

bool CProxyP2PClient::sendRequest(unsigned short, Request& request) {
    if (m_mode == p2pModeDevice || getState() != p2pStateOnline || m_client.get() == nullptr)
        return false;
    m_client->sendRequest(m_server, request, true);
    return true;
}

bool CProxyP2PClient::isServerOnline(unsigned timeoutMs) {
    if (m_mode == p2pModeDevice || m_client.get() == nullptr)
        return false;
    return m_client->isServerOnline(m_server, static_cast<int>(timeoutMs));
}

bool CProxyP2PClient::isDeviceOnline(const char* devId, unsigned timeoutMs) {
    if (m_mode == p2pModeDevice || getState() != p2pStateOnline || m_client.get() == nullptr || devId == nullptr)
        return false;
    std::string id(devId);
    return m_client->isDeviceOnline(m_server, &id[0], static_cast<int>(timeoutMs));
}

bool CProxyP2PClient::getDeviceInfo(const char* devId, int size, char* buffer, unsigned timeoutMs) {
    if (m_client.get() == nullptr)
        return false;
    return m_client->getDeviceInfo(m_server, devId, size, buffer, static_cast<int>(timeoutMs));
}

bool CProxyP2PClient::getRequest(Request& request) { return takeOldest(m_requestLock, m_requests, request); }

bool CProxyP2PClient::getResponse(Response& response) { return takeOldest(m_responseLock, m_responses, response); }

P2PState CProxyP2PClient::getState() {
    Infra::CGuard guard(m_stateLock);
    return m_state;
}

void CProxyP2PClient::setState(P2PState state) {
    Infra::CGuard guard(m_stateLock);
    m_state = state;
}

void CProxyP2PClient::getServerInfo(ServerInfo& server) { server = m_server; }

void CProxyP2PClient::onEvent(P2PSDKEventType event) {
    switch (event) {
    case p2pEventClosing:
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "p2p client event destory! this[%p]\n", static_cast<void*>(this));
        m_destroyed = true;
        break;
    case p2pEventRegistered:
        setState(p2pStateOnline);
        break;
    case p2pEventOffline:
        setState(p2pStateOffLine);
        break;
    case p2pEventUnauthorized:
        setState(p2pStateUnauthorized);
        break;
    case p2pEventForbidden:
        setState(p2pStateForbidden);
        break;
    default:
        setState(p2pStateInit);
    }
}

void CProxyP2PClient::onRequest(const Request& request) {
    Infra::CGuard guard(m_requestLock);
    m_requests.push_back(request);
}

void CProxyP2PClient::onResponse(const Response& response) {
    Infra::CGuard guard(m_responseLock);
    m_responses.push_back(response);
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
