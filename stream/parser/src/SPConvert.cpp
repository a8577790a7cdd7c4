#include "SPConvert.h"
#include "CheckedText.h"
#include "Infra/StoragePath.h"

#include <ctime>

namespace Velkor {
namespace StreamParser {

void CSPConvert::ToUpper(unsigned char* buffer, int length)
{
    if (!buffer)
        return;
    for (int i = 0; i < length; ++i)
        if (buffer[i] >= 'a' && buffer[i] <= 'z')
            buffer[i] = static_cast<unsigned char>(buffer[i] - 'a' + 'A');
}

SP_TIME CSPConvert::UTCToSPTime(int64_t seconds)
{
    SP_TIME t{};
    time_t value = static_cast<time_t>(seconds);
    struct tm local {};
    if (!localtime_r(&value, &local))
        return t;
    t.year = local.tm_year + 1900;
    t.month = local.tm_mon + 1;
    t.day = local.tm_mday;
    t.hour = local.tm_hour;
    t.minute = local.tm_min;
    t.second = local.tm_sec;
    return t;
}

SP_TIME CSPConvert::Mp4TimeToSPTime(uint64_t seconds)
{
    const uint64_t from1904To1970 = 2082844800ULL;
    if (seconds >= from1904To1970)
        seconds -= from1904To1970;
    return UTCToSPTime(static_cast<int64_t>(seconds));
}

SP_TIME CSPConvert::DateTimeToSPTime(uint32_t packed)
{
    SP_TIME t{};
    t.second = static_cast<int32_t>(packed & 0x3F);
    t.minute = static_cast<int32_t>((packed >> 6) & 0x3F);
    t.hour = static_cast<int32_t>((packed >> 12) & 0x1F);
    t.day = static_cast<int32_t>((packed >> 17) & 0x1F);
    t.month = static_cast<int32_t>((packed >> 22) & 0x0F);
    t.year = 2000 + static_cast<int32_t>(packed >> 26);
    return t;
}

int64_t CSPConvert::SPTimeToTimeStamp(const SP_TIME& time)
{
    struct tm local {};
    local.tm_year = time.year - 1900;
    local.tm_mon = time.month - 1;
    local.tm_mday = time.day;
    local.tm_hour = time.hour;
    local.tm_min = time.minute;
    local.tm_sec = time.second;
    local.tm_isdst = -1;
    return static_cast<int64_t>(mktime(&local));
}

uint64_t CSPConvert::Int64SwapBytes(uint64_t value) { return __builtin_bswap64(value); }
uint32_t CSPConvert::IntSwapBytes(uint32_t value) { return __builtin_bswap32(value); }
uint16_t CSPConvert::ShortSwapBytes(uint16_t value) { return __builtin_bswap16(value); }

int CSPConvert::WaveFormatToEncodeType(int tag)
{
    switch (tag) {
    case 1: return 16;
    case 2: case 17: return 13;
    case 6: return 14;
    case 7: return 10;
    case 20: return 25;
    case 64: return 11;
    case 68: return 8;
    case 80: return 31;
    case 85: return 33;
    case 101: return 34;
    case 255: return 26;
    case 16897: return 15;
    default: return 0;
    }
}

int CSPConvert::WaveFormatToEncodeType(const char* name, int length)
{
    if (!name || length < 4)
        return 0;
    const std::string head(name, 4);
    return (head == "G711" || head == "g711") ? 14 : 0;
}

std::string CSPConvert::GetExt(const std::string& path)
{
    const size_t dot = path.rfind('.');
    return dot == std::string::npos ? std::string() : path.substr(dot);
}

bool CSPConvert::ParseUrl(const std::string& text, URLInfo& info)
{
    static const std::string scheme = "efs://";
    if (text.compare(0, scheme.size(), scheme) != 0)
        return false;
    const size_t userStart = scheme.size();
    const size_t userEnd = text.find(':', userStart);
    const size_t at = text.rfind('@');
    if (userEnd == std::string::npos || at == std::string::npos || at < userEnd)
        return false;
    const size_t hostEnd = text.rfind(':');
    if (hostEnd == std::string::npos || hostEnd < at)
        return false;
    const size_t slash = text.find('/', hostEnd);
    if (slash == std::string::npos)
        return false;
    URLInfo parsed;
    parsed.user = text.substr(userStart, userEnd - userStart);
    parsed.password = text.substr(userEnd + 1, at - userEnd - 1);
    parsed.host = text.substr(at + 1, hostEnd - at - 1);
    const std::string port = text.substr(hostEnd + 1, slash - hostEnd - 1);
    if (parsed.user.empty() || parsed.password.empty() || parsed.host.empty() || port.empty())
        return false;
    // A port past int's range is no port; atoi has no defined answer there.
    if (!CheckedText::ToWhole(port, parsed.port))
        return false;
    parsed.path = text.substr(slash + 1);
    info = parsed;
    return true;
}

std::string CSPConvert::MaskPassword(const std::string& text)
{
    return Velkor::Infra::maskStoragePassword(text);
}

int CSPMath::Log2(int value)
{
    if (value <= 0)
        return 1; // 0 by definition; negative values are outside the domain
    int bits = 0;
    while (value > 0) {
        value >>= 1;
        ++bits;
    }
    return bits;
}

int CSPMath::Round(double x)
{
    const int truncated = static_cast<int>(x);
    return (x - truncated >= 0.5) ? truncated + 1 : truncated;
}

} // namespace StreamParser
} // namespace Velkor
