// The size member a caller's versioned record starts with, read where it
// stands: first in the record, or at a nested record's place in the outer
// one, which need not be aligned for it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace recordsize {

inline uint32_t sizeAt(const void* record, size_t offset)
{
    uint32_t size = 0;
    memcpy(&size, static_cast<const char*>(record) + offset, sizeof size);
    return size;
}

inline uint32_t sizeOf(const void* record) { return sizeAt(record, 0); }

} // namespace recordsize
