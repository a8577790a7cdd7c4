/*
 * Scans MPEG-2 video for start codes and fills a frame with size, rate, sub-type and picture
 * structure. In Parse a sequence header refreshes the member fields, a picture start code copies
 * them into the frame, and the picture coding extension adds sub-type and structure. Size and rate
 * therefore carry over to pictures sent without a sequence header. The first slice code ends the
 * scan with success; data that runs out before one gives -1.
 */
#include "MPEG2ESParser.h"

namespace Velkor {
namespace StreamParser {

namespace {

const uint32_t kNoCode = 0xFFFFFFFF;
const uint32_t kPicture = 0x00000100;
const uint32_t kUserData = 0x000001B2;
const uint32_t kSequence = 0x000001B3;
const uint32_t kExtension = 0x000001B5;

} // namespace

// The members are written only after every check has passed, so a rejected header leaves the
// previous size and rate in place. Rates are cut to whole numbers: code 4, 29.97 frames per
// second, gives 29.
int CMPEG2ESParser::ParseSeqBlock(CBitsStream& bits)
{
    // Whole frames per second of frame_rate_code 1-8, and the codes 9-12
    // some encoders write for low rates.
    static const int kRates[13] = {0, 23, 24, 25, 29, 30, 50, 59, 60, 15, 5, 10, 12};
    const uint32_t width = bits.GetBits(12);
    const uint32_t height = bits.GetBits(12);
    if (width == 0 || height == 0)
        return -1;
    if (bits.GetBits(4) == 0)
        return -2;
    const uint32_t code = bits.GetBits(4);
    if (code < 1 || code > 12)
        return -3;
    m_width = static_cast<int32_t>(width);
    m_height = static_cast<int32_t>(height);
    m_frameRate = kRates[code];
    return 0;
}

void CMPEG2ESParser::mpeg_decode_sequence_extension(CBitsStream& bits)
{
    // profile_and_level, progressive_sequence, chroma_format, size
    // extensions, bit rate extension, marker, vbv extension, low_delay,
    // frame rate extensions.
    bits.Skip(8 + 1 + 2 + 2 + 2 + 12 + 1 + 8 + 1 + 2 + 5);
}

void CMPEG2ESParser::mpeg_decode_sequence_display_extension(CBitsStream& bits)
{
    bits.Skip(3);
    if (bits.GetOneBit())
        bits.Skip(24);
    bits.Skip(14 + 1 + 14);
}

void CMPEG2ESParser::mpeg_decode_picture_coding_extension(CBitsStream& bits, SP_FRAME_INFO& frame)
{
    uint32_t f[4];
    for (uint32_t& v : f)
        v = bits.GetBits(4);
    // An f_code of 15 marks a direction as unused. Both unused means I (0), only backward unused
    // means P (1), anything else B (2); the values 1, 1, 15, 15 give 1.
    const bool forwardUnused = f[0] == 15 && f[1] == 15;
    const bool backwardUnused = f[2] == 15 && f[3] == 15;
    frame.frameSubType = (forwardUnused && backwardUnused) ? 0 : (backwardUnused ? 1 : 2);
    bits.Skip(2);
    frame.pictureStructure = bits.GetBits(2);
}

// A sequence extension must come right after the sequence header and a picture coding extension
// right after the picture start code, judged by the last code Parse recorded; otherwise the result
// is -4 and Parse stops.
int CMPEG2ESParser::ParseExtBlock(CBitsStream& bits, SP_FRAME_INFO& frame, uint32_t previousCode)
{
    switch (bits.GetBits(4)) {
    case 1:
        if (previousCode != kSequence)
            return -4;
        mpeg_decode_sequence_extension(bits);
        break;
    case 2: mpeg_decode_sequence_display_extension(bits); break;
    case 3:
    case 7: bits.Skip(4); break;
    case 8:
        if (previousCode != kPicture)
            return -4;
        mpeg_decode_picture_coding_extension(bits, frame);
        break;
    default: break;
    }
    return 0;
}

int CMPEG2ESParser::ParseGopBlock(CBitsStream& bits)
{
    bits.Skip(25); // time code
    bits.Skip(2);  // closed_gop, broken_link
    return 0;
}

int CMPEG2ESParser::Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame)
{
    if (!data || len == 0)
        return -1;
    CBitsStream bits;
    bits.Init(data, len);
    const uint32_t total = len * 8u;
    uint32_t previous = kNoCode;
    while (bits.Pos() < total) {
        // A display extension can end inside a byte, after 37 bits if it has no colour data, while
        // start codes lie on byte boundaries.
        bits.ByteAlign();
        const uint32_t code = bits.ShowBits(32);
        if (code == kPicture || code == kUserData) {
            frame.width = m_width;
            frame.height = m_height;
            frame.frameRate = m_frameRate;
            previous = code;
            bits.Skip(8);
        } else if (code == kSequence) {
            bits.Skip(32);
            const int result = ParseSeqBlock(bits);
            if (result != 0)
                return result;
            previous = code;
        } else if (code == kExtension) {
            bits.Skip(32);
            const int result = ParseExtBlock(bits, frame, previous);
            if (result != 0)
                return result;
            previous = code;
        } else if (code >= 0x00000101 && code <= 0x000001AF) {
            return 0;
        } else {
            // Moves on one byte and leaves previous as it was, so a group header does not count as
            // the preceding code.
            bits.Skip(8);
        }
    }
    return -1;
}

int CMPEG2ESParser::GetFrameSubType(unsigned char* data, unsigned int len)
{
    if (!data)
        return -1;
    for (unsigned int i = 0; i + 3 < len; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        const unsigned char code = data[i + 3];
        // A slice ahead of any picture header leaves the type unknown, so the search ends here.
        if (code >= 0x01 && code <= 0xAF)
            return -1;
        if (code == 0x00) {
            CBitsStream bits;
            bits.Init(data + i + 4, len - i - 4);
            // Steps over the 10-bit temporal reference; coding types 1, 2 and 3 then become 0, 1
            // and 2.
            bits.Skip(10);
            switch (bits.GetBits(3)) {
            case 1: return 0;
            case 2: return 1;
            case 3: return 2;
            default: return -1;
            }
        }
    }
    return -1;
}

bool CMPEG2ESParser::IsFullFrame(unsigned char* data, unsigned int len)
{
    if (!data)
        return false;
    for (unsigned int i = 0; i + 3 < len; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        const unsigned char code = data[i + 3];
        if (code == 0xB3 || code == 0xB7 || code == 0xB8 || code == 0x00 || code == 0x01)
            return true;
    }
    return false;
}

} // namespace StreamParser
} // namespace Velkor
