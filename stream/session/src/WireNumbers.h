#pragma once
// Numbers as the session's wire formats carry them.

#include <cstdint>

namespace Velkor {
namespace StreamRuv {

// Seconds from the NTP epoch (1900) to the Unix epoch (1970).
const unsigned long long kNtpToUnix = 2208988800ULL;

inline uint32_t getLe32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

inline void putLe32(unsigned char* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = uint8_t(v >> (8 * i));
}

} // namespace StreamRuv
} // namespace Velkor
