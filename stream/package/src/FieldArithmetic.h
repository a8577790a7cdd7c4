#pragma once
// Products and quotients of a caller's rates, scales and sizes that land in
// fixed-width header fields. They are worked in 64 bits, and a result the
// field cannot hold is written as the field's largest value: a header then
// says "at least this much" instead of a number that wrapped around to a
// small, wrong one (a byte rate of 0, a picture size of a few bytes).

#include <cstdint>

namespace Velkor {
namespace StreamPackage {

inline uint32_t Clamp32(uint64_t value)
{
    return value > UINT32_MAX ? UINT32_MAX : static_cast<uint32_t>(value);
}

inline uint16_t Clamp16(uint64_t value)
{
    return value > UINT16_MAX ? UINT16_MAX : static_cast<uint16_t>(value);
}

// a × b, or UINT64_MAX when the product passes 64 bits (three 32-bit
// factors can).
inline uint64_t SaturatingProduct(uint64_t a, uint64_t b)
{
    return a != 0 && b > UINT64_MAX / a ? UINT64_MAX : a * b;
}

} // namespace StreamPackage
} // namespace Velkor
