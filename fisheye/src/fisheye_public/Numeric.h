#pragma once
// The common layer's small services: carving zero-filled blocks out of the
// caller's memory, fixed-point square roots and division, the version text.
#include <cstdint>

namespace fisheye {

// The free part of one of the caller's memory spaces.
struct MemCursor {
    uint8_t* next;  // null: an empty cursor
    int32_t left;   // bytes still free
};

// A zero-filled block of `len` bytes at the next multiple of `alignment` (a
// power of two); null when the cursor is missing or the space ran out (the
// cursor is then left advanced, `left` negative).
void* WSCOMMON_GetMem(MemCursor* cursor, int32_t len, uint64_t alignment);

// floor(sqrt(v)), exact for every 32-bit value.
uint32_t fisheye_fixp_sqrt(uint32_t v);
// floor(sqrt(high * 2^32 + low)); exact below 2^60, off by at most 3 above.
uint32_t fisheye_sqrt_64(uint32_t high, uint32_t low);
// |a| * 2^bits / b by restoring division, with the sign of a (for |a| < b).
int32_t fisheye_64div32(int32_t a, int32_t bits, uint32_t b);

}  // namespace fisheye
