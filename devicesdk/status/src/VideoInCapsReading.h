// The reading rules of the capability blocks: a member counts when present
// (not null); flags are 0 or 1; a range is a two-entry array; a list's count
// is the array's size cut to its bound, its texts mapped through a table.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"

namespace vicaps {

using Value = DuzADE::Json::Value;

// The electronic PTZ command names; a command's value is its position.
extern const char* const kFishEyeEPtzCommands[12];

inline bool present(const Value& value) { return !value.isNull(); }

inline const Value& entry(const Value& list, unsigned int index)
{
    static const Value none;
    return list.isArray() && index < list.size() ? list[index] : none;
}

inline void flag(const Value& value, int& field)
{
    if (present(value)) field = jsonread::truthy(value) ? 1 : 0;
}

inline void number(const Value& value, int& field)
{
    if (present(value)) field = CheckedJson::IntOr(value);
}

inline void range(const Value& value, int& low, int& high)
{
    if (!present(value)) return;
    low = CheckedJson::IntOr(entry(value, 0));
    high = CheckedJson::IntOr(entry(value, 1));
}

// The text's position in the table, compared exactly; `outside` otherwise.
template <size_t T>
int position(const Value& text, const char* const (&table)[T], int outside)
{
    const std::string name = CheckedJson::StringOrBoolText(text);
    for (size_t i = 0; i < T; ++i)
        if (name == table[i]) return static_cast<int>(i);
    return outside;
}

inline int listCount(const Value& list, size_t bound)
{
    const size_t size = list.isArray() ? list.size() : 0;
    return static_cast<int>(size < bound ? size : bound);
}

template <size_t N, size_t T>
void textList(const Value& list, int& count, int (&field)[N], const char* const (&table)[T], int outside = 0)
{
    if (!present(list)) return;
    count = listCount(list, N);
    for (int i = 0; i < count; ++i) field[i] = position(list[i], table, outside);
}

template <size_t N>
void numberList(const Value& list, int& count, int (&field)[N])
{
    if (!present(list)) return;
    count = listCount(list, N);
    for (int i = 0; i < count; ++i) field[i] = CheckedJson::IntOr(list[i]);
}

} // namespace vicaps
