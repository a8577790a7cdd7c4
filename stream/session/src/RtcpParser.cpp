#include "StreamRuv/RtcpParser.h"

#include "StreamRuv/PrintLog.h"

#include <cstring>
#include <sys/time.h>
#include <unistd.h>

namespace Velkor {
namespace StreamRuv {

namespace {

enum { kSR = 200, kRR = 201, kSDES = 202, kBYE = 203 };

void put32(unsigned char* p, uint32_t v)
{
    p[0] = uint8_t(v >> 24);
    p[1] = uint8_t(v >> 16);
    p[2] = uint8_t(v >> 8);
    p[3] = uint8_t(v);
}

// First header byte: version 2 in the low two bits, padding bit 2, count in bits 3 to 7.
void header(unsigned char* p, int count, int type, int words)
{
    p[0] = uint8_t(2 | (count & 0x1F) << 3);
    p[1] = uint8_t(type);
    p[2] = uint8_t((words - 1) >> 8);
    p[3] = uint8_t(words - 1);
}

// Seconds since 1900 and the millisecond fraction of now.
void ntpNow(unsigned char* p)
{
    struct timeval tv;
    ::gettimeofday(&tv, nullptr);
    const uint32_t ms = uint32_t(tv.tv_usec / 1000);
    put32(p, uint32_t(tv.tv_sec) + 2208988800U);
    put32(p + 4, uint32_t((uint64_t(ms) << 32) / 1000));
}

} // namespace

uint16_t RtcpPacketRecord::length() const
{
    uint16_t n;
    std::memcpy(&n, header + 2, 2);
    return n;
}

struct CRtcpParser::Impl {
    uint32_t ssrc;
    uint32_t sourceSsrc = 0;
    uint32_t fractionLost = 0;
    int32_t cumulativeLost = 0;
    uint32_t highestSeq = 0;
    uint32_t packetCount = 0;
    uint32_t octetCount = 0;
    uint32_t rtpTimestamp = 0;
    std::vector<std::vector<unsigned char>> items;  // type, length, text
    std::list<RtcpPacketRecord> packets;

    explicit Impl(uint32_t s) : ssrc(s) {}

    int addCname()
    {
        char host[256] = {0};
        if (::gethostname(host, sizeof(host) - 1) != 0)
            host[0] = '\0';
        const char* text = host[0] ? host : "QXDevice";
        const size_t n = std::strlen(text);
        return addItem(1, uint8_t(n > 255 ? 255 : n), reinterpret_cast<const unsigned char*>(text));
    }

    int addItem(unsigned char type, unsigned char len, const unsigned char* text)
    {
        if (len == 0 || text == nullptr)
            return -1;
        std::vector<unsigned char> item;
        item.reserve(size_t(len) + 2);
        item.push_back(type);
        item.push_back(len);
        item.insert(item.end(), text, text + len);
        items.push_back(std::move(item));
        return 0;
    }

    // 28 bytes.
    void writeSR(unsigned char* p) const
    {
        header(p, 0, kSR, 7);
        put32(p + 4, ssrc);
        ntpNow(p + 8);
        put32(p + 16, rtpTimestamp);
        put32(p + 20, packetCount);
        put32(p + 24, octetCount);
    }

    // 32 bytes.
    void writeRR(unsigned char* p) const
    {
        header(p, 1, kRR, 8);
        put32(p + 4, ssrc);
        put32(p + 8, sourceSsrc);
        put32(p + 12, uint32_t(fractionLost & 0xFF) << 24 | (uint32_t(cumulativeLost) & 0xFFFFFF));
        put32(p + 16, highestSeq);
        std::memset(p + 20, 0, 12);
    }

    // Returns bytes written, 0 when less than 12 bytes of room.
    unsigned writeSDES(unsigned char* p, unsigned room) const
    {
        if (room < 12)
            return 0;
        put32(p + 4, ssrc);
        unsigned used = 8;
        for (const std::vector<unsigned char>& item : items) {
            const unsigned withEnd = used + unsigned(item.size()) + 1;
            const unsigned padded = (withEnd + 3) / 4 * 4;
            if (padded > room)
                break;
            std::memcpy(p + used, item.data(), item.size());
            used += unsigned(item.size());
        }
        unsigned total = (used + 1 + 3) / 4 * 4;
        if (used == 8)
            total = 12;
        std::memset(p + used, 0, total - used);
        header(p, 1, kSDES, int(total / 4));
        return total;
    }

    unsigned writeBYE(unsigned char* p, unsigned room, const unsigned char* reason, unsigned char reasonLen) const
    {
        if (room < 8)
            return 0;
        put32(p + 4, ssrc);
        unsigned total = 8;
        if (reason != nullptr && reasonLen != 0) {
            const unsigned withReason = (8 + 1 + reasonLen + 3) / 4 * 4;
            if (withReason <= room) {
                p[8] = reasonLen;
                std::memcpy(p + 9, reason, reasonLen);
                std::memset(p + 9 + reasonLen, 0, withReason - 9 - reasonLen);
                total = withReason;
            }
        }
        header(p, 1, kBYE, int(total / 4));
        return total;
    }
};

CRtcpParser::CRtcpParser(unsigned int ssrc) : m_impl(new Impl(ssrc)) { m_impl->addCname(); }

CRtcpParser::~CRtcpParser() { delete m_impl; }

int CRtcpParser::addSDESItem(unsigned char type, unsigned char len, const unsigned char* text)
{
    return m_impl->addItem(type, len, text);
}

void CRtcpParser::updateInfo(const sr_statistic_t* sr)
{
    if (sr == nullptr)
        return;
    m_impl->packetCount = sr->packetCount;
    m_impl->octetCount = sr->octetCount;
    m_impl->rtpTimestamp = sr->rtpTimestamp;
}

void CRtcpParser::updateInfo(const rr_statistic_t* rr)
{
    if (rr == nullptr)
        return;
    m_impl->sourceSsrc = rr->sourceSsrc;
    m_impl->fractionLost = rr->fractionLost;
    m_impl->cumulativeLost = rr->cumulativeLost;
    m_impl->highestSeq = rr->highestSeq;
}

int CRtcpParser::reset()
{
    const uint32_t ssrc = m_impl->ssrc;
    delete m_impl;
    m_impl = new Impl(ssrc);
    return m_impl->addCname();
}

unsigned char* CRtcpParser::getSRPacket(unsigned char* out, unsigned int& len)
{
    return reportWithSdes(out, len, true);
}

unsigned char* CRtcpParser::getRRPacket(unsigned char* out, unsigned int& len)
{
    return reportWithSdes(out, len, false);
}

unsigned char* CRtcpParser::reportWithSdes(unsigned char* out, unsigned int& len, bool sender)
{
    const unsigned report = sender ? 28 : 32;
    if (out == nullptr || len < report + 4)
        return nullptr;
    if (sender)
        m_impl->writeSR(out);
    else
        m_impl->writeRR(out);
    const unsigned sdes = m_impl->writeSDES(out + report, len - report);
    if (sdes == 0)
        return nullptr;
    len = report + sdes;
    return out;
}

unsigned char* CRtcpParser::getBYEPacket(unsigned char* out, unsigned int& len, const unsigned char* reason,
                                         unsigned char reasonLen)
{
    if (out == nullptr)
        return nullptr;
    const bool sender = m_impl->packetCount != 0;
    const unsigned report = sender ? 28 : 32;
    if (len < report + 8)
        return nullptr;
    if (sender)
        m_impl->writeSR(out);
    else
        m_impl->writeRR(out);
    len = report + m_impl->writeBYE(out + report, len - report, reason, reasonLen);
    return out;
}

int CRtcpParser::parseData(const unsigned char* data, unsigned int len, bool& bye, bool srFirst)
{
    bye = false;
    if (data == nullptr || len < 4)
        return 0;
    std::list<RtcpPacketRecord>& list = m_impl->packets;
    list.clear();
    int accepted = 0;
    unsigned offset = 0;
    while (offset < len) {
        if (len - offset < 4) {
            SRLOG_OBJ(SRLOG_WARN, "%s rtcp packet length error, expect:%d, actual:%d!\n", "parseData",
                      int(offset + 4), int(len));
            break;
        }
        const unsigned char* p = data + offset;
        const unsigned type = p[1];
        // Our peers write the library's own bit order; standard senders
        // (RFC 3550: version in the top two bits) are read as well, so a
        // standard BYE still ends the session.
        const bool ownOrder = (p[0] & 7) == 2;
        const bool standardOrder = (p[0] >> 6) == 2;
        if (type < kSR || !(ownOrder || standardOrder)) {
            SRLOG_OBJ(SRLOG_WARN, "%s invalid rtcp packet, checkout rtcp header failed! \n", "parseData");
            SRLOG_OBJ(SRLOG_WARN, "rtcp_hdr_t : count:%02x, p:%02x, version:%02x, pt:%02x\n", p[0] >> 3,
                      (p[0] >> 2) & 1, p[0] & 3, type);
            break;
        }
        if (srFirst && accepted == 0 && type != kSR && type != kRR) {
            SRLOG_OBJ(SRLOG_WARN, "%s invalid compound rule!\n", "parseData");
            break;
        }
        const unsigned size = (unsigned(p[2] << 8 | p[3]) + 1) * 4;
        if (size > len - offset) {
            SRLOG_OBJ(SRLOG_WARN, "%s rtcp packet length error, expect:%d, actual:%d!\n", "parseData",
                      int(offset + size), int(len));
            break;
        }
        RtcpPacketRecord record;
        std::memcpy(record.header, p, 2);
        const uint16_t total = uint16_t(size);
        std::memcpy(record.header + 2, &total, 2);
        record.body = p + 4;
        list.push_back(record);
        ++accepted;
        offset += size;
        if (type == kBYE) {
            bye = true;
            break;
        }
    }
    return accepted;
}

const std::list<RtcpPacketRecord>& CRtcpParser::getPacketList() const { return m_impl->packets; }

} // namespace StreamRuv
} // namespace Velkor
