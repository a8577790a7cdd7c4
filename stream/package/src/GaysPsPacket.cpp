#include "GaysPsPacket.h"

namespace Velkor {
namespace StreamPackage {

using namespace Ps;

namespace {

const unsigned char kGaysMuxRate[3] = {0x00, 0x5F, 0x6B};
const uint64_t kClockMask = (uint64_t(1) << 33) - 1;

} // namespace

void CGaysPsPacket::Tick()
{
    const uint32_t step = 1000 / m_frameRate;
    if (m_milliseconds != 0)
        m_clock = (m_clock + uint64_t(step) * 90) & kClockMask;
    m_milliseconds += step;
}

int CGaysPsPacket::Packet_I_frame(SGFrameInfo* frame, unsigned char* out, int& len)
{
    return PackVideo(frame, out, len, true);
}

int CGaysPsPacket::Packet_P_frame(SGFrameInfo* frame, unsigned char* out, int& len)
{
    return PackVideo(frame, out, len, false);
}

int CGaysPsPacket::PackVideo(SGFrameInfo* frame, unsigned char* out, int& len, bool key)
{
    if (!frame || !frame->pData || len < 0)
        return len = -1;
    const std::vector<Piece> pieces = CutFrame(frame->pData, frame->nDataLen, false);
    // A frame whose packed form would not fit is refused whole, not cut.
    const uint64_t needed = PACK_HEADER_SIZE + (key ? SYSTEM_HEADER_SIZE + STANDARD_MAP_SIZE : 0) +
                            uint64_t(pieces.size()) * 14 + frame->nDataLen;
    if (needed > static_cast<uint64_t>(len))
        return len = -1;

    if (key) {
        m_frameRate = frame->nFrameRate;
        m_videoEncode = frame->nEncodeType;
        m_width = frame->nWidth;
        m_height = frame->nHeight;
    }
    if (m_frameRate != 0)
        Tick();
    Cursor cursor(out, static_cast<size_t>(len));
    PackHeader(cursor, m_clock, kGaysMuxRate);
    if (key) {
        SystemHeader(cursor);
        StandardMap(cursor, frame->nEncodeType, m_frameRate, frame->nWidth, frame->nHeight, m_audioStreamType);
        m_mappedAudio = m_audioStreamType;
    }
    for (size_t i = 0; i < pieces.size(); ++i) {
        const unsigned char head[] = {0x00, 0x00, 0x01, 0xE0};
        cursor.Put(head, sizeof(head));
        cursor.Be16(static_cast<uint16_t>(pieces[i].length + 8));
        const unsigned char flags[] = {0x80, uint8_t(i == 0 ? 0x80 : 0x00), 0x05};
        cursor.Put(flags, sizeof(flags));
        if (i == 0) {
            TimeStamp(cursor, 0x21, m_clock);
        } else {
            const unsigned char noStamp[] = {0x21, 0x00, 0x01, 0x00, 0x01};
            cursor.Put(noStamp, sizeof(noStamp));
        }
        cursor.Put(frame->pData + pieces[i].offset, pieces[i].length);
    }
    return cursor.Result(len);
}

int CGaysPsPacket::Packet_Audio_frame(SGFrameInfo* frame, unsigned char* out, int& len, bool)
{
    if (!frame || !frame->pData || len < 0)
        return len = -1;
    if (frame->nEncodeType == 14 && frame->nSampleRate != 8000)
        return len = 0; // the platform takes G.711 A-law at 8 kHz only
    // The map names the sound's coding: AAC and MPEG audio by their own
    // stream types, everything else as G.711. When it changes from what
    // the last map said (the first AAC frame after a key frame's map), a map
    // goes ahead of the frame, so that a reader meets the sound already named.
    const uint8_t type = frame->nEncodeType == 26 ? AUDIO_STREAM_AAC
                         : frame->nEncodeType == 31 ? AUDIO_STREAM_MPEG
                                                    : AUDIO_STREAM_G711;
    const bool withNewMap = m_mappedAudio != 0 && type != m_mappedAudio;
    if (frame->nDataLen > MAX_AUDIO_PAYLOAD ||
        PACK_HEADER_SIZE + (withNewMap ? STANDARD_MAP_SIZE : 0) + frame->nDataLen > static_cast<size_t>(len))
        return len = -1;
    m_audioStreamType = type;
    Cursor cursor(out, static_cast<size_t>(len));
    if (withNewMap) {
        StandardMap(cursor, m_videoEncode, m_frameRate, m_width, m_height, type);
        m_mappedAudio = type;
    }
    AudioPes(cursor, 0xC0, m_clock, frame->pData, frame->nDataLen);
    return cursor.Result(len);
}

} // namespace StreamPackage
} // namespace Velkor
