// Reading and writing the members of record-set records: texts bounded by
// their member, number lists clamped to their array, keys that count only
// when present and not null.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonTime.h"
#include "rpc/NameTable.h"

namespace recordjson {

using Value = DuzADE::Json::Value;

using CheckedJson::Present;

// Whether a caller's text is absent or empty.
inline bool emptyText(const char* text)
{
    return !text || !*text;
}

// At most `keep` - 1 characters of a text into a member of `N` bytes.
template <size_t N>
void readText(const Value& value, char (&member)[N], size_t keep = N)
{
    memset(member, 0, N);
    GetJsonString(value, member, static_cast<int>(keep < N ? keep : N), true);
}

// The member up to its terminator or its width.
template <size_t N>
void writeText(Value& value, const char (&member)[N])
{
    value = ConvertAnsiToUtf8(std::string(member, strnlen(member, N)));
}

// The first min(size, N) elements as integers; the count stored.
template <size_t N>
void readInts(const Value& list, int& count, int (&out)[N])
{
    const unsigned int n = list.size();
    count = static_cast<int>(n < N ? n : N);
    for (int i = 0; i < count; ++i) out[i] = CheckedJson::IntOr(list[i]);
}

// The first `count` entries, never past the array; the key exists (null)
// even when none are written.
template <size_t N>
void writeInts(Value& list, long long count, const int (&in)[N])
{
    list = Value();
    const long long n = count < 0 ? 0 : count < static_cast<long long>(N) ? count : static_cast<long long>(N);
    for (long long i = 0; i < n; ++i) list.append(in[i]);
}

template <size_t N>
void readTextIfPresent(const Value& record, const char* key, char (&member)[N])
{
    if (Present(record, key)) readText(record[key], member);
}

// A whole number of either kind; not a real, a boolean or a text.
inline bool isWholeNumber(const Value& value)
{
    return value.type() == ::Json::intValue || value.type() == ::Json::uintValue;
}

// An unsigned seconds count (a negative one reads 0) as a UTC calendar time.
inline NET_TIME secondsTime(const Value& value)
{
    return GetNetTimeByUTCTimeNew(static_cast<long>(CheckedJson::UIntOr(value)));
}

// A calendar time read as local time, as a seconds count.
inline Value secondsOf(const NET_TIME& time)
{
    return static_cast<::Json::Int64>(GetUTCTimebyNetTimeNew(time));
}

inline void readTimeIfText(const Value& value, NET_TIME& time)
{
    if (value.isString()) JsonTime::parse<NET_TIME>(value, time);
}

// The row of a text in a table: 0 for a text not listed or a member that
// is not a text (the number 1394 is no bus, though "1394" is one).
template <size_t N>
int rowOf(const char* const (&names)[N], const Value& value)
{
    if (!value.isString()) return 0;
    const int row = nametable::find(names, CheckedJson::TextOr(value));
    return row < 0 ? 0 : row;
}

template <size_t N>
const char* rowText(const char* const (&table)[N], long long value)
{
    return nametable::at(table, value, table[0]);
}

} // namespace recordjson

namespace packedcopy {

// A member the copy passes over: it still counts toward the members after it.
template <class T, class M>
void skip(size_t& end, M T::*)
{
    end += sizeof(M);
}

} // namespace packedcopy
