#pragma once
#include <cstddef>

namespace Velkor {
namespace Utils {
namespace Detail {

// Two lower-case hex characters per byte, built from nibbles.
inline void writeHexText(const unsigned char* bytes, size_t count, char* text)
{
    static const char digits[] = "0123456789abcdef";
    for (size_t i = 0; i < count; ++i) {
        text[2 * i] = digits[bytes[i] >> 4];
        text[2 * i + 1] = digits[bytes[i] & 0x0f];
    }
}

} // namespace Detail
} // namespace Utils
} // namespace Velkor
