// Writing a caller's text field: its text up to the terminator, and never
// past the field when the caller left it unterminated.
#pragma once

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"

inline void setBoundedText(DuzADE::Json::Value& target, const char* field, size_t size, bool convert = true)
{
    const std::string text(field, strnlen(field, size));
    SetJsonString(target, text.c_str(), convert);
}

template <size_t N>
void setText(DuzADE::Json::Value& target, const char (&field)[N], bool convert = true)
{
    setBoundedText(target, field, N, convert);
}

namespace boundedtext {

// Reading a text member into a caller's field: cleared first, cut to the
// field with its terminator; a missing or non-string member leaves it empty.
template <size_t N>
void readText(const DuzADE::Json::Value& value, char (&field)[N], bool convert = true)
{
    GetJsonString(value, field, static_cast<int>(N), convert);
}

// A field that names a member (a key), as the member's name in UTF-8.
template <size_t N>
std::string keyText(const char (&field)[N])
{
    return ConvertAnsiToUtf8(std::string(field, strnlen(field, N)));
}

} // namespace boundedtext
