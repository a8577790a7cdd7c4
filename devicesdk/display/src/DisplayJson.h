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
