/*
 * Reads size and sub-type from a Sorenson H.263 picture header; Parse stores the sub-type, and
 * GetFrameSubType returns it without looking at its arguments, so Parse has to run first.
 */
#include "FLV1ESParser.h"

#include "BitsStream.h"

namespace Velkor {
namespace StreamParser {

int CFLV1ESParser::Parse(unsigned char* data, unsigned int len, SP_FRAME_INFO& frame)
{
    static const int kSizes[8][2] = {{0, 0}, {0, 0}, {352, 288}, {176, 144}, {128, 96}, {320, 240}, {160, 120}, {0, 0}};
    CBitsStream bits;
    bits.Init(data, data ? len : 0);
    bits.ByteAlign();
    // Start code (17 bits), version (5) and temporal reference (8) precede the size code.
    bits.Skip(17 + 5 + 8);
    // Codes 0 and 1 carry explicit 8-bit or 16-bit sizes; 2 to 6 index kSizes, so 3 gives 176x144,
    // and 7 gives 0x0.
    const uint32_t size = bits.GetBits(3);
    if (size == 0) {
        frame.width = static_cast<int32_t>(bits.GetBits(8));
        frame.height = static_cast<int32_t>(bits.GetBits(8));
    } else if (size == 1) {
        frame.width = static_cast<int32_t>(bits.GetBits(16));
        frame.height = static_cast<int32_t>(bits.GetBits(16));
    } else {
        frame.width = kSizes[size][0];
        frame.height = kSizes[size][1];
    }
    m_subType = static_cast<int32_t>(bits.GetBits(2));
    frame.frameSubType = m_subType;
    bits.Skip(1 + 5);
    while (bits.Pos() < bits.Length() * 8u && bits.GetOneBit())
        bits.Skip(8);
    frame.frameRate = 25;
    return -1;
}

bool CFLV1ESParser::IsFullFrame(unsigned char* data, unsigned int len)
{
    if (!data || len < 3)
        return false;
    CBitsStream bits;
    bits.Init(data, len);
    return bits.GetBits(17) == 1;
}

} // namespace StreamParser
} // namespace Velkor
