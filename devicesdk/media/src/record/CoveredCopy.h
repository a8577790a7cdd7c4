// Copies between two layouts of a structure versioned by its leading
// `dwSize`: only the bytes both sizes cover, the target keeping its own size.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

template <class T>
void copyCovered(const T* from, T* to)
{
    if (!from || !to || from->dwSize < sizeof(uint32_t) || to->dwSize < sizeof(uint32_t)) return;
    const uint32_t size = to->dwSize;
    const size_t n = std::min<size_t>({from->dwSize, size, sizeof(T)});
    memcpy(static_cast<void*>(to), from, n);
    to->dwSize = size;
}

template <size_t N>
void terminate(char (&field)[N])
{
    field[N - 1] = '\0';
}
