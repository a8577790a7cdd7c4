#pragma once
// Small text helpers of the RTSP text layer.

#include "DudEzevorovu/StrParser.h"

#include <cstring>
#include <strings.h>

namespace Velkor {
namespace StreamApp {
namespace RtspText {

// The text from the parser's current position on.
inline const char* rest(const DudEzevorovu::CStrParser& parser)
{
    const char* text = parser.GetString();
    return text == nullptr ? "" : text + parser.GetCurOffset();
}

inline const char* whole(const DudEzevorovu::CStrParser& parser)
{
    const char* text = parser.GetString();
    return text == nullptr ? "" : text;
}

inline const char* findCase(const char* hay, const char* needle)
{
    return strcasestr(hay, needle);
}

inline const char* skipBlanks(const char* p)
{
    while (*p == ' ' || *p == '\t')
        ++p;
    return p;
}

// Copies at most size-1 characters of [from, from+n) and terminates; the count copied.
inline int copyBounded(const char* from, size_t n, char* dst, int size)
{
    if (dst == nullptr || size <= 0)
        return 0;
    size_t count = n < static_cast<size_t>(size - 1) ? n : static_cast<size_t>(size - 1);
    memcpy(dst, from, count);
    dst[count] = '\0';
    return static_cast<int>(count);
}

} // namespace RtspText
} // namespace StreamApp
} // namespace Velkor
