// Reading the device's text replies: lines of a key, a value and "\r\n".
// A value that does not fit its buffer counts as missing.
#pragma once

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include <type_traits>

#include "Platform/StringFunctions.h"
#include "CheckedText.h"

namespace textvalue {

// The first value of `key` into `out` (`size` bytes, terminated); false when missing.
inline bool Text(const char* text, const char* key, char* out, int size)
{
    return GetProtocolValue(text, key, "\r\n", out, size) != nullptr;
}

// The first value of `key` as a decimal number (0 for no digits), converted
// into an integer T as C converts an int (-1 is all ones in an unsigned
// field) and bounded only past int's range; `out` untouched when missing.
template <class T>
bool Number(const char* text, const char* key, T& out, int size = 64)
{
    char value[512];
    if (size > static_cast<int>(sizeof value)) size = sizeof value;
    if (!Text(text, key, value, size)) return false;
    if constexpr (std::is_integral<T>::value && !std::is_same<T, bool>::value)
        out = CheckedText::CastWhole<T>(value);
    else
        out = static_cast<T>(CheckedText::IntOf(value));
    return true;
}

// Every value of `key` in turn, each handed to `each` (false stops), at most
// `limit`, up to the first that is missing or too long; the number handed.
template <class Each>
int Every(const char* text, const char* key, int size, int limit, Each each)
{
    char value[512];
    if (size > static_cast<int>(sizeof value)) size = sizeof value;
    int count = 0;
    for (const char* at = text; at && count < limit;) {
        const char* found = GetProtocolValue(at, key, "\r\n", value, size);
        if (!found || !each(value)) break;
        ++count;
        at = found;
    }
    return count;
}

// The index of `value` in `names` (compared without case), or -1.
template <size_t N>
int NameIndex(const char* const (&names)[N], const char* value)
{
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(names[i], value) == 0) return static_cast<int>(i);
    return -1;
}

// `text` copied into `out` with at most `room - 1` characters and a terminator.
inline void Copy(const char* text, char* out, size_t room)
{
    const size_t length = strnlen(text, room - 1);
    memcpy(out, text, length);
    out[length] = 0;
}

} // namespace textvalue
