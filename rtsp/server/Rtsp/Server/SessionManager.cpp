#include "SessionManager.h"

#include "DudEzevorovu/StrParser.h"
#include "StreamApp/InterDefs.h"

#include "ServerLog.h"

#include <json/json.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace Velkor {
namespace StreamApp {

namespace {
using StreamRuv::SRLOG_ERR;
using StreamRuv::SRLOG_INFO;
using StreamRuv::SRLOG_WARN;
const char* const kLogPath = "Rtsp/Server/SessionManager";
const int64_t kTimerPeriodUs = 1000000;

bool hasHeadEnd(const char* text, int len)
{
    return len >= 4 && memmem(text, size_t(len), "\r\n\r\n", 4) != nullptr;
}

bool containsCase(const char* text, int len, const char* needle)
{
    return DudEzevorovu::CStrParser::MemMemCase(
               reinterpret_cast<unsigned char*>(const_cast<char*>(text)), len,
               reinterpret_cast<unsigned char*>(const_cast<char*>(needle)), int(strlen(needle))) != nullptr;
}

int64_t remainingUs(CSessionManager::Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - CSessionManager::Clock::now());
    return left.count() > 0 ? left.count() : 1;
}
} // namespace

CSessionManager::CSessionManager()
{
    RUVLOG(kLogPath, SRLOG_INFO, "create session manager\n");
}

CSessionManager::~CSessionManager() = default;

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
    int maxConns;
    {
        Infra::CGuard guard(configMutex);
        maxConns = config.maxConns;
    }
    // No server session exists in this build yet, so only the bound on
    // connections waiting for their head applies.
    const long sessionCount = 0;
    if (maxConns >= 0 && sessionCount >= long(maxConns) + 11) {
        return true;
    }
    return waitingConnections() >= kMaxWaitingConnections;
}

void CSessionManager::setConfig(const SessionConfig& cfg)
{
    const int current = status();
    if (current == 2 || current == 3 || current == 4) {
        RUVLOG(kLogPath, SRLOG_ERR, "session status(%d) is invalid \n", current);
        return;
    }
    if (timerId == 0) {
        timerId = SetTimer(kTimerPeriodUs);
        tick = 0;
    }
    Infra::CGuard guard(configMutex);
    config = cfg;
}

void CSessionManager::setCgiConfig(const SessionCgiConfig& cfg)
{
    Infra::CGuard guard(configMutex);
    cgiConfig = cfg;
}

int CSessionManager::addNewConnect(int fd, const char* head, StreamRuv::AddSessionOption* option)
{
    if (fd < 0 || (head != nullptr && strlen(head) > size_t(kHeadCapacity)) || limitReached()) {
        int maxConns;
        {
            Infra::CGuard guard(configMutex);
            maxConns = config.maxConns;
        }
        RUVLOG(kLogPath, SRLOG_ERR, "addNewConnect failed! sock:%d, maxConns:%d \n", fd, maxConns);
        return -1;
    }
    SockPtr sock(new DudEzevorovu::CSockStream());
    if (sock->Attach(fd) != 0) {
        RUVLOG(kLogPath, SRLOG_ERR, "attach sock failed!\n");
        return -1;
    }
    bool taken;
    if (head != nullptr && hasHeadEnd(head, int(strlen(head)))) {
        socket_set_Qos_LiveVideo(fd);
        taken = dispatchHead(sock, head, int(strlen(head)), true);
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
        Infra::CGuard guard(configMutex);
        RUVLOG(kLogPath, SRLOG_ERR, "addNewConnect failed! maxConns:%d \n", config.maxConns);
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
    info->deadline = Clock::now() + std::chrono::microseconds(deadlineUs);
    Infra::CGuard guard(connectMutex);
    connects[sock->GetHandle()] = info;
    if (RegisterSock(*sock, DudEzevorovu::NET_READ_MASK, int32_t(deadlineUs)) != 0) {
        connects.erase(sock->GetHandle());
        return -1;
    }
    return 0;
}

bool CSessionManager::dispatchHead(SockPtr& /*sock*/, const char* head, int len, bool handedOver)
{
    if (containsCase(head, len, "GET /") || containsCase(head, len, "POST /")) {
        if (handedOver) {
            RUVLOG(kLogPath, SRLOG_INFO, "HTTP Add New Connect!\n");
            RUVLOG(kLogPath, SRLOG_ERR, "HTTP Adding New Connect failed\n");
        } else {
            RUVLOG(kLogPath, SRLOG_ERR, "adding http connect failed !\n");
        }
        // RTSP over HTTP is not served by this build: the tunnel is refused.
        return false;
    }
    if (handedOver) {
        RUVLOG(kLogPath, SRLOG_INFO, "RTSP Add New Connect!\n");
    }
    // The RTSP server session does not exist in this build yet.
    RUVLOG(kLogPath, SRLOG_ERR, "init rtsp session failed\n");
    return false;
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
        RUVLOG(kLogPath, SRLOG_ERR, "sock invalid. \n");
        return 0;
    }
    if (info->received >= kHeadCapacity) {
        RUVLOG(kLogPath, SRLOG_ERR, "request buffer is overflow, fd:%d \n", fd);
        dropWaiting(fd, info->sock);
        return -1;
    }
    const int got = info->sock->Recv(info->buffer + info->received, unsigned(kHeadCapacity - info->received));
    if (got == 0) {
        return int32_t(remainingUs(info->deadline));
    }
    if (got < 0) {
        RUVLOG(kLogPath, SRLOG_ERR, "sock recv failed, fd:%d \n", fd);
        dropWaiting(fd, info->sock);
        return 0;
    }
    info->received += got;
    if (!hasHeadEnd(info->buffer, info->received)) {
        return int32_t(remainingUs(info->deadline));
    }
    socket_set_Qos_LiveVideo(fd);
    RemoveSock(*info->sock);
    dispatchHead(info->sock, info->buffer, info->received, false);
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
    if (Memory::TSharedPtr<ConnectInfo> info = findWaiting(fd)) {
        RUVLOG(kLogPath, SRLOG_ERR, "%s error, socket(fd:%d) status:%d(%s)\n \n", event, fd, err, strerror(err));
        dropWaiting(fd, info->sock);
    }
}

Memory::TSharedPtr<CSessionManager::ConnectInfo> CSessionManager::findWaiting(int fd)
{
    Infra::CGuard guard(connectMutex);
    const auto found = connects.find(fd);
    return found != connects.end() ? found->second : Memory::TSharedPtr<ConnectInfo>();
}

int64_t CSessionManager::handle_timeout(int64_t id)
{
    if (id != timerId) {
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
    ++tick;
    return 0;
}

void CSessionManager::cleanup()
{
    {
        Infra::CGuard guard(statusMutex);
        if (state == 4) {
            RUVLOG(kLogPath, SRLOG_WARN, "session manager is cleanup \n");
            return;
        }
        state = 4;
    }
    if (timerId != 0) {
        DestroyTimer(timerId);
        timerId = 0;
    }
    Close();
}

void CSessionManager::close(bool /*force*/)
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
    // Without running sessions nothing is left to wait for.
    cleanup();
}

int CSessionManager::GetStatisticInfo(Json::Value& out)
{
    out["SessionCount"] = 0;
    out["TalkSessionCount"] = 0;
    out["LiveSessionCount"] = 0;
    out["VodSessionCount"] = 0;
    int mediaflow;
    {
        Infra::CGuard guard(configMutex);
        memcpy(&mediaflow, config.mediaflow, sizeof mediaflow);
    }
    const char* const flows[] = {"TalkFlow", "LiveFlow", "VodFlow"};
    for (int kind = 0; kind < 3; ++kind) {
        if (mediaflow & (1 << kind)) {
            out[flows[kind]] = 0u;
        }
    }
    return 0;
}

bool CSessionManager::StopSession(int /*kind*/, long value)
{
    RUVLOG(kLogPath, SRLOG_ERR, "not find close session, valuse:%#lx \n", value);
    return false;
}

void CSessionManager::dumpsessions(int /*detail*/)
{
    printf("================= dumpsessions session count:%d end ================== \n", 0);
}

int32_t CSessionManager::handle_close(DudEzevorovu::CNetHandler* /*self*/)
{
    delete this;
    return -1;
}

} // namespace StreamApp
} // namespace Velkor
