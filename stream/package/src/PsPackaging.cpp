/*
 * Builds the byte-level parts of an MPEG-2 program stream that the variants put together: pack
 * header, system header, stream map, time stamps and audio packets. The writers append to a cursor
 * and keep no state, so clocks and order are the caller's business. CutFrame does not write; it
 * plans the offsets at which a video frame is split.
 */
#include "PsPackaging.h"

#include "FieldArithmetic.h"

namespace Velkor {
namespace StreamPackage {

uint32_t IPSPackaging::GetDuration(SGFrameInfo* frame)
{
    if (!frame)
        return 0;
    uint64_t units;
    if (frame->nEncodeType == 26)
        units = 1474560000ULL; // 1,024 samples × 90,000 × 16 bits
    else if (frame->nEncodeType == 31)
        units = 1658880000ULL; // 1,152 samples
    else
        return 0;
    // Sample rate × bits × channels: 8,000 Hz, 16 bits, mono gives 128,000, so an AAC frame lasts
    // 1474560000 / 128000 = 11,520 units. If one factor is zero the answer is 0.
    const uint64_t perSecond =
        SaturatingProduct(uint64_t(frame->nSampleRate) * frame->nBitsPerSample, frame->nChannels);
    return perSecond ? static_cast<uint32_t>(units / perSecond) : 0;
}

namespace Ps {

void PackHeader(Cursor& out, uint64_t s, const unsigned char muxRate[3])
{
    // The 33 clock bits are split 3, 2, 8, 5, 2, 8 and 5 around marker bits, and the clock
    // extension stays 0. For s = 3600 the six bytes are 44 00 04 70 84 01.
    const unsigned char header[PACK_HEADER_SIZE] = {
        0x00, 0x00, 0x01, 0xBA,
        uint8_t(((s >> 27) & 0x38) | 0x44 | ((s >> 28) & 3)),
        uint8_t(s >> 20),
        uint8_t(((s >> 12) & 0xF8) | 4 | ((s >> 13) & 3)),
        uint8_t(s >> 5),
        uint8_t((s << 3) | 4),
        0x01,
        muxRate[0], muxRate[1], muxRate[2],
        0xF8};
    out.Put(header, sizeof(header));
}

void SystemHeader(Cursor& out)
{
    static const unsigned char header[SYSTEM_HEADER_SIZE] = {0x00, 0x00, 0x01, 0xBB, 0x00, 0x0C, 0x80, 0xCC, 0xF5,
                                                             0x04, 0xE1, 0x7F, 0xE0, 0xE0, 0xE8, 0xC0, 0xC0, 0x20};
    out.Put(header, sizeof(header));
}

void TimeStamp(Cursor& out, uint8_t prefix, uint64_t t)
{
    // The marker in the third byte covers bit 14, which travels at the top of the fourth. With
    // prefix 0x21, t = 3600 gives 21 00 01 1C 21.
    const unsigned char b[5] = {uint8_t(prefix | ((t >> 29) & 0x0E) | 1), uint8_t(t >> 22), uint8_t((t >> 14) | 1),
                                uint8_t(t >> 7), uint8_t((t << 1) | 1)};
    out.Put(b, 5);
}

void StandardMap(Cursor& out, uint32_t encodeType, uint32_t frameRate, uint32_t width, uint32_t height,
                 uint8_t audioStreamType)
{
    // The length 0x1E is 30: the 36 bytes of the map less the start code and the length field
    // itself.
    static const unsigned char head[] = {0x00, 0x00, 0x01, 0xBC, 0x00, 0x1E, 0xE1, 0xFF, 0x00, 0x00, 0x00, 0x18};
    out.Put(head, sizeof(head));
    const unsigned char video[] = {uint8_t(encodeType == 1 ? 0x10 : 0x1B), 0xE0, 0x00, 0x0C, 0x2A, 0x0A, 0x7F, 0xFF, 0x00};
    out.Put(video, sizeof(video));
    // Half a frame's time in 90 kHz units; a rate past 45,000 gives 0.
    out.Be24(frameRate ? static_cast<uint32_t>(CLOCK_HZ / (2 * uint64_t(frameRate))) : 0);
    // Width and height go out in units of eight pixels, one byte each: 1920 × 1080 becomes 240 and
    // 135.
    const unsigned char rest[] = {0x1F, 0xFE, uint8_t(width / 8), uint8_t(height / 8),
                                  audioStreamType, 0xC0, 0x00, 0x00, // audio entry
                                  0x00, 0x00, 0x00, 0x00}; // CRC field, written as 0
    out.Put(rest, sizeof(rest));
}

void AudioPes(Cursor& out, uint8_t streamId, uint64_t pts, const unsigned char* data, uint32_t length)
{
    const unsigned char head[] = {0x00, 0x00, 0x01, streamId};
    out.Put(head, sizeof(head));
    // The 8 counts three flag bytes and five of time stamp. The sum must fit 16 bits, so callers
    // keep the payload within MAX_AUDIO_PAYLOAD.
    out.Be16(static_cast<uint16_t>(length + 8));
    const unsigned char flags[] = {0x80, 0x80, 0x05};
    out.Put(flags, sizeof(flags));
    TimeStamp(out, 0x21, pts);
    out.Put(data, length);
}

std::vector<Piece> CutFrame(const unsigned char* data, uint32_t length, bool atStartCodes)
{
    std::vector<uint32_t> cuts;
    if (atStartCodes) {
        for (uint32_t i = 0; i + 4 <= length; ++i)
            if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 0 && data[i + 3] == 1)
                cuts.push_back(i);
    }
    // The frame's end closes the last stretch. A start code at offset 0 makes an empty first
    // stretch, which yields no piece.
    cuts.push_back(length);
    std::vector<Piece> pieces;
    uint32_t begin = 0;
    for (uint32_t end : cuts) {
        // A stretch of 130,000 bytes becomes pieces of 61,440, 61,440 and 7,120.
        for (uint32_t at = begin; at < end; at += PIECE_SIZE)
            pieces.push_back({at, end - at < PIECE_SIZE ? end - at : PIECE_SIZE});
        begin = end;
    }
    return pieces;
}

} // namespace Ps
} // namespace StreamPackage
} // namespace Velkor
