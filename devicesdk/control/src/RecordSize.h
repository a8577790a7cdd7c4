// The size a caller wrote into the first member of an untyped structure.
#pragma once

#include <cstdint>
#include <cstring>

inline uint32_t RecordSize(const void* record)
{
    uint32_t size = 0;
    memcpy(&size, record, sizeof size);
    return size;
}
