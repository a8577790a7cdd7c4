#include "Tou/MultiStunClient.h"

#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "NATTraver/StunMsg.h"
#include "Tou/TouDefs.h"
#include "Tou/TouUtil.h"
#include "CheckedText.h"

#define PROXY_LOG_SOURCE "Src/LinkThrough/MultiStunClient"

namespace Velkor {
namespace Tou {

namespace {
const int kLoopMs = 100;
const unsigned long long kServerRetryCap = 3000, kMeasureTimeout = 3000;

CMultiStunClient* s_client = nullptr;
void exitCMultiStunClient() { s_client->stop(); }

Memory::TSharedPtr<NATTraver::Socket> freshSocket() {
    Memory::TSharedPtr<NATTraver::Socket> socket(new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP));
    NATTraver::Address any("0.0.0.0", 0);
    socket->bind(any);
    return socket;
}

void raiseOpenFileLimit() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? NOFILE_LIMIT : limit.rlim_max - 1;
    setrlimit(RLIMIT_NOFILE, &limit);
}
}  // namespace

CMultiStunClient* CMultiStunClient::instance() {
    static std::once_flag created;
    std::call_once(created, [] {
        s_client = new CMultiStunClient();  // lives until the process ends; the exit hook stops its thread
        if (std::atexit(&exitCMultiStunClient) != 0)
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "CMultiStunClient atexit failed\n");
    });
    return s_client;
}

CMultiStunClient::CMultiStunClient()
    : Infra::CThread("multi stun client thread", 64), m_valueT(0x0FFFFFFF), m_socket(freshSocket()),
      m_switchSpace(LINK_SWITCH_SPACE) {
    createThread();
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "Construct CMultiStunClient\n");
    raiseOpenFileLimit();
}

CMultiStunClient::~CMultiStunClient() {
    stop();
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "~Destruct CMultiStunClient\n");
}

void CMultiStunClient::stop() {
    if (!isThreadOver()) {
        destroyThread();
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "Stop CMultiStunClient\n");
    }
}

MultiStunState CMultiStunClient::getState() {
    Infra::CGuard guard(m_mutex);
    return m_state;
}

void CMultiStunClient::setState(MultiStunState state) {
    Infra::CGuard guard(m_mutex);
    m_state = state;
}

void CMultiStunClient::setConfig(const ServerInfo& server) {
    Infra::CGuard guard(m_mutex);
    m_server = server;
    m_state = multiStunAskServer;
}

void CMultiStunClient::setLinkSwitchSpace(unsigned long long ms) {
    Infra::CGuard guard(m_switchLock);
    m_switchSpace = ms;
}

bool CMultiStunClient::regist(unsigned long long key, const LinkSwitchProc& request) {
    Infra::CGuard guard(m_switchLock);
    return m_switchRequests.emplace(key, request).second;
}

void CMultiStunClient::unregist(const LinkSwitchProc& request) {
    Infra::CGuard guard(m_switchLock);
    for (auto it = m_switchRequests.begin(); it != m_switchRequests.end(); ++it) {
        if (it->second == request) {
            m_switchRequests.erase(it);
            return;
        }
    }
}

void CMultiStunClient::threadProc() {
    while (looping()) {
        const unsigned long long now = Infra::CTime::getCurrentMilliSecond();
        heartbeat(now);
        dispatch(now);
        Infra::CThread::sleep(kLoopMs);
    }
}

void CMultiStunClient::dispatch(unsigned long long now) {
    Infra::CGuard guard(m_switchLock);
    if (m_switchRequests.empty() || (m_released && now - m_lastRelease <= m_switchSpace))
        return;
    auto oldest = m_switchRequests.begin();
    LinkSwitchProc request = oldest->second;
    m_switchRequests.erase(oldest);
    m_lastRelease = now;
    m_released = true;
    request();
}

void CMultiStunClient::nextRetry(unsigned long long now, bool capped) {
    m_retryInterval = m_retryInterval == 0 ? 100 : m_retryInterval * 2;
    m_deadline = now + (capped ? std::min(m_retryInterval, kServerRetryCap) : m_retryInterval);
}

void CMultiStunClient::heartbeat(unsigned long long now) {
    recvMessage();
    switch (getState()) {
    case multiStunAskServer:
        getStunServer(now);
        break;
    case multiStunWaitServer:
        if (now > m_deadline)
            setState(multiStunAskServer);
        break;
    case multiStunSendProbes:
        startStun(now);
        break;
    case multiStunWaitAnswers:
        if (now > m_deadline)
            setState(multiStunSendProbes);
        if (now - m_measureStart > kMeasureTimeout) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "Http stun timeout\n");
            setState(multiStunCompute);
        }
        break;
    case multiStunCompute:
        m_valueT = calculateValueT(m_mappedPorts, m_valueT);
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "Value T is %d\n", m_valueT);
        m_mappedPorts.clear();
        m_measureStart += MULTI_STUN_CHECK_SPACE;
        setState(multiStunMeasured);
        break;
    case multiStunMeasured:
        if (now > m_measureStart) {
            generateSequence();
            m_measureStart = now;
            setState(multiStunSendProbes);
        }
        break;
    default:
        break;
    }
}

int CMultiStunClient::calculateValueT(std::vector<unsigned> ports, int current) {
    if (ports.size() < 2)
        return current;
    std::sort(ports.begin(), ports.end());
    unsigned smallest = ~0u;
    for (size_t i = 1; i < ports.size(); ++i)
        smallest = std::min(smallest, ports[i] - ports[i - 1]);
    return smallest < 10 ? static_cast<int>(smallest) : 1;
}

void CMultiStunClient::getStunServer(unsigned long long now) {
    static const char request[] = "QXGET /online/stun HTTP/1.1\r\n\r\n";
    m_socket->sendTo(request, sizeof request - 1,
                     NATTraver::Address(m_server.host.c_str(), static_cast<unsigned short>(m_server.port)));
    nextRetry(now, true);
    setState(multiStunWaitServer);
}

void CMultiStunClient::startStun(unsigned long long now) {
    for (const auto& probe : m_probes) {
        BodyMap body{{"replaceHost", "0"}, {"replacePort", "0"}, {"seq", std::to_string(probe.second)}};
        std::string content;
        GenerateContent(body, content);
        const std::string text = "GET /p2p/stun/probe HTTP/1.1\r\nContent-Type: \r\nContent-Length: " +
                                 std::to_string(content.size()) + "\r\n\r\n" + content;
        m_socket->sendTo(text.data(), static_cast<unsigned>(text.size()),
                         NATTraver::Address(m_stunIp.c_str(), static_cast<unsigned short>(probe.first)));
    }
    nextRetry(now, false);
    setState(multiStunWaitAnswers);
}

void CMultiStunClient::recvMessage() {
    char buffer[NATTraver::kStunMessageBuffer];
    for (;;) {
        NATTraver::Address from;
        const int n = m_socket->recvFrom(buffer, sizeof buffer - 1, from, 0);
        if (n <= 0)
            return;
        buffer[n] = '\0';
        const std::string sender = from.getIP();
        const MultiStunState state = getState();
        const bool fromServer = state == multiStunWaitServer && sender == NATTraver::Address(m_server.host.c_str(), 0).getIP();
        const bool fromStun = state == multiStunWaitAnswers && sender == m_stunIp;
        if (!fromServer && !fromStun)
            continue;
        BodyMap body;
        if (!readAnswer(buffer, n, body))
            continue;
        if (fromServer)
            dealServerMessage(body);
        else
            dealStunMessage(body);
    }
}

bool CMultiStunClient::readAnswer(char* datagram, int size, BodyMap& body) {
    HTTP_REC rec;
    if (phttp_parse(&rec, datagram, size) <= 0 || rec.status != 200 || rec.contentLength <= 0)
        return false;
    std::string bodyText(rec.body, static_cast<size_t>(rec.contentLength));
    ParseKVM(&bodyText[0], body);
    return true;
}

bool CMultiStunClient::readStunService(const BodyMap& body, StunService& service) {
    auto stun = body.find("STUN");
    auto count = body.find("PortNum");
    if (stun == body.end() || count == body.end())
        return false;
    const size_t colon = stun->second.find(':');
    if (colon == std::string::npos || colon + 1 >= stun->second.size())
        return false;
    if (!CheckedText::PortOf(stun->second.c_str() + colon + 1, service.port))
        return false;
    service.host = stun->second.substr(0, colon);
    service.portNum = CheckedText::IntOf(count->second.c_str());
    service.ports.clear();
    for (int i = 0; i < service.portNum && service.port + static_cast<unsigned>(i) <= 65535; ++i)
        service.ports.push_back(service.port + static_cast<unsigned>(i));
    return true;
}

bool CMultiStunClient::readProbeAnswer(const BodyMap& body, unsigned& seq, unsigned& port) {
    auto seqText = body.find("seq");
    auto portText = body.find("port");
    if (body.count("ip") == 0 || portText == body.end() || seqText == body.end())
        return false;
    unsigned mapped = 0;
    if (!CheckedText::PortOf(portText->second, mapped))
        return false;
    seq = static_cast<unsigned>(std::strtoul(seqText->second.c_str(), nullptr, 10));
    port = mapped;
    return true;
}

void CMultiStunClient::dealServerMessage(BodyMap& body) {
    StunService service;
    if (!readStunService(body, service))
        return;
    char ip[64] = {0};
    if (!CDomainParse::getDomainIP(service.host.c_str(), 0, ip))
        return;
    m_stunIp = ip;
    m_stunPorts = service.ports;
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "StunIP:%s, StunPort:%d, PortNum:%d\n", m_stunIp.c_str(), static_cast<int>(service.port),
              service.portNum);
    generateSequence();
    m_measureStart = Infra::CTime::getCurrentMilliSecond();
    setState(multiStunSendProbes);
}

void CMultiStunClient::dealStunMessage(BodyMap& body) {
    unsigned seq = 0, port = 0;
    if (!readProbeAnswer(body, seq, port))
        return;
    for (auto it = m_probes.begin(); it != m_probes.end(); ++it) {
        if (it->second != seq)
            continue;
        m_probes.erase(it);
        m_mappedPorts.push_back(port);
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "NAT Port: %d\n", static_cast<int>(port));
        if (m_mappedPorts.size() == m_stunPorts.size())
            setState(multiStunCompute);
        return;
    }
}

void CMultiStunClient::generateSequence() {
    m_socket = freshSocket();
    m_probes.clear();
    const unsigned base = static_cast<unsigned>(GetRandomInt());
    for (size_t i = 0; i < m_stunPorts.size(); ++i)
        m_probes[m_stunPorts[i]] = base + static_cast<unsigned>(i);
    m_retryInterval = 0;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
