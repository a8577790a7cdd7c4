#include "Infra/UrlMask.h"

#include <cstring>
#include <strings.h>

namespace Velkor {
namespace Infra {

namespace {
const char* const kMask = "***";

// Replaces from..(first of stops or end) with the mask; returns the index after the mask.
size_t maskUntil(std::string& text, size_t from, const char* stops)
{
    size_t end = text.find_first_of(stops, from);
    if (end == std::string::npos) {
        end = text.size();
    }
    text.replace(from, end - from, kMask);
    return from + strlen(kMask);
}

size_t findNoCase(const std::string& text, const char* needle, size_t from)
{
    const size_t n = strlen(needle);
    for (size_t i = from; i + n <= text.size(); ++i) {
        if (strncasecmp(text.c_str() + i, needle, n) == 0) {
            return i;
        }
    }
    return std::string::npos;
}
} // namespace

std::string maskedUrl(const std::string& url)
{
    std::string out(url);
    for (size_t scheme = out.find("://"); scheme != std::string::npos; scheme = out.find("://", scheme + 3)) {
        const size_t hostStart = scheme + 3;
        const size_t hostEnd = out.find_first_of("/ \r\n", hostStart);
        const size_t at = out.rfind('@', hostEnd == std::string::npos ? out.size() : hostEnd);
        if (at != std::string::npos && at >= hostStart) {
            out.replace(hostStart, at - hostStart, kMask);
        }
    }
    for (size_t at = findNoCase(out, "authbasic=", 0); at != std::string::npos;
         at = findNoCase(out, "authbasic=", at + 1)) {
        maskUntil(out, at + strlen("authbasic="), "& \r\n");
    }
    return out;
}

std::string maskedMessage(const std::string& text)
{
    std::string out = maskedUrl(text);
    for (size_t at = findNoCase(out, "\nAuthorization:", 0); at != std::string::npos;
         at = findNoCase(out, "\nAuthorization:", at + 1)) {
        maskUntil(out, at + strlen("\nAuthorization:"), "\r\n");
    }
    return out;
}

} // namespace Infra
} // namespace Velkor
