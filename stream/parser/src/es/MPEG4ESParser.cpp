/*
 * Finds MPEG-4 visual start codes and reads size, rate and frame type from the headers behind
 * them. Parse steps through the headers until a rectangular video object layer gives width and
 * height, and fails if a VOP comes first. The sub-type is not set there: GetFrameSubType reads it
 * from the VOP header on its own. No state is kept between calls, so a frame without a layer
 * header yields no size.
 */
#include "MPEG4ESParser.h"

#include "BitsStream.h"

namespace Velkor {
namespace StreamParser {

namespace {

// Start code followed by a byte satisfying pred; the byte after the code
// must lie inside the data. Returns its offset or -1.
template <typename Pred>
long FindCode(const unsigned char* data, unsigned int len, Pred pred)
{
    if (!data)
        return -1;
    for (unsigned int i = 0; i + 3 < len; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && pred(data[i + 3]))
            return static_cast<long>(i);
    }
    return -1;
}

// Width of a field holding 0 to resolution - 1, at least one bit: 25 gives 5, 30000 gives 15, and
// 0 or 1 gives 1.
unsigned int BitsFor(uint32_t resolution)
{
    uint32_t v = resolution ? resolution - 1 : 0;
    unsigned int n = 0;
    while (v) {
        ++n;
        v >>= 1;
    }
    return n < 1 ? 1 : n;
}

} // namespace

int CMPEG4ESParser::Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame)
{
    if (!data || len == 0)
        return -1;
    CBitsStream bits;
    bits.Init(data, len);
    const uint32_t total = len * 8u;
    uint32_t verid = 1;
    while (bits.Pos() < total) {
        bits.ByteAlign();
        const uint32_t code = bits.ShowBits(32);
        if ((code >> 8) != 1) {
            bits.Skip(8);
            continue;
        }
        const uint32_t id = code & 0xFF;
        if (id == 0xB5) {
            bits.Skip(32);
            if (bits.GetOneBit()) {
                // Remembered as the default for a following layer that has no version of its own.
                verid = bits.GetBits(4);
                bits.Skip(3);
            }
            if (bits.GetBits(4) != 1)
                return -1;
            if (bits.GetOneBit()) {
                bits.Skip(3 + 1);
                if (bits.GetOneBit())
                    bits.Skip(24);
            }
        } else if (id == 0xB1 || id <= 0x1F) {
            bits.Skip(32);
        } else if (id == 0xB0) {
            bits.Skip(40);
        } else if (id == 0xB2) {
            bits.Skip(48);
        } else if (id == 0xB3) {
            bits.Skip(32 + 20);
        } else if (id >= 0x20 && id <= 0x2F) {
            bits.Skip(32);
            bits.Skip(1 + 8); // random_accessible_vol, video_object_type_indication
            uint32_t layerVerid = verid;
            if (bits.GetOneBit()) {
                layerVerid = bits.GetBits(4);
                bits.Skip(3);
            }
            // The value 15 announces an explicit pixel aspect ratio of two bytes.
            if (bits.GetBits(4) == 15)
                bits.Skip(16);
            if (bits.GetOneBit()) {
                bits.Skip(3);
                if (bits.GetOneBit())
                    bits.Skip(79);
            }
            const uint32_t shape = bits.GetBits(2);
            if (layerVerid != 1 && shape == 3)
                bits.Skip(4);
            bits.Skip(1);
            const uint32_t resolution = bits.GetBits(16);
            bits.Skip(1);
            if (bits.GetOneBit()) {
                // The field's width depends on the resolution just read, so a wrong width would
                // shift the size fields too. 30000 / 1001 is stored as 29.
                const uint32_t increment = bits.GetBits(BitsFor(resolution));
                if (increment != 0)
                    frame.frameRate = static_cast<int32_t>(resolution / increment);
            }
            // The fallback applies only if the rate is still 0; a rate the caller had already put
            // in frame survives.
            if (frame.frameRate == 0)
                frame.frameRate = 25;
            // Shape 0 is rectangular. A marker bit stands before each 13-bit size and has to be
            // skipped.
            if (shape == 0) {
                bits.Skip(1);
                frame.width = static_cast<int32_t>(bits.GetBits(13));
                bits.Skip(1);
                frame.height = static_cast<int32_t>(bits.GetBits(13));
                return 0;
            }
            if (shape == 1 || shape == 3)
                return -1;
            if (layerVerid != 1 && bits.GetOneBit())
                return -1;
        } else if (id == 0xB6) {
            return -1;
        } else {
            bits.Skip(8);
        }
    }
    return -1;
}

int CMPEG4ESParser::GetFrameSubType(unsigned char* data, unsigned int len)
{
    const long at = FindCode(data, len, [](unsigned char c) { return c == 0xB6; });
    // The coding type lies in the byte after the four-byte code, which may be cut off even though
    // the code was found.
    if (at < 0 || static_cast<unsigned long>(at) + 4 >= len)
        return -1;
    // The top two bits are the coding type: 0 is I, 1 is P and 2 is B, while 3 is reported as 1
    // like P.
    switch (data[at + 4] >> 6) {
    case 0: return 0;
    case 2: return 2;
    default: return 1;
    }
}

bool CMPEG4ESParser::IsFullFrame(unsigned char* data, unsigned int len)
{
    return FindCode(data, len, [](unsigned char c) { return c == 0xB6; }) >= 0;
}

bool CMPEG4ESParser::IsNextFrame(const unsigned char* data, unsigned int len)
{
    if (!data)
        return false;
    // Needs the byte after the code as well; a value below 0xC0 means coding type 0, 1 or 2.
    for (unsigned int i = 0; i + 4 < len; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1 && data[i + 3] == 0xB6 && data[i + 4] < 0xC0)
            return true;
    }
    return false;
}

int CMPEG4ESParser::ParseBlock20(const unsigned char* p, SP_FRAME_INFO& frame, bool& layoutFlag)
{
    if (!p)
        return 0;
    // Resolution is 16 bits and increment 15, both crossing byte borders. With the low bits of
    // p[3] at 58, p[4] = 152 and a clear top bit in p[5], resolution is 29696 + 304 = 30000.
    if (p[1] == 0xC8 && p[2] == 0x88) {
        const uint32_t resolution = ((p[3] & 0x7Fu) << 9) | (static_cast<uint32_t>(p[4]) << 1) | (p[5] >> 7);
        const uint32_t increment = ((p[5] & 0x1Fu) << 10) | (static_cast<uint32_t>(p[6]) << 2) | (p[7] >> 6);
        if (increment != 0)
            frame.frameRate = static_cast<int32_t>(resolution / increment);
        return 0;
    }
    if (p[0] != 0)
        return 0;
    if (p[1] == 0x86) {
        // The rate is the 16 bits above the lowest two: 00 00 64 gives 100 >> 2 = 25. Values over
        // 30 are replaced by 25.
        const uint32_t value = ((static_cast<uint32_t>(p[2]) << 16) | (p[3] << 8) | p[4]) >> 2;
        const uint32_t rate = value & 0xFFFF;
        frame.frameRate = rate <= 30 ? static_cast<int32_t>(rate) : 25;
    } else if (p[1] == 0xC8 && p[2] == 0x08 && p[3] == 0x80) {
        // Five bits across two bytes: 0x0C and 0x80 give 24 + 1 = 25.
        frame.frameRate = ((p[4] & 0x0F) << 1) | (p[5] >> 7);
    } else if (p[1] == 0xCA) {
        layoutFlag = true;
        // The rate is the top five bits, so 0xC8 gives 25; layoutFlag is set in this branch only.
        frame.frameRate = p[5] >> 3;
    }
    return 0;
}

} // namespace StreamParser
} // namespace Velkor
