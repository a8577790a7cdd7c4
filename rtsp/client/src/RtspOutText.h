#pragma once
// Building blocks shared by the request and reply writers.

#include "StreamApp/RtspParser.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>

namespace Velkor {
namespace StreamApp {

// A byte range's end when the range is open ("bytes=n-").
const uint64_t kOpenByteEnd = 9223372036854775807ULL;

namespace RtspText {

// An outgoing text in a new zero-filled kTextBufferSize array; output past the
// buffer is cut, as with every writer.
class OutText {
public:
    OutText() : m_text(new char[CRtspParser::kTextBufferSize]()), m_used(0) {}
    ~OutText() { delete[] m_text; }
    OutText(const OutText&) = delete;
    OutText& operator=(const OutText&) = delete;

    void add(const char* fmt, ...) __attribute__((format(printf, 2, 3)))
    {
        int room = CRtspParser::kTextBufferSize - m_used;
        if (room <= 1)
            return;
        va_list args;
        va_start(args, fmt);
        int written = vsnprintf(m_text + m_used, static_cast<size_t>(room), fmt, args);
        va_end(args);
        if (written > 0)
            m_used += written < room ? written : room - 1;
    }
    // Hands the array to the caller, who frees it with delete[].
    char* release()
    {
        char* text = m_text;
        m_text = nullptr;
        return text;
    }

private:
    char* m_text;
    int m_used;
};

inline bool hasDate(const UtcTime& t)
{
    return t.year > 0 && t.month > 0 && t.day > 0;
}

// "YYYYMMDDThhmmss[.hh]Z"
inline void addClock(OutText& text, const UtcTime& t)
{
    text.add("%04d%02d%02dT%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute, t.second);
    if (t.hundredths > 0)
        text.add(".%02d", t.hundredths);
    text.add("Z");
}

// Content-Length and Content-Type of a body, the blank line, then the body.
inline void addContentAndEnd(OutText& text, const CRtspInfo::content_info& content)
{
    if (!content.body.empty())
        text.add("Content-Length: %zu\r\nContent-Type: %s\r\n", content.body.size(),
                 content.content_type.empty() ? "text/parameters" : content.content_type.c_str());
    text.add("\r\n");
    if (!content.body.empty())
        text.add("%s", content.body.c_str());
}

inline bool hasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

inline bool listHasLineBreak(const CRtspInfo::HeadFieldList& list)
{
    for (const CRtspInfo::HeadFieldElement& element : list)
        if (hasLineBreak(element.name) || hasLineBreak(element.value))
            return true;
    return false;
}

} // namespace RtspText
} // namespace StreamApp
} // namespace Velkor
