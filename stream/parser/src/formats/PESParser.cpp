/*
 * Finds the payload and the time stamp of one PES packet held in memory. IsMpeg1Header picks the
 * header layout, Mpeg1StampAt walks the variable part of an MPEG-1 header, and PayloadOffset uses
 * both to tell GetPayloadWithParse and GetPayloadDataForPS where the payload starts.
 * GetPayloadForOnePES, GetRate and ParsePes read the MPEG-2 layout without testing for it. No
 * state is kept between calls, and payload pointers lead into the caller's buffer, so they live no
 * longer than it does.
 */
#include "PESParser.h"

#include "SPConvert.h"
#include "es/ESLog.h"

#include <cstring>

#define ES_LOG_SOURCE "Src/StreamAnalzyer/PES/PESParser"

namespace Velkor {
namespace StreamParser {

namespace {



// The 33 bits lie in groups of 3, 8, 7, 8 and 7, with a marker bit after the first, third and
// fifth that is not checked here. For 21 00 05 BF 21 the parts are 2 << 15, 191 << 7 and 16, which
// make 90000, one second.
uint64_t Pts33(const unsigned char* p)
{
    return (static_cast<uint64_t>((p[0] >> 1) & 7) << 30) | (static_cast<uint64_t>(p[1]) << 22) |
           (static_cast<uint64_t>(p[2] >> 1) << 15) | (static_cast<uint64_t>(p[3]) << 7) | (p[4] >> 1);
}

// The low 32 bits of a PTS, each part counted only when its closing marker
// bit is set.
uint32_t MarkedPts(const unsigned char* p)
{
    uint32_t pts = 0;
    if (p[0] & 1)
        pts |= static_cast<uint32_t>((p[0] >> 1) & 3) << 30;
    if (p[2] & 1)
        pts |= (static_cast<uint32_t>(p[1]) << 22) | (static_cast<uint32_t>(p[2] >> 1) << 15);
    if (p[4] & 1)
        pts |= (static_cast<uint32_t>(p[3]) << 7) | (p[4] >> 1);
    return pts;
}

} // namespace

int CPESParser::GetPESLength(const unsigned char* buf, int len)
{
    if (!buf || len < 6)
        return 4;
    // Even an empty packet comes to 6, so the 4 returned for failure cannot be mistaken for a
    // length.
    const int total = ReadBE16(buf + 4) + 6;
    return total > len ? 4 : total;
}

bool CPESParser::IsMpeg1Header(const unsigned char* buf, int len)
{
    return buf && len >= 7 && (buf[6] & 0xC0) != 0x80;
}

// MPEG-1 headers hold no length of their own: stuffing bytes, then maybe
// the buffer size, then the stamps (or a 0x0F byte when there are none).
int CPESParser::Mpeg1StampAt(const unsigned char* buf, int len)
{
    int pos = 6;
    while (pos < len && pos < 6 + 16 && buf[pos] == 0xFF)
        ++pos;
    if (pos < len && (buf[pos] & 0xC0) == 0x40)
        pos += 2;
    return pos < len ? pos : -1;
}

int CPESParser::PayloadOffset(const unsigned char* buf, int len)
{
    if (!buf || len < 9)
        return 0;
    // This sum is not compared with len, so a caller must do that before using the offset. Header
    // data of 5 bytes gives 14.
    if (!IsMpeg1Header(buf, len))
        return 9 + buf[8];
    const int at = Mpeg1StampAt(buf, len);
    if (at < 0)
        return 0;
    switch (buf[at] & 0xF0) {
    case 0x20: return at + 5;
    case 0x30: return at + 10;
    default: return buf[at] == 0x0F ? at + 1 : 0;
    }
}

bool CPESParser::GetPTS(const unsigned char* buf, int len, unsigned long long& pts)
{
    if (!buf || len < 9) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, PES header must more than %d bytes, actual:%d.\n", 9, len);
        return false;
    }
    if (IsMpeg1Header(buf, len)) {
        const int at = Mpeg1StampAt(buf, len);
        // The mask takes both 0x2x, a PTS alone, and 0x3x, a PTS followed by a DTS, as the PTS
        // comes first in each.
        if (at < 0 || ((buf[at] & 0xE0) != 0x20) || at + 5 > len)
            return false;
        pts = Pts33(buf + at);
        return true;
    }
    const int flags = buf[7] >> 6;
    if (flags != 2 && flags != 3)
        return false;
    const int hdl = buf[8];
    if (hdl < 5 || 9 + hdl > len) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, PES header is not enough to get PTS, need:%d, actual:%d, PTS-DTS.\n",
               9 + hdl, len);
        return false;
    }
    pts = Pts33(buf + 9);
    return true;
}

int CPESParser::GetPayloadWithParse(unsigned char* buf, int len, SP_PES_PAYLOAD_INFO& info)
{
    if (!buf || len <= 8) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, PES header must more than %d bytes, actual:%d.\n", 9, len);
        return 4;
    }
    const bool mpeg1 = IsMpeg1Header(buf, len);
    const int hdl = mpeg1 ? 0 : buf[8];
    const int at = PayloadOffset(buf, len);
    if (at == 0 || at >= len) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Get PayLoad from PES fail, pes_len: %d, pes_header_data_len: %d.\n", len,
               at - 9);
        return 4;
    }
    const int pesLength = ReadBE16(buf + 4);
    int packet = pesLength + 6;
    // The packet claims more than the buffer holds, so it ends at the next packet start code from
    // byte 6 on, or at the buffer's end. With 200 bytes stated, 100 held and a start code at 60, i
    // is 63 and packet becomes 60.
    if (packet > len) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, PES_packet_length(%d) is above than THE input buffer len(%d).\n",
               pesLength, len);
        packet = len;
        if (len >= 7) {
            uint32_t word = 0xFFFFFFFF;
            for (int i = 6; i < len; ++i) {
                word = (word << 8) | buf[i];
                if (i >= 9 && IsPES(word)) {
                    packet = i - 3;
                    break;
                }
            }
        }
    }
    // MPEG-1 headers have no alignment flag: a payload is taken as aligned.
    info.dataAlignment = mpeg1 ? 1 : (buf[6] >> 3) & 1;
    const int ptsFlags = mpeg1 ? 0 : buf[7] >> 6;
    // Header bytes beyond the 5 of a PTS or the 10 of PTS and DTS mean that the last header byte
    // carries the piece bits. With PTS flags 2, 6 header bytes and a last byte of 3, info.flags
    // becomes 0x83.
    const bool extraHeader =
        !mpeg1 && ((ptsFlags == 0 && hdl > 0) || (ptsFlags == 2 && hdl > 5) || (ptsFlags == 3 && hdl >= 11));
    info.flags = extraHeader ? static_cast<uint8_t>(0x80 | (buf[8 + hdl] & 3)) : 0;
    // A length field of 0 makes packet 6, which is below any possible offset, so the payload then
    // runs to the end of the buffer.
    if (packet < at) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, Get PayLoad from PES fail, pes_len: %d, pes_header_data_len: %d.\n", len,
               at - 9);
        info.data = buf + at;
        info.length = static_cast<uint32_t>(len - at);
        return len;
    }
    info.data = buf + at;
    info.length = static_cast<uint32_t>(packet - at);
    return packet;
}

bool CPESParser::GetPayloadForOnePES(unsigned char* buf, int len, SP_PES_PAYLOAD_INFO& info)
{
    if (!buf || len < 9) {
        ES_LOG(2, ES_LOG_SOURCE, "[%s:%d] tid:%d, PES header must more than %d bytes, actual:%d.\n", 9, len);
        return false;
    }
    const int hdl = buf[8];
    if (hdl + 9 >= len) {
        ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, Get PayLoad from PES fail, pes_len: %d, pes_header_data_len: %d.\n", len,
               hdl);
        return false;
    }
    if (ReadBE16(buf + 4) + 6 != len)
        ES_LOG(3, ES_LOG_SOURCE, "[%s:%d] tid:%d, PES_packet_length(%d) is not match THE input buffer len(%d).\n",
               ReadBE16(buf + 4), len);
    info.data = buf + 9 + hdl;
    info.length = static_cast<uint32_t>(len - 9 - hdl);
    return true;
}

int CPESParser::FindNextValidID(const unsigned char* data, int end, int start)
{
    if (!data)
        return end;
    uint32_t word = 0xFFFFFFFF;
    for (int i = start < 0 ? 0 : start; i < end; ++i) {
        word = (word << 8) | data[i];
        if (i - 3 >= start && IsPES(word))
            return i - 3;
    }
    return end;
}

int CPESPacket::GetPayloadDataForPS(unsigned char* buf, int len, SP_MPEG2_PAYLOAD_INFO& info)
{
    info.data = nullptr;
    info.length = 0;
    if (!buf || len < 9)
        return len < 6 || !buf ? 4 : ReadBE16(buf + 4) + 6;
    const int pesLength = ReadBE16(buf + 4);
    const int at = CPESParser::PayloadOffset(buf, len);
    if (at == 0)
        return pesLength + 6;
    // A stated size smaller than the header wraps to a huge unsigned value and is caught by the
    // next test: a length field of 0 with an offset of 14 gives -8, and then len - 14.
    uint32_t length = static_cast<uint32_t>(pesLength + 6 - at);
    if (length > static_cast<uint32_t>(len))
        length = static_cast<uint32_t>(len - at);
    if (length > 65536)
        length = 0;
    // Never past the bytes given.
    if (at > len || static_cast<int64_t>(at) + length > len)
        length = at > len ? 0 : static_cast<uint32_t>(len - at);
    info.data = buf + at;
    info.length = length;
    return pesLength + 6;
}

int CPESPacket::GetRate(const unsigned char* buf, int len, int& lastPts)
{
    if (!buf || len < 14)
        return -1;
    const int flags = buf[7] >> 6;
    if (flags != 2 && flags != 3)
        return -1;
    const uint32_t pts = MarkedPts(buf + 9);
    if (lastPts == 0) {
        lastPts = static_cast<int>(pts);
        return -1;
    }
    if (static_cast<int>(pts) == lastPts)
        return -1;
    // The signed difference stays right when the 32-bit value wraps. A step of 3600 gives 25,
    // while a step above 90000 gives 0 as well.
    const int32_t diff = static_cast<int32_t>(pts - static_cast<uint32_t>(lastPts));
    lastPts = static_cast<int>(pts);
    return diff > 0 ? 90000 / diff : 0;
}

int CPESPacket::ParsePes(const unsigned char* buf, int len, PesInfo& info)
{
    if (!buf)
        return 16;
    if (len < 12 || buf[0] != 0 || buf[1] != 0 || buf[2] != 1)
        return 6;
    // On a little-endian machine 00 00 01 E0 reads as 0xE0010000, so this value does not suit
    // IsPES.
    std::memcpy(&info.code, buf, 4);
    const uint32_t pesLength = static_cast<uint32_t>(ReadBE16(buf + 4));
    const uint32_t hdl = buf[8];
    info.totalLength = pesLength ? pesLength + 6 : 0;
    // The 3 stands for bytes 6 to 8, which PES_packet_length counts. A length of 1000 with 5
    // header bytes gives 992 here, 14 for the header and 1006 in all.
    info.payloadLength = pesLength ? pesLength - hdl - 3 : 0;
    info.headerLength = hdl + 9;
    const int flags = buf[7] >> 6;
    info.pts = (flags == 2 || flags == 3) && len >= 14 ? MarkedPts(buf + 9) : 0;
    return 0;
}

} // namespace StreamParser
} // namespace Velkor

#undef ES_LOG_SOURCE
