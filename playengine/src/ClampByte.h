#pragma once
// A sample limited to the range of a byte.
#include <cstdint>

namespace qxplay {

inline uint8_t ClampByte(int v)
{
    return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v));
}

}  // namespace qxplay
