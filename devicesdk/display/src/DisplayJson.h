// What the display requests share in writing and reading JSON: bounded
// texts, the whole-envelope texts of the older requests and their codes.
#pragma once

#include <cstddef>
#include <cstring>
#include <new>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/ParamConvert.h"
#include "CheckedJson.h"
#include "configreq/SplitSourceConverters.h"

namespace display {

using Value = DuzADE::Json::Value;

// At most the field's width less one, cleared first; a member that is not a
// text leaves it empty.
template <size_t N>
void readText(const Value& value, char (&field)[N])
{
    GetJsonString(value, field, static_cast<int>(N), true);
}

// Never past the field, terminated or not.
template <size_t N>
void writeText(Value& value, const char (&field)[N])
{
    SetJsonString(value, std::string(field, strnlen(field, N)).c_str(), true);
}

// At most the destination's width less one, terminated.
template <size_t N>
void copyText(char (&to)[N], const char* from)
{
    const size_t length = strnlen(from, N - 1);
    memcpy(to, from, length);
    to[length] = '\0';
}

// A new[] copy of the root's fast text, or null (and a length of 0).
inline char* newText(const Value& root, int& len)
{
    const std::string text = DuzADE::Json::WriteFastText(root);
    char* out = new (std::nothrow) char[text.size() + 1];
    len = out ? static_cast<int>(text.size()) : 0;
    if (out) memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

// A name member of a request: the caller's text, empty when there is none.
inline void writeName(Value& value, const char* name)
{
    SetJsonString(value, name ? name : "", true);
}

// A rectangle as the array [left, top, right, bottom].
inline void writeRect(Value& value, const QX_RECT& rect)
{
    value = Value(::Json::arrayValue);
    value.subscript(0) = static_cast<int>(rect.nLeft);
    value.subscript(1) = static_cast<int>(rect.nTop);
    value.subscript(2) = static_cast<int>(rect.nRight);
    value.subscript(3) = static_cast<int>(rect.nBottom);
}

// A stream member's number, from its name (or a boolean's text).
inline int streamOf(const Value& value)
{
    return CReqSplitGetSource::ConvertStreamTypeToInt(CheckedJson::StringOrBoolText(value));
}

// Whether a reply's "result" is the boolean true.
inline bool resultIsTrue(const Value& root)
{
    const Value& result = root["result"];
    return result.isBool() && CheckedJson::BoolOr(result);
}

// Whether both records are there and sized, so that a copy between them can
// read their sizes.
template <class T>
bool usable(const T* from, const T* to)
{
    return from && to && from->dwSize != 0 && to->dwSize != 0;
}

// Cleared to the current version.
template <class T>
void sized(T& record)
{
    record = CurrentVersion<T>();
}

// The caller's element i of an array whose stride is its first element's
// size member.
template <class T>
T* strided(T* first, int i)
{
    return reinterpret_cast<T*>(reinterpret_cast<char*>(first) + static_cast<size_t>(i) * first->dwSize);
}
template <class T>
const T* strided(const T* first, int i)
{
    return reinterpret_cast<const T*>(reinterpret_cast<const char*>(first) + static_cast<size_t>(i) * first->dwSize);
}

} // namespace display
