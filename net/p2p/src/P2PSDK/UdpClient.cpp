#include "Tou/UdpClient.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <vector>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"
#include "Tou/TouDefs.h"
#include "Tou/TouUtil.h"
#include "Tou/Wsse.h"

#define PROXY_LOG_SOURCE "Src/P2PSDK/UdpClient"

namespace Velkor {
namespace Tou {

namespace {
const int kPollMs = 10;
const int kFirstWaitMs = 200, kWaitStepMs = 100;

CUdpClientSingleThread* s_udpThread = nullptr;
void stopUdpThread() { s_udpThread->stop(); }

Memory::TSharedPtr<NATTraver::Socket> socketFor(Memory::TSharedPtr<NATTraver::Socket> sock) {
    return sock.get() != nullptr ? sock : Memory::TSharedPtr<NATTraver::Socket>(new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP));
}

// One datagram from the peer asked, waiting up to waitMs; datagrams from
// anyone else are read and dropped, since anyone can send to this port.
int receiveOne(NATTraver::Socket& socket, const NATTraver::Address& peer, char* reply, int replySize, int waitMs) {
    const uint64_t deadline = Infra::CTime::getCurrentMilliSecond() + static_cast<uint64_t>(waitMs);
    for (;;) {
        const uint64_t now = Infra::CTime::getCurrentMilliSecond();
        const unsigned left = now < deadline ? static_cast<unsigned>(deadline - now) : 0;
        NATTraver::Address from;
        const int n = socket.recvFrom(reply, static_cast<unsigned>(replySize - 1), from, left == 0 ? 1 : left);
        if (n <= 0)
            return n;
        if (from == peer) {
            reply[n] = '\0';
            return n;
        }
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "reply from %s:%d dropped: not the peer asked\n", from.getIP(), from.getPort());
        if (left == 0)
            return -1;
    }
}
}  // namespace

// ---- polling thread ----

CUdpClientSingleThread* CUdpClientSingleThread::instance() {
    static std::once_flag created;
    std::call_once(created, [] {
        s_udpThread = new CUdpClientSingleThread();  // lives until exit; the exit routine stops it
        if (std::atexit(&stopUdpThread) != 0)
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "CUdpClientSingleThread atexit failed\n");
    });
    return s_udpThread;
}

CUdpClientSingleThread::CUdpClientSingleThread()
    : Infra::CThread("udp client thread", 64), m_wake("udp client thread") {
    createThread();
}

void CUdpClientSingleThread::attach(const UdpPollProc& callback, const CUdpClient* endpoint) {
    {
        Infra::CGuard guard(m_mutex);
        m_callbacks.push_back(callback);
        m_endpoints.push_back(endpoint);
    }
    wake();
}

void CUdpClientSingleThread::detach(const UdpPollProc& callback) {
    Infra::CGuard guard(m_mutex);
    auto it = std::find(m_callbacks.begin(), m_callbacks.end(), callback);
    if (it != m_callbacks.end()) {
        m_endpoints.erase(m_endpoints.begin() + (it - m_callbacks.begin()));
        m_callbacks.erase(it);
    }
}

void CUdpClientSingleThread::stop() {
    if (!isThreadOver()) {
        cancelThread();
        wake();
        destroyThread();
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "Stop CUdpClientSingleThread\n");
    }
}

void CUdpClientSingleThread::wake() { m_wake.raise(); }

bool CUdpClientSingleThread::waitFor(std::vector<int>& fds, int& waitMs) const {
    waitMs = -1;
    if (m_wake.fd() < 0)
        return false;
    fds.assign(1, m_wake.fd());
    for (const CUdpClient* endpoint : m_endpoints) {
        int endpointMs = -1;
        if (endpoint == nullptr || !endpoint->waitHint(fds, endpointMs))
            return false;
        if (endpointMs >= 0 && (waitMs < 0 || endpointMs < waitMs))
            waitMs = endpointMs;
    }
    return true;
}

void CUdpClientSingleThread::threadProc() {
    std::vector<int> fds;
    while (looping()) {
        int waitMs = kPollMs;
        bool waits = false;
        {
            Infra::CGuard guard(m_mutex);
            for (size_t i = 0; i < m_callbacks.size();) {
                if (m_callbacks[i]()) {
                    ++i;
                } else {
                    m_callbacks.erase(m_callbacks.begin() + static_cast<long>(i));
                    m_endpoints.erase(m_endpoints.begin() + static_cast<long>(i));
                }
            }
            waits = waitFor(fds, waitMs);
        }
        if (!waits) {
            Infra::CThread::sleep(kPollMs);
            continue;
        }
        // Until a datagram comes or a timer falls due the polls would find
        // nothing; a pass runs once one of them did (or something changed).
        m_wake.wait(fds, waitMs);
    }
}

// ---- endpoint ----

CUdpClient::CUdpClient(IUdpClientNotify* owner, SecondsProc clock, bool dataOnly)
    : m_owner(owner), m_clock(clock != nullptr ? clock : &wallSeconds), m_dataOnly(dataOnly) {}

CUdpClient::~CUdpClient() {
    if (m_polled)
        CUdpClientSingleThread::instance()->detach(UdpPollProc(&CUdpClient::poll, this));
}

bool CUdpClient::Open(NATTraver::Address* bindTo) {
    m_socket = Memory::TSharedPtr<NATTraver::Socket>(new NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP));
    if (bindTo != nullptr ? m_socket->bind(*bindTo) != 0 : m_socket->createSocket(NATTraver::Address("0.0.0.0", 0)) < 0)
        return false;
    CUdpClientSingleThread::instance()->attach(UdpPollProc(&CUdpClient::poll, this), this);
    m_polled = true;
    return true;
}

void CUdpClient::Close() {
    if (m_polled) {
        CUdpClientSingleThread::instance()->detach(UdpPollProc(&CUdpClient::poll, this));
        m_polled = false;
    }
    m_socket = Memory::TSharedPtr<NATTraver::Socket>();
    m_owner->onClose();
}

void CUdpClient::SetTimer(int seconds) {
    m_timerInterval = seconds;
    m_timerStart = m_clock();
    if (m_polled)
        CUdpClientSingleThread::instance()->wake();
}

bool CUdpClient::waitHint(std::vector<int>& fds, int& waitMs) const {
    waitMs = -1;
    if (!m_dataOnly || m_socket.get() == nullptr || m_socket->getFd() < 0)
        return false;
    fds.push_back(m_socket->getFd());
    {
        Infra::CGuard guard(m_broadcastLock);
        if (m_broadcast.get() != nullptr) {
            if (m_broadcast->getFd() < 0)
                return false;
            fds.push_back(m_broadcast->getFd());
        }
    }
    const long start = m_timerStart;
    if (start == 0)
        return true;
    if (m_clock != &wallSeconds)
        return false;  // a test's clock: no telling when it reaches the timer
    // The timer fires at the first poll in the second start + interval.
    timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const long long dueMs = (static_cast<long long>(start) + m_timerInterval) * 1000;
    const long long nowMs = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
    waitMs = dueMs > nowMs ? static_cast<int>(std::min<long long>(dueMs - nowMs, 1 << 30)) : 0;
    return true;
}

int CUdpClient::SendTo(char* data, int length, NATTraver::Address& to) {
    return m_socket.get() != nullptr ? m_socket->sendTo(data, static_cast<unsigned>(length), to) : -1;
}

int CUdpClient::Recv(char* buffer, int size, NATTraver::Address& from) {
    return m_socket.get() != nullptr ? m_socket->recvFrom(buffer, static_cast<unsigned>(size), from, 0) : -1;
}

int CUdpClient::RecvBroadCast(char* buffer, int size, NATTraver::Address& from, int waitMs) {
    Infra::CGuard guard(m_broadcastLock);
    return m_broadcast.get() != nullptr
               ? m_broadcast->recvFrom(buffer, static_cast<unsigned>(size), from, static_cast<unsigned>(waitMs))
               : -1;
}

bool CUdpClient::bindBroadCastPort() {
    Memory::TSharedPtr<NATTraver::Socket> socket(new (std::nothrow) NATTraver::Socket(NATTraver::SOCKET_TYPE_UDP));
    if (socket.get() == nullptr) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "create socket fail\n");
        return false;
    }
    NATTraver::Address any("0.0.0.0", BROADCAST_PORT);
    if (socket->bind(any) != 0)
        return false;
    socket->setOption(NATTraver::OPT_REUSE_ADDRESS, 1);
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "bind success, port:%d\n", static_cast<int>(BROADCAST_PORT));
    {
        Infra::CGuard guard(m_broadcastLock);
        m_broadcast = socket;
    }
    if (m_polled)
        CUdpClientSingleThread::instance()->wake();
    return true;
}

void CUdpClient::unBindBroadCastPort() {
    Infra::CGuard guard(m_broadcastLock);
    m_broadcast = Memory::TSharedPtr<NATTraver::Socket>();
}

bool CUdpClient::poll() {
    m_owner->onPacket();
    m_owner->onBroadCast();
    if (m_timerStart != 0) {
        const long elapsed = m_clock() - m_timerStart;
        if (elapsed < 0 || elapsed >= m_timerInterval) {
            m_timerStart = 0;
            m_owner->onTimer();
        }
    }
    return true;
}

// ---- exchanges ----

int UdpQuery(Memory::TSharedPtr<NATTraver::Socket> sock, char* request, int length, const char* host, int port,
             char* reply, int replySize, int timeoutMs) {
    if (timeoutMs < 1 || request == nullptr || reply == nullptr || replySize < 2)
        return -1;
    Memory::TSharedPtr<NATTraver::Socket> socket = socketFor(sock);
    const NATTraver::Address to(host, static_cast<unsigned short>(port));
    int wait = kFirstWaitMs, waited = 0, last = -1;
    for (bool first = true;; first = false) {
        if (socket->sendTo(request, static_cast<unsigned>(length), to) < 0)
            return first ? -1 : last;
        last = receiveOne(*socket, to, reply, replySize, wait);
        if (last > 0)
            return last;
        wait += kWaitStepMs;
        waited += wait;
        if (waited >= timeoutMs)
            return last == 0 ? 0 : -1;
    }
}

int UdpQueryNoRt(Memory::TSharedPtr<NATTraver::Socket> sock, char* request, int length, const char* host, int port,
                 char* reply, int replySize, int timeoutMs) {
    if (request == nullptr || reply == nullptr || replySize < 2)
        return -1;
    Memory::TSharedPtr<NATTraver::Socket> socket = socketFor(sock);
    const NATTraver::Address to(host, static_cast<unsigned short>(port));
    if (socket->sendTo(request, static_cast<unsigned>(length), to) < 0)
        return -1;
    const int n = receiveOne(*socket, to, reply, replySize, timeoutMs);
    return n > 0 ? n : -1;
}

bool HttpQuery(Memory::TSharedPtr<NATTraver::Socket> sock, HttpReqPars& request, const char* host, int port,
               HttpRespPars& response, int timeoutMs) {
    request.cseq = GetRandomInt();
    HTTP_REC rec;
    std::string body;
    GenerateRequest(request, rec, body, 0);
    if (host != nullptr)
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "Send Request[%d] to [%s:%d] %s\n", request.cseq, host, port, rec.path);
    else
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "Send Request[%d] %s\n", request.cseq, rec.path);
    std::vector<char> text(kMessageBuffer), reply(kMessageBuffer);
    int length = phttp_generate(&rec, text.data(), kMessageBuffer);
    if (length < 0)
        return false;
    int got = UdpQuery(sock, text.data(), length, host, port, reply.data(), kMessageBuffer, timeoutMs);
    HTTP_REC answer;
    // Only the answer to this request counts: same sequence number.
    if (got <= 0 || phttp_parse(&answer, reply.data(), got) <= 0 || answer.cseq != request.cseq)
        return false;
    if (answer.status == 401) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "Response 401 with ServerTime[%s]\n", answer.date);
        for (int wait = 200; timeoutMs > 200 && wait < timeoutMs && answer.status == 401; wait += 100) {
            // Signed again with the server's own clock: same nonce, same CSeq.
            std::snprintf(rec.wsse.created, sizeof rec.wsse.created, "%s", answer.date);
            wsse_make_digest(&rec.wsse, const_cast<char*>(request.password.c_str()));
            length = phttp_generate(&rec, text.data(), kMessageBuffer);
            if (length < 0)
                return false;
            got = UdpQueryNoRt(sock, text.data(), length, host, port, reply.data(), kMessageBuffer, wait);
            if (got <= 0)
                continue;
            HTTP_REC retried;
            if (phttp_parse(&retried, reply.data(), got) <= 0 || retried.cseq != request.cseq)
                return false;
            answer = retried;
        }
    }
    PROXY_LOG(PROXY_LOG_SOURCE, 4, "Send Request[%d] Return %d %s\n", request.cseq, answer.status, answer.reason);
    response.cseq = answer.cseq;
    response.status = answer.status;
    response.reason = answer.reason;
    if (answer.contentLength > 0) {
        std::string content(answer.body, static_cast<size_t>(answer.contentLength));
        ParseKVM(&content[0], response.body);
    }
    return true;
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
