#pragma once
// Reads every byte a parser hands out, so that a pointer or length past its
// buffer shows at once under the address sanitizer.

#include <cstdint>

namespace FuzzSupport {

inline volatile unsigned char g_sink;

inline void Touch(const unsigned char* p, uint32_t length)
{
    unsigned char x = 0;
    for (uint32_t i = 0; p && i < length; ++i)
        x ^= p[i];
    g_sink = x;
}

} // namespace FuzzSupport
