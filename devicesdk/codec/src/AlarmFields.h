// Member readers the alarm codecs share: each reads its member only when it
// is given (present and not null) and leaves the field as it was otherwise.
#pragma once

#include <cstddef>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"

namespace alarmfields {

inline bool given(const DuzADE::Json::Value& value, const char* name)
{
    return !CheckedJson::Member(value, name).isNull();
}

template <size_t N>
void readText(const DuzADE::Json::Value& table, const char* name, char (&field)[N])
{
    if (given(table, name)) GetJsonString(table[name], field, N, true);
}

inline void readInt(const DuzADE::Json::Value& table, const char* name, int& field)
{
    if (given(table, name)) field = CfgAsInt(table[name]);
}

inline void readBool(const DuzADE::Json::Value& table, const char* name, int& field)
{
    if (given(table, name)) field = jsonread::truthy(table[name]) ? 1 : 0;
}

// A member's text cut to `Size` - 1 bytes (empty for a non-text).
template <size_t Size>
struct ShortText {
    char text[Size];
    explicit ShortText(const DuzADE::Json::Value& value) { GetJsonString(value, text, Size, true); }
};

// A slot or level number: -1 when absent.
inline int numberOrNone(const DuzADE::Json::Value& table, const char* name)
{
    return given(table, name) ? CfgAsInt(table[name]) : -1;
}

// A caller's one-byte flag, read as a byte: any value but 0 is set (a bool
// holding another byte than 0 or 1 may not be read as a bool).
inline bool flagSet(const bool& flag)
{
    unsigned char byte;
    std::memcpy(&byte, &flag, 1);
    return byte != 0;
}

// Caller counts are bounded before they index an array.
inline int bounded(int count, int bound)
{
    return count < 0 ? 0 : count > bound ? bound : count;
}

} // namespace alarmfields
