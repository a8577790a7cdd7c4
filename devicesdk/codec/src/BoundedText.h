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
