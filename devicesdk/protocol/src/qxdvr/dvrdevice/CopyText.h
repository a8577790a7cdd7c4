// Bounded copy of a text into a fixed field, always terminated.
#pragma once

#include <cstring>

inline void copyText(char* to, size_t size, const char* from)
{
    const size_t length = strnlen(from, size - 1);
    memcpy(to, from, length);
    to[length] = '\0';
}
