#pragma once
// RTCP reports of one track: sender, receiver, source description and
// goodbye packets are built here, and received compound packets are walked
// (mainly to notice a BYE). The first header byte keeps this library's own
// bit order (version in the two low bits, padding bit 2, count bits 3-7),
// which its peers on the server side expect.

#include <cstdint>
#include <list>
#include <vector>

namespace Velkor {
namespace StreamRuv {

struct sr_statistic_t {
    uint32_t packetCount;
    uint32_t octetCount;
    uint32_t rtpTimestamp;
};

struct rr_statistic_t {
    uint32_t sourceSsrc;
    uint32_t fractionLost;
    int32_t cumulativeLost;
    uint32_t highestSeq;
};

struct RtcpPacketRecord {
    unsigned char header[4];  // bytes 2 and 3: the packet's total length in bytes (host order)
    const unsigned char* body;

    unsigned type() const { return header[1]; }
    unsigned count() const { return header[0] >> 3; }
    uint16_t length() const;
};

class CRtcpParser {
public:
    explicit CRtcpParser(unsigned int ssrc);
    ~CRtcpParser();
    CRtcpParser(const CRtcpParser&) = delete;
    CRtcpParser& operator=(const CRtcpParser&) = delete;

    int addSDESItem(unsigned char type, unsigned char len, const unsigned char* text);
    void updateInfo(const sr_statistic_t* sr);
    void updateInfo(const rr_statistic_t* rr);
    int reset();

    unsigned char* getSRPacket(unsigned char* out, unsigned int& len);
    unsigned char* getRRPacket(unsigned char* out, unsigned int& len);
    unsigned char* getBYEPacket(unsigned char* out, unsigned int& len, const unsigned char* reason,
                                unsigned char reasonLen);
    int parseData(const unsigned char* data, unsigned int len, bool& bye, bool srFirst);
    const std::list<RtcpPacketRecord>& getPacketList() const;

private:
    unsigned char* reportWithSdes(unsigned char* out, unsigned int& len, bool sender);

    struct Impl;
    Impl* m_impl;
};

} // namespace StreamRuv
} // namespace Velkor
