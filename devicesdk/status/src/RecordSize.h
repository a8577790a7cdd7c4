// The size a caller wrote into the first member of the records it hands in.
#pragma once

#include <cstdint>
#include <cstring>

namespace statuscall {

inline uint32_t sizeOf(const void* record)
{
    uint32_t size = 0;
    memcpy(&size, record, sizeof size);
    return size;
}

} // namespace statuscall
