// Clears memory that held a secret (push passwords, certificates, keys)
// before it is released; the writes are not optimised away.
#pragma once

#include <cstddef>
#include <string>

inline void wipe(void* data, size_t size)
{
    volatile unsigned char* p = static_cast<volatile unsigned char*>(data);
    while (size--) *p++ = 0;
}

inline void wipe(std::string& text)
{
    if (!text.empty()) wipe(&text[0], text.size());
}
