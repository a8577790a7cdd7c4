/*
 * Packs video and audio frames into program-stream packs for the standard variant and for one
 * derived from it with its own map. PackVideo measures the frame first, then updates the stored
 * geometry and clocks, then writes pack header, map and system header (key frames) and the video
 * packets. Video frames drive the clocks; audio borrows their current values. The derived class
 * changes the flow through TakeKeyFrame and WriteMap and packs audio by its own rules.
 */
#include "StdsPsPacket.h"

#include "FieldArithmetic.h"
#include "StreamPackage/StreamTools.h"

namespace Velkor {
namespace StreamPackage {

using namespace Ps;

namespace {

const unsigned char kStdsMuxRate[3] = {0x00, 0x60, 0x1B}; // 6,150 × 50 bytes/s with both marker bits

uint32_t FrameStep(uint32_t frameRate)
{
    // 25 frames a second give 3,600 units; a fraction is dropped, and an unknown rate leaves the
    // clocks standing.
    return frameRate ? CLOCK_HZ / frameRate : 0;
}

size_t VideoPesBytes(const std::vector<Piece>& pieces)
{
    size_t bytes = 0;
    for (const Piece& p : pieces)
        bytes += 14 + p.length;
    return bytes;
}

} // namespace

void CStdsPsPacket::TakeKeyFrame(const SGFrameInfo& frame)
{
    m_frameRate = frame.nFrameRate;
    m_width = static_cast<uint16_t>(frame.nWidth);
    m_height = static_cast<uint16_t>(frame.nHeight);
    // Predicted frames are cut by this codec, whatever their own field says.
    m_encodeType = static_cast<uint16_t>(frame.nEncodeType);
}

void CStdsPsPacket::WriteMap(Cursor& out, const SGFrameInfo& frame)
{
    StandardMap(out, frame.nEncodeType, m_frameRate, m_width, m_height);
}

void CStdsPsPacket::WritePackHeader(Cursor& out, bool video)
{
    // An audio pack repeats the clock reference of the last video frame.
    if (video)
        m_scr += FrameStep(m_frameRate);
    PackHeader(out, m_scr, kStdsMuxRate);
}

int CStdsPsPacket::Packet_I_frame(SGFrameInfo* frame, unsigned char* out, int& len)
{
    return PackVideo(frame, out, len, true);
}

int CStdsPsPacket::Packet_P_frame(SGFrameInfo* frame, unsigned char* out, int& len)
{
    return PackVideo(frame, out, len, false);
}

int CStdsPsPacket::PackVideo(SGFrameInfo* frame, unsigned char* out, int& len, bool key)
{
    // The length is checked as an int before it is turned into a size, where a negative value
    // would pass as huge room.
    if (!frame || !frame->pData || frame->nDataLen > MAX_VIDEO_FRAME || len < 0)
        return len = -1;
    // MPEG-4 part 2 is never cut at start codes; a key frame decides the codec.
    const uint16_t encodeType = key ? static_cast<uint16_t>(frame->nEncodeType) : m_encodeType;
    const std::vector<Piece> pieces = CutFrame(frame->pData, frame->nDataLen, encodeType != 1);
    // The sum must match what is written below. The five extra bytes are the decoding time stamp
    // that the very first video packet carries.
    const size_t needed = PACK_HEADER_SIZE + (key ? MapSize() + SYSTEM_HEADER_SIZE : 0) + VideoPesBytes(pieces) +
                          (m_firstPes ? 5 : 0);
    if (needed > static_cast<size_t>(len))
        return len = -1; // clocks stay where they were

    // Comes before the pack header, because the clock step uses the frame rate stored here.
    if (key)
        TakeKeyFrame(*frame);
    else
        TakePredictedFrame();
    Cursor cursor(out, static_cast<size_t>(len));
    WritePackHeader(cursor, true);
    if (key) {
        WriteMap(cursor, *frame);
        SystemHeader(cursor);
    }
    for (size_t i = 0; i < pieces.size(); ++i)
        VideoPes(cursor, frame->pData + pieces[i].offset, pieces[i].length, i == 0);
    return cursor.Result(len);
}

void CStdsPsPacket::VideoPes(Cursor& out, const unsigned char* data, uint32_t length, bool firstOfFrame)
{
    // The clocks move once per frame, so the pieces of a frame share one time stamp.
    if (firstOfFrame) {
        m_dts += FrameStep(m_frameRate);
        m_pts += FrameStep(m_frameRate);
    }
    const unsigned char start[] = {0x00, 0x00, 0x01, 0xE0};
    out.Put(start, sizeof(start));
    // The first video packet of the stream has both time stamps, so its length adds 3 + 10 = 13.
    // Later ones have the presentation stamp alone and add 8. Pieces of at most 61,440 bytes keep
    // both sums within 16 bits.
    if (m_firstPes) {
        m_firstPes = false;
        out.Be16(static_cast<uint16_t>(length + 13));
        const unsigned char flags[] = {0x80, 0xC0, 0x0A};
        out.Put(flags, sizeof(flags));
        TimeStamp(out, 0x31, m_pts);
        TimeStamp(out, 0x11, m_dts);
    } else {
        out.Be16(static_cast<uint16_t>(length + 8));
        const unsigned char flags[] = {0x80, 0x80, 0x05};
        out.Put(flags, sizeof(flags));
        TimeStamp(out, 0x21, m_pts);
    }
    out.Put(data, length);
}

int CStdsPsPacket::Packet_Audio_frame(SGFrameInfo* frame, unsigned char* out, int& len, bool)
{
    if (!frame || !frame->pData || len < 0)
        return len = -1;
    if (frame->nEncodeType != 31)
        return len = 0; // only MPEG audio layer II is carried
    // One 14 is the pack header, the other the audio packet's header of the same size.
    if (frame->nDataLen > MAX_AUDIO_PAYLOAD || 2 * PACK_HEADER_SIZE + frame->nDataLen > static_cast<size_t>(len))
        return len = -1;
    Cursor cursor(out, static_cast<size_t>(len));
    WritePackHeader(cursor, false);
    AudioPes(cursor, 0xC0, m_pts, frame->pData, frame->nDataLen);
    return cursor.Result(len);
}

CQxPsPacket::CQxPsPacket() : CStdsPsPacket(56400, 2)
{
    // Wall-clock time at creation is the origin for the map's date until a frame brings its own
    // UTC time.
    m_baseTime = m_runningTime = get_current_utc_time();
}

void CQxPsPacket::TakeKeyFrame(const SGFrameInfo& frame)
{
    ++m_videoFrames;
    static const struct {
        uint32_t encodeType;
        uint8_t streamType;
        uint16_t mediaFlag;
    } kinds[] = {{1, 0x10, 1}, {2, 0x1B, 2}, {3, 0xB1, 5}, {4, 0x1B, 8}, {9, 0x02, 9}, {11, 0x80, 11}, {129, 0xB0, 2}};
    m_encodeType = static_cast<uint16_t>(frame.nEncodeType);
    // A codec missing from the table keeps the stream type and flag that were in force.
    for (const auto& kind : kinds) {
        if (kind.encodeType == frame.nEncodeType) {
            m_videoStreamType = kind.streamType;
            m_mediaFlag = kind.mediaFlag;
        }
    }
    // Without a frame stamp the time comes from the frame count: 250 frames at 25 are 10 seconds.
    // The rate is still that of the key frame before, as the new one is stored further down.
    if (frame.nTimeStamp == 0 && m_frameRate != 0)
        m_runningTime = m_baseTime + m_videoFrames / m_frameRate;
    else
        m_runningTime = m_baseTime + frame.nTimeStamp / 1000;
    m_frameRate = frame.nFrameRate;
    m_width = static_cast<uint16_t>(frame.nWidth);
    m_height = static_cast<uint16_t>(frame.nHeight);
}

int CQxPsPacket::Packet_Audio_frame(SGFrameInfo* frame, unsigned char* out, int& len, bool)
{
    if (!frame || !frame->pData || len < 0)
        return len = -1;
    if (frame->nEncodeType != 26 && frame->nEncodeType != 31)
        return len = 0;
    // Audio frames 0, 25, 50 and so on repeat the map, so a stream without video has one too.
    const bool withMap = m_audioFrames % 25 == 0;
    if (frame->nDataLen > MAX_AUDIO_PAYLOAD ||
        2 * PACK_HEADER_SIZE + (withMap ? 64 : 0) + frame->nDataLen > static_cast<size_t>(len))
        return len = -1;
    m_audioEncode = frame->nEncodeType;
    m_sampleRate = frame->nSampleRate;
    m_bitsPerSample = frame->nBitsPerSample;
    m_channels = frame->nChannels;
    m_audioSeen = true;
    m_audioStreamType = frame->nEncodeType == 26 ? 0x0F : 0x04;

    Cursor cursor(out, static_cast<size_t>(len));
    WritePackHeader(cursor, false);
    if (withMap)
        WriteMap(cursor, *frame);
    AudioPes(cursor, 0xC0, m_pts, frame->pData, frame->nDataLen);
    // Counted after writing, so a refused frame does not use up a turn of the map.
    ++m_audioFrames;
    return cursor.Result(len);
}

void CQxPsPacket::WriteMap(Cursor& out, const SGFrameInfo& frame)
{
    static const unsigned char kTag[] = {'D', 'E', 'Z', 'A', 0x00, 0x01};
    // The frame's own UTC time wins over the running estimate.
    const uint32_t dateTime = get_current_kav_time(frame.nUtcTime ? frame.nUtcTime : m_runningTime);
    const unsigned char head[] = {0x00, 0x00, 0x01, 0xBC};
    out.Put(head, sizeof(head));
    // The length leaves out the start code and itself, six bytes.
    out.Be16(static_cast<uint16_t>(MapSize() - 6));
    const unsigned char fixed[] = {0xE1, 0xFF, 0x00, 0x00};
    out.Put(fixed, sizeof(fixed));
    // An entry takes 24 bytes: four of header and the 20 (0x14) announced in it.
    out.Be16(m_audioSeen ? 48 : 24);

    const unsigned char video[] = {m_videoStreamType, 0xE0, 0x00, 0x14};
    out.Put(video, sizeof(video));
    out.Put(kTag, sizeof(kTag));
    out.Be16(m_mediaFlag);
    // Geometry is stored with 0x1234 added, modulo 65,536: a width of 1920 goes out as 6,580. The
    // audio rate, depth and channel count below get the same offset.
    out.Be16(static_cast<uint16_t>(m_width + 0x1234));
    out.Be16(static_cast<uint16_t>(m_height + 0x1234));
    // Tenths of a frame per second: 25 becomes 250. The product is formed in 64 bits before it is
    // narrowed.
    out.Be16(Clamp16(uint64_t(m_frameRate) * 10));
    out.Be16(0x000A);
    // The date is little-endian, unlike the fields around it.
    out.Le32(dateTime);
    if (m_audioSeen) {
        const unsigned char audio[] = {m_audioStreamType, 0xC0, 0x00, 0x14};
        out.Put(audio, sizeof(audio));
        out.Put(kTag, sizeof(kTag));
        out.Be16(static_cast<uint16_t>(m_audioEncode));
        out.Be32(m_sampleRate + 0x1234);
        out.Be16(static_cast<uint16_t>(m_bitsPerSample + 0x1234));
        out.Be16(static_cast<uint16_t>(m_channels + 0x1234));
        out.Le32(dateTime);
    }
    out.Be32(0); // CRC field, written as 0
}

} // namespace StreamPackage
} // namespace Velkor
