#include "Tou/PhonyTcp.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "Infra/Time.h"
#include "NATTraver/ProxyLog.h"

#define PROXY_LOG_SOURCE "Src/PTCP/PhonyTcp"

namespace Velkor {
namespace Tou {

namespace {

const uint8_t FLAG_CTL = 0x02;
const uint8_t FLAG_RST = 0x04;
const uint8_t CTL_CONNECT = 0;
const uint8_t TCP_OPT_EOL = 0, TCP_OPT_NOOP = 1, TCP_OPT_MSS = 2, TCP_OPT_WND_SCALE = 3;
const uint32_t kIpUdpHeader = 52;
const uint32_t kMinRto = 250, kMaxRto = 60000, kConnectingMaxRto = 100;
const uint32_t kDefaultTimeout = 4000, kClosedTimeout = 60000;
const uint32_t kZeroWindowGiveUp = 15000;
const uint32_t kMaxSackEntries = 62;
const unsigned kMaxDatagram = 65536;

uint32_t defaultClock() { return static_cast<uint32_t>(Infra::CTime::getCurrentMilliSecond()); }

// Wrapping 32-bit difference a - b.
int32_t diff(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }

uint32_t bound(uint32_t lower, uint32_t value, uint32_t upper) { return std::min(std::max(lower, value), upper); }

uint32_t readBe32(const char* p) {
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return (uint32_t(b[0]) << 24) | (uint32_t(b[1]) << 16) | (uint32_t(b[2]) << 8) | b[3];
}
uint16_t readBe16(const char* p) {
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return static_cast<uint16_t>((b[0] << 8) | b[1]);
}
uint32_t readLe32(const char* p) {
    const auto* b = reinterpret_cast<const uint8_t*>(p);
    return (uint32_t(b[3]) << 24) | (uint32_t(b[2]) << 16) | (uint32_t(b[1]) << 8) | b[0];
}
void writeBe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v >> 24);
    p[1] = static_cast<uint8_t>(v >> 16);
    p[2] = static_cast<uint8_t>(v >> 8);
    p[3] = static_cast<uint8_t>(v);
}
void writeLe32(uint8_t* p, uint32_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}

}  // namespace

CPhonyTcp::CPhonyTcp(IPhonyTcpNotify* notify, ClockProc clock)
    : m_notify(notify),
      m_clock(clock != nullptr ? clock : &defaultClock),
      m_rbuf(m_rbuf_len),
      m_sbuf(m_sbuf_len),
      m_mss(MinPacketLength - kIpUdpHeader),
      m_ssthresh(m_rbuf_len),
      m_cwnd(2 * m_mss),
      m_iov(1480) {
    m_lastrecv = m_lastsend = now();
}

CPhonyTcp::~CPhonyTcp() { PROXY_LOG(PROXY_LOG_SOURCE, 3, "~~CPhonyTcp [%p]\r\n", static_cast<void*>(this)); }

uint32_t CPhonyTcp::now() const { return m_clock(); }

int CPhonyTcp::connect() {
    Infra::CGuard guard(m_mutex);
    if (m_state != TCP_LISTEN) {
        m_error = EINVAL;
        return -1;
    }
    m_state = TCP_SYN_SENT;
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "%s %d Ptcp current state--tcpStateSynSent\n", PROXY_LOG_SOURCE, __LINE__);
    queueConnect();
    attemptSend(0);
    return 0;
}

void CPhonyTcp::queueConnect() {
    Memory::CPacket connect(4);
    const uint8_t payload[4] = {CTL_CONNECT, TCP_OPT_WND_SCALE, 1, static_cast<uint8_t>(m_rwnd_scale)};
    std::memcpy(connect.getBuffer(), payload, sizeof payload);
    connect.resize(sizeof payload);
    m_snd_wnd = sizeof payload;
    queue(connect, true);
}

bool CPhonyTcp::queue(Memory::CPacket& packet, bool ctrl) {
    const uint32_t size = static_cast<uint32_t>(packet.size());
    unsigned int held = 0, free = 0;
    m_sbuf.getDataLength(&held);
    m_sbuf.getWriteRemaining(&free);
    if (free == 0 || free < size) {
        if (ctrl) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d control segment length must zero!\n", PROXY_LOG_SOURCE, __LINE__);
            return false;
        }
        m_writeBlocked = true;
        m_error = EWOULDBLOCK;
        return false;
    }
    unsigned int written = 0;
    if (m_sbuf.write(packet, &written) != bufferOk)
        return false;
    m_slist.push_back(SSegment{m_snd_una + held, size, 0, 0, static_cast<uint8_t>(ctrl ? 1 : 0), 0,
                               Infra::CTime::getCurrentMilliSecond()});
    m_sbuf.getWriteRemaining(&free);
    m_debug.counters[ptcpSendBufferFree] = free;
    return true;
}

int CPhonyTcp::send(Memory::CPacket& packet) {
    int done = 0;
    const int queued = writev(&packet, 1, done);
    return done == 1 ? queued : -1;
}

int CPhonyTcp::writev(Memory::CPacket* packets, int count, int& done) {
    done = 0;
    int bytes = 0;
    {
        Infra::CGuard guard(m_mutex);
        if (m_state != TCP_ESTABLISHED) {
            m_error = ENOTCONN;
            return -1;
        }
        for (; done < count && queue(packets[done], false); ++done)
            bytes += static_cast<int>(packets[done].size());
        if (done > 0) {
            m_debug.counters[ptcpBytesSent] += static_cast<uint64_t>(bytes);
            attemptSend(0);
        }
    }
    deliverPendingClose();
    return done > 0 ? bytes : -1;
}

void CPhonyTcp::attemptSend(int sendFlag) {
    const uint32_t t = now();
    if (diff(t, m_lastsend) > static_cast<int32_t>(m_rx_rto))
        m_cwnd = 4 * m_mss;
    for (;;) {
        uint32_t window = m_cwnd;
        if (m_dup_acks == 1 || m_dup_acks == 2)
            window += m_dup_acks * m_mss;
        window = std::min(m_snd_wnd, window);
        const uint32_t inFlight = m_snd_nxt - m_snd_una;
        const uint32_t useable = inFlight < window ? window - inFlight : 0;
        unsigned int held = 0;
        m_sbuf.getDataLength(&held);
        uint32_t available = std::min(held - inFlight, m_mss);
        if (available > useable)
            available = useable * 4 < window ? 0 : useable;
        if (available == 0 || m_slist.empty())
            break;
        auto seg = m_slist.begin();
        const bool oversized = seg->len > available;
        if (oversized)
            PROXY_LOG(PROXY_LOG_SOURCE, 4,
                      "%s:%d, unenough space! segmentLen: %u nAvailable:%u nUseable:%u dataLen:%u nInFlight:%u "
                      "m_snd_wnd:%u cwnd:%u\n",
                      PROXY_LOG_SOURCE, __LINE__, seg->len, available, useable, held, inFlight, m_snd_wnd, m_cwnd);
        if (!transmit(m_slist, seg, t)) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d transmit failed\n", PROXY_LOG_SOURCE, __LINE__);
            closedown(ECONNABORTED, true);
            return;
        }
        sendFlag = 0;
        if (oversized)
            return;
    }
    if (sendFlag != 1)
        return;
    if (m_t_ack != 0)
        packet(m_snd_nxt, 0, 0, 0, t, false);
    else
        m_t_ack = t;
}

bool CPhonyTcp::transmit(SList& list, SList::iterator seg, uint32_t t) {
    const int result = packet(seg->seq, seg->ctrl ? FLAG_CTL : 0, seg->seq - m_snd_una, seg->len, t, false);
    if (result != 0) {
        if (result == 2)
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d packet failed\n", PROXY_LOG_SOURCE, __LINE__);
        else
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d this packet must too large!\n", PROXY_LOG_SOURCE, __LINE__);
        return false;
    }
    if (&list == &m_retransList) {
        seg->xmit = seg->xmit == 255 ? 1 : static_cast<uint8_t>(seg->xmit + 1);
        return true;
    }
    m_snd_nxt += seg->len;
    seg->xmit = 1;
    seg->resend = 0;
    seg->lastSackResend = 0;
    m_retransList.splice(m_retransList.end(), m_slist, seg);
    if (m_rto_base == 0)
        m_rto_base = t;
    return true;
}

unsigned CPhonyTcp::buildSack() {
    // One option of type 0: base, then each missing range as 16-bit offsets.
    uint8_t* option = m_sack + 1;
    option[0] = 0;
    writeLe32(option + 2, m_rcv_nxt);
    unsigned entries = 0;
    auto addEntry = [&](uint32_t first, uint32_t last) {
        writeLe32(option + 6 + 4 * entries, ((last - m_rcv_nxt) << 16) | ((first - m_rcv_nxt) & 0xFFFF));
        ++entries;
    };
    auto it = m_rlist.begin();
    addEntry(m_rcv_nxt, it->seq - 1);
    uint32_t runEnd = it->seq + it->len;
    for (++it; it != m_rlist.end() && entries < kMaxSackEntries; ++it) {
        if (diff(it->seq, runEnd) <= 0) {
            if (diff(it->seq + it->len, runEnd) > 0)
                runEnd = it->seq + it->len;
            continue;
        }
        addEntry(runEnd, it->seq - 1);
        runEnd = it->seq + it->len;
    }
    option[1] = static_cast<uint8_t>(4 + 4 * entries);
    m_sack[0] = static_cast<uint8_t>(2 + option[1]);
    return 1u + m_sack[0];
}

int CPhonyTcp::packet(uint32_t seq, uint8_t flags, uint32_t offset, uint32_t len, uint32_t t, bool withSack) {
    writeBe32(m_header, ConversationTag);
    writeBe32(m_header + 4, seq);
    writeBe32(m_header + 8, m_rcv_nxt);
    m_header[12] = 0;
    m_header[13] = flags;
    const uint32_t window = m_rcv_wnd >> m_rwnd_scale;
    m_header[14] = static_cast<uint8_t>(window >> 8);
    m_header[15] = static_cast<uint8_t>(window);
    writeBe32(m_header + 16, t);
    writeBe32(m_header + 20, m_ts_recent);
    m_ts_lastack = m_rcv_nxt;
    m_iov[0] = {m_header, HeaderSize};
    int count = 1;
    if (len > 0) {
        int pieces = 0;
        unsigned int size = 0;
        if (m_sbuf.readOffset(&m_iov[1], &pieces, len, offset, &size) != bufferOk) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d packet failed!\n", PROXY_LOG_SOURCE, __LINE__);
            return 2;
        }
        if (size != len) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d read length is not equal, read len:%u need len:%u\n!\n", PROXY_LOG_SOURCE, __LINE__,
                      size, len);
            return 2;
        }
        count += pieces;
    } else if (withSack && !m_rlist.empty()) {
        m_iov[count++] = {m_sack, buildSack()};
        m_header[12] = 1;
    }
    const int result = m_notify->TcpWritePacket(this, m_iov.data(), count);
    if (len > 0 && result != 0) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d TcpWritePacket failed!\n", PROXY_LOG_SOURCE, __LINE__);
        return result;
    }
    if (len > 0)
        m_lastsend = t;
    m_t_ack = 0;
    return 0;
}

bool CPhonyTcp::notifyPacket(const char* data, unsigned int length) {
    if (length >= kMaxDatagram) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d packet too large!\n", PROXY_LOG_SOURCE, __LINE__);
        return false;
    }
    if (data == nullptr || length < HeaderSize) {
        // Not a segment (a late connectivity check on the same socket, say):
        // ignored like one of another conversation.
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "%s %d invalid buffer size:%d, we ignore this error!\n", PROXY_LOG_SOURCE, __LINE__,
                  static_cast<int>(length));
        return true;
    }
    Segment seg;
    seg.conv = readBe32(data);
    if (seg.conv != ConversationTag)
        return true;
    seg.seq = readBe32(data + 4);
    seg.ack = readBe32(data + 8);
    seg.ext = static_cast<uint8_t>(data[12]);
    seg.flags = static_cast<uint8_t>(data[13]);
    seg.wnd = readBe16(data + 14);
    seg.tsval = readBe32(data + 16);
    seg.tsecr = readBe32(data + 20);
    unsigned int headerLength = HeaderSize;
    if (seg.ext != 0) {
        Infra::CGuard guard(m_mutex);
        if (!readSackBlock(data, length))
            return false;
        headerLength += 1 + static_cast<uint8_t>(data[HeaderSize]);
    }
    seg.data = data + headerLength;
    seg.len = length - headerLength;
    const bool ok = process(seg);
    deliverPendingClose();
    return ok;
}

bool CPhonyTcp::readSackBlock(const char* data, unsigned int length) {
    const unsigned total = length > HeaderSize ? static_cast<uint8_t>(data[HeaderSize]) : 0;
    if (length <= HeaderSize || total + 25 > length) {
        PROXY_LOG(PROXY_LOG_SOURCE, 2, "invalid TotalExtLength:%d, we ignore this error!", static_cast<int>(total));
        return false;
    }
    const char* block = data + HeaderSize + 1;
    for (unsigned pos = 0; pos + 2 <= total;) {
        const uint8_t type = static_cast<uint8_t>(block[pos]);
        const unsigned optionLength = static_cast<uint8_t>(block[pos + 1]);
        if (pos + 2 + optionLength > total) {
            PROXY_LOG(PROXY_LOG_SOURCE, 2, "invalid data len :%d, we ignore this error!", static_cast<int>(optionLength));
            return false;
        }
        const char* value = block + pos + 2;
        pos += 2 + optionLength;
        if (type != 0 || optionLength < 4)
            continue;
        const uint32_t base = readLe32(value);
        for (unsigned e = 4; e + 4 <= optionLength; e += 4) {
            const uint32_t entry = readLe32(value + e);
            const uint32_t low = base + (entry & 0xFFFF), high = base + (entry >> 16);
            for (SSegment& seg : m_retransList) {
                if (diff(seg.seq, high) > 0)
                    break;
                if (diff(seg.seq, low) >= 0 && diff(seg.seq + seg.len - 1, high) <= 0)
                    seg.resend = 1;
            }
        }
    }
    return true;
}

void CPhonyTcp::establish() {
    m_state = TCP_ESTABLISHED;
    m_mss = m_mtu - kIpUdpHeader;
    m_ssthresh = std::max(m_ssthresh, 4 * m_mss);
    m_cwnd = std::max(m_cwnd, 4 * m_mss);
}

bool CPhonyTcp::process(Segment& seg) {
    bool opened = false, writeable = false;
    {
        Infra::CGuard guard(m_mutex);
        const uint32_t t = now();
        m_lastrecv = t;
        if (m_state == TCP_CLOSED) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d ptcp is close!\n", PROXY_LOG_SOURCE, __LINE__);
            return false;
        }
        if (seg.flags & FLAG_RST) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d recv rst segment!\n", PROXY_LOG_SOURCE, __LINE__);
            closedown(ECONNRESET, false);
            return false;
        }
        const bool ctrl = (seg.flags & FLAG_CTL) != 0;
        if (ctrl) {
            if (seg.len <= 1) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d Missing control code\n", PROXY_LOG_SOURCE, __LINE__);
                return false;
            }
            if (static_cast<uint8_t>(seg.data[0]) != CTL_CONNECT) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d Unknown control code:%d\n", PROXY_LOG_SOURCE, __LINE__,
                          static_cast<uint8_t>(seg.data[0]));
                return false;
            }
            parseOptions(seg.data + 1, seg.len - 1);
            if (m_state == TCP_LISTEN) {
                m_state = TCP_SYN_RECEIVED;
                PROXY_LOG(PROXY_LOG_SOURCE, 3, "%s %d State:TCP_SYN_RECEIVED, this:%p\n", PROXY_LOG_SOURCE, __LINE__,
                          static_cast<void*>(this));
                queueConnect();
            } else if (m_state == TCP_SYN_SENT) {
                establish();
                PROXY_LOG(PROXY_LOG_SOURCE, 3, "%s %d State: TCP_ESTABLISHED, this:%p\n", PROXY_LOG_SOURCE, __LINE__,
                          static_cast<void*>(this));
                opened = true;
            }
        }
        if (!processSender(seg, t)) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d process sender failed!\n", PROXY_LOG_SOURCE, __LINE__);
            closedown(ECONNABORTED, false);
            return false;
        }
        if (m_state == TCP_SYN_RECEIVED && !ctrl) {
            establish();
            PROXY_LOG(PROXY_LOG_SOURCE, 3, "%s %d State: TCP_ESTABLISHED\n", PROXY_LOG_SOURCE, __LINE__);
            opened = true;
        }
        unsigned int held = 0;
        m_sbuf.getDataLength(&held);
        if (m_writeBlocked && held < (m_rbuf_len + m_sbuf_len) / 2) {
            m_writeBlocked = false;
            writeable = true;
        }
        int sendFlag = 0;
        if (!processReceiver(seg, t, sendFlag))
            return false;
        attemptSend(sendFlag);
    }
    // The owner may call back into this connection: no lock held here.
    if (opened)
        m_notify->OnTcpOpen(this);
    if (writeable)
        m_notify->OnTcpWriteable(this);
    m_notify->OnTcpReadable(this);
    return true;
}

bool CPhonyTcp::processSender(const Segment& seg, uint32_t t) {
    if (diff(m_ts_lastack, seg.seq) >= 0 && diff(m_ts_lastack, seg.seq + seg.len) < 0)
        m_ts_recent = seg.tsval;
    const bool newAck = (m_snd_una < seg.ack && seg.ack <= m_snd_nxt) ||
                        (m_snd_nxt < m_snd_una && seg.ack != m_snd_una);
    if (newAck) {
        if (seg.tsecr != 0) {
            int32_t rtt = diff(t, seg.tsecr);
            if (rtt < 0) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d rtt lower zero! process crushed!\n", PROXY_LOG_SOURCE, __LINE__);
                return false;
            }
            if (rtt < 20)
                rtt /= 2;
            const uint32_t sample = static_cast<uint32_t>(rtt);
            if (m_rx_srtt == 0) {
                m_rx_srtt = sample;
                m_rx_rttvar = sample / 2;
            } else {
                const uint32_t deviation = sample > m_rx_srtt ? sample - m_rx_srtt : m_rx_srtt - sample;
                m_rx_rttvar = (3 * m_rx_rttvar + deviation) / 4;
                m_rx_srtt = (7 * m_rx_srtt + sample) / 8;
            }
            m_rx_rto = bound(kMinRto, m_rx_srtt + std::max<uint32_t>(1, 4 * m_rx_rttvar), kMaxRto);
        }
        m_snd_wnd = seg.wnd << m_swnd_scale;
        const uint32_t acked = seg.ack - m_snd_una;
        m_snd_una = seg.ack;
        m_rto_base = m_snd_una == m_snd_nxt ? 0 : t;
        if (!m_sbuf.consumeReadData(acked)) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "call consumeReadData failed, nAcked[%u]!\n", acked);
            return false;
        }
        unsigned int free = 0;
        m_sbuf.getWriteRemaining(&free);
        m_debug.counters[ptcpSendBufferFree] = free;
        m_debug.counters[ptcpPeerWindow] = m_snd_wnd;
        m_debug.counters[ptcpSrtt] = m_rx_srtt;
        m_debug.counters[ptcpRto] = m_rx_rto;
        for (uint32_t rest = acked; rest > 0;) {
            if (m_retransList.empty()) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d retrans list is crushed empty!\n", PROXY_LOG_SOURCE, __LINE__);
                return false;
            }
            SSegment& head = m_retransList.front();
            if (rest >= head.len) {
                rest -= head.len;
                m_retransList.pop_front();
            } else {
                head.len -= rest;
                rest = 0;
            }
        }
        if (m_dup_acks >= 3) {
            if (diff(m_snd_una, m_recover) < 0) {
                if (!m_retransList.empty())
                    m_retransList.front().resend = 1;
                m_cwnd += std::max(m_mss / 16, m_mss * m_mss / std::max<uint32_t>(m_cwnd, 1));
            } else {
                m_cwnd = std::max(m_snd_nxt - m_snd_una, m_ssthresh) + 8 * m_mss;
                m_dup_acks = 0;
            }
        } else {
            m_dup_acks = 0;
            if (m_cwnd < m_ssthresh)
                m_cwnd += m_mss;
            else
                m_cwnd += std::max(m_mss / 4, m_mss * m_mss / std::max<uint32_t>(m_cwnd, 1));
        }
    } else if (seg.ack == m_snd_una) {
        m_snd_wnd = seg.wnd << m_swnd_scale;
        if (seg.len == 0) {
            if (m_snd_nxt == m_snd_una) {
                m_dup_acks = 0;
            } else if (++m_dup_acks == 3) {
                m_recover = m_snd_nxt;
                if (!m_retransList.empty())
                    m_retransList.front().resend = 1;
                m_ssthresh = std::max(m_snd_nxt - m_snd_una, 8 * m_mss);
                m_cwnd = m_ssthresh + 8 * m_mss;
            } else if (m_dup_acks > 3) {
                m_cwnd += std::max(m_mss / 4, m_mss * m_mss / std::max<uint32_t>(m_cwnd, 1));
            }
        }
    }
    updateRate(t);
    return true;
}

void CPhonyTcp::updateRate(uint32_t t) {
    if (!m_rateStarted) {
        m_rateStarted = true;
        m_rateTime = t;
        m_ratePos = m_snd_una;
        return;
    }
    const int32_t elapsed = diff(t, m_rateTime);
    if (elapsed < 100)
        return;
    const double rate = static_cast<double>(m_snd_una - m_ratePos) * 8 * 1000 / elapsed;
    if (!m_rateValued) {
        m_rate1 = m_rate2 = rate;
        m_rateValued = true;
    } else {
        m_rate1 = (7 * m_rate1 + rate) / 8;
        m_rate2 = (7 * m_rate2 + m_rate1) / 8;
    }
    m_rateTime = t;
    m_ratePos = m_snd_una;
}

bool CPhonyTcp::processReceiver(const Segment& seg, uint32_t t, int& sendFlag) {
    if (seg.seq != m_rcv_nxt)
        sendFlag = 2;
    else if (seg.len > 0)
        sendFlag = m_ack_delay != 0 ? 1 : 2;
    bool withSack = true;
    uint32_t len = seg.len;
    if (diff(seg.seq, m_rcv_nxt) < 0) {
        len = 0;  // an overlap from below is dropped whole: packets are never trimmed
        withSack = false;
    }
    unsigned int free = 0;
    m_rbuf.getWriteRemaining(&free);
    if (len > 0 && static_cast<uint64_t>(seg.seq - m_rcv_nxt) + len > free) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "%s %d exceed receiver capacity! discard this packet,seq:%u\n", PROXY_LOG_SOURCE, __LINE__,
                  seg.seq);
        len = 0;
    }
    const bool ctrl = (seg.flags & FLAG_CTL) != 0;
    if (len > 0 && (ctrl || m_shutdown != 0)) {
        if (seg.seq == m_rcv_nxt)
            m_rcv_nxt += len;
    } else if (len > 0) {
        const uint32_t offset = seg.seq - m_rcv_nxt;
        Memory::CPacket copy(len);
        std::memcpy(copy.getBuffer(), seg.data, len);
        copy.resize(len);
        unsigned int written = 0;
        if (m_rbuf.writeOffset(copy, offset, &written) != bufferOk) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d process write offset falied!\n", PROXY_LOG_SOURCE, __LINE__);
            return false;
        }
        m_debug.counters[ptcpBytesReceived] += len;
        if (offset == 0) {
            auto release = [this](uint32_t bytes) {
                m_rbuf.consumeWriteBuffer(bytes);
                m_rcv_nxt += bytes;
                m_rcv_wnd -= std::min(m_rcv_wnd, bytes);
            };
            release(len);
            while (!m_rlist.empty() && diff(m_rlist.front().seq, m_rcv_nxt) <= 0) {
                const RSegment& head = m_rlist.front();
                if (diff(head.seq + head.len, m_rcv_nxt) > 0) {
                    release(head.seq + head.len - m_rcv_nxt);
                    sendFlag = 2;
                }
                m_rlist.pop_front();
            }
        } else {
            auto it = m_rlist.begin();
            while (it != m_rlist.end() && diff(it->seq, seg.seq) < 0)
                ++it;
            bool duplicate = false;
            for (auto same = it; same != m_rlist.end() && same->seq == seg.seq; ++same)
                duplicate = duplicate || same->len == len;
            if (!duplicate)
                m_rlist.insert(it, RSegment{seg.seq, len});
        }
    }
    m_rbuf.getWriteRemaining(&free);
    m_debug.counters[ptcpRecvBufferFree] = free;
    if (sendFlag == 2)
        packet(m_snd_nxt, 0, 0, 0, t, withSack);
    return true;
}

void CPhonyTcp::parseOptions(const char* data, uint32_t len) {
    bool windowScaleSeen = false;
    for (uint32_t pos = 0; pos < len;) {
        const uint8_t kind = static_cast<uint8_t>(data[pos++]);
        if (kind == TCP_OPT_EOL)
            break;
        if (kind == TCP_OPT_NOOP)
            continue;
        if (pos >= len)
            break;
        const uint8_t optionLength = static_cast<uint8_t>(data[pos++]);
        if (optionLength > len - pos) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d Invalid option length received\n", PROXY_LOG_SOURCE, __LINE__);
            break;
        }
        windowScaleSeen = windowScaleSeen || kind == TCP_OPT_WND_SCALE;
        applyOption(kind, data + pos, optionLength);
        pos += optionLength;
    }
    if (!windowScaleSeen) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "%s %d Peer doesn't support window scaling\n", PROXY_LOG_SOURCE, __LINE__);
        if (m_rwnd_scale != 0) {
            resizeReceiveBuffer(65535);
            m_swnd_scale = 0;
        }
    }
}

void CPhonyTcp::applyOption(uint8_t kind, const char* data, uint32_t len) {
    if (kind == TCP_OPT_MSS) {
        PROXY_LOG(PROXY_LOG_SOURCE, 3, "%s %d Peer specified MSS option which is not supported\n", PROXY_LOG_SOURCE, __LINE__);
    } else if (kind == TCP_OPT_WND_SCALE) {
        if (len != 1) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d Invalid window scale option received\n", PROXY_LOG_SOURCE, __LINE__);
            return;
        }
        // A shift beyond 14 would overflow the window arithmetic.
        m_swnd_scale = std::min<uint32_t>(static_cast<uint8_t>(data[0]), 14);
    }
}

bool CPhonyTcp::resizeReceiveBuffer(uint32_t newSize) {
    uint32_t scale = 0;
    while (newSize > 65535) {
        newSize >>= 1;
        ++scale;
    }
    newSize <<= scale;
    if (!m_rbuf.setCapacity(newSize)) {
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d set capacity failed!\n", PROXY_LOG_SOURCE, __LINE__);
        return false;
    }
    m_rbuf_len = newSize;
    m_ssthresh = newSize;
    m_rcv_wnd = newSize;
    m_rwnd_scale = scale;
    return true;
}

void CPhonyTcp::notifyClock(uint32_t t) {
    {
        Infra::CGuard guard(m_mutex);
        if (m_state == TCP_CLOSED) {
            PROXY_LOG(PROXY_LOG_SOURCE, 4, "%s %d ptcp enter Closed status!\n", PROXY_LOG_SOURCE, __LINE__);
            return;
        }
        if (m_rto_base != 0 && diff(m_rto_base + m_rx_rto, t) <= 0) {
            if (m_retransList.empty()) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d retrans list is empty, process crushed!\n", PROXY_LOG_SOURCE, __LINE__);
                closedown(ECONNABORTED, false);
            } else if (!transmit(m_retransList, m_retransList.begin(), t)) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d retransmit segments failed!\n", PROXY_LOG_SOURCE, __LINE__);
                closedown(ECONNABORTED, false);
            } else {
                m_rx_rto = std::min(2 * m_rx_rto, m_state < TCP_ESTABLISHED ? kConnectingMaxRto : kMaxRto);
                m_rto_base = t;
            }
        }
        if (m_state != TCP_CLOSED && m_snd_wnd == 0 && diff(m_lastsend + m_rx_rto, t) <= 0) {
            if (diff(t, m_lastrecv) >= static_cast<int32_t>(kZeroWindowGiveUp)) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s:%d, now=%u, last_recv=%u, snd_wnd=%d, last_send=%u, rx_rto=%u\n", PROXY_LOG_SOURCE,
                          __LINE__, t, m_lastrecv, static_cast<int>(m_snd_wnd), m_lastsend, m_rx_rto);
                closedown(ECONNABORTED, false);
            } else {
                packet(m_snd_nxt - 1, 0, 0, 0, t, false);
                m_lastsend = t;
                m_rx_rto = std::min(kMaxRto, m_rx_rto * 2);
            }
        }
        if (m_state != TCP_CLOSED && m_t_ack != 0 && diff(m_t_ack + m_ack_delay, t) <= 0)
            packet(m_snd_nxt, 0, 0, 0, t, false);
        const uint32_t spacing = std::min<uint32_t>(m_rx_srtt, 200);
        for (auto seg = m_retransList.begin(); m_state != TCP_CLOSED && seg != m_retransList.end(); ++seg) {
            if (!seg->resend)
                continue;
            seg->resend = 0;
            if (seg->lastSackResend != 0 && diff(t, seg->lastSackResend) <= static_cast<int32_t>(spacing))
                continue;
            if (!transmit(m_retransList, seg, t)) {
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s:%d, close down.\n", PROXY_LOG_SOURCE, __LINE__);
                PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d retransmit sack node failed!\n", PROXY_LOG_SOURCE, __LINE__);
                closedown(ECONNABORTED, false);
                break;
            }
            seg->lastSackResend = t;
        }
    }
    deliverPendingClose();
}

bool CPhonyTcp::getNextClock(uint32_t t, int& ms) {
    Infra::CGuard guard(m_mutex);
    if (m_shutdown == 2)
        return false;
    unsigned int held = 0;
    m_sbuf.getDataLength(&held);
    if (m_shutdown == 1 && !(m_state == TCP_ESTABLISHED && (held > 0 || m_t_ack != 0))) {
        PROXY_LOG(PROXY_LOG_SOURCE, 4, "%s %d shundown:%d m_state:%d snd_buffered:%u m_ts_ack:%u\n", PROXY_LOG_SOURCE, __LINE__,
                  m_shutdown, m_state, held, m_t_ack);
        return false;
    }
    if (m_state == TCP_CLOSED) {
        ms = static_cast<int>(kClosedTimeout);
        return true;
    }
    int32_t wait = static_cast<int32_t>(kDefaultTimeout);
    if (m_t_ack != 0)
        wait = std::min(wait, diff(m_t_ack + m_ack_delay, t));
    if (m_rto_base != 0)
        wait = std::min(wait, diff(m_rto_base + m_rx_rto, t));
    if (m_snd_wnd == 0)
        wait = std::min(wait, diff(m_lastsend + m_rx_rto, t));
    ms = wait;
    return true;
}

int CPhonyTcp::recv(Memory::CPacket& packet, bool peek) {
    Infra::CGuard guard(m_mutex);
    if (m_state != TCP_ESTABLISHED) {
        m_error = ENOTCONN;
        return -1;
    }
    const int result = m_rbuf.read(packet, peek);
    if (result == bufferEmptyOrFull) {
        m_error = EWOULDBLOCK;
        return -1;
    }
    if (result != bufferOk) {
        if (result == bufferFail)
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d recv failed!\n", PROXY_LOG_SOURCE, __LINE__);
        else
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d recv buffer read error!\n", PROXY_LOG_SOURCE, __LINE__);
        m_error = ECONNABORTED;
        return -1;
    }
    updateReceiveWindow();
    return static_cast<int>(packet.size());
}

// Dropping a peeked packet frees room too; without reopening the window here
// a reader that peeks and pops would leave a closed window closed for good.
int CPhonyTcp::pop() {
    Infra::CGuard guard(m_mutex);
    const int result = m_rbuf.pop();
    if (result == bufferOk)
        updateReceiveWindow();
    return result;
}

// The peer learns of the room only from a datagram: announce a window that
// opened by a segment or half the buffer at once, or a sender facing a window
// too small for its next packet waits for a retransmission time-out.
void CPhonyTcp::updateReceiveWindow() {
    unsigned int free = 0;
    m_rbuf.getWriteRemaining(&free);
    if (free >= m_rcv_wnd && free - m_rcv_wnd >= std::min(m_rbuf_len / 2, m_mss)) {
        m_rcv_wnd = free;
        if (m_state == TCP_ESTABLISHED)
            packet(m_snd_nxt, 0, 0, 0, now(), false);
    }
}

int CPhonyTcp::readv() {
    PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d readv is not support!\n", PROXY_LOG_SOURCE, __LINE__);
    return -1;
}

void CPhonyTcp::close(bool force) {
    m_shutdown = force ? 2 : 1;
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "%s %d force %s close!\n", PROXY_LOG_SOURCE, __LINE__, force ? "true" : "false");
}

void CPhonyTcp::closedown(unsigned int reason, bool notifyNow) {
    PROXY_LOG(PROXY_LOG_SOURCE, 3, "%s %d State: TCP_CLOSED\n", PROXY_LOG_SOURCE, __LINE__);
    m_state = TCP_CLOSED;
    if (notifyNow)
        m_notify->OnTcpClosed(this, reason);
    else
        m_pendingClose = reason;
}

void CPhonyTcp::deliverPendingClose() {
    unsigned int reason;
    {
        Infra::CGuard guard(m_mutex);
        reason = m_pendingClose;
        m_pendingClose = 0;
    }
    if (reason != 0)
        m_notify->OnTcpClosed(this, reason);
}

int CPhonyTcp::getOption(int option, int* value) {
    if (value == nullptr)
        return -1;
    switch (option) {
    case 0: *value = m_nodelay ? 1 : 0; return 0;
    case 1: *value = static_cast<int>(m_ack_delay); return 0;
    case 2: *value = static_cast<int>(m_rbuf_len); return 0;
    case 3: *value = static_cast<int>(m_sbuf_len); return 0;
    case 4: {
        Infra::CGuard guard(m_mutex);
        unsigned int held = 0;
        m_rbuf.getDataLength(&held);
        *value = static_cast<int>(held);
        return 0;
    }
    case 5: {
        Infra::CGuard guard(m_mutex);
        unsigned int free = 0;
        m_sbuf.getWriteRemaining(&free);
        *value = static_cast<int>(free);
        return 0;
    }
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d ptcp is not support opt[%d]\n", PROXY_LOG_SOURCE, __LINE__, option);
        return -1;
    }
}

int CPhonyTcp::setOption(int option, int value) {
    switch (option) {
    case 0: m_nodelay = value != 0; return 0;
    case 1: m_ack_delay = static_cast<uint32_t>(std::max(value, 0)); return 0;
    case 2:
        if (value <= 0 || !resizeReceiveBuffer(static_cast<uint32_t>(value))) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d resize recv buffer[%d] failed!\n", PROXY_LOG_SOURCE, __LINE__, value);
            return -1;
        }
        return 0;
    case 3:
        if (value <= 0 || !m_sbuf.setCapacity(static_cast<uint32_t>(value))) {
            PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d set capacity failed!\n", PROXY_LOG_SOURCE, __LINE__);
            return -1;
        }
        m_sbuf_len = static_cast<uint32_t>(value);
        return 0;
    case 6: PROXY_LOG(PROXY_LOG_SOURCE, 4, "%s %d phony tcp only support packet mode!\n", PROXY_LOG_SOURCE, __LINE__); return 0;
    default:
        PROXY_LOG(PROXY_LOG_SOURCE, 1, "%s %d ptcp is not support opt[%d]\n", PROXY_LOG_SOURCE, __LINE__, option);
        return -1;
    }
}

void CPhonyTcp::notifyMtu(unsigned short mtu) {
    Infra::CGuard guard(m_mutex);
    m_mtu = mtu;
    if (m_state == TCP_ESTABLISHED && mtu > kIpUdpHeader) {
        m_mss = m_mtu - kIpUdpHeader;
        m_ssthresh = std::max(m_ssthresh, 4 * m_mss);
        m_cwnd = std::max(m_cwnd, 4 * m_mss);
    }
}

void CPhonyTcp::getPTCPInfo(PTCPInfo& info) {
    Infra::CGuard guard(m_mutex);
    info.sendRate = static_cast<uint32_t>(m_rate2);
    info.srtt = m_rx_srtt;
    info.oldestUnackedAge =
        m_retransList.empty() ? 0 : Infra::CTime::getCurrentMilliSecond() - m_retransList.front().queuedAt;
    info.sendBufferCapacity = m_sbuf.capacity();
    unsigned int free = 0;
    m_sbuf.getWriteRemaining(&free);
    info.sendBufferFree = free;
}

uint32_t CPhonyTcp::getBytesBufferedNotSent() {
    Infra::CGuard guard(m_mutex);
    unsigned int held = 0;
    m_sbuf.getDataLength(&held);
    return held - (m_snd_nxt - m_snd_una);
}

bool CPhonyTcp::isReceiveBufferFull() {
    Infra::CGuard guard(m_mutex);
    unsigned int free = 0;
    m_rbuf.getWriteRemaining(&free);
    return free == 0;
}

CDebugPtcp CPhonyTcp::debugStats() {
    Infra::CGuard guard(m_mutex);
    m_debug.counters[ptcpInFlight] = m_snd_nxt - m_snd_una;
    return m_debug;
}

void CPhonyTcp::clearDebugStats() {
    Infra::CGuard guard(m_mutex);
    m_debug = CDebugPtcp();
}

}  // namespace Tou
}  // namespace Velkor

#undef PROXY_LOG_SOURCE
