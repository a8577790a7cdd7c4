/*
 * Formats and copies text into buffers of a given size, cutting what does not fit. Both functions
 * return the bytes written without the closing zero, or -1 for arguments they refuse.
 */
#include "kesto/DStr.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace kesto {

int DStr::sprintf_x(char* buffer, int size, const char* format, ...)
{
    if (!buffer || size < 1 || !format) return -1;
    va_list args;
    va_start(args, format);
    const int wanted = std::vsnprintf(buffer, static_cast<size_t>(size), format, args);
    va_end(args);
    if (wanted < 0) {
        buffer[0] = '\0';
        return 0;
    }
    // vsnprintf returns the uncut length: "abc" into size 3 gives wanted 3, so 2 is reported.
    return wanted < size ? wanted : size - 1;
}

int DStr::strcpy_x(char* buffer, int size, const char* text)
{
    if (!buffer || size < 1) return -1;
    const size_t length = text ? std::strlen(text) : 0;
    const size_t copied = length < static_cast<size_t>(size - 1) ? length : static_cast<size_t>(size - 1);
    if (copied) std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
    return static_cast<int>(copied);
}

}  // namespace kesto
