// Texts, flags and fixed lists as the typed-configuration serializers read
// and write them.
#pragma once

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"

namespace cfgfields {

using Value = DuzADE::Json::Value;

// Zero-filled, then at most N - 1 characters of a text.
template <size_t N>
void readText(const Value& value, char (&field)[N])
{
    GetJsonString(value, field, N, true);
}
// The field up to its terminator, never past its width.
template <size_t N>
void writeText(Value& value, const char (&field)[N])
{
    SetJsonString(value, std::string(field, strnlen(field, N)).c_str(), true);
}
inline int readFlag(const Value& value)
{
    return jsonread::truthy(value) ? 1 : 0;
}
// How many list elements fit a capacity.
inline int fitting(const Value& list, int capacity)
{
    const int size = list.isArray() ? static_cast<int>(list.size()) : 0;
    return size < capacity ? size : capacity;
}
inline int bounded(int count, int capacity)
{
    return count < 0 ? 0 : count < capacity ? count : capacity;
}

} // namespace cfgfields
