#include "NATTraver/ICEAgent.h"

#include <arpa/inet.h>
#include <openssl/rand.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <vector>

#include "Infra/Time.h"
#include "Infra/Version.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/ICEAgent/ICEAgent"

namespace Velkor {
namespace NATTraver {

unsigned IICEAgent::s_oldFlowRange = 16;
unsigned IICEAgent::s_coneVsSymmRange = 400;
unsigned IICEAgent::s_symmVsSymmRange = 16;

namespace {
const unsigned kSessionBaseTimeout = 2000, kPerSessionMs = 40;
const int kSessionHeadroom = 256;

Infra::CMutex& sessionNumLock() {
    static auto* lock = new Infra::CMutex();
    return *lock;
}
int s_curSessionNum = 0;

class ICEAgentFactory : public IICEAgent::IFactory {
public:
    const char* clsid() override { return "Local"; }
    IICEAgent* create(const char*) override { return new CICEAgent(); }
};
ICEAgentFactory* s_factory = nullptr;
void unregisterAtExit() { s_factory->unregisterFactory(IICEAgent::IFactory::iid()); }

int maxSessionNum() {
    rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return 256;
    return static_cast<int>(std::min<rlim_t>(limit.rlim_cur, 800));
}

bool isMarker(int valueT) {
    return valueT == VALUE_T_NO_MULTI_HOLE || valueT == VALUE_T_NO_GUESS || valueT == VALUE_T_NONE;
}

bool carriesIdentity(const turn_attr_hdr* attribute, const unsigned char* id) {
    return attribute != nullptr && ntohs(attribute->length) == 8 && std::memcmp(attribute->value, id, 8) == 0;
}
}  // namespace

void initICEAgentComponentLibrary() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        s_factory = new ICEAgentFactory();  // the registry keeps a pointer to it until exit
        s_factory->registerFactory(IICEAgent::IFactory::iid());
        std::atexit(&unregisterAtExit);
    });
}

// An identity a third party could guess would let it answer checks in the
// peer's name.
bool IICEAgent::generateID(unsigned char* buffer, unsigned n) {
    if (n < 8) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "<ICE>CICEAgent::generateID len mast >= 8!\n");
        return false;
    }
    CStunMSG::generateId(buffer, n);
    return true;
}

SessionConfig::SessionConfig(int index, const std::string& remoteIp, unsigned remotePort, unsigned ms)
    : socketIndex(index),
      ip(remoteIp),
      port(static_cast<unsigned>(std::abs(static_cast<long>(remotePort) - 1024) % 64512 + 1024)),
      timeout(ms) {}

CICEAgent::CICEAgent()
    : m_coneVsSymmTimeout(s_coneVsSymmRange * kPerSessionMs + kSessionBaseTimeout),
      m_symmVsSymmTimeout(s_symmVsSymmRange * (s_symmVsSymmRange + 1) / 2 * kPerSessionMs + kSessionBaseTimeout),
      m_maxSessions(maxSessionNum()),
      m_driver(new CNATEventDriver()) {}

CICEAgent::~CICEAgent() {
    m_driver->stop();
    {
        Infra::CGuard guard(sessionNumLock());
        s_curSessionNum -= static_cast<int>(m_reserved);
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "<ICE> CICEAgent::~CICEAgent() this [%p]!!!\n", static_cast<void*>(this));
}

Infra::CVersion CICEAgent::getVersion() { return Infra::CVersion("ICEAgent", 1, 1, 1, "$Version$", "Jun 16 2017"); }

ICEAgentState CICEAgent::state() {
    Infra::CGuard guard(m_mutex);
    return m_state;
}

void CICEAgent::setAgentState(ICEAgentState state) {
    Infra::CGuard guard(m_mutex);
    m_state = state;
}

bool CICEAgent::reserve(unsigned count) {
    Infra::CGuard guard(sessionNumLock());
    if (s_curSessionNum + static_cast<int>(count) + kSessionHeadroom > m_maxSessions) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "Too many sessions, curSessionNum: %d, maxSessionNum: %d\n", s_curSessionNum,
                  m_maxSessions);
        m_info.localValueT = VALUE_T_NONE;
        return false;
    }
    s_curSessionNum += static_cast<int>(count);
    m_reserved += count;
    return true;
}

void CICEAgent::makeExtraSockets(unsigned count) {
    for (unsigned i = 1; i <= count; ++i) {
        Memory::TSharedPtr<Socket> socket(new Socket(SOCKET_TYPE_UDP));
        Address any("0.0.0.0", 0);
        socket->bind(any);
        Memory::TSharedPtr<CSCLink> link(new CSCLink());
        link->setSocketFd(socket->getFd());
        link->setId(m_info.localId);
        m_sockets[static_cast<int>(i)] = socket;
        m_links[static_cast<int>(i)] = link;
    }
}

bool CICEAgent::setConfig(const CandidateInfo& info) {
    Infra::CGuard guard(m_mutex);
    if (m_state != iceIdle) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "CICEAgent::setConfig have already setConfig!\n");
        return false;
    }
    m_info = info;
    m_info.timeout = std::min(info.timeout, kStunMaxTimeoutMs);
    m_info.candidateCount = std::max(0, std::min(info.candidateCount, 16));
    m_sockets[0] = Memory::TSharedPtr<Socket>(new Socket(info.fd, false));
    Memory::TSharedPtr<CSCLink> link(new CSCLink());
    link->setSocketFd(info.fd);
    link->setId(m_info.localId);
    m_links[0] = link;
    const int L = m_info.localValueT, R = m_info.remoteValueT;
    if (R == VALUE_T_NONE || isMarker(L))
        return true;
    if (L == 0 && R >= 1)
        return reserve(s_coneVsSymmRange);
    if (L >= 1 && R == 0) {
        if (!reserve(s_coneVsSymmRange))
            return false;
        makeExtraSockets(s_coneVsSymmRange);
        return true;
    }
    if (L >= 1 && R >= 1) {
        const double pairs = s_symmVsSymmRange * (s_symmVsSymmRange + 1.0) / 2;
        if (!reserve(static_cast<unsigned>(pairs)))
            return false;
        makeExtraSockets(s_symmVsSymmRange);
        return true;
    }
    return true;
}

bool CICEAgent::setConnInfoHandler(const ConnInfoProc& handler, void* user) {
    Infra::CGuard guard(m_mutex);
    if (m_state != iceIdle) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "CICEAgent::setConnInfoHandler have already set ConnectionInfoHandler!\n");
        return false;
    }
    m_handler = handler;
    m_user = user;
    return true;
}

void CICEAgent::addDefaultConfig(std::vector<SessionConfig>& plan, unsigned timeout) {
    for (int i = 0; i < m_info.candidateCount; ++i)
        if (m_info.candidates[i].ip[0] != '\0')
            plan.emplace_back(0, m_info.candidates[i].ip, static_cast<unsigned>(m_info.candidates[i].port), timeout);
}

void CICEAgent::getOldFlowConfig(std::vector<SessionConfig>& plan) {
    const unsigned timeout = static_cast<unsigned>(m_info.timeout);
    addDefaultConfig(plan, timeout);
    if (m_info.candidateCount == 0 || s_oldFlowRange == 0)
        return;
    const auto& pub = m_info.candidates[m_info.candidateCount - 1];
    const unsigned p = static_cast<unsigned>(pub.port);
    std::set<std::string> localIps;
    Address::getLocalIP(localIps);
    Address own;
    m_sockets[0]->getSockName(own);
    std::vector<unsigned> ports;
    for (unsigned port = p + 1; port <= p + s_oldFlowRange; ++port)
        ports.push_back(port);
    // Each port once, in random order.
    for (size_t left = ports.size(); left > 0; --left) {
        const size_t pick = static_cast<size_t>(std::rand()) % left;
        const unsigned port = ports[pick];
        ports[pick] = ports[left - 1];
        if (localIps.count(pub.ip) != 0 && port == own.getPort()) {
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "CICEAgent::detectLocal: detect same IP and same Port!\n");
            continue;
        }
        plan.emplace_back(0, pub.ip, port, timeout);
    }
}

void CICEAgent::getConeVsSymmConfig(std::vector<SessionConfig>& plan) {
    addDefaultConfig(plan, m_coneVsSymmTimeout);
    if (m_info.candidateCount == 0)
        return;
    const auto& pub = m_info.candidates[m_info.candidateCount - 1];
    const double p = pub.port, r = s_coneVsSymmRange;
    std::vector<unsigned> pool;
    for (unsigned port = 1024; port < p - 0.05 * r; ++port)
        pool.push_back(port);
    for (unsigned port = static_cast<unsigned>(p + 0.15 * r + 1); port <= 65534; ++port)
        pool.push_back(port);
    for (unsigned d = 1; d <= 0.8 * r * 0.5; ++d) {
        // Guesses below the peer's port stop at port 1: the port comes from the peer.
        if (d <= 0.05 * r && d < p)
            plan.emplace_back(0, pub.ip, static_cast<unsigned>(p - d), m_coneVsSymmTimeout);
        if (d <= 0.15 * r)
            plan.emplace_back(0, pub.ip, static_cast<unsigned>(p + d), m_coneVsSymmTimeout);
        if (pool.size() < 4)
            continue;
        const size_t n = pool.size();
        const size_t i = static_cast<size_t>(std::rand()) % (n - 2);
        const size_t j = n - i - 3;
        plan.emplace_back(0, pub.ip, pool[i], m_coneVsSymmTimeout);
        plan.emplace_back(0, pub.ip, pool[j], m_coneVsSymmTimeout);
        pool[i] = pool[n - 2];
        pool[j] = pool[n - 1];
        pool.resize(n - 2);
    }
}

void CICEAgent::getSymmVsConeConfig(std::vector<SessionConfig>& plan) {
    addDefaultConfig(plan, m_coneVsSymmTimeout);
    if (m_info.candidateCount == 0)
        return;
    const auto& pub = m_info.candidates[m_info.candidateCount - 1];
    for (unsigned i = 1; i <= s_coneVsSymmRange; ++i)
        plan.emplace_back(static_cast<int>(i), pub.ip, static_cast<unsigned>(pub.port), m_coneVsSymmTimeout);
}

void CICEAgent::getSymmVsSymmConfig(std::vector<SessionConfig>& plan) {
    if (m_info.candidateCount > 0) {
        const auto& pub = m_info.candidates[m_info.candidateCount - 1];
        const long step = m_info.localValueT;
        for (unsigned g = 1; g <= s_symmVsSymmRange; ++g)
            for (unsigned k = 1; k <= g; ++k)
                plan.emplace_back(static_cast<int>(k), pub.ip,
                                  static_cast<unsigned>(pub.port + step * static_cast<long>(g * (g + 1) / 2)),
                                  m_symmVsSymmTimeout);
    }
    addDefaultConfig(plan, m_symmVsSymmTimeout);
}

std::vector<SessionConfig> CICEAgent::getSessionConfig() {
    std::vector<SessionConfig> plan;
    const int L = m_info.localValueT, R = m_info.remoteValueT;
    if (L == VALUE_T_NO_GUESS || R == VALUE_T_NO_GUESS) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ICE without guess port\n");
        addDefaultConfig(plan, static_cast<unsigned>(m_info.timeout));
    } else if ((L == 0 && R == 0) || L == VALUE_T_NO_MULTI_HOLE || R == VALUE_T_NO_MULTI_HOLE || L == VALUE_T_NONE ||
               R == VALUE_T_NONE) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ICE, Old flow\n");
        getOldFlowConfig(plan);
    } else if (L == 0 && R > 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ICE, Cone vs Symmetric\n");
        getConeVsSymmConfig(plan);
    } else if (L > 0 && R == 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ICE, Symmetric vs Cone\n");
        getSymmVsConeConfig(plan);
    } else if (L > 0 && R > 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "ICE, Symmetric vs Symmetric\n");
        getSymmVsSymmConfig(plan);
    }
    return plan;
}

void CICEAgent::addSession(int socketIndex, const char* ip, unsigned port, unsigned timeout) {
    auto socket = m_sockets.find(socketIndex);
    auto link = m_links.find(socketIndex);
    if (socket == m_sockets.end() || link == m_links.end())
        return;
    Memory::TSharedPtr<CICESession> session(new CICESession(ip, port, m_nextId, socket->second, link->second,
                                                            timeout, m_info.localId, m_info.peerId, m_invert));
    m_sessions[m_nextId++] = session;
    m_remoteIps.insert(ip);
}

bool CICEAgent::startConnectCheck() {
    {
        Infra::CGuard guard(m_mutex);
        if (m_handler.empty()) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "<ICE> ConnectionInfoHandler not set!\n");
            return false;
        }
        if (m_state != iceIdle) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "<ICE> ice is running!\n");
            return false;
        }
        m_state = iceChecking;
        m_nextId = 0;
    }
    for (const SessionConfig& planned : getSessionConfig())
        addSession(planned.socketIndex, planned.ip.c_str(), planned.port, planned.timeout);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "Session count: %d\n", static_cast<int>(m_sessions.size()));
    m_driver->attach(NATEventProc(&CICEAgent::heartbeat, this));
    m_driver->start();
    return true;
}

bool CICEAgent::heartbeat(unsigned long long now) {
    const ICEAgentState current = state();
    if (current == iceChecking) {
        iceCheck(now);
        return true;
    }
    if (current == iceConnected)
        m_handler(true, m_connection, m_user);
    else if (current == iceTimeout || current == iceFailed)
        m_handler(false, m_connection, m_user);
    setAgentState(iceFinished);
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "<ICE> heartbeat exit this[%p]!!!\n", static_cast<void*>(this));
    return false;
}

void CICEAgent::iceCheck(unsigned long long now) {
    for (auto& entry : m_sessions) {
        CICESession& session = *entry.second;
        session.heartbeat(now);
        if (session.getState() != iceConnected)
            continue;
        setAgentState(iceConnected);
        session.getConnInfo(m_connection);
        for (auto& other : m_sessions)
            other.second->notifyFinish(0);
        // The caller takes over the socket that reached the peer.
        for (auto& socket : m_sockets)
            if (socket.second->getFd() == m_connection.sockfd)
                socket.second->setAutoClose(false);
        break;
    }
    for (auto it = m_sessions.begin(); it != m_sessions.end();)
        it = it->second->getState() == iceFinished ? m_sessions.erase(it) : std::next(it);
    if (m_sessions.empty() && state() == iceChecking)
        setAgentState(iceFailed);
    recvMessage();
}

void CICEAgent::recvMessage() {
    uint8_t buffer[kStunMessageBuffer];
    for (auto& entry : m_sockets) {
        const int index = entry.first;
        Address from;
        const int n = entry.second->recvFrom(buffer, sizeof buffer, from, 0);
        if (n <= 0)
            continue;
        if (m_invert)
            for (int i = 0; i < n; ++i)
                buffer[i] = static_cast<uint8_t>(~buffer[i]);
        CStunMSG message;
        if (message.parseMessage(buffer, static_cast<unsigned>(n)) != 0)
            continue;
        const turn_message& m = message.getMessage();
        if (!carriesIdentity(m.ice_controlled, m_info.peerId) && !carriesIdentity(m.ice_controlling, m_info.peerId))
            continue;
        const std::string sender = from.getIP();
        if (m_remoteIps.count(sender) == 0)
            addSession(index, sender.c_str(), from.getPort(), static_cast<unsigned>(m_info.timeout));
        if (message.getMessageType() == STUN_BINDING && ntohs(m.msg->type) == STUN_BINDING && m_sessions.size() > 1) {
            bool first = true;
            for (auto it = m_sessions.begin(); it != m_sessions.end();) {
                if (it->second->getFd() != entry.second->getFd()) {
                    ++it;
                } else if (first) {
                    first = false;
                    ++it;
                } else {
                    it = m_sessions.erase(it);
                }
            }
        }
        for (auto& session : m_sessions)
            if (session.second->getFd() == entry.second->getFd())
                session.second->onMessage(message, from);
    }
}

}  // namespace NATTraver
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
