#pragma once
// Small text helpers of the RTSP text layer.

#include "DudEzevorovu/StrParser.h"

#include <cstring>
#include <string>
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

// A message for the log: Authorization lines and the user:password part of
// rtsp:// URLs are masked.
inline std::string withoutCredentials(const char* text)
{
    std::string out;
    for (const char* line = text; *line != '\0';) {
        size_t length = strcspn(line, "\n");
        std::string piece(line, length);
        if (strncasecmp(piece.c_str(), "Authorization:", 14) == 0)
            piece = "Authorization: ***\r";
        for (size_t at = 0; (at = piece.find("://", at)) != std::string::npos; at += 3) {
            size_t end = piece.find_first_of("/ \r", at + 3);
            size_t userEnd = piece.rfind('@', end == std::string::npos ? std::string::npos : end);
            if (userEnd != std::string::npos && userEnd > at + 3)
                piece.replace(at + 3, userEnd - at - 3, "***");
        }
        out += piece;
        line += length;
        if (*line == '\n') {
            out += '\n';
            ++line;
        }
    }
    return out;
}

} // namespace RtspText
} // namespace StreamApp
} // namespace Velkor
