#include "Tou/ProxyClient.h"

#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "Infra/Version.h"
#include "Tou/ProxyClientImpl.h"

#define PROXY_LOG_SOURCE "Src/Proxy/ProxyClient"

namespace Velkor {
namespace Tou {

namespace {
const char* const kLoopback = "127.0.0.1";
}  // namespace

CProxyClient::CProxyClient(const char* server, unsigned short port, const char* key, const ProxyEventProc& callback,
                           const char* clientName)
    : m_impl(new CProxyClientImpl(server, port, key, callback, clientName)) {
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "version information: major[%u]minor[%u]revision[%u]build[%s]type[%s]\r\n", 5u, 3u, 0u,
              "469432M", "Beta");
    NATTraver::natVersion().print();
}

CProxyClient::~CProxyClient() { delete m_impl; }

bool CProxyClient::addPort(const char* devId, unsigned short devPort, unsigned short& localPort,
                           unsigned int mediaType) {
    return m_impl->addPort(devId, kLoopback, devPort, localPort, mediaType);
}

bool CProxyClient::addPort(const char* devId, const char* targetIp, unsigned short targetPort,
                           unsigned short& localPort, unsigned int mediaType) {
    return m_impl->addPort(devId, targetIp, targetPort, localPort, mediaType);
}

bool CProxyClient::addPortSync(const char* devId, unsigned short devPort, unsigned short& localPort,
                               unsigned int timeoutMs, unsigned int mediaType) {
    const unsigned long long start = Infra::CTime::getCurrentMilliSecond();
    if (!addPort(devId, devPort, localPort, mediaType))
        return false;
    for (;;) {
        MapPortStat stat;
        const int state = query(localPort, stat);
        if (state != 0)
            return state == 1;
        if (timeoutMs != 0 && start + timeoutMs < Infra::CTime::getCurrentMilliSecond())
            break;
        Infra::CThread::sleep(100);
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 2, "addPortSync timeout\n");
    return false;
}

bool CProxyClient::deletePort(unsigned short localPort) { return m_impl->deletePort(localPort); }
int CProxyClient::query(unsigned short localPort, MapPortStat& stat) { return m_impl->query(localPort, stat); }
int CProxyClient::query(unsigned short localPort, MapPortRate& rate) { return m_impl->query(localPort, rate); }
void CProxyClient::query(Memory::TSharedPtr<P2PStat>& stat) { m_impl->query(stat); }
ProxyState CProxyClient::getState() { return m_impl->getState(); }
ProxyState CProxyClient::getState(const char* devId) { return m_impl->getState(devId); }

bool CProxyClient::setRemoteInfo(const char* targetIp, unsigned short targetPort, unsigned short localPort) {
    return m_impl->setRemoteInfo(targetIp, targetPort, localPort);
}

bool CProxyClient::setProxyOption(ProxyOption option, int value) { return m_impl->setProxyOption(option, value); }
int CProxyClient::getProxyOption(ProxyOption option) { return m_impl->getProxyOption(option); }
void CProxyClient::setProxyLogLevel(P2PLogLevel level) { NATTraver::setProxyLogLevel(level); }

bool CProxyClient::getDeviceInfo(const char* devId, int size, char* buffer) {
    return m_impl->getDeviceInfo(devId, size, buffer);
}

void CProxyClient::regP2PTraversalInfoHandler(const TraversalInfoProc& handler) {
    m_impl->regP2PTraversalInfoHandler(handler);
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
