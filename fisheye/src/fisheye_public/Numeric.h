#pragma once
// The common layer's small services: carving zero-filled blocks out of the
// caller's memory, fixed-point square roots and division, the version text.
#include <cstdint>

#include "fisheye.h"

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

// One cursor per memory space 1..4 from a creation's records (a later
// record of a space replaces an earlier one): 0, -3 for a record without
// base, -4 for one of no known space.
int TakePools(const FISHEYE_CreatParam& param, MemCursor pools[5]);

inline bool InRange(int32_t v, int32_t low, int32_t high) { return v >= low && v <= high; }

// `count` zero-filled records of T from the cursor, aligned; null when the
// size passes 32 bits or the space ran out.
template <class T, int Alignment>
T* Carve(MemCursor* cursor, int64_t count)
{
    const int64_t bytes = count * int64_t(sizeof(T));
    if (bytes > INT32_MAX) return nullptr;
    return static_cast<T*>(WSCOMMON_GetMem(cursor, static_cast<int32_t>(bytes), Alignment));
}

// floor(sqrt(v)), exact for every 32-bit value.
uint32_t fisheye_fixp_sqrt(uint32_t v);
// floor(sqrt(high * 2^32 + low)); exact below 2^60, off by at most 3 above.
uint32_t fisheye_sqrt_64(uint32_t high, uint32_t low);
// |a| * 2^bits / b by restoring division, with the sign of a (for |a| < b).
int32_t fisheye_64div32(int32_t a, int32_t bits, uint32_t b);

}  // namespace fisheye
