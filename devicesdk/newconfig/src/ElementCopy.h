// The caller's array of versioned structures seen as bytes: each element
// starts with its own `dwSize`, and only the bytes after it that both sides
// know are copied between the caller's version and a working one.
#pragma once

#include <cstdint>
#include <cstring>

#include "rpc/ParamConvert.h"

namespace elementcopy {

inline uint32_t sizeOf(const void* element)
{
    uint32_t size = 0;
    memcpy(&size, element, sizeof size);
    return size;
}

// The bytes after `dwSize`, as far as both sizes reach; a size below 4
// copies nothing (and is logged).
inline bool copyAfterSize(const void* from, uint32_t fromSize, void* to, uint32_t toSize)
{
    if (fromSize < 4 || toSize < 4) {
        ParamConvertLogInvalidSize();
        return false;
    }
    memcpy(static_cast<char*>(to) + 4, static_cast<const char*>(from) + 4, (fromSize < toSize ? fromSize : toSize) - 4);
    return true;
}

// A caller's element into a zeroed working structure carrying its own size.
template <class T>
T fromCaller(const void* element)
{
    T local{};
    local.dwSize = sizeof(T);
    copyAfterSize(element, sizeOf(element), &local, sizeof(T));
    return local;
}

template <class T>
void toCaller(const T& local, void* element)
{
    copyAfterSize(&local, sizeof(T), element, sizeOf(element));
}

} // namespace elementcopy
