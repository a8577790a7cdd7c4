// Bounded string functions and IPv4 text conversion.

#include <strings.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "Utils/StringUtils.h"

namespace Velkor {
namespace Utils {

int (*snprintf)(char* buf, size_t size, const char* fmt, ...) = &::snprintf;
int (*stricmp)(const char* a, const char* b) = &::strcasecmp;

unsigned long strncat(char* dst, unsigned long dstSize, const char* src, unsigned long srcLen) {
    if (!dst || !src || dstSize == 0)
        return 0;
    // The scan stops at dstSize, so a dst without a terminator gives current == dstSize and the
    // next check returns 0 without writing.
    const size_t current = strnlen(dst, dstSize);
    if (current + 1 >= dstSize)
        return 0;
    // One byte is kept for the terminator: a dstSize of 8 holding "abc" leaves room for 8 - 3 - 1
    // = 4 characters.
    size_t count = dstSize - current - 1;
    if (srcLen < count)
        count = srcLen;
    // src may lack a terminator as long as srcLen bounds it, because at most count bytes are read.
    count = strnlen(src, count);
    std::memcpy(dst + current, src, count);
    dst[current + count] = '\0';
    return count;
}

unsigned long strncpy(char* dst, unsigned long dstSize, const char* src, unsigned long srcLen) {
    if (!dst || dstSize == 0)
        return 0;
    size_t count = 0;
    if (src) {
        count = dstSize - 1;
        if (srcLen < count)
            count = srcLen;
        count = strnlen(src, count);
        // memmove lets src overlap dst, for instance when a buffer's tail is shifted to its front.
        std::memmove(dst, src, count);
    }
    dst[count] = '\0';
    return count;
}

int snprintf_x(char* buf, int size, const char* fmt, ...) {
    if (!buf || size <= 0 || !fmt)
        return 0;
    va_list ap;
    va_start(ap, fmt);
    const int n = std::vsnprintf(buf, static_cast<size_t>(size), fmt, ap);
    va_end(ap);
    if (n < 0) {
        buf[0] = '\0';
        return 0;
    }
    // vsnprintf returns the length the whole text needs. With size 8, a result of 7 fits exactly
    // and 20 means the text was cut; both return 7, the characters stored.
    if (n >= size - 1) {
        buf[size - 1] = '\0';
        return size - 1;
    }
    return n;
}

char* ipToString(IpAddress ip, char* buf, int size) {
    // The value's bytes in memory are the parts from left to right.
    unsigned char parts[4];
    std::memcpy(parts, &ip, sizeof parts);
    snprintf_x(buf, size, "%d.%d.%d.%d", parts[0], parts[1], parts[2], parts[3]);
    return buf;
}

IpAddress stringToIp(const char* text) {
    if (!text)
        return 0;
    // Parts that sscanf does not reach stay 0, so "10.1" becomes 10.1.0.0.
    int values[4] = {0, 0, 0, 0};
    std::sscanf(text, "%d.%d.%d.%d", &values[0], &values[1], &values[2], &values[3]);
    unsigned char parts[4];
    for (int i = 0; i < 4; ++i)
        parts[i] = static_cast<unsigned char>(values[i] & 0xff);
    IpAddress ip;
    std::memcpy(&ip, parts, sizeof ip);
    return ip;
}

}  // namespace Utils
}  // namespace Velkor
