/*
 * Turns H.264 units marked by start codes into units led by a 4-byte big-endian length, and copies
 * single parameter sets out of such a stream. The searches share one convention: a position equal
 * to the length means nothing was found, which ends the loops. Results go to the caller's memory.
 */
#include "StreamPackage/AvcConvert.h"

#include "StreamPackage/StreamTools.h"
#include "Utils/StartCodeSearch.h"

#include <cstring>

namespace Velkor {
namespace StreamPackage {

namespace {

// First 00 00 01 at positions from..len-3; len when none.
uint32_t FindThreeByteCode(const unsigned char* s, uint32_t len, uint32_t from)
{
    const long at = Utils::FindStartCode(s, from, len);
    return at < 0 ? len : uint32_t(at);
}

// Length of the start code at i (4 or 3), 0 when there is none; i <= len - 4.
uint32_t StartCodeAt(const unsigned char* s, uint32_t len, uint32_t i)
{
    if (i + 4 <= len && s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 0 && s[i + 3] == 1)
        return 4;
    if (i + 3 <= len && s[i] == 0 && s[i + 1] == 0 && s[i + 2] == 1)
        return 3;
    return 0;
}

// First start code (00 00 01 or 00 00 00 01) at positions from..len-4; len
// when none.
uint32_t FindStartCode(const unsigned char* s, uint32_t len, uint32_t from)
{
    const uint32_t three = FindThreeByteCode(s, len, from);
    if (three == len)
        return len;
    // A zero ahead of the match belongs to a 4-byte code, not to the unit before it: with 00 00 00
    // 01 at 10 the match is at 11 and the answer 10.
    if (three > from && s[three - 1] == 0)
        return three - 1;
    return three + 4 <= len ? three : len;
}

// Copies the first unit whose low five header bits equal `type`, without its start code. A set
// larger than `room` gives 0, the same as none found.
uint32_t GetParameterSet(const unsigned char* src, uint32_t len, unsigned char* dst, uint32_t room, int type)
{
    if (!dst || room == 0)
        return CAvcConvert::NO_BUFFER;
    if (!src || len < 4)
        return 0;
    for (uint32_t i = FindThreeByteCode(src, len, 0); i + 4 <= len; i = FindThreeByteCode(src, len, i + 1)) {
        if ((src[i + 3] & 0x1F) == type) {
            const uint32_t start = i + 3;
            const uint32_t end = FindStartCode(src, len, start);
            const uint32_t length = end - start;
            if (length > room)
                return 0;
            std::memcpy(dst, src + start, length);
            return length;
        }
    }
    return 0;
}

} // namespace

uint32_t CAvcConvert::H264ToAvc(const unsigned char* src, uint32_t len, unsigned char* dst, uint32_t room)
{
    if (!dst || room == 0)
        return NO_BUFFER;
    if (!src || len < 4)
        return 0;
    uint32_t written = 0;
    uint32_t at = FindStartCode(src, len, 0);
    while (at < len) {
        const uint32_t unit = at + StartCodeAt(src, len, at);
        // Searching from at + 1 would match the tail of a 4-byte code again.
        const uint32_t next = FindStartCode(src, len, at + 3);
        const uint32_t unitLength = next - unit;
        // Ends on a whole unit when room runs out. A 3-byte code becomes a 4-byte length, so
        // output can exceed input.
        if (uint64_t(written) + 4 + unitLength > room)
            return written;
        written += MSB_uint32_to_memory(dst + written, unitLength);
        std::memcpy(dst + written, src + unit, unitLength);
        written += unitLength;
        at = next;
    }
    return written;
}

uint32_t CAvcConvert::getSPS(const unsigned char* src, uint32_t len, unsigned char* dst, uint32_t room)
{
    return GetParameterSet(src, len, dst, room, 7);
}

uint32_t CAvcConvert::getPPS(const unsigned char* src, uint32_t len, unsigned char* dst, uint32_t room)
{
    return GetParameterSet(src, len, dst, room, 8);
}

} // namespace StreamPackage
} // namespace Velkor
