#include "Tou/PhonyTcpTransport.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"

namespace Velkor {
namespace Tou {

namespace {
const char* const kTransportSource = "Src/PTCP/PhonyTcpTransport";
const char* const kReactorSource = "Src/PTCP/PhonyTcpReactor";
const char* const kTimerSource = "Src/PTCP/PhonyTcpTimer";
const char* const kPtcpSource = "Src/PTCP/Ptcp";
const int kTickMs = 10;
// Large enough for any UDP datagram: nothing a peer sends is cut short.
const size_t kDatagramBuffer = 65536;

CPhonyTcpReactor* s_reactor = nullptr;
CPhonyTcpTimer* s_timer = nullptr;

void stopReactorAtExit() { s_reactor->stop(); }
void stopTimerAtExit() { s_timer->stop(); }

bool IsValidSockfd(int fd) {
    struct stat info;
    if (fstat(fd, &info) != 0) {
        PROXY_LOG(kTransportSource, 1, "%s:%d, fstat sock failed. errno=%d\n", kTransportSource, __LINE__, errno);
        return false;
    }
    return S_ISSOCK(info.st_mode);
}
}  // namespace

// ---- reactor and timer threads ----

CPhonyTcpReactor* CPhonyTcpReactor::instance() {
    static std::once_flag created;
    std::call_once(created, [] {
        s_reactor = new CPhonyTcpReactor();  // stopped at exit, never freed: transports may still name it
        if (std::atexit(&stopReactorAtExit) != 0)
            PROXY_LOG(kReactorSource, 1, "CPhonyTcpReactor atexit failed\n");
    });
    return s_reactor;
}

// The thread makes its reactor and hands it back before dispatching, so no
// one, the thread included, ever sees the reactor missing.
CPhonyTcpReactor::CPhonyTcpReactor()
    : Infra::CThread("Phony Tcp Reactor", 64), m_wake("CPhonyTcpReactor") {
    std::promise<IReactorImp*> made;
    std::future<IReactorImp*> reactor = made.get_future();
    m_made = &made;
    if (createThread()) {
        m_reactor = reactor.get();
    } else {
        PROXY_LOG(kReactorSource, 1, "CPhonyTcpReactor thread not started\n");
        m_reactor = IReactorImp::create(NATTraver::REACTOR_TYPE_SELECT, -1);
    }
}

int CPhonyTcpReactor::registFd(int fd, FdHandler handler) {
    const int result = m_reactor->registFd(fd, handler);
    wake();  // the wait under way does not watch the new descriptor yet
    return result;
}

// A descriptor unregistered during a wait is left out when the wait ends.
int CPhonyTcpReactor::unregistFd(int fd) { return m_reactor->unregistFd(fd); }

void CPhonyTcpReactor::wake() { m_wake.raise(); }

bool CPhonyTcpReactor::drainWake(int) {
    m_wake.take();
    return true;
}

void CPhonyTcpReactor::stop() {
    if (!isThreadOver()) {
        cancelThread();
        wake();
        destroyThread();
    }
    PROXY_LOG(kReactorSource, 3, "Stop CPhonyTcpReactor\n");
}

void CPhonyTcpReactor::threadProc() {
    IReactorImp* reactor = IReactorImp::create(NATTraver::REACTOR_TYPE_SELECT, getCurrentThreadID());
    // Without its wake-up the thread could not wait without a time-out.
    timeval tick{0, kTickMs * 1000};
    timeval* wait = m_wake.fd() >= 0 && reactor->registFd(m_wake.fd(), FdHandler(&CPhonyTcpReactor::drainWake, this)) == 0
                        ? nullptr
                        : &tick;
    m_made->set_value(reactor);  // the constructor's promise: not touched again
    while (looping())
        reactor->dispatch(wait);
}

CPhonyTcpTimer* CPhonyTcpTimer::instance() {
    static std::once_flag created;
    std::call_once(created, [] {
        s_timer = new CPhonyTcpTimer();  // stopped at exit, never freed
        if (std::atexit(&stopTimerAtExit) != 0)
            PROXY_LOG(kTimerSource, 1, "CPhonyTcpTimer atexit failed\n");
    });
    return s_timer;
}

CPhonyTcpTimer::CPhonyTcpTimer() : Infra::CThread("Phony Tcp Timer", 64) { createThread(); }

bool CPhonyTcpTimer::attach(const TickProc& handler) {
    Infra::CGuard guard(m_mutex);
    for (const TickProc& h : m_handlers)
        if (h == handler)
            return false;
    m_handlers.push_back(handler);
    return true;
}

bool CPhonyTcpTimer::detach(const TickProc& handler) {
    Infra::CGuard guard(m_mutex);
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
        if (*it == handler) {
            m_handlers.erase(it);
            return true;
        }
    }
    return false;
}

void CPhonyTcpTimer::stop() {
    if (!isThreadOver())
        destroyThread();
    PROXY_LOG(kTimerSource, 3, "Stop CPhonyTcpTimer\n");
}

void CPhonyTcpTimer::threadProc() {
    while (looping()) {
        {
            Infra::CGuard guard(m_mutex);
            const unsigned long long now = Infra::CTime::getCurrentMilliSecond();
            for (size_t i = 0; i < m_handlers.size(); ++i)
                m_handlers[i](now);
        }
        Infra::CThread::sleep(kTickMs);
    }
}

// ---- transport ----

CPhonyTcpTransport::CPhonyTcpTransport(IPtcpNotify* notify, int /*tag*/)
    : m_notify(notify), m_tcp(this), m_datagram(kDatagramBuffer) {}

CPhonyTcpTransport::~CPhonyTcpTransport() {
    clearup();
    m_fd = -1;
}

int CPhonyTcpTransport::bind(int fd) {
    if (!IsValidSockfd(fd)) {
        PROXY_LOG(kTransportSource, 1, "%s:%d, this fd is not a valid sockfd.\n", kTransportSource, __LINE__);
        return -1;
    }
    Memory::TSharedPtr<NATTraver::Socket> socket(new NATTraver::Socket(fd, false));
    if (socket->getFd() != fd) {
        PROXY_LOG(kTransportSource, 1, "%s:%d, m_sock_handle = %d, current socket fd = %d\n", kTransportSource,
                  __LINE__, fd, socket->getFd());
        return -1;
    }
    m_socket = socket;
    m_fd = fd;
    return 0;
}

int CPhonyTcpTransport::start(const char* ip, int port, bool active) {
    if (ip == nullptr || port <= 0)
        return -1;
    bool ok = true;
    if (m_socket.get() == nullptr) {
        PROXY_LOG(kTransportSource, 1, "%s %d invalid process on user , must be bind before listen or connect!\n",
                  kTransportSource, __LINE__);
        ok = false;
    } else {
        m_peer = NATTraver::Address(ip, static_cast<unsigned short>(port));
        // A connected UDP socket: datagrams from any other sender are not ours.
        if (::connect(m_fd, m_peer.sockAddr(), m_peer.length()) != 0) {
            ok = false;
        } else if (active && m_tcp.connect() != 0) {
            PROXY_LOG(kTransportSource, 1, "%s:%d, connect ptcp stack failed.\n", kTransportSource, __LINE__);
            ok = false;
        }
    }
    if (!ok) {
        PROXY_LOG(kTransportSource, 1, "%s %d do connect failed!this:%p\n", kTransportSource, __LINE__,
                  static_cast<void*>(this));
        return -1;
    }
    startHook();
    return 0;
}

int CPhonyTcpTransport::connect(const char* ip, int port) { return start(ip, port, true); }
int CPhonyTcpTransport::listen(const char* ip, int port) { return start(ip, port, false); }

void CPhonyTcpTransport::startHook() {
    if (m_socket.get() == nullptr) {
        PROXY_LOG(kTransportSource, 1, "m_transport->m_socketPtr is NULL!\n");
        return;
    }
    CPhonyTcpReactor::instance()->registFd(m_fd, FdHandler(&CPhonyTcpTransport::recvData, this));
    CPhonyTcpTimer::instance()->attach(TickProc(&CPhonyTcpTransport::handleTimeout, this));
    m_hooked = true;
}

void CPhonyTcpTransport::clearup() {
    if (!m_hooked)
        return;
    if (m_socket.get() == nullptr) {
        PROXY_LOG(kTransportSource, 1, "m_transport->m_socketPtr is NULL!\n");
        return;
    }
    CPhonyTcpReactor::instance()->unregistFd(m_fd);
    CPhonyTcpTimer::instance()->detach(TickProc(&CPhonyTcpTransport::handleTimeout, this));
    m_hooked = false;
}

void CPhonyTcpTransport::Close() {
    clearup();
    delete this;
}

bool CPhonyTcpTransport::recvData(int fd) {
    for (;;) {
        const ssize_t n = ::recv(fd, m_datagram.data(), m_datagram.size(), 0);
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
            return true;
        if (n <= 0) {
            // Refused: the peer's socket has gone, the usual end of a stream whose far end closed.
            PROXY_LOG(kTransportSource, n < 0 && errno == ECONNREFUSED ? 3 : 1,
                      "%s:%d, sock recv failed, act_len = %d, errno = %d\n", kTransportSource, __LINE__,
                      static_cast<int>(n), n < 0 ? errno : 0);
            m_notify->onException(0);
            return true;
        }
        if (!m_tcp.notifyPacket(m_datagram.data(), static_cast<unsigned>(n))) {
            PROXY_LOG(kTransportSource, 1, "%s %d notify packet failed!\n", kTransportSource, __LINE__);
            m_notify->onException(0);
            return true;
        }
    }
}

void CPhonyTcpTransport::handleTimeout(unsigned long long now) {
    int ms = 0;
    const uint32_t now32 = static_cast<uint32_t>(now);
    if (!m_tcp.getNextClock(now32, ms)) {
        PROXY_LOG(kTransportSource, 4, "%s %d get next clock failed!\n", kTransportSource, __LINE__);
        return;
    }
    m_tcp.notifyClock(now32);
}

int CPhonyTcpTransport::TcpWritePacket(CPhonyTcp*, iovec* pieces, int count) {
    msghdr message{};
    message.msg_iov = pieces;
    message.msg_iovlen = static_cast<size_t>(count);
    ::sendmsg(m_fd, &message, MSG_DONTWAIT | MSG_NOSIGNAL);  // losses are the engine's to repair
    return 0;
}

void CPhonyTcpTransport::OnTcpOpen(CPhonyTcp* tcp) {
    if (tcp == &m_tcp)
        m_notify->onConnect(0);
}
void CPhonyTcpTransport::OnTcpReadable(CPhonyTcp* tcp) {
    if (tcp == &m_tcp)
        m_notify->onReadEnable();
}
void CPhonyTcpTransport::OnTcpWriteable(CPhonyTcp* tcp) {
    if (tcp == &m_tcp)
        m_notify->onWriteEnable();
}
void CPhonyTcpTransport::OnTcpClosed(CPhonyTcp* tcp, unsigned int) {
    if (tcp != &m_tcp)
        return;
    PROXY_LOG(kTransportSource, 3, "CPhonyTcpTransport::OnTcpClosed onException!\n");
    m_notify->onException(0);
}

int CPhonyTcpTransport::setsockopt(int option, const void* value, int) {
    if (value == nullptr)
        return -1;
    const int v = *static_cast<const int*>(value);
    switch (option) {
    case 0: return m_tcp.setOption(3, v);
    case 2: return m_tcp.setOption(2, v);
    case 4: return m_tcp.setOption(0, v);
    case 5: return m_tcp.setOption(1, v);
    case 6: return m_tcp.setOption(5, v);
    case 7: return m_tcp.setOption(4, v);
    case 8: return m_tcp.setOption(6, v);
    case 1:
    case 3:
        if (NATTraver::setSockOpt(m_fd, SOL_SOCKET, option == 1 ? SO_SNDBUF : SO_RCVBUF, &v, sizeof v) != 0) {
            PROXY_LOG(kTransportSource, 1, "%s %d set sock opt failed!\n", kTransportSource, __LINE__);
            return -1;
        }
        return 0;
    default:
        PROXY_LOG(kTransportSource, 1, "%s %d option[%d] is not support!\n", kTransportSource, __LINE__, option);
        return -1;
    }
}

int CPhonyTcpTransport::getsockopt(int option, void* value, int) {
    if (value == nullptr)
        return -1;
    int* v = static_cast<int*>(value);
    switch (option) {
    case 0: return m_tcp.getOption(3, v);
    case 2: return m_tcp.getOption(2, v);
    case 4: return m_tcp.getOption(0, v);
    case 5: return m_tcp.getOption(1, v);
    case 6: return m_tcp.getOption(5, v);
    case 7: return m_tcp.getOption(4, v);
    default:
        PROXY_LOG(kTransportSource, 1, "%s %d option[%d] is not support!\n", kTransportSource, __LINE__, option);
        return -1;
    }
}

// ---- handle ----

CPtcp::CPtcp(IPtcpNotify* notify, int tag) : m_transport(new CPhonyTcpTransport(notify, tag)) {}

CPtcp::~CPtcp() { PROXY_LOG(kPtcpSource, 3, "~~CPtcp [%p]\r\n", static_cast<void*>(this)); }

int CPtcp::send(char*, int, PtcpSendParam*) {
    PROXY_LOG(kPtcpSource, 1, "%s:%d,  un-implement now.\n", kPtcpSource, __LINE__);
    return -1;
}

void CPtcp::close() {
    m_transport->Close();
    m_transport = nullptr;
    delete this;
}

int CPtcp::perform(PtcpPerform* out, bool clear) {
    if (out == nullptr) {
        PROXY_LOG(kPtcpSource, 1, "%s %d Invalid param!\n", kPtcpSource, __LINE__);
        return -1;
    }
    const CDebugPtcp stats = m_transport->engine().debugStats();
    const auto& c = stats.counters;
    out->bytesSent = c[ptcpBytesSent];
    out->bytesReceived = c[ptcpBytesReceived];
    out->unused1 = c[2];
    out->unused2 = c[3];
    out->sendBufferFree = static_cast<uint32_t>(c[ptcpSendBufferFree]);
    out->recvBufferFree = static_cast<uint32_t>(c[ptcpRecvBufferFree]);
    out->peerWindow = static_cast<uint32_t>(c[ptcpPeerWindow]);
    out->inFlight = static_cast<uint32_t>(c[ptcpInFlight]);
    out->srtt = static_cast<uint32_t>(c[ptcpSrtt]);
    out->rto = static_cast<uint32_t>(c[ptcpRto]);
    const uint64_t elapsed = Infra::CTime::getCurrentMilliSecond() - stats.startTime;
    const double scale = elapsed == 0 ? 0.0 : 8.0 * 1000 / (static_cast<double>(elapsed) * 1024);
    out->avgSendRate = static_cast<double>(out->bytesSent) * scale;
    out->avgRecvRate = static_cast<double>(out->bytesReceived) * scale;
    if (clear)
        m_transport->engine().clearDebugStats();
    return 0;
}

}  // namespace Tou
}  // namespace Velkor
