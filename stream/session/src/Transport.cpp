/*
 * Carries packets over sockets on behalf of the channels. create() picks the TCP or UDP transport,
 * and the UDP one is implemented here. Its incoming datagrams run from handle_stream_input()
 * through deliver() to the callback given to setDataCallback(), which should be in place before
 * startReceive(). Closing a UDP transport takes two steps: destroy() detaches the callback and
 * asks for the close, and handle_close() deletes the object, so it must not be used after
 * destroy(). A process-wide counter tells how many transports are closing.
 */
#include "DudEzevorovu/Sock.h"
#include "DudEzevorovu/SockAddr.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/Transport.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>

namespace Velkor {
namespace StreamRuv {

namespace {
// Atomic because a close can begin and end on different threads.
std::atomic<int> g_transportsClosing{0};
} // namespace

int CTransport::closingCount() { return g_transportsClosing.load(); }
void CTransport::closingBegins() { ++g_transportsClosing; }
void CTransport::closingEnds() { --g_transportsClosing; }

CTransport* CTransport::create(int sockType, int fd, bool releaseSock)
{
    switch (sockType) {
    case sockTcp: return new CTransportTcp(fd, releaseSock);
    case sockUdp: return new CTransportUdp(fd, releaseSock);
    default:
        SRLOG(SRLOG_ERR, " create failed, unsupport sockType[%d].\n", sockType);
        return nullptr;
    }
}

// A shared socket object is taken to be TCP; no type is passed or checked.
CTransport* CTransport::create(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, bool releaseSock)
{
    if (sock.get() == nullptr) {
        SRLOG(SRLOG_ERR, " create failed, sock is null.\n");
        return nullptr;
    }
    return new CTransportTcp(sock, releaseSock);
}

CTransport::~CTransport()
{
    // A separator that is not owned stays with whoever supplied it.
    if (m_separator_owned)
        delete m_stream_separator;
}

void CTransport::setDataCallback(const DataProc& proc)
{
    Infra::CRecursiveGuard guard(m_mutex);
    m_data_proc = proc;
}

CTransportUdp::CTransportUdp(int fd, bool releaseSock) : CTransport(releaseSock)
{
    if (m_udp_sock.Attach(fd) < 0)
        SRLOG_OBJ(SRLOG_WARN, "m_udp_sock attch failed fd %d \n", fd);
}

CTransportUdp::~CTransportUdp()
{
    // A borrowed descriptor is detached here, before m_udp_sock's own destructor runs, so that it
    // stays with the caller.
    if (m_release_sock)
        SRLOG_OBJ(SRLOG_DEBUG, "release sock fd %d \n", m_udp_sock.GetHandle());
    else
        m_udp_sock.Detach();
}

void CTransportUdp::destroy()
{
    {
        Infra::CRecursiveGuard guard(m_mutex);
        // deliver() holds the same mutex while the callback runs, so this waits for a call in
        // progress on another thread, and later datagrams find no callback.
        m_data_proc = DataProc();
    }
    // Raised before Close(), so that a handle_close() arriving at once cannot lower the counter
    // first.
    closingBegins();
    Close();
}

int32_t CTransportUdp::handle_close(DudEzevorovu::CNetHandler*)
{
    // Passing through the mutex lets another thread that still holds it finish before the object
    // is deleted.
    m_mutex.enter();
    m_mutex.leave();
    delete this;
    // Comes after the delete, so that the count falls when the object is really gone. It touches
    // the global counter and no member.
    closingEnds();
    return 0;
}

void CTransportUdp::startReceive() { StartReceive(0, 1.0f); }

void CTransportUdp::stopReceive() { StopReceive(); }

int CTransportUdp::setChannelId(int id)
{
    // No reordering component exists in this system: packets are delivered
    // in arrival order.
    m_channel = id;
    return 0;
}

int CTransportUdp::setOption(int type, void* value, int len)
{
    if (value == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "setOption failed, invalid parameter.\n");
        return -1;
    }
    const int fd = m_udp_sock.GetHandle();
    switch (type) {
    case 0:
    case 1: {
        const int option = type == 0 ? SO_SNDBUF : SO_RCVBUF;
        // The size is read before and after for the log, since the kernel may adjust the request;
        // Linux, for one, doubles it. The returned result is that of setsockopt() alone.
        unsigned current = 0;
        socklen_t size = sizeof(current);
        int ret = ::getsockopt(fd, SOL_SOCKET, option, &current, &size);
        SRLOG_OBJ(SRLOG_DEBUG,
                  type == 0 ? "CTransportUdp::setOption transportOptSndBuffer, oldbuf:%u, ret:%d, sendbuf:%u \n"
                            : "CTransportUdp::setOption transportOptRecvBuffer, oldbuf:%u, ret:%d, recvbuf:%u \n",
                  current, ret, *static_cast<unsigned*>(value));
        const int set = ::setsockopt(fd, SOL_SOCKET, option, value, socklen_t(len));
        size = sizeof(current);
        ret = ::getsockopt(fd, SOL_SOCKET, option, &current, &size);
        SRLOG_OBJ(SRLOG_DEBUG,
                  type == 0 ? "CTransportUdp::setOption transportOptSndBuffer, curbuf:%u, ret:%d \n"
                            : "CTransportUdp::setOption transportOptRecvBuffer, curbuf:%u, ret:%d \n",
                  current, ret);
        return set;
    }
    case 2: return m_udp_sock.SetRemote(static_cast<const DudEzevorovu::CSockAddr*>(value));
    case 3: return m_udp_sock.SetMulticastIF(static_cast<const char*>(value));
    case 4: return m_udp_sock.SetMulticastTTL(*static_cast<unsigned char*>(value));
    // Turns on the filter in handle_stream_input(); a value of 0 turns it off.
    case 6: m_ssrc = *static_cast<uint32_t*>(value); return -1;
    default:
        SRLOG_OBJ(SRLOG_ERR, "setOption failed, unimplement, optName=%d.\n", type);
        return -1;
    }
}

int CTransportUdp::send(const unsigned char* data, int len, int)
{
    if (data == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "data == NULL, invalid parameter.\n");
        return -1;
    }
    const int r = m_udp_sock.Send(reinterpret_cast<const char*>(data), unsigned(len));
    if (r < 0)
        SRLOG_OBJ(SRLOG_ERR, "reason %s\n", std::strerror(errno));
    return r;
}

void CTransportUdp::deliver(int channel, const CMediaFrame& frame)
{
    Infra::CRecursiveGuard guard(m_mutex);
    if (!m_data_proc.empty())
        m_data_proc(channel, frame);
}

int CTransportUdp::handle_stream_input()
{
    // One call drains the socket: it reads until Recv() reports 0, while an error or a failed
    // allocation leaves the loop for the failure path below.
    for (;;) {
        CMediaFrame frame(kDatagramSize, CMediaFrame::memPacket);
        if (!frame.valid() || !frame.resize(kDatagramSize)) {
            SRLOG_OBJ(SRLOG_ERR, "frame invalid! this=%p\n", static_cast<void*>(this));
            break;
        }
        const int n = m_udp_sock.Recv(reinterpret_cast<char*>(frame.getBuffer()), kDatagramSize);
        if (n < 0) {
            SRLOG_OBJ(SRLOG_ERR, "Recv failed! this=%p\n", static_cast<void*>(this));
            break;
        }
        if (n == 0)
            return 0;
        const unsigned char* p = frame.getBuffer();
        // The SSRC is in bytes 8 to 11 of the RTP header, high byte first: 12 34 56 78 in hex
        // reads as 0x12345678. Datagrams under 12 bytes cannot hold it and pass unfiltered.
        if (n >= 12 && m_ssrc != 0) {
            const uint32_t ssrc = uint32_t(p[8]) << 24 | uint32_t(p[9]) << 16 | uint32_t(p[10]) << 8 | p[11];
            if (ssrc != m_ssrc)
                continue;
        }
        frame.resize(unsigned(n));
        deliver(m_channel, frame);
    }
    // Channel -1 with an empty frame tells the consumer that receiving has failed.
    deliver(-1, CMediaFrame());
    return -1;
}

} // namespace StreamRuv
} // namespace Velkor
