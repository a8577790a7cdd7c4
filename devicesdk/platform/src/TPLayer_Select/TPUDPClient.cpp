#include "TPLayer_Select/TPUDPClient.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "Platform/log_interface.h"

namespace NET_TOOL {

namespace {

constexpr int kSequenceWindow = 8190;
constexpr size_t kGapSkipCount = 30;

void logUdp(int line, int code, const char* format, int socket = -1)
{
    SetBasicInfo(__FILE__, line, LOG_LEVEL_ERROR);
    SDKLogTraceOut(code, format, socket);
}

} // namespace

__SF_UDP_PACKET::__SF_UDP_PACKET(const unsigned char* source, unsigned int size, unsigned int length,
                                 unsigned int number)
    : bufferSize(size), dataLength(length), sequence(number)
{
    if (!source || size == 0) return;
    data = new (std::nothrow) unsigned char[size];
    if (data) memcpy(data, source, length < size ? length : size);
}

__SF_UDP_PACKET::~__SF_UDP_PACKET()
{
    delete[] data;
}

__SF_UDP_SORTQUEUE::~__SF_UDP_SORTQUEUE()
{
    for (__SF_UDP_PACKET* packet : packets) delete packet;
}

TPUDPClient::TPUDPClient(long engine, int receiveBufferSize, ITPListener* listener)
    : TPObject(engine), m_receiveCapacity(receiveBufferSize)
{
    m_listener = listener;
}

TPUDPClient::~TPUDPClient()
{
    TPUDPClient::Close();
}

int TPUDPClient::SetIPPort(const char* ip, int port)
{
    storePeer(ip, port, true);
    return 0;
}

int TPUDPClient::localPort() const
{
    return ntohs(m_localPort);
}

int TPUDPClient::registerWithPool()
{
    if (!m_receiveBuffer) m_receiveBuffer = new (std::nothrow) char[m_receiveCapacity > 0 ? m_receiveCapacity : 1];
    if (m_receiveBuffer && AddSocketToThread(static_cast<unsigned int>(m_socket), this, 0, 0) == 0) return 0;
    release();
    return -1;
}

void TPUDPClient::release()
{
    m_registered = 0;
    if (m_socket != -1) DelSocketFromThread(static_cast<unsigned int>(m_socket), this);
    m_socket = -1;
    m_pollEntry = nullptr;
    delete[] m_receiveBuffer;
    m_receiveBuffer = nullptr;
    m_receiveFill = 0;
}

void TPUDPClient::dropQueue()
{
    QXTools::CReadWriteMutexLock lock(m_queueLock);
    for (__TP_DATA_ROW* row : m_queue) delete row;
    m_queue.clear();
}

void TPUDPClient::takeInterfaceAddress(const char* localIp)
{
    // Text that is no address reads as 255.255.255.255, which no interface holds.
    m_interfaceAddress = localIp ? inet_addr(localIp) : 0;
    m_localAddress = 0;
}

int TPUDPClient::tieToInterface()
{
    if (m_interfaceAddress == 0 || m_socket == -1) return 0;
    std::string name;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) == 0) {
        for (ifaddrs* entry = list; entry && name.empty(); entry = entry->ifa_next)
            if (entry->ifa_addr && entry->ifa_addr->sa_family == AF_INET &&
                reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr.s_addr == m_interfaceAddress)
                name = entry->ifa_name;
        freeifaddrs(list);
    }
    if (name.empty()) {
        logUdp(__LINE__, static_cast<int>(0x90002005), "Local address on no interface. Local socket:%d", m_socket);
        return -1;
    }
    // Receiving and sending stay on that interface; without the right to tie
    // the socket, group traffic is still joined and sent there (below).
    if (setsockopt(m_socket, SOL_SOCKET, SO_BINDTODEVICE, name.c_str(), static_cast<socklen_t>(name.size())) != 0)
        logUdp(__LINE__, static_cast<int>(0x90002005), "Set socket SO_BINDTODEVICE failed. Local socket:%d", m_socket);
    in_addr outgoing{m_interfaceAddress};
    setsockopt(m_socket, IPPROTO_IP, IP_MULTICAST_IF, &outgoing, sizeof outgoing);
    return 0;
}

int TPUDPClient::Connect(const char* ip, int port)
{
    SetIPPort(ip, port);
    if (Create(TP_SOCK_UDP) != 0) return -1;
    return registerWithPool();
}

int TPUDPClient::Connect(const char* localIp, int localPort, const char* ip, int port)
{
    if (localIp) m_localAddress = inet_addr(localIp);
    if (localPort > 0) m_localPort = htons(static_cast<uint16_t>(localPort));
    return Connect(ip, port);
}

int TPUDPClient::Close()
{
    release();
    dropQueue();
    return 0;
}

int TPUDPClient::Send(int id, QXTools::CReferableObj<CAutoBuffer> buffer)
{
    {
        QXTools::CReadWriteMutexLock lock(m_queueLock);
        if (static_cast<int>(m_queue.size()) > m_maxSendQueue) return -3;
        auto* row = new (std::nothrow) __TP_DATA_ROW{id, m_socket, buffer};
        if (!row) return -1;
        m_queue.push_back(row);
    }
    NotifyFromPipe();
    return 0;
}

void TPUDPClient::GatherSocket(pollfd* array, unsigned int& count)
{
    if (m_socket == -1 || !m_receiveBuffer) return;
    array[count] = {m_socket, POLLIN | POLLOUT, 0};
    m_registered = 1;
    m_pollEntry = &array[count];
    ++count;
}

void TPUDPClient::ArmSocket()
{
    QXTools::CReadWriteMutexLock queue(m_queueLock, false);
    armPollEntry(!m_queue.empty());
}

int TPUDPClient::ProcessSocket(fd_set&, fd_set&, int)
{
    if (m_socket == -1 || !m_pollEntry || m_pollEntry->fd != m_socket || !m_pollEntry->revents) return 0;
    const short events = m_pollEntry->revents;
    int busy = 0;
    if (events & (POLLIN | POLLPRI)) {
        sockaddr_in sender{};
        socklen_t length = sizeof sender;
        const ssize_t received =
            recvfrom(m_socket, m_receiveBuffer + m_receiveFill, static_cast<size_t>(m_receiveCapacity - m_receiveFill),
                     0, reinterpret_cast<sockaddr*>(&sender), &length);
        if (received > 0) {
            if (m_remoteAddress == 0) {
                m_remoteAddress = sender.sin_addr.s_addr;
                m_remotePort = sender.sin_port;
            }
            const int held = m_receiveFill + static_cast<int>(received);
            if (m_listener) {
                m_receiveFill = m_listener->onData(m_engine, m_socket, reinterpret_cast<unsigned char*>(m_receiveBuffer), held);
                if (m_receiveFill < 0 || m_receiveFill > held) m_receiveFill = 0;
            }
            busy = 1;
        }
    }
    if ((events & POLLOUT) && m_registered) {
        __TP_DATA_ROW* row = nullptr;
        {
            QXTools::CReadWriteMutexLock lock(m_queueLock);
            if (!m_queue.empty()) {
                row = m_queue.front();
                m_queue.pop_front();
            }
        }
        if (row) {
            sockaddr_in peer{};
            peer.sin_family = AF_INET;
            peer.sin_addr.s_addr = m_remoteAddress;
            peer.sin_port = m_remotePort;
            const char* data = row->buffer ? row->buffer->GetBuf() : nullptr;
            const int size = row->buffer ? row->buffer->BufferSize() : 0;
            for (int sent = 0; data && sent < size;) {
                const ssize_t n = sendto(m_socket, data + sent, static_cast<size_t>(size - sent), 0,
                                         reinterpret_cast<sockaddr*>(&peer), sizeof peer);
                if (n > 0)
                    sent += static_cast<int>(n);
                else if (!(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)))
                    break; // this datagram is abandoned (and still acknowledged)
            }
            const int id = row->id;
            delete row;
            // What is left keeps POLLOUT armed (ArmSocket) for the next wait;
            // a datagram sent is work done, not a pass to pause after.
            busy = 1;
            if (m_listener) m_listener->onSendDataAck(m_engine, m_socket, id);
        }
    }
    return busy;
}

namespace {

// Signed distance b - a on the sequence circle's plain numbers.
int ahead(unsigned int b, unsigned int a)
{
    return static_cast<int>(b) - static_cast<int>(a);
}

} // namespace

int TPUDPClient::PushPacket(__SF_UDP_PACKET* packet, __SF_UDP_SORTQUEUE* queue)
{
    if (!packet || !queue) return -1;
    const unsigned int s = packet->sequence;
    if (queue->expected == 0) queue->expected = s;
    const int d = ahead(s, queue->newest);
    if ((d > 0 && d < 8192) || d < -8191 || (d == 0 && s == 0)) {
        queue->packets.push_back(packet);
        queue->newest = s;
        return 1;
    }
    if (d == 0) return -1;
    if (queue->packets.empty()) {
        queue->packets.push_back(packet);
        queue->newest = s;
        return 0;
    }
    for (auto it = queue->packets.end(); it != queue->packets.begin();) {
        --it;
        const int behind = ahead(s, (*it)->sequence);
        if (behind >= 1 && behind <= kSequenceWindow) {
            queue->packets.insert(std::next(it), packet);
            return 0;
        }
    }
    queue->packets.push_front(packet);
    return 0;
}

__SF_UDP_PACKET* TPUDPClient::PopPacket(__SF_UDP_SORTQUEUE* queue)
{
    if (!queue) return nullptr;
    while (!queue->packets.empty()) {
        __SF_UDP_PACKET* front = queue->packets.front();
        const unsigned int e = queue->expected;
        const int d = ahead(front->sequence, e);
        if (d == 0) {
            queue->packets.pop_front();
            queue->expected = e >= 65535 ? 1 : e + 1;
            return front;
        }
        if ((d < 0 && -d <= kSequenceWindow) || d > kSequenceWindow) {
            // Stale, also across a wrap.
            queue->packets.pop_front();
            delete front;
            continue;
        }
        // A gap (or a packet ahead across a wrap): skip it once enough packets wait.
        if (queue->packets.size() >= kGapSkipCount) queue->expected = front->sequence;
        return nullptr;
    }
    return nullptr;
}

TPMulticastClient::TPMulticastClient(long engine, int receiveBufferSize, ITPListener* listener)
    : TPUDPClient(engine, receiveBufferSize, listener)
{
}

TPMulticastClient::~TPMulticastClient()
{
    TPMulticastClient::Close();
}

int TPMulticastClient::Connect(const char* group, int port)
{
    m_remoteAddress = group ? inet_addr(group) : 0;
    m_remotePort = htons(static_cast<uint16_t>(port));
    m_host[0] = '\0';
    if (Create(TP_SOCK_UDP) != 0) {
        logUdp(__LINE__, static_cast<int>(0x90002003), "Create udp socket failed");
        return -1;
    }
    if (tieToInterface() != 0) {
        Close();
        return -1;
    }
    ip_mreq membership{};
    membership.imr_multiaddr.s_addr = m_remoteAddress;
    membership.imr_interface.s_addr = m_interfaceAddress;
    const int ttl = 8;
    const unsigned char loop = 0;
    struct Step {
        int option;
        const void* value;
        socklen_t size;
        const char* failure;
    };
    const Step steps[] = {
        {IP_ADD_MEMBERSHIP, &membership, sizeof membership, "Set socket IP_ADD_MEMBERSHIP failed. Local socket:%d"},
        {IP_MULTICAST_TTL, &ttl, sizeof ttl, "Set socket IP_MULTICAST_TTL failed. Local socket:%d"},
        {IP_MULTICAST_LOOP, &loop, sizeof loop, "Set socket IP_MULTICAST_LOOP failed. Local socket:%d"},
    };
    for (const Step& step : steps) {
        if (setsockopt(m_socket, IPPROTO_IP, step.option, step.value, step.size) != 0) {
            logUdp(__LINE__, static_cast<int>(0x90002005), step.failure, m_socket);
            Close();
            return -1;
        }
        if (step.option == IP_ADD_MEMBERSHIP) m_joined = true;
    }
    if (registerWithPool() != 0) {
        logUdp(__LINE__, static_cast<int>(0x90002005), "Add Socket To Thread failed. Local socket:%d", m_socket);
        Close();
        return -1;
    }
    return 0;
}

int TPMulticastClient::Connect(const char* localIp, int localPort, const char* group, int port)
{
    takeInterfaceAddress(localIp);
    m_localPort = htons(static_cast<uint16_t>(localPort ? localPort : port));
    return Connect(group, port);
}

int TPMulticastClient::Close()
{
    if (m_joined && m_socket != -1) {
        ip_mreq membership{};
        membership.imr_multiaddr.s_addr = m_remoteAddress;
        membership.imr_interface.s_addr = m_interfaceAddress;
        setsockopt(m_socket, IPPROTO_IP, IP_DROP_MEMBERSHIP, &membership, sizeof membership);
    }
    m_joined = false;
    release();
    if (m_addedSocket != -1) close(m_addedSocket);
    m_addedSocket = -1;
    dropQueue();
    return 0;
}

TPBroadcast::TPBroadcast(ITPListener* listener, long engine) : TPUDPClient(engine, 102400, listener) {}

// Leaves the poller while the whole object still stands: until then a pool
// thread may be calling into it.
TPBroadcast::~TPBroadcast()
{
    TPUDPClient::Close();
}

int TPBroadcast::Connect(const char* ip, int port)
{
    m_remoteAddress = ip ? inet_addr(ip) : htonl(INADDR_BROADCAST);
    m_remotePort = htons(static_cast<uint16_t>(port));
    m_host[0] = '\0';
    if (Create(TP_SOCK_UDP) != 0) {
        logUdp(__LINE__, static_cast<int>(0x90002003), "Create udp socket failed");
        return -1;
    }
    const int on = 1;
    setsockopt(m_socket, SOL_SOCKET, SO_BROADCAST, &on, sizeof on);
    if (tieToInterface() != 0) {
        closeSocketHandle();
        return -1;
    }
    if (registerWithPool() != 0) {
        logUdp(__LINE__, static_cast<int>(0x90002003), "Add Socket To Thread failed");
        return -1;
    }
    return 1;
}

int TPBroadcast::Connect(const char* localIp, int localPort, const char* ip, int port)
{
    takeInterfaceAddress(localIp);
    m_localPort = htons(static_cast<uint16_t>(localPort));
    return Connect(ip, port);
}

} // namespace NET_TOOL
