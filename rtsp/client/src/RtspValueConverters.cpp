// Conversions of single values inside RTSP header texts.

#include "RtspText.h"
#include "StreamApp/RtspParser.h"

#include <arpa/inet.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

namespace Velkor {
namespace StreamApp {

using namespace RtspText;

namespace {

const char* const kValueEnd = ";,:\r\n";

// The text up to the first delimiter, at most `limit` characters, and the
// offset after that delimiter (the whole length when there is none).
int takeUntil(const char* text, const char* delims, char* piece, int limit)
{
    size_t n = strcspn(text, delims);
    copyBounded(text, n, piece, limit + 1);
    return static_cast<int>(text[n] == '\0' ? n : n + 1);
}

template <class T>
int convertNumber(const char* text, const char* delims, T& out)
{
    char piece[32];
    int offset = takeUntil(text, delims, piece, 31);
    const char* digit = piece;
    while (*digit != '\0' && !isdigit(static_cast<unsigned char>(*digit)))
        ++digit;
    bool negative = std::numeric_limits<T>::is_signed && digit > piece && digit[-1] == '-';
    if (*digit == '\0') {
        out = static_cast<T>(-1);
        return offset;
    }
    if (std::is_floating_point<T>::value) {
        out = static_cast<T>(strtod(digit, nullptr));
    } else if (std::numeric_limits<T>::is_signed) {
        long long value = strtoll(digit, nullptr, 10);
        out = static_cast<T>(value);
    } else {
        unsigned long long value = strtoull(digit, nullptr, 10);
        out = static_cast<T>(value);
    }
    if (negative)
        out = static_cast<T>(-out);
    return offset;
}

// The "-" that separates the two values of a pair: only within the pair's own
// item, so "5000;server_port=6000-6001" is not read as 5000-6001.
const char* pairDash(const char* text)
{
    size_t item = strcspn(text, ";,\r\n");
    const char* dash = static_cast<const char*>(memchr(text, '-', item));
    // A leading "-" is the sign of the first value, not the separator.
    if (dash != nullptr && dash == skipBlanks(text))
        dash = static_cast<const char*>(memchr(dash + 1, '-', item - (dash + 1 - text)));
    return dash;
}

template <class T>
int valuePair(const char* text, T& a, T& b)
{
    a = 0;
    b = 0;
    if (text == nullptr)
        return -1;
    while (isspace(static_cast<unsigned char>(*text)))
        ++text;
    const char* dash = pairDash(text);
    if (dash == nullptr) {
        convertNumber(text, ";,\r\n", a);
        return -1;
    }
    std::string first(text, dash);
    convertNumber(first.c_str(), "", a);
    convertNumber(dash + 1, kValueEnd, b);
    return 0;
}

} // namespace

int CRtspParser::convert_data(const char* text, const char* delims, unsigned int& out)
{
    return convertNumber(text, delims, out);
}
int CRtspParser::convert_data(const char* text, const char* delims, int& out)
{
    return convertNumber(text, delims, out);
}
int CRtspParser::convert_data(const char* text, const char* delims, int64_t& out)
{
    return convertNumber(text, delims, out);
}
int CRtspParser::convert_data(const char* text, const char* delims, unsigned short& out)
{
    return convertNumber(text, delims, out);
}
int CRtspParser::convert_data(const char* text, const char* delims, double& out)
{
    return convertNumber(text, delims, out);
}

int CRtspParser::convert_chars(const char* text, const char* delims, char* dst, int size)
{
    size_t n = strcspn(text, delims);
    copyBounded(text, n, dst, size);
    return static_cast<int>(text[n] == '\0' ? n : n + 1);
}

int CRtspParser::convert_ipaddr(const char* text, char* dst, int size)
{
    char piece[32];
    int offset = takeUntil(text, "/\\,;", piece, 31);
    const char* start = skipBlanks(piece);
    size_t n = strspn(start, "0123456789abcdefABCDEF.:");
    std::string address(start, n);
    unsigned char scratch[16];
    bool numeric = inet_pton(AF_INET, address.c_str(), scratch) == 1 ||
                   inet_pton(AF_INET6, address.c_str(), scratch) == 1;
    copyBounded(address.c_str(), numeric ? n : 0, dst, size);
    return offset;
}

int CRtspParser::convert_utctime(const char* text, const char* delims, UtcTime& time)
{
    const char* digit = text;
    while (*digit != '\0' && !isdigit(static_cast<unsigned char>(*digit)) && strchr(delims, *digit) == nullptr)
        ++digit;
    char piece[32];
    int offset = static_cast<int>(digit - text) + takeUntil(digit, delims, piece, 31);
    if (strlen(piece) > 14) {
        sscanf(piece, "%04d%02d%02dT%02d%02d%02d", &time.year, &time.month, &time.day, &time.hour,
               &time.minute, &time.second);
        if (piece[15] == '.')
            sscanf(piece + 15, ".%02d", &time.hundredths);
    }
    return offset;
}

int CRtspParser::get_value_pair(const char* text, int& a, int& b)
{
    return valuePair(text, a, b);
}
int CRtspParser::get_value_pair(const char* text, double& a, double& b)
{
    return valuePair(text, a, b);
}
int CRtspParser::get_value_pair(const char* text, int64_t& a, int64_t& b)
{
    return valuePair(text, a, b);
}

int CRtspParser::get_utc_pair(const char* text, UtcTime& start, UtcTime& end)
{
    start = UtcTime();
    end = UtcTime();
    if (text == nullptr)
        return -1;
    int offset = convert_utctime(text, "-", start);
    if (offset == 0 || text[offset - 1] != '-')
        return -1;
    convert_utctime(text + offset, kValueEnd, end);
    return 0;
}

} // namespace StreamApp
} // namespace Velkor
