#include "StreamRuv/QXFrame.h"

#include "Infra/Time.h"
#include "StreamRuv/DataVerify.h"
#include "StreamRuv/PrintLog.h"
#include "StreamRuv/QxframeModify.h"
#include "WireNumbers.h"

#include <cstring>

namespace Velkor {
namespace StreamRuv {

namespace {

void putLe16(unsigned char* p, unsigned v)
{
    p[0] = uint8_t(v);
    p[1] = uint8_t(v >> 8);
}

struct TypeCode {
    int code;
    unsigned char type;
    unsigned char subType;
};
const TypeCode kTypes[] = {{'I', 0xFD, 0}, {'P', 0xFC, 0}, {'B', 0xFE, 0}, {'J', 0xFB, 0},
                           {'A', 0xF0, 0}, {'W', 0xF1, 0}, {1, 0xFD, 1},   {2, 0xFC, 1}};

} // namespace

CQXFrame::CQXFrame()
{
    std::memset(m_head, 0, sizeof(m_head));
    std::memcpy(m_head, "QXAV", 4);
    if (CQxframeModify::registered())
        CQxframeModify::instance()->getOsdConfig(m_osdLen);
}

void CQXFrame::SetChannelID(unsigned char channel) { m_head[6] = channel; }

void CQXFrame::SetFrameType(unsigned char type)
{
    m_head[4] = 0;
    m_head[5] = 0;
    for (const TypeCode& t : kTypes)
        if (t.code == type) {
            m_head[4] = t.type;
            m_head[5] = t.subType;
        }
}

void CQXFrame::SetSubType(int subType) { m_head[5] = uint8_t(subType); }
void CQXFrame::SetFrameSeq(unsigned seq) { putLe32(m_head + 8, seq); }
void CQXFrame::SetFramePts(unsigned short pts) { putLe16(m_head + 20, pts); }

void CQXFrame::SetFrameUtc(unsigned long long seconds)
{
    const Infra::CTime t(seconds);
    const uint32_t packed = uint32_t((t.year - 2000) & 0x3F) << 26 | uint32_t(t.month & 0xF) << 22 |
                            uint32_t(t.day & 0x1F) << 17 | uint32_t(t.hour & 0x1F) << 12 |
                            uint32_t(t.minute & 0x3F) << 6 | uint32_t(t.second & 0x3F);
    putLe32(m_head + 16, packed);
}

void CQXFrame::SetFrameCodec(int codec) { m_codec = codec; }

void CQXFrame::SetFrameRes(unsigned short width, unsigned short height)
{
    m_width = width;
    m_height = height;
}

void CQXFrame::SetFrameRate(unsigned char rate) { m_rate = rate; }
void CQXFrame::SetQXType(int type) { m_qxType = type; }

void CQXFrame::SetAudioParams(unsigned char param1, unsigned char param2)
{
    m_audio[0] = param1;
    m_audio[1] = param2;
}

void CQXFrame::SetAudioChannel(unsigned char param1, unsigned char param2)
{
    m_audioChannel[0] = param1;
    m_audioChannel[1] = param2;
}

int CQXFrame::setOptimizingFlag(int flag)
{
    m_optimizing = flag;
    return 0;
}

void CQXFrame::GetChannelID(unsigned char& channel) const { channel = m_head[6]; }

void CQXFrame::GetFrameType(unsigned char& type) const
{
    switch (m_head[4]) {
    case 0xF0: type = 'A'; break;
    case 0xF1: type = 'W'; break;
    case 0xFB: type = 'J'; break;
    case 0xFC: type = 'P'; break;
    case 0xFD: type = 'I'; break;
    case 0xFE: type = 'B'; break;
    default: type = 0; break;
    }
}

void CQXFrame::GetFrameSeq(unsigned& seq) const { seq = getLe32(m_head + 8); }
void CQXFrame::GetFramePts(unsigned short& pts) const { pts = uint16_t(m_head[20] | m_head[21] << 8); }

void CQXFrame::GetFrameUtc(unsigned long long& seconds) const
{
    const uint32_t v = getLe32(m_head + 16);
    const Infra::CTime t(int(v >> 26) + 2000, int(v >> 22 & 0xF), int(v >> 17 & 0x1F), int(v >> 12 & 0x1F),
                         int(v >> 6 & 0x3F), int(v & 0x3F));
    seconds = (unsigned long long)t.makeTime();
}

void CQXFrame::GetFrameCodec(int& codec) const { codec = m_codec; }

void CQXFrame::GetFrameRes(unsigned short& width, unsigned short& height) const
{
    width = m_width;
    height = m_height;
}

void CQXFrame::GetFrameRate(unsigned char& rate) const { rate = m_rate; }
void CQXFrame::GetQXType(int& type) const { type = m_qxType; }

void CQXFrame::GetAudioParams(unsigned char& param1, unsigned char& param2) const
{
    param1 = m_audio[0];
    param2 = m_audio[1];
}

int CQXFrame::Parse(unsigned char*, int, int&) { return 0; }

bool CQXFrame::compactResolution() const
{
    return m_width <= 2047 && m_height <= 2047 && m_width % 8 == 0 && m_height % 8 == 0;
}

int CQXFrame::SetLength(int payloadLen, int& headerLen)
{
    int ext = 0;
    if (isAudio())
        ext = 8;
    else if (isKeyFrame())
        ext = compactResolution() ? 8 : 12;
    if (m_head[4] == 0xFD)
        ext += m_osdLen;
    if (!m_optimizing)
        ext += 8;
    if (ext >= 256)
        SRLOG(SRLOG_ERR, "expand_len: %d is too long \n", ext);
    m_extLen = ext;
    m_payloadLen = payloadLen;
    headerLen = 24 + ext;
    const int total = payloadLen + headerLen + 8;
    m_head[22] = uint8_t(ext);
    putLe32(m_head + 12, uint32_t(total));
    return total;
}

int CQXFrame::Make(unsigned char* buf, int total)
{
    const int headerLen = 24 + m_extLen;
    if (buf == nullptr || total < headerLen + m_payloadLen + 8)
        return -1;
    m_head[23] = xor_verify(reinterpret_cast<const char*>(m_head), 23);
    std::memcpy(buf, m_head, 24);
    unsigned char* p = buf + 24;
    if (isKeyFrame()) {
        const unsigned char rec81[4] = {0x81, 0, uint8_t(m_qxType), m_rate};
        std::memcpy(p, rec81, 4);
        p += 4;
        if (compactResolution()) {
            const unsigned char rec80[4] = {0x80, uint8_t(m_codec), uint8_t(m_width / 8), uint8_t(m_height / 8)};
            std::memcpy(p, rec80, 4);
            p += 4;
        } else {
            const unsigned char rec82[4] = {0x82, uint8_t(m_codec), 0, 0};
            std::memcpy(p, rec82, 4);
            putLe16(p + 4, m_width);
            putLe16(p + 6, m_height);
            p += 8;
        }
    } else if (isAudio()) {
        const unsigned char rec[8] = {0x83, m_audio[0], uint8_t(m_qxType), m_audio[1],
                                      0x96, m_audioChannel[0], m_audioChannel[1], 0};
        std::memcpy(p, rec, 8);
        p += 8;
    }
    if (m_head[4] == 0xFD && m_osdLen) {
        const unsigned char rec[4] = {0xB1, m_osdLen, 0, 0};
        std::memcpy(p, rec, 4);
        p += m_osdLen;
    }
    if (!m_optimizing) {
        const uint32_t sum = sum_32_verify(reinterpret_cast<const int*>(buf + headerLen), m_payloadLen);
        p[0] = 0x88;
        putLe32(p + 1, sum);
        p[5] = p[6] = p[7] = 0;
    }
    unsigned char* trailer = buf + headerLen + m_payloadLen;
    std::memcpy(trailer, "qxav", 4);
    putLe32(trailer + 4, uint32_t(total));
    return headerLen;
}

int CQXFrame::GetHeaderLength(unsigned char* buf, int len, int& payloadLen)
{
    if (buf == nullptr || len < 24 || std::memcmp(buf, "QXAV", 4) != 0) {
        payloadLen = len;
        return 0;
    }
    const int headerLen = 24 + buf[22];
    if (headerLen > len) {
        payloadLen = len;
        return 0;
    }
    payloadLen = len - headerLen - 8;
    return headerLen;
}

int CQXFrame::GetAssistFrameSubType(unsigned char* buf, int len)
{
    if (buf == nullptr || len < 6) {
        SRLOG(SRLOG_ERR, "param is error!\n");
        return -1;
    }
    if (std::memcmp(buf, "QXAV", 4) != 0) {
        SRLOG(SRLOG_ERR, "this is not QXAV frame! hdr: %c, %c, %c, %c\n", buf[0], buf[1], buf[2], buf[3]);
        return -1;
    }
    if (buf[4] != 0xF1) {
        SRLOG(SRLOG_ERR, "this is not assist frame!\n");
        return -1;
    }
    return buf[5];
}

} // namespace StreamRuv
} // namespace Velkor
