#pragma once
// The socket end of a transport channel: receives bytes from one socket on
// the framework's reader workers, turns them into media frames for a data
// callback, and writes bytes for its channel. The TCP transport carries an
// RTSP connection with interleaved data and never writes a message into the
// middle of a half-written packet; the UDP transport carries one data channel
// of a track.

#include "DudEzevorovu/MediaStreamReceiver.h"
#include "DudEzevorovu/SockDgram.h"
#include "Infra/Function.h"
#include "Infra/Mutex.h"
#include "Infra/RecursiveMutex.h"
#include "Memory/SharedPtr.h"
#include "StreamRuv/MediaFrame.h"

#include <atomic>
#include <cstdint>

namespace Velkor {
namespace DudEzevorovu {
class CSock;
}
namespace StreamRuv {

class IStreamSeparator;

class CTransport {
public:
    typedef Infra::TFunction2<void, int, const CMediaFrame&> DataProc;
    enum SendType { sendLastPiece = 0, sendFirstPiece = 1, sendMessage = 2 };
    enum SockType { sockTcp = 0, sockUdp = 1 };

    static CTransport* create(int sockType, int fd, bool releaseSock);
    static CTransport* create(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, bool releaseSock);

    explicit CTransport(bool releaseSock) : m_release_sock(releaseSock) {}
    virtual ~CTransport();
    CTransport(const CTransport&) = delete;
    CTransport& operator=(const CTransport&) = delete;

    virtual void destroy() {}
    virtual int setOption(int, void*, int) { return -1; }
    virtual void startReceive() {}
    virtual void stopReceive() {}
    virtual int setChannelId(int) { return -1; }
    virtual int setStreamSeparator(IStreamSeparator*, bool) { return -1; }
    virtual int send(const unsigned char* data, int len, int type) = 0;
    virtual int send(const unsigned char*, int) { return -1; }

    void setDataCallback(const DataProc& proc);

    // Transports destroyed whose deletion a reactor thread has still to run:
    // what a closed session's connections leave behind until then.
    static int closingCount();

protected:
    // destroy() marks the start of a transport's closing, its deletion the end.
    static void closingBegins();
    static void closingEnds();

    DataProc m_data_proc;
    IStreamSeparator* m_stream_separator = nullptr;
    bool m_release_sock;
    bool m_separator_owned = true;
    std::atomic<bool> m_receiving{false};  // stopped by the session while the reactor receives
    int m_channel = -1;
    Infra::CRecursiveMutex m_mutex;
};

class CTransportTcp : public CTransport, public DudEzevorovu::CMediaStreamReceiver {
public:
    enum { kCmdBufferSize = 4096, kStallFailMs = 30000, kStallWarnMs = 10000 };
    typedef uint64_t (*Clock)();

    CTransportTcp(int fd, bool releaseSock);
    CTransportTcp(Memory::TSharedPtr<DudEzevorovu::CSock>& sock, bool releaseSock);

    void destroy() override;
    int setOption(int type, void* value, int len) override;
    void startReceive() override;
    void stopReceive() override;
    int setStreamSeparator(IStreamSeparator* separator, bool owned) override;
    int send(const unsigned char* data, int len, int type) override;
    int send(const unsigned char* data, int len) override;

    int handle_stream_input() override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

    // The millisecond clock of the stall check (tests shorten nothing: they
    // move this clock).
    void setClock(Clock clock) { m_clock = clock; }

private:
    ~CTransportTcp() override;
    void init();
    // `more`: a first piece, whose packet's next piece follows at once.
    int write(const unsigned char* data, int len, bool more = false);
    int flushCommands();
    int failSend(int written);
    int checkProgress(int lastWrite, int result);
    bool park(const unsigned char* data, int len);

    Memory::TSharedPtr<DudEzevorovu::CSock> m_sock;
    DudEzevorovu::CSock* m_sock_ptr = nullptr;
    unsigned m_stream_type = 0;
    bool m_exception = false;
    Infra::CMutex m_send_lock;
    int m_packet_state = 0;
    unsigned char m_cmd_buf[kCmdBufferSize];
    int m_cmd_len = 0;
    int m_recv_pause_ms = -1;
    std::atomic<int> m_send_exception{0};  // set by senders, read by the receive pass
    uint64_t m_stall_start = 0;
    uint64_t m_stall_warned = 0;
    bool m_copy_optimizing = false;
    bool m_attached = true;
    Clock m_clock;
};

class CTransportUdp : public CTransport, public DudEzevorovu::CMediaStreamReceiver {
public:
    enum { kDatagramSize = 4096 };

    CTransportUdp(int fd, bool releaseSock);

    void destroy() override;
    int setOption(int type, void* value, int len) override;
    void startReceive() override;
    void stopReceive() override;
    int setChannelId(int id) override;
    int send(const unsigned char* data, int len, int type) override;

    int handle_stream_input() override;
    int32_t handle_close(DudEzevorovu::CNetHandler* self) override;

private:
    ~CTransportUdp() override;
    void deliver(int channel, const CMediaFrame& frame);

    DudEzevorovu::CSockDgram m_udp_sock;
    uint32_t m_ssrc = 0;
};

} // namespace StreamRuv
} // namespace Velkor
