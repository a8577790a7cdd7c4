// QXAV frames to the interleaved QXAV stream and back, and QXAV frames to
// their raw payload.
#include "StreamApp/TransformatFactory.h"

#include "StreamAppLog.h"

#include "Infra/Time.h"

#include <cstring>

namespace Velkor {
namespace StreamApp {

using namespace StreamRuv;

namespace {
const char* const kQXTransformatLogPath = "Src/Rtsp/Transformat";
const unsigned kQxHeader = 24;
const unsigned kQxTail = 8;

uint32_t readLe32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint16_t readLe16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// Media-frame type of a QXAV frame kind and sub-kind; 0 keeps the type.
int frameTypeOf(unsigned kind, unsigned sub)
{
    switch (kind) {
    case 0xF0: return 'A';
    case 0xF1: return sub == 0 ? 'M' : sub == 5 ? 'X' : sub == 6 ? 'W' : 0;
    case 0xFB: return 'J';
    case 0xFC: return sub == 1 ? 2 : 'P';
    case 0xFD: return sub == 1 ? 1 : 'I';
    default: return 0;
    }
}
} // namespace

Stream::CMediaFrame makeInterleaveHeader(int channel, uint32_t length)
{
    Stream::CMediaFrame header(6);
    if (!header.valid())
        return header;
    unsigned char* p = header.getBuffer();
    p[0] = '$';
    p[1] = uint8_t(channel);
    setInterleaveLength(p, length);
    return header;
}

void setInterleaveLength(unsigned char* header, uint32_t length)
{
    header[2] = uint8_t(length >> 24);
    header[3] = uint8_t(length >> 16);
    header[4] = uint8_t(length >> 8);
    header[5] = uint8_t(length);
}

int64_t qxavDateSeconds(uint32_t packed)
{
    Infra::CTime t;
    t.year = int(packed >> 26) + 2000;
    t.month = int(packed >> 22 & 0xF);
    t.day = int(packed >> 17 & 0x1F);
    t.hour = int(packed >> 12 & 0x1F);
    t.minute = int(packed >> 6 & 0x3F);
    t.second = int(packed & 0x3F);
    return t.makeTime();
}

ITransformat* CTransformatFactory::createTransformat(int src, int dst)
{
    const bool qx = (src == PacketType_QX && dst == PacketType_QXInterleave) ||
                    (src == PacketType_QXInterleave && dst == PacketType_QX);
    const bool raw = src == PacketType_QX && dst == PacketType_Raw;
    if (!qx && !raw) {
        SALOG(kQXTransformatLogPath, SRLOG_ERR, "UNSUPPORTED!,src=%d, dst=%d\n", src, dst);
        return nullptr;
    }
    SALOG(kQXTransformatLogPath, SRLOG_DEBUG, "create transformat, src=%d, dst=%d\n", src, dst);
    if (qx)
        return new CQXTransformat(src, dst);
    return new CQX2RawTransformat(src, dst);
}

void CTransformatFactory::destroyTransformat(ITransformat* transformat) { delete transformat; }

CQXTransformat::CQXTransformat(int src, int dst) : CQXTransformatBase(src, dst)
{
    SALOG(kQXTransformatLogPath, SRLOG_DEBUG, "CDHTransformat create! src_type:%d >> dst_type:%d\n", src, dst);
}

int CQXTransformat::putPacket(int track, CMediaFrame& frame)
{
    if (!frame.valid()) {
        SALOG(kQXTransformatLogPath, SRLOG_INFO, "frame is invalid\n");
        return -1;
    }
    if (m_output.valid())
        SALOG(kQXTransformatLogPath, SRLOG_WARN, "frame has't been fetched yet, will be dropped\n");
    m_output = CMediaFrame();
    m_header = Stream::CMediaFrame();
    if (m_src == PacketType_QX) {
        Stream::CMediaFrame header = makeInterleaveHeader(2 * track, frame.size());
        if (!header.valid()) {
            SALOG(kQXTransformatLogPath, SRLOG_ERR, "frame is invalid, Packet Memory is unsufficient\n");
            return -1;
        }
        m_header = header;
        m_output = frame;
        return 1;
    }
    if (frame.size() > 0 && frame.getBuffer()[0] == '$')
        return 0;
    m_output = frame;
    return 1;
}

void CQXTransformat::fillFrameFields(int track, CMediaFrame& frame)
{
    // The header's fields; a frame too short to hold them keeps its own.
    if (frame.size() < kQxHeader)
        return;
    const unsigned char* p = frame.getBuffer();
    if (const int type = frameTypeOf(p[4], p[5]))
        frame.setType(type);
    frame.setSequence(int(readLe32(p + 8)));
    const int64_t utc = qxavDateSeconds(readLe32(p + 16));
    const uint16_t clock = readLe16(p + 20);
    if (m_pts[track] == 0)
        m_pts[track] = uint64_t(utc) * 1000 + clock;
    else
        m_pts[track] += uint16_t(clock - m_lastClock[track]);  // wraps at 65536
    m_lastClock[track] = clock;
    frame.setPts(m_pts[track]);
    frame.setUtc(double(utc));
}

int CQXTransformat::getPacket(int track, CMediaFrame& out)
{
    if (track < 0 || track >= kTracks || !m_output.valid())
        return -1;
    out = m_output;
    m_output = CMediaFrame();
    if (m_header.valid()) {
        out.setExtHead(m_header);
        m_header = Stream::CMediaFrame();
    }
    if (m_src == PacketType_QXInterleave)
        fillFrameFields(track, out);
    return 0;
}

CQX2RawTransformat::CQX2RawTransformat(int src, int dst) : CQXTransformatBase(src, dst)
{
    SALOG(kQXTransformatLogPath, SRLOG_DEBUG, "CDHTransformat create! src_type:%d >> dst_type:%d\n", src, dst);
}

int CQX2RawTransformat::putPacket(int, CMediaFrame& frame)
{
    if (!frame.valid() || frame.size() < kQxHeader + kQxTail) {
        SALOG(kQXTransformatLogPath, SRLOG_INFO, "frame is invalid\n");
        return -1;
    }
    const unsigned extension = frame.getBuffer()[22];
    if (frame.size() < kQxHeader + extension + kQxTail) {
        SALOG(kQXTransformatLogPath, SRLOG_INFO, "frame is invalid\n");
        return -1;
    }
    const unsigned length = frame.size() - extension - kQxHeader - kQxTail;
    CMediaFrame raw(length, CMediaFrame::memPacket);
    if (!raw.valid())
        return -1;
    raw.putBuffer(frame.getBuffer() + kQxHeader + extension, length);
    raw.setLevel(frame.getLevel());
    raw.setType(frame.getType());
    m_output = raw;
    return 1;
}

int CQX2RawTransformat::getPacket(int, CMediaFrame& out)
{
    if (!m_output.valid())
        return -1;
    out = m_output;
    m_output = CMediaFrame();
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
