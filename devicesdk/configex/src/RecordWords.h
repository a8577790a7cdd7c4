// Small helpers the extended configuration's files share: the devices'
// little-endian words and host-order words of their blocks, the leading size
// of a caller's record, a device's count getter, and fixed-width texts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "qxdvr/dvrinterface.h"

namespace cfgexwords {

inline uint32_t le32(const unsigned char* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}

inline void put32(unsigned char* at, uint32_t value) { memcpy(at, &value, sizeof value); }

inline uint32_t word(const unsigned char* at)
{
    uint32_t value = 0;
    memcpy(&value, at, sizeof value);
    return value;
}

inline uint32_t sizeMember(const void* buffer)
{
    uint32_t size = 0;
    memcpy(&size, buffer, sizeof size);
    return size;
}

// What the device's getter counts, 0 without a device or getter.
inline int count(afk_device_s* device, int (*afk_device_s::*get)(afk_device_s*))
{
    return device && device->*get ? std::max((device->*get)(device), 0) : 0;
}

template <size_t N>
void terminate(char (&field)[N])
{
    field[N - 1] = 0;
}

// At most room - 1 characters of `from`, terminated.
inline void copyText(const char* from, char* to, size_t room)
{
    snprintf(to, room, "%.*s", static_cast<int>(room - 1), from);
}

} // namespace cfgexwords
