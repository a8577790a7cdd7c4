// Reading and writing the members of the peripheral requests: texts bounded
// by their fields, counts bounded by their arrays, and tables of names.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

namespace pjson {

using DuzADE::Json::Value;

// A caller's text field: at most width - 1 characters, never read past it.
template <size_t N>
void putText(Value& value, const char (&field)[N])
{
    SetJsonString(value, std::string(field, strnlen(field, N - 1)).c_str(), true);
}

// Cleared first, then at most N - 1 characters; a member that is no text
// leaves the field empty.
template <size_t N>
void getText(const Value& value, char (&field)[N])
{
    GetJsonString(value, field, static_cast<int>(N), true);
}

// A caller's count bounded by the array it describes; 0 for 0 or less.
inline int bounded(long long count, int capacity)
{
    return count <= 0 ? 0 : count > capacity ? capacity : static_cast<int>(count);
}

// The entries of a reply's array that fit `capacity`; 0 for anything else.
inline int entries(const Value& array, int capacity)
{
    return array.isArray() ? bounded(array.size(), capacity) : 0;
}

// The position of a text in a table (0 for none or another text).
template <size_t N>
int rowOf(const char* const (&names)[N], const Value& value, nametable::Case mode)
{
    const int row = nametable::find(names, CheckedJson::TextOr(value), mode);
    return row > 0 ? row : 0;
}

// The text of a row, the empty text outside the table.
template <size_t N>
const char* textOf(const char* const (&names)[N], long long row)
{
    return row > 0 ? nametable::at(names, row) : "";
}

} // namespace pjson
