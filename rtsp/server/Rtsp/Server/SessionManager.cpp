#include "SessionManager.h"

#include "RtspOverHttpSession.h"

#include "StreamApp/InterDefs.h"

#include "Infra/ConsoleLog.h"
#include "ServerLog.h"
#include "UrlMask.h"

#include <json/json.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/socket.h>

#define RUVLOG_PATH "Rtsp/Server/SessionManager"

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_DEBUG;
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
const int64_t kTimerPeriodUs = 1000000;

int64_t remainingUs(CSessionManager::Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - CSessionManager::Clock::now());
    return left.count() > 0 ? left.count() : 1;
}
} // namespace

CSessionManager::CSessionManager() : httpSessionManager(new CRtspOverHttpSessionManager(this))
{
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "create session manager\n");
}

void CSessionManager::track(CRtspOverHttpSession* session)
{
    Infra::CGuard guard(sessionsMutex);
    sessions.push_back(session);
}

void CSessionManager::untrack(CRtspOverHttpSession* session)
{
    Infra::CGuard guard(sessionsMutex);
    sessions.remove(session);
}

size_t CSessionManager::tunnelCookies()
{
    Infra::CGuard guard(tunnelMutex);
    return httpSessionManager != nullptr ? httpSessionManager->cookies() : 0;
}

CSessionManager::~CSessionManager()
{
    for (auto& entry : inactive.list) {
        delete entry.first;
    }
}

int CSessionManager::status()
{
    Infra::CGuard guard(statusMutex);
    return state;
}

size_t CSessionManager::waitingConnections()
{
    Infra::CGuard guard(connectMutex);
    return connects.size();
}

bool CSessionManager::limitReached()
{
    // Sessions answer those beyond maxConns with 503 themselves; this only
    // bounds the load. Ended sessions not yet freed still count. Waiting
    // connections make room for newcomers (makeRoomFor).
    const int maxConns = CRuvSessionBase::sessionConfig()->maxConns;
    const long sessionCount = CRuvSessionBase::sessionCount();
    return maxConns >= 0 && sessionCount >= long(maxConns) + 11;
}

void CSessionManager::makeRoomFor(const std::string& peer)
{
    size_t fromPeer = 0;
    for (const auto& entry : connects) {
        fromPeer += !peer.empty() && entry.second->peer == peer;
    }
    // Viewers behind one NAT share an address, so an address at its share
    // gives up its own oldest idle connection rather than turn the newcomer
    // away: a client that sends its request at once is always served.
    if (fromPeer >= kMaxWaitingPerPeer) {
        evictLocked(oldestWaiting(&peer));
    } else if (connects.size() >= kMaxWaitingConnections) {
        evictLocked(oldestWaiting(nullptr));
    }
}

std::map<int, Memory::TSharedPtr<CSessionManager::ConnectInfo>>::iterator
CSessionManager::oldestWaiting(const std::string* peer)
{
    // The oldest that sent nothing yet (no byte kept, none pending); when
    // every one did, the oldest of all.
    auto oldest = connects.end();
    auto oldestIdle = connects.end();
    for (auto entry = connects.begin(); entry != connects.end(); ++entry) {
        const ConnectInfo& info = *entry->second;
        if (peer != nullptr && info.peer != *peer) {
            continue;
        }
        if (oldest == connects.end() || info.arrival < oldest->second->arrival) {
            oldest = entry;
        }
        char byte;
        const bool idle = !info.spoke && ::recv(entry->first, &byte, 1, MSG_PEEK | MSG_DONTWAIT) < 0 &&
                          (errno == EAGAIN || errno == EWOULDBLOCK);
        if (idle && (oldestIdle == connects.end() || info.arrival < oldestIdle->second->arrival)) {
            oldestIdle = entry;
        }
    }
    return oldestIdle != connects.end() ? oldestIdle : oldest;
}

void CSessionManager::evictLocked(std::map<int, Memory::TSharedPtr<ConnectInfo>>::iterator entry)
{
    RUVLOG(RUVLOG_PATH, SRLOG_DEBUG, "waiting connections full, drop fd:%d\n", entry->first);
    RemoveSock(*entry->second->sock);
    queueForRelease(entry->second->sock);
    connects.erase(entry);
}

void CSessionManager::setConfig(const SessionConfig& cfg)
{
    const int current = status();
    if (current == 2 || current == 3 || current == 4) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "session status(%d) is invalid \n", current);
        return;
    }
    if (inactive.timerId == 0) {
        Infra::CGuard guard(inactive.mutex);
        inactive.tick = 0;
        inactive.timerId = SetTimer(kTimerPeriodUs);
    }
    SessionConfig previous;
    CRuvSessionBase::getSessionConfig(previous);
    CRuvSessionBase::setSessionConfig(cfg);
    if (cfg.multicast == multicast) {
        if (cfg.svcEnable != previous.svcEnable) {
            Infra::CGuard guard(sessionsMutex);
            for (CRtspRuvSession* session : sessions) {
                session->setAlgorithm(cfg.svcEnable);
            }
        } else if (cfg.sendFrameEventFlags != previous.sendFrameEventFlags) {
            Infra::CGuard guard(sessionsMutex);
            for (CRtspRuvSession* session : sessions) {
                session->UpdateConfig(RtspRuvConfigSendFrameEventProc);
            }
        }
        return;
    }
    const auto differ = [](const std::vector<CMulticastConfig::MulticastInfo>& a,
                           const std::vector<CMulticastConfig::MulticastInfo>& b) {
        if (a.size() != b.size()) {
            return true;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            if (a[i] != b[i]) {
                return true;
            }
        }
        return false;
    };
    if (!differ(cfg.multicast.m_rtp_multicast, multicast.m_rtp_multicast) &&
        !differ(cfg.multicast.m_rtp_multicast_audio, multicast.m_rtp_multicast_audio)) {
        return;
    }
    multicast = cfg.multicast;
    for (CRtspRuvSession* session : sessionsCopy()) {
        session->signal(SessionCloseMulticast);
    }
}

void CSessionManager::setCgiConfig(const SessionCgiConfig& cfg)
{
    CRuvSessionBase::setSessionCgiConfig(cfg);
}

std::list<CRtspRuvSession*> CSessionManager::sessionsCopy()
{
    Infra::CGuard guard(sessionsMutex);
    return sessions;
}

int CSessionManager::addNewConnect(int fd, const char* head, StreamRuv::AddSessionOption* option)
{
    if (fd < 0 || (head != nullptr && strlen(head) > size_t(kHeadCapacity)) || limitReached()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "addNewConnect failed! sock:%d, maxConns:%d \n", fd,
               CRuvSessionBase::sessionConfig()->maxConns);
        return -1;
    }
    SockPtr sock(new DudEzevorovu::CSockStream());
    if (sock->Attach(fd) != 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "attach sock failed!\n");
        return -1;
    }
    bool taken;
    if (head != nullptr && CRequestHead::classify(head, int(strlen(head))) >= CRequestHead::Rtsp) {
        socket_set_Qos_LiveVideo(fd);
        taken = dispatchHead(sock, head, int(strlen(head)), true, option);
    } else {
        // An incomplete head is read again from the socket.
        taken = waitForHead(sock, option, kHandedOverHeadDeadlineUs) == 0;
    }
    if (!taken) {
        // A refused descriptor is closed once, by the caller that handed it over.
        sock->Detach();
        return -1;
    }
    return 0;
}

int CSessionManager::addNewConnect(SockPtr& sock)
{
    if (limitReached()) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "addNewConnect failed! maxConns:%d \n", CRuvSessionBase::sessionConfig()->maxConns);
        return -1;
    }
    return waitForHead(sock, nullptr, kAcceptedHeadDeadlineUs);
}

int CSessionManager::waitForHead(SockPtr& sock, const StreamRuv::AddSessionOption* option, int64_t deadlineUs)
{
    Memory::TSharedPtr<ConnectInfo> info(new ConnectInfo());
    info->sock = sock;
    if (option != nullptr) {
        info->option = *option;
    }
    info->arrival = Clock::now();
    info->deadline = info->arrival + std::chrono::microseconds(deadlineUs);
    DudEzevorovu::CSockAddrStorage remote;
    char ip[64] = {};
    if (sock->GetRemoteAddr(&remote) == 0 && remote.GetIpStr(ip, sizeof ip) != nullptr) {
        info->peer = ip;
    }
    Infra::CGuard guard(connectMutex);
    makeRoomFor(info->peer);
    connects[sock->GetHandle()] = info;
    if (RegisterSock(*sock, DudEzevorovu::NET_READ_MASK, int32_t(deadlineUs)) != 0) {
        connects.erase(sock->GetHandle());
        return -1;
    }
    return 0;
}

bool CSessionManager::dispatchHead(SockPtr& sock, const char* head, int len, bool handedOver,
                                   StreamRuv::AddSessionOption* option)
{
    if (CRequestHead::classify(head, len) == CRequestHead::HttpTunnel) {
        if (handedOver) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "HTTP Add New Connect!\n");
        }
        // Held while the pairing handler works, so close() cannot hand it
        // to the reactor (which frees it) under a request.
        Infra::CGuard guard(tunnelMutex);
        CRtspOverHttpSessionManager* tunnels = status() == 0 ? httpSessionManager : nullptr;
        if (tunnels == nullptr || tunnels->addNewConnect(sock, head, len) != 0) {
            RUVLOG(RUVLOG_PATH, SRLOG_ERR, handedOver ? "HTTP Adding New Connect failed\n" : "adding http connect failed !\n");
            return false;
        }
        return true;
    }
    if (handedOver) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "RTSP Add New Connect!\n");
    }
    CRtspRuvSession* session = new CRtspRuvSession(this);
    {
        Infra::CGuard guard(sessionsMutex);
        sessions.push_back(session);
    }
    Memory::TSharedPtr<DudEzevorovu::CSock> base(sock);
    if (session->init(base, head, len, option) < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "init rtsp session failed\n");
        // The session ended itself and is collected; it must not stay listed.
        Infra::CGuard guard(sessionsMutex);
        sessions.remove(session);
        return false;
    }
    return true;
}

void CSessionManager::dropWaiting(int fd, SockPtr sock)
{
    RemoveSock(*sock);
    queueForRelease(sock);
    Infra::CGuard guard(connectMutex);
    connects.erase(fd);
}

void CSessionManager::queueForRelease(const SockPtr& sock)
{
    Infra::CGuard guard(collectMutex);
    collectedSocks.push_back(SocketCollect{0, sock});
}

int32_t CSessionManager::handle_input(int fd)
{
    Memory::TSharedPtr<ConnectInfo> info = findWaiting(fd);
    if (!info) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "sock invalid. \n");
        return 0;
    }
    CRequestHead& head = info->head;
    if (head.room() == 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "request buffer is overflow, fd:%d \n", fd);
        dropWaiting(fd, info->sock);
        return -1;
    }
    const int got = info->sock->Recv(head.tail(), unsigned(head.room()));
    if (got == 0) {
        return int32_t(remainingUs(info->deadline));
    }
    if (got < 0) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "sock recv failed, fd:%d \n", fd);
        dropWaiting(fd, info->sock);
        return 0;
    }
    info->spoke = true;
    if (head.add(got) < CRequestHead::Rtsp) {
        return int32_t(remainingUs(info->deadline));
    }
    socket_set_Qos_LiveVideo(fd);
    RemoveSock(*info->sock);
    dispatchHead(info->sock, head.text(), head.length(), false, &info->option);
    // A session holds its own reference; this one goes with the queue.
    queueForRelease(info->sock);
    Infra::CGuard guard(connectMutex);
    connects.erase(fd);
    return -1;
}

int32_t CSessionManager::handle_input_timeout(int fd)
{
    dropOnError(fd, "handle_input_timeout");
    return -1;
}

int32_t CSessionManager::handle_exception(int fd)
{
    dropOnError(fd, "handle_exception");
    return -1;
}

void CSessionManager::dropOnError(int fd, const char* event)
{
    const int err = errno;
    // A connection that ends before its first request (a probe, a client
    // that gave up) is routine for a server.
    if (Memory::TSharedPtr<ConnectInfo> info = findWaiting(fd)) {
        RUVLOG(RUVLOG_PATH, SRLOG_INFO, "%s error, socket(fd:%d) status:%d(%s)\n \n", event, fd, err, strerror(err));
        dropWaiting(fd, info->sock);
    }
}

Memory::TSharedPtr<CSessionManager::ConnectInfo> CSessionManager::findWaiting(int fd)
{
    Infra::CGuard guard(connectMutex);
    const auto found = connects.find(fd);
    return found != connects.end() ? found->second : Memory::TSharedPtr<ConnectInfo>();
}

int CSessionManager::collect(CRtspRuvSession* session)
{
    if (session == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "collect session[%p] to queue\n", static_cast<void*>(session));
        return -1;
    }
    {
        Infra::CGuard guard(sessionsMutex);
        sessions.remove(session);
    }
    {
        Infra::CGuard guard(inactive.mutex);
        inactive.list.emplace_back(session, inactive.tick);
    }
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "SessionManager::collect, session=%p\n", static_cast<void*>(session));
    return 0;
}

// Sessions stay three ticks after they ended, so reactor callbacks still
// under way finish before the object goes.
void CSessionManager::deleteAgedSessions()
{
    std::list<CRtspRuvSession*> aged;
    {
        Infra::CGuard guard(inactive.mutex);
        while (!inactive.list.empty() && inactive.tick - inactive.list.front().second >= 3) {
            aged.push_back(inactive.list.front().first);
            inactive.list.pop_front();
        }
        ++inactive.tick;
    }
    for (CRtspRuvSession* session : aged) {
        delete session;
    }
}

int64_t CSessionManager::handle_timeout(int64_t id)
{
    if (id != inactive.timerId) {
        return 0;
    }
    {
        // A queued socket is released at the second tick after queueing.
        Infra::CGuard guard(collectMutex);
        for (auto entry = collectedSocks.begin(); entry != collectedSocks.end();) {
            if (entry->count <= 0) {
                ++entry->count;
                ++entry;
            } else {
                entry = collectedSocks.erase(entry);
            }
        }
    }
    deleteAgedSessions();
    bool inactiveEmpty;
    {
        Infra::CGuard guard(inactive.mutex);
        inactiveEmpty = inactive.list.empty();
    }
    bool sessionsEmpty;
    {
        Infra::CGuard guard(sessionsMutex);
        sessionsEmpty = sessions.empty();
    }
    if (inactiveEmpty && sessionsEmpty && status() == 3) {
        cleanup();
    }
    return 0;
}

void CSessionManager::cleanup()
{
    {
        Infra::CGuard guard(statusMutex);
        if (state == 4) {
            RUVLOG(RUVLOG_PATH, SRLOG_INFO, "session manager is cleanup \n");
            return;
        }
        state = 4;
    }
    const int64_t timer = inactive.timerId.exchange(0);
    if (timer != 0) {
        DestroyTimer(timer);
    }
    Close();
}

void CSessionManager::close(bool force)
{
    {
        Infra::CGuard guard(connectMutex);
        for (auto& entry : connects) {
            RemoveSock(*entry.second->sock);
        }
    }
    {
        Infra::CGuard guard(statusMutex);
        state = 2;
    }
    CRtspOverHttpSessionManager* tunnels;
    {
        Infra::CGuard guard(tunnelMutex);
        tunnels = httpSessionManager;
        httpSessionManager = nullptr;
    }
    if (tunnels != nullptr) {
        tunnels->close();
    }
    const std::list<CRtspRuvSession*> running = sessionsCopy();
    if (force) {
        for (CRtspRuvSession* session : running) {
            session->signal(SessionCloseServer);
        }
    }
    bool inactiveEmpty;
    {
        Infra::CGuard guard(inactive.mutex);
        inactiveEmpty = inactive.list.empty();
    }
    if (running.empty() && inactiveEmpty) {
        cleanup();
        return;
    }
    Infra::CGuard guard(statusMutex);
    state = 3;
}

int CSessionManager::GetStatisticInfo(Json::Value& out)
{
    out["SessionCount"] = CRuvSessionBase::sessionCount();
    int mediaflow;
    memcpy(&mediaflow, CRuvSessionBase::sessionConfig()->mediaflow, sizeof mediaflow);
    int counts[3] = {};
    unsigned long long flows[3] = {};
    const auto account = [&](CRtspRuvSession* session) {
        int kind = 2;
        unsigned long long bytes = 0;
        session->GetStatisticInfo(kind, bytes);
        if (kind < 0 || kind > 2) {
            return;
        }
        ++counts[kind];
        if (mediaflow & (1 << kind)) {
            flows[kind] += bytes;
        }
    };
    {
        Infra::CGuard guard(sessionsMutex);
        for (CRtspRuvSession* session : sessions) {
            account(session);
        }
    }
    {
        Infra::CGuard guard(inactive.mutex);
        for (auto& entry : inactive.list) {
            account(entry.first);
        }
    }
    const char* const countNames[] = {"TalkSessionCount", "LiveSessionCount", "VodSessionCount"};
    const char* const flowNames[] = {"TalkFlow", "LiveFlow", "VodFlow"};
    for (int kind = 0; kind < 3; ++kind) {
        out[countNames[kind]] = counts[kind];
        if (mediaflow & (1 << kind)) {
            out[flowNames[kind]] = Json::UInt(uint32_t(flows[kind] >> 10));
        }
    }
    return 0;
}

bool CSessionManager::StopSession(int kind, long value)
{
    CRtspRuvSession* found = nullptr;
    {
        Infra::CGuard guard(sessionsMutex);
        for (CRtspRuvSession* session : sessions) {
            if (kind == 0 && reinterpret_cast<long>(session) == value) {
                found = session;
                break;
            }
        }
    }
    if (found == nullptr) {
        RUVLOG(RUVLOG_PATH, SRLOG_ERR, "not find close session, valuse:%#lx \n", value);
        return false;
    }
    // Signalled outside the lock: the session collects itself on this
    // thread, and an ended session waits three ticks before it is freed.
    RUVLOG(RUVLOG_PATH, SRLOG_INFO, "close session, value:%#lx \n", value);
    found->signal(SessionCloseOne);
    return true;
}

void CSessionManager::dumpsessions(int detail)
{
    Infra::CGuard guard(sessionsMutex);
    int number = 0;
    for (CRtspRuvSession* session : sessions) {
        ++number;
        StreamRuv::EventRtspSessionState state;
        session->get_rtspsession_state(StreamRuv::RTSP_METHOD_DESCRIBE, 2, state);
        Infra::printConsole(4, "session[%d]: remoteIp[%s], urltype[%s], sessionId[%ld], agent[%s]\n", number, state.clientIp,
                       state.urlType, long(state.sessionId), state.userAgent);
        if (detail != 0) {
            Infra::printConsole(4, "session[%d]: url[%s]\n", number, maskedUrl(state.url).c_str());
        }
    }
    Infra::printConsole(4, "================= dumpsessions session count:%d end ================== \n", number);
}

int32_t CSessionManager::handle_close(DudEzevorovu::CNetHandler* /*self*/)
{
    delete this;
    return -1;
}

} // namespace StreamApp
} // namespace Velkor

#undef RUVLOG_PATH
