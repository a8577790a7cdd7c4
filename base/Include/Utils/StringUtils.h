#pragma once
// Bounded string functions and IPv4 text conversion.

#include <cstddef>
#include <cstdint>

#define STROVIN_UTILS_PRINTF_LIKE(fmtIndex, firstArg) __attribute__((format(printf, fmtIndex, firstArg)))

namespace Velkor {

// IPv4 address in network byte order: its bytes in memory are the parts of
// the dotted text from left to right.
typedef uint32_t IpAddress;

namespace Utils {

// Bound to the system library's snprintf and strcasecmp.
extern int (*snprintf)(char* buf, size_t size, const char* fmt, ...);
extern int (*stricmp)(const char* a, const char* b);

// Appends at most min(srcLen, dstSize - strlen(dst) - 1) characters; returns
// how many. dst must hold a terminated text shorter than dstSize.
unsigned long strncat(char* dst, unsigned long dstSize, const char* src, unsigned long srcLen);
// Copies at most min(srcLen, dstSize - 1) characters and terminates; returns
// the length of the text now in dst.
unsigned long strncpy(char* dst, unsigned long dstSize, const char* src, unsigned long srcLen);
// snprintf that always terminates; returns the length of the text in buf,
// 0 on a formatting error.
int snprintf_x(char* buf, int size, const char* fmt, ...) STROVIN_UTILS_PRINTF_LIKE(3, 4);

char* ipToString(IpAddress ip, char* buf, int size);
IpAddress stringToIp(const char* text);

}  // namespace Utils
}  // namespace Velkor
