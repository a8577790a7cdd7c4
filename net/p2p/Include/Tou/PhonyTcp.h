#pragma once
// A TCP-like reliable, ordered, flow- and congestion-controlled connection
// carried in UDP datagrams (packet mode: each packet the caller sends is one
// segment, handed out whole at the other end). A pure protocol engine: its
// owner feeds it datagrams and clock ticks and sends the datagrams it builds.
#include <sys/uio.h>

#include <cstdint>
#include <list>
#include <vector>

#include "Infra/Mutex.h"
#include "Memory/Packet.h"
#include "Tou/TouUtil.h"
#include "Tou/UdpSendBuffer.h"

namespace Velkor {
namespace Tou {

class CPhonyTcp;

class IPhonyTcpNotify {
public:
    virtual ~IPhonyTcpNotify() = default;
    virtual void OnTcpOpen(CPhonyTcp* tcp) = 0;
    virtual void OnTcpReadable(CPhonyTcp* tcp) = 0;
    virtual void OnTcpWriteable(CPhonyTcp* tcp) = 0;
    // ECONNABORTED or ECONNRESET.
    virtual void OnTcpClosed(CPhonyTcp* tcp, unsigned int reason) = 0;
    // Sends one datagram: 0 success, 2 failure, other values "too large".
    virtual int TcpWritePacket(CPhonyTcp* tcp, iovec* pieces, int count) = 0;
};

struct PTCPInfo {
    int32_t mediaType;  // 1 audio, 2 video: filled by the channel's owner
    uint32_t sendRate;  // bit/s
    uint32_t srtt;      // ms
    uint64_t oldestUnackedAge;  // ms
    uint32_t sendBufferCapacity;
    uint32_t sendBufferFree;
};

// Indexes into CDebugPtcp::counters as the engine fills them.
enum PtcpCounter {
    ptcpBytesSent = 0,
    ptcpBytesReceived = 1,
    ptcpSendBufferFree = 4,
    ptcpRecvBufferFree = 5,
    ptcpPeerWindow = 6,
    ptcpInFlight = 7,
    ptcpSrtt = 8,
    ptcpRto = 9,
};

class CPhonyTcp {
public:
    enum TcpState { TCP_LISTEN = 0, TCP_SYN_SENT = 1, TCP_SYN_RECEIVED = 2, TCP_ESTABLISHED = 3, TCP_CLOSED = 4 };
    enum { MinPacketLength = 296, HeaderSize = 24, ConversationTag = 0x50544350 };
    // Milliseconds; wrapping 32-bit differences are used throughout.
    typedef uint32_t (*ClockProc)();

    // `clock` is a test seam; by default the runtime's millisecond clock.
    explicit CPhonyTcp(IPhonyTcpNotify* notify, ClockProc clock = nullptr);
    ~CPhonyTcp();
    CPhonyTcp(const CPhonyTcp&) = delete;
    CPhonyTcp& operator=(const CPhonyTcp&) = delete;

    int connect();
    // false: the datagram broke the connection or was malformed.
    bool notifyPacket(const char* data, unsigned int length);
    bool getNextClock(uint32_t now, int& ms);
    void notifyClock(uint32_t now);
    int send(Memory::CPacket& packet);
    int writev(Memory::CPacket* packets, int count, int& done);
    int recv(Memory::CPacket& packet, bool peek);
    int pop();
    int readv();
    void close(bool force);
    int getError() const { return m_error; }
    int getOption(int option, int* value);
    int setOption(int option, int value);
    void notifyMtu(unsigned short mtu);
    void getPTCPInfo(PTCPInfo& info);

    int state() const { return m_state; }
    uint32_t getCongestionWindow() const { return m_cwnd; }
    uint32_t getBytesInFlight() const { return m_snd_nxt - m_snd_una; }
    uint32_t getBytesBufferedNotSent();
    uint32_t getRoundTripTimeEstimateMS() const { return m_rx_srtt; }
    bool isReceiveBufferFull();
    CDebugPtcp debugStats();
    void clearDebugStats();

private:
    struct SSegment {
        uint32_t seq;
        uint32_t len;
        uint32_t lastSackResend;
        uint8_t xmit;
        uint8_t ctrl;
        uint8_t resend;
        uint64_t queuedAt;
    };
    struct Segment {
        uint32_t conv, seq, ack;
        uint8_t ext, flags;
        uint32_t wnd;
        uint32_t tsval, tsecr;
        const char* data;
        uint32_t len;
    };
    struct RSegment {
        uint32_t seq, len;
    };
    typedef std::list<SSegment> SList;

    uint32_t now() const;
    bool queue(Memory::CPacket& packet, bool ctrl);
    void queueConnect();
    void attemptSend(int sendFlag);
    bool transmit(SList& list, SList::iterator seg, uint32_t now);
    int packet(uint32_t seq, uint8_t flags, uint32_t offset, uint32_t len, uint32_t now, bool withSack);
    unsigned buildSack();
    bool readSackBlock(const char* data, unsigned int length);
    bool process(Segment& seg);
    bool processSender(const Segment& seg, uint32_t now);
    bool processReceiver(const Segment& seg, uint32_t now, int& sendFlag);
    void parseOptions(const char* data, uint32_t len);
    void applyOption(uint8_t kind, const char* data, uint32_t len);
    bool resizeReceiveBuffer(uint32_t newSize);
    void establish();
    void updateReceiveWindow();
    void updateRate(uint32_t now);
    // Enters TCP_CLOSED. With `notifyNow` the owner hears it at once (lock
    // held); otherwise once the current operation has left the lock.
    void closedown(unsigned int reason, bool notifyNow);
    void deliverPendingClose();

    IPhonyTcpNotify* m_notify;
    ClockProc m_clock;
    Infra::CMutex m_mutex;
    int m_state = TCP_LISTEN;
    int m_shutdown = 0;
    int m_error = 0;
    bool m_writeBlocked = false;
    unsigned int m_pendingClose = 0;

    uint32_t m_rbuf_len = 65535;
    CReceiverBuffer m_rbuf;
    uint32_t m_rcv_nxt = 0, m_rcv_wnd = 65535, m_lastrecv, m_rwnd_scale = 0;
    std::list<RSegment> m_rlist;  // out of order, by sequence

    uint32_t m_sbuf_len = 131072;
    CUdpSendBuffer m_sbuf;
    uint32_t m_snd_nxt = 0, m_snd_wnd = 1, m_lastsend, m_snd_una = 0, m_swnd_scale = 0;
    SList m_slist;       // queued, never sent
    SList m_retransList;  // sent, awaiting acknowledgement

    uint32_t m_mss, m_mtu = 1480;
    uint32_t m_rto_base = 0;
    uint32_t m_ts_recent = 0, m_ts_lastack = 0;
    uint32_t m_rx_srtt = 0, m_rx_rttvar = 0, m_rx_rto = 3000;
    uint32_t m_ssthresh, m_cwnd;
    uint32_t m_dup_acks = 0, m_recover = 0;
    uint32_t m_t_ack = 0;
    bool m_nodelay = false;
    uint32_t m_ack_delay = 80;

    uint32_t m_rateTime = 0, m_ratePos = 0;
    bool m_rateStarted = false, m_rateValued = false;
    double m_rate1 = 0, m_rate2 = 0;

    CDebugPtcp m_debug;
    uint8_t m_header[HeaderSize];
    std::vector<iovec> m_iov;
    uint8_t m_sack[256];
};

}  // namespace Tou
}  // namespace Velkor
