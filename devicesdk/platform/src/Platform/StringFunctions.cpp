/*
 * Provides small text and byte helpers: C runtime functions known from Windows, packing of
 * integers and bit fields, bounded copies, and lookups in JSON values and protocol text. Callers
 * supply the output buffers, and each helper differs in whether it terminates or pads them. The
 * functions named for UTF-8 and ANSI conversion pass bytes through unchanged. The packed time and
 * FS conversions share one field-reversing routine, run with the widths in opposite order for the
 * way back.
 */
#include "Platform/StringFunctions.h"

#include <sys/time.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/osIndependent.h"

// Behaves as vsnprintf does: the text is terminated if size is not 0, and the result is the full
// length needed, so ten characters into 4 bytes store three and return 10.
int _snprintf(char* buffer, unsigned long size, const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    const int length = vsnprintf(buffer, size, format, arguments);
    va_end(arguments);
    return length;
}

char* _strupr(char* text)
{
    // The cast matters: toupper accepts only unsigned char values and EOF, and a plain char above
    // 127 may be negative.
    for (char* p = text; p && *p; ++p) *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
    return text;
}

char* _strlwr(char* text)
{
    for (char* p = text; p && *p; ++p) *p = static_cast<char>(tolower(static_cast<unsigned char>(*p)));
    return text;
}

namespace {

// Returns the difference of the first unlike bytes after upper-casing. This sets the order too:
// '_' (95) sorts after 'Z' (90), so it comes behind the letters in either case.
int compareUpper(const char* a, const char* b, size_t limit)
{
    for (size_t i = 0; i < limit; ++i) {
        const int ca = toupper(static_cast<unsigned char>(a[i]));
        const int cb = toupper(static_cast<unsigned char>(b[i]));
        if (ca != cb) return ca - cb;
        // Both strings end here. If only one had ended, its 0 would already have differed above.
        if (ca == 0) return 0;
    }
    return 0;
}

} // namespace

int _stricmp(const char* a, const char* b)
{
    // The largest size_t stands for no limit; the terminators end the comparison.
    return compareUpper(a, b, static_cast<size_t>(-1));
}

int _strnicmp(const char* a, const char* b, int n)
{
    return n <= 0 ? 0 : compareUpper(a, b, static_cast<size_t>(n));
}

char* _strrev(char* text)
{
    static char empty[] = "";
    if (!text) return empty;
    // j is one past the character to swap, so an empty string fails the test at once without j - 1
    // wrapping round. "abc" swaps its ends and stops at the middle.
    for (size_t i = 0, j = strlen(text); i + 1 < j; ++i, --j) std::swap(text[i], text[j - 1]);
    return text;
}

// The buffer must hold the longest result: radix 2 can give 32 digits and a terminator.
char* itoa(int value, char* buffer, int radix)
{
    unsigned int rest = static_cast<unsigned int>(value);
    // A radix below 2 falls back to 10, which also avoids a division by zero.
    const unsigned int base = radix > 1 ? static_cast<unsigned int>(radix) : 10;
    size_t n = 0;
    // Digits come lowest first and are reversed at the end: 26 in radix 16 collects "a1" and
    // returns "1a". The test at the bottom lets 0 produce "0".
    do {
        const unsigned digit = rest % base;
        buffer[n++] = static_cast<char>(base == 16 && digit >= 10 ? 'a' + (digit - 10) : '0' + digit);
        rest /= base;
    } while (rest);
    buffer[n] = '\0';
    return _strrev(buffer);
}

char* __rfind(char* text, const char* pattern)
{
    if (!text || !pattern || !*text || !*pattern) return nullptr;
    char* last = nullptr;
    const size_t step = strlen(pattern);
    for (char* at = strstr(text, pattern); at; at = strstr(at + step, pattern)) last = at;
    return last;
}

// Takes the low byte first whatever the host's byte order: 34 12 gives 0x1234.
void WORD_LittleToBig(const unsigned char* from, unsigned short* to)
{
    *to = static_cast<unsigned short>(from[0] | (from[1] << 8));
}

void WORD_BigToLittle(const unsigned short* from, unsigned char* to)
{
    to[0] = static_cast<unsigned char>(*from & 0xFF);
    to[1] = static_cast<unsigned char>(*from >> 8);
}

// Same byte order as the 16-bit form. Each byte is widened to unsigned before its shift, as a top
// byte of 0x80 or more would not fit a signed int.
void INT_LittleToBig(const unsigned char* from, unsigned int* to)
{
    *to = static_cast<unsigned int>(from[0]) | static_cast<unsigned int>(from[1]) << 8 |
          static_cast<unsigned int>(from[2]) << 16 | static_cast<unsigned int>(from[3]) << 24;
}

void INT_BigToLittle(const unsigned int* from, unsigned char* to)
{
    for (int i = 0; i < 4; ++i) to[i] = static_cast<unsigned char>(*from >> (8 * i));
}

void WORD_INT_LittleToBig(const unsigned char* from, unsigned int* to)
{
    *to = static_cast<unsigned int>(from[0] | (from[1] << 8));
}

// Stores only the low 16 bits: 0x12345678 gives 78 56.
void INT_WORD_BigToLittle(const unsigned int* from, unsigned char* to)
{
    to[0] = static_cast<unsigned char>(*from & 0xFF);
    to[1] = static_cast<unsigned char>((*from >> 8) & 0xFF);
}

namespace {

// Widths of the packed date-time fields from the least significant bit in
// the "little" order: second, minute, hour, day, month, year.
constexpr int kTimeWidths[6] = {6, 6, 5, 5, 4, 6};

// Moves fields laid out by `widths` from the LSB into the reverse order.
unsigned int reverseFields(unsigned int word, const int* widths, int count)
{
    unsigned int result = 0;
    int fromShift = 0;
    int toShift = 0;
    // Starting from the total width puts the lowest field on top. With widths 4, 2, 2 the word
    // 0xB1 holds 1, 3, 2 from the bottom, and the result is 1 << 4 | 3 << 2 | 2 = 0x1E.
    for (int i = 0; i < count; ++i) toShift += widths[i];
    for (int i = 0; i < count; ++i) {
        const unsigned int mask = (1u << widths[i]) - 1;
        toShift -= widths[i];
        result |= ((word >> fromShift) & mask) << toShift;
        fromShift += widths[i];
    }
    return result;
}

// In a reversed word the widths also run the other way, so reversing with 2, 2, 4 turns 0x1E back
// into 0xB1. The local array limits count to 8.
unsigned int reverseFieldsBack(unsigned int word, const int* widths, int count)
{
    int reversed[8];
    for (int i = 0; i < count; ++i) reversed[i] = widths[count - 1 - i];
    return reverseFields(word, reversed, count);
}

// The widths add up to 8, so no bit of the byte is lost in either direction.
constexpr int kFsWidths[3] = {4, 2, 2};

} // namespace

void QXTIME_LittleToBig(const unsigned char* from, unsigned int* to)
{
    unsigned int little;
    INT_LittleToBig(from, &little);
    *to = reverseFields(little, kTimeWidths, 6);
}

void QXTIME_BigToLittle(const unsigned int* from, unsigned char* to)
{
    // Undoes QXTIME_LittleToBig from its last step: first the field order, then the bytes.
    const unsigned int little = reverseFieldsBack(*from, kTimeWidths, 6);
    INT_BigToLittle(&little, to);
}

void FS_LittleToBig(const unsigned char* from, unsigned char* to)
{
    *to = static_cast<unsigned char>(reverseFields(*from, kFsWidths, 3));
}

void FS_BigToLittle(const unsigned char* from, unsigned char* to)
{
    *to = static_cast<unsigned char>(reverseFieldsBack(*from, kFsWidths, 3));
}

void Change_Utf8_Assic(const unsigned char* source, char* destination, int destinationSize)
{
    if (!source || !destination || destinationSize <= 0) return;
    // Looks at no more than destinationSize - 1 bytes, which leaves room for the terminator and
    // lets a longer source be cut.
    const size_t length = strnlen(reinterpret_cast<const char*>(source), static_cast<size_t>(destinationSize - 1));
    memcpy(destination, source, length);
    destination[length] = '\0';
}

// Adds no terminator; destination bytes past the copied count keep their old contents.
void Change_Assic_UTF8(const char* source, int sourceLength, char* destination, int destinationLength)
{
    if (!source || !destination) return;
    const int count = sourceLength < destinationLength ? sourceLength : destinationLength;
    if (count > 0) memcpy(destination, source, static_cast<size_t>(count));
}

// Returns destinationLength - 1, not the number of bytes copied, and fills up to there with zeros:
// "abc" into 8 bytes copies 3, clears 4 and returns 7.
int ConvertUtf8ToAnsi(const char* source, int sourceLength, char* destination, int destinationLength)
{
    if (!source || !destination || sourceLength <= 0 || destinationLength <= 0) return 0;
    const int count = destinationLength - 1;
    const size_t copied = strnlen(source, static_cast<size_t>(count < sourceLength ? count : sourceLength));
    memcpy(destination, source, copied);
    memset(destination + copied, 0, static_cast<size_t>(count) - copied);
    return count;
}

// Here the result is the number of bytes copied. Zeros within sourceLength are copied like other
// bytes, and no terminator is added.
int ConvertAnsiToUtf8(const char* source, int sourceLength, char* destination, int destinationLength)
{
    if (!source || !destination || sourceLength <= 0 || destinationLength <= 0) return 0;
    const int count = sourceLength < destinationLength - 1 ? sourceLength : destinationLength - 1;
    memcpy(destination, source, static_cast<size_t>(count));
    return count;
}

std::string ConvertUtf8ToAnsi(const std::string& text)
{
    return text;
}

std::string ConvertAnsiToUtf8(const std::string& text)
{
    return text;
}

void ConvertUtf8ToAnsi(const std::string& text, char* destination, int destinationLength)
{
    if (!destination || destinationLength <= 0) return;
    const size_t count = static_cast<size_t>(destinationLength - 1);
    const size_t copied = strnlen(text.c_str(), count < text.size() ? count : text.size());
    memcpy(destination, text.data(), copied);
    memset(destination + copied, 0, count - copied);
}

bool GetJsonString(const DuzADE::Json::Value& value, char* destination, int size, bool)
{
    if (!destination || size <= 0) return false;
    // Cleared before the type test, so a value that is not a string leaves an empty text along
    // with false.
    memset(destination, 0, static_cast<size_t>(size));
    if (!value.isString()) return false;
    const char* begin = nullptr;
    const char* end = nullptr;
    value.getString(&begin, &end);
    const size_t limit = static_cast<size_t>(size - 1);
    const size_t available = static_cast<size_t>(end - begin);
    // The copy stops at a zero byte inside the JSON string; the clearing above has already
    // supplied the terminator.
    memcpy(destination, begin, strnlen(begin, available < limit ? available : limit));
    return true;
}

bool SetJsonString(DuzADE::Json::Value& value, const char* text, bool)
{
    if (!text) return false;
    value = DuzADE::Json::Value(text);
    return true;
}

// With key "User: " and terminator "\r\n", the text "User: bob\r\n" stores "bob" and returns a
// pointer to it inside text, from which a caller can go on reading.
char* GetProtocolValue(const char* text, const char* key, const char* terminator, char* value, int size)
{
    if (!text || !key || !terminator || !value || size <= 0) return nullptr;
    const char* found = strstr(text, key);
    if (!found) return nullptr;
    const char* start = found + strlen(key);
    const char* end = strstr(start, terminator);
    if (!end) return nullptr;
    // Cleared ahead of the size test, so a value that is too long leaves an empty string; the
    // earlier failures leave the buffer as it was.
    memset(value, 0, static_cast<size_t>(size));
    // An equal length is refused too, because the terminator needs a byte: size 4 takes at most 3
    // characters.
    if (end - start >= size) return nullptr;
    memcpy(value, start, static_cast<size_t>(end - start));
    return const_cast<char*>(start);
}

void Trace(const char* format, ...)
{
    // 1024 bytes for the message and 76 for the time and thread id before it, which stay well
    // below that.
    char line[1100];
    timeval now;
    gettimeofday(&now, nullptr);
    tm local;
    localtime_r(&now.tv_sec, &local);
    const int used = snprintf(line, sizeof line, "%04d-%02d-%02d %02d:%02d:%02d.%03d(%d) ", local.tm_year + 1900,
                              local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                              static_cast<int>(now.tv_usec / 1000), static_cast<int>(GetCurrentThreadIdEx()));
    va_list arguments;
    va_start(arguments, format);
    vsnprintf(line + used, 1024, format, arguments);
    va_end(arguments);
    // Diagnostics of this kind are composed and dropped, as the SDK always did.
    (void)line;
}
