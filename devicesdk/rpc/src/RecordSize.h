// The size member that a caller's nested versioned record starts with, read
// from its place in the outer record, which need not be aligned for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace recordsize {

inline uint32_t sizeAt(const char* record, size_t offset)
{
    uint32_t size = 0;
    memcpy(&size, record + offset, sizeof size);
    return size;
}

} // namespace recordsize
