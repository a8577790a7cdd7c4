#include "DudEzevorovu/SslStream.h"
#include "DudEzevorovu/Sock.h"
#include "Infra/Thread.h"
#include "Infra/Time.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/StreamSeparator.h"
#include "StreamRuv/Transport.h"

#include <cerrno>
#include <cstring>

namespace Velkor {
namespace StreamRuv {

using DudEzevorovu::CSock;
using DudEzevorovu::CSockStream;
using DudEzevorovu::CSslStream;

namespace {

uint64_t monotonicMs() { return Infra::CTime::getCurrentMilliSecond(); }

void logReason() { SRLOG(SRLOG_ERR, "reason %s\n", std::strerror(errno)); }

} // namespace

CTransportTcp::CTransportTcp(int fd, bool releaseSock) : CTransport(releaseSock), m_clock(&monotonicMs)
{
    CSockStream* stream = new CSockStream;
    m_sock = Memory::TSharedPtr<CSock>(stream);
    if (stream->Attach(fd) < 0) {
        SRLOG_OBJ(SRLOG_ERR, "fd(%d) attach failed\n", fd);
        m_attached = false;
    }
    init();
}

CTransportTcp::CTransportTcp(Memory::TSharedPtr<CSock>& sock, bool releaseSock)
    : CTransport(releaseSock), m_sock(sock), m_clock(&monotonicMs)
{
    init();
}

void CTransportTcp::init()
{
    m_sock_ptr = m_sock.get();
    m_stream_type = m_sock_ptr != nullptr ? m_sock_ptr->GetType() : 0;
}

CTransportTcp::~CTransportTcp()
{
    if (m_sock_ptr == nullptr)
        return;
    if (m_release_sock)
        SRLOG_OBJ(SRLOG_DEBUG, "release sock fd %d \n", m_sock_ptr->GetHandle());
    else
        m_sock_ptr->Detach();  // the descriptor stays open for its owner
}

void CTransportTcp::destroy()
{
    closingBegins();
    Close();
}

int32_t CTransportTcp::handle_close(DudEzevorovu::CNetHandler*)
{
    // A receive pass under way ends first.
    m_mutex.enter();
    m_mutex.leave();
    delete this;
    closingEnds();
    return 0;
}

int CTransportTcp::setOption(int type, void* value, int)
{
    if (value == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "optValue == NULL, invalid parameter.\n");
        return -1;
    }
    const int v = *static_cast<int*>(value);
    const bool plain = m_stream_type == CSock::SOCK_TYPE_STREAM && m_sock_ptr != nullptr;
    switch (type) {
    case 0:
        if (plain && v != m_sock_ptr->GetSockSendBuf()) {
            SRLOG_OBJ(SRLOG_DEBUG, "CTransportTcp::setOption transportOptSndBuffer, oldbuf:%d, sendbuf:%u \n",
                      m_sock_ptr->GetSockSendBuf(), unsigned(v));
            m_sock_ptr->SetSockSendBuf(unsigned(v));
            SRLOG_OBJ(SRLOG_DEBUG, "CTransportTcp::setOption transportOptSndBuffer, curbuf:%d \n",
                      m_sock_ptr->GetSockSendBuf());
        }
        return 0;
    case 1:
        if (plain) {
            SRLOG_OBJ(SRLOG_DEBUG, "CTransportTcp::setOption transportOptRecvBuffer, oldbuf:%d, recvbuf:%u \n",
                      m_sock_ptr->GetSockRecvBuf(), unsigned(v));
            m_sock_ptr->SetSockRecvBuf(unsigned(v));
            SRLOG_OBJ(SRLOG_DEBUG, "CTransportTcp::setOption transportOptRecvBuffer, curbuf:%d \n",
                      m_sock_ptr->GetSockRecvBuf());
        }
        return 0;
    case 5:
        m_recv_pause_ms = v;
        SRLOG_OBJ(SRLOG_INFO, "CTransportTcp::setOption transportOptLowSpeedRecv:%d \n", v);
        return 0;
    case 7:
        m_copy_optimizing = v == 1;
        SRLOG_OBJ(SRLOG_INFO, m_copy_optimizing ? "copy optimizing adapted \n" : "copy optimizing adapted false\n");
        return 0;
    default: return -1;
    }
}

void CTransportTcp::startReceive()
{
    if (m_receiving)
        return;
    SRLOG_OBJ(SRLOG_INFO, "startRecv \n");
    StartReceive(0, 1.0f);
    m_receiving = true;
}

void CTransportTcp::stopReceive()
{
    if (!m_receiving)
        return;
    SRLOG_OBJ(SRLOG_INFO, "stopRecv begin \n");
    m_send_exception = 1;
    {
        Infra::CRecursiveGuard guard(m_mutex);
        m_data_proc = DataProc();
    }
    SRLOG_OBJ(SRLOG_INFO, "stopRecv \n");
    StopReceive();
    m_receiving = false;
}

int CTransportTcp::setStreamSeparator(IStreamSeparator* separator, bool owned)
{
    SRLOG_OBJ(SRLOG_DEBUG, "setStreamSeparator begin. \n");
    if (separator == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "CTransportTcp::setStreamSeparator >>> invalid parameter. \n");
        return -1;
    }
    Infra::CRecursiveGuard guard(m_mutex);
    if (m_exception) {
        SRLOG_OBJ(SRLOG_ERR, "setStreamSeparator error,m_exception occur \n");
        return -1;
    }
    if (m_stream_separator != nullptr) {
        // The new separator goes on with the bytes and frames of the old one.
        separator->copyStatus(m_stream_separator->getStatus());
        if (m_separator_owned)
            delete m_stream_separator;
    }
    m_stream_separator = separator;
    m_separator_owned = owned;
    if (m_copy_optimizing)
        separator->setRecvStrategy(true);
    return 0;
}

int CTransportTcp::handle_stream_input()
{
    if (!m_attached) {
        SRLOG_OBJ(SRLOG_ERR, "attach socket failed, check blockmod\n");
        return -1;
    }
    if (m_recv_pause_ms > 0)
        Infra::CThread::sleep(m_recv_pause_ms);
    Infra::CRecursiveGuard guard(m_mutex);
    if (m_exception)
        return -1;
    if (m_stream_separator == nullptr || m_data_proc.empty()) {
        SRLOG_OBJ(SRLOG_ERR, "m_stream_separator is %p , m_data_proc is [%s]!!!\n",
                  static_cast<void*>(m_stream_separator), m_data_proc.empty() ? "invalid" : "valid");
        return -1;
    }
    int failure = 0;
    int frames = 0;
    for (;;) {
        int room = 0;
        unsigned char* buf = m_stream_separator->getBuffer(room);
        if (buf == nullptr || room <= 0) {
            SRLOG_OBJ(SRLOG_ERR, "m_stream_separator->GetBuffer buf_len = %d, buf = %p\n", room, static_cast<void*>(buf));
            failure = -1;
            break;
        }
        int n = 0;
        if (m_stream_type == CSock::SOCK_TYPE_SSL_STREAM) {
            n = static_cast<CSslStream*>(m_sock_ptr)->Recv_n(reinterpret_cast<char*>(buf), unsigned(room), 10000);
        } else if (m_stream_type == CSock::SOCK_TYPE_STREAM) {
            n = static_cast<CSockStream*>(m_sock_ptr)->Recv(reinterpret_cast<char*>(buf), unsigned(room));
        } else {
            SRLOG_OBJ(SRLOG_ERR, "handle_stream_input unsupport m_stream_type: %d. \n", int(m_stream_type));
            break;
        }
        if (n < 0) {
            SRLOG_OBJ(SRLOG_ERR, "remote close the session. \n");
            logReason();
            failure = n;
            break;
        }
        // Bytes already held are cut even when the socket has no more: the
        // separator hands out a bounded batch of entries a call (and the
        // in-place strategy stops after a frame closed in a temporary
        // buffer), and what it left would otherwise wait for the peer's next
        // bytes, which a stream that has ended never sends.
        const int r = m_stream_separator->separate(unsigned(n));
        if (r < 0) {
            SRLOG_OBJ(SRLOG_ERR, "state_code:%d m_stream_separator->separate failed, this=%p\n", r,
                      static_cast<void*>(this));
            failure = -1;
            break;
        }
        int count = 0;
        IStreamSeparator::FrameEntry* entries = m_stream_separator->getFrames(count);
        for (int i = 0; i < count; ++i) {
            if (m_data_proc.empty())
                SRLOG_OBJ(SRLOG_ERR, "m_data_proc is empty!\n");
            else
                m_data_proc(entries[i].channel, entries[i].frame);
        }
        frames += count;
        if (n == 0 && count == 0)
            break;  // what is held is incomplete
    }
    if (failure == 0 && !m_send_exception)
        return frames;
    // The owner hears of it below and says whether it is a failure (a
    // session it is closing ends this way too), so this line is only a trace.
    SRLOG_OBJ(SRLOG_INFO, "net exception occur, recv ret:%d, m_send_exception:%d \n", failure, int(m_send_exception));
    if (!m_data_proc.empty())
        m_data_proc(failure, CMediaFrame());
    m_exception = true;
    return -1;
}

int CTransportTcp::write(const unsigned char* data, int len, bool more)
{
    const char* bytes = reinterpret_cast<const char*>(data);
    if (m_stream_type == CSock::SOCK_TYPE_SSL_STREAM)
        return static_cast<CSslStream*>(m_sock_ptr)->Send_n(bytes, unsigned(len), 10000);
    if (m_stream_type == CSock::SOCK_TYPE_STREAM)
        return static_cast<CSockStream*>(m_sock_ptr)->Send(bytes, unsigned(len), more);
    return 0;
}

int CTransportTcp::send(const unsigned char* data, int len)
{
    if (data == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "data == NULL, invalid parameter.\n");
        return -1;
    }
    Infra::CGuard guard(m_send_lock);
    const int r = write(data, len);
    if (r < 0)
        logReason();
    return r;
}

int CTransportTcp::failSend(int written)
{
    if (!m_send_exception) {
        SRLOG_OBJ(SRLOG_ERR, "send data error:%d, %d, %d \n", written, m_packet_state, m_cmd_len);
        m_send_exception = 1;
    }
    return -1;
}

int CTransportTcp::flushCommands()
{
    while (m_cmd_len > 0) {
        const int w = write(m_cmd_buf, m_cmd_len);
        if (w < 0)
            return w;
        if (w == 0)
            break;
        std::memmove(m_cmd_buf, m_cmd_buf + w, size_t(m_cmd_len - w));
        m_cmd_len -= w;
    }
    return 0;
}

bool CTransportTcp::park(const unsigned char* data, int len)
{
    if (m_cmd_len + len > kCmdBufferSize) {
        SRLOG_OBJ(SRLOG_ERR, "send data error, dataLen=%d, m_cmd_buf_len=%d \n", len, m_cmd_len);
        return false;
    }
    std::memcpy(m_cmd_buf + m_cmd_len, data, size_t(len));
    m_cmd_len += len;
    return true;
}

int CTransportTcp::checkProgress(int lastWrite, int result)
{
    if (lastWrite > 0) {
        m_stall_start = 0;
        m_stall_warned = 0;
        return result;
    }
    const uint64_t now = m_clock();
    if (m_stall_start == 0) {
        m_stall_start = now;
        return result;
    }
    const uint64_t stalled = now - m_stall_start;
    if (stalled >= uint64_t(kStallFailMs) && !m_send_exception) {
        SRLOG_OBJ(SRLOG_ERR, "socket exception for timeout! \n");
        SRLOG_OBJ(SRLOG_ERR, "send data time out error, ret:%d, report = %d, except = %d \n", lastWrite, 1,
                  int(m_send_exception));
        m_send_exception = 1;
        return -1;
    }
    if (stalled / kStallWarnMs > m_stall_warned) {
        m_stall_warned = stalled / kStallWarnMs;
        SRLOG_OBJ(SRLOG_WARN, "net warnning %llu!\n", (unsigned long long)stalled);
    }
    return result;
}

int CTransportTcp::send(const unsigned char* data, int len, int type)
{
    if (data == nullptr) {
        SRLOG_OBJ(SRLOG_ERR, "data == NULL, invalid parameter.\n");
        return -1;
    }
    if (m_send_exception)
        return -1;
    Infra::CGuard guard(m_send_lock);
    const bool piece = type == sendLastPiece || type == sendFirstPiece;
    // A packet's head waits in the socket for its body: one segment, not two.
    const bool more = type == sendFirstPiece;
    // A piece that went out but left the packet unfinished.
    auto opensPacket = [type, len](int w) {
        return (type == sendFirstPiece && w > 0) || (type == sendLastPiece && w > 0 && w < len);
    };
    int result = 0;
    int lastWrite = 0;
    if (m_packet_state == 1) {
        if (type == sendMessage) {
            result = park(data, len) ? len : 0;
        } else if (piece) {
            const int w = write(data, len, more);
            if (w < 0)
                return failSend(w);
            lastWrite = result = w;
            if (type == sendLastPiece && w == len) {
                // The packet is whole: the messages waiting behind it go now.
                m_packet_state = 0;
                if (flushCommands() < 0)
                    return failSend(-1);
                result = len;
            }
        }
    } else if (m_cmd_len > 0) {
        if (type == sendMessage && !park(data, len))
            return checkProgress(0, 0);
        const int w = write(m_cmd_buf, m_cmd_len);
        if (w < 0)
            return failSend(w);
        lastWrite = w;
        if (w < m_cmd_len) {
            std::memmove(m_cmd_buf, m_cmd_buf + w, size_t(m_cmd_len - w));
            m_cmd_len -= w;
            result = type == sendMessage ? w : 0;
        } else {
            m_cmd_len = 0;
            result = w;
            if (piece) {
                const int w2 = write(data, len, more);
                if (w2 < 0)
                    return failSend(w2);
                lastWrite = result = w2;
                if (opensPacket(w2))
                    m_packet_state = 1;
            }
        }
    } else {
        const int w = write(data, len, more);
        if (w < 0)
            return failSend(w);
        lastWrite = result = w;
        if (piece && opensPacket(w)) {
            m_packet_state = 1;
        } else if (type == sendMessage && w < len) {
            // The rest goes before anything else.
            if (len - w > kCmdBufferSize) {
                SRLOG_OBJ(SRLOG_ERR, "send data error, dataLen=%d, ret=%d \n", len, w);
                return 0;
            }
            std::memcpy(m_cmd_buf, data + w, size_t(len - w));
            m_cmd_len = len - w;
        }
    }
    return checkProgress(lastWrite, result);
}

} // namespace StreamRuv
} // namespace Velkor
