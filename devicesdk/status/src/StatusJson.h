// Reading and writing the fixed-width texts of the status records, and the
// reply's verdict.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "CheckedJson.h"

namespace statusjson {

// The reply says yes only with the JSON boolean true in "result": a number
// or a text there is no yes.
inline bool resultTrue(const DuzADE::Json::Value& root)
{
    const DuzADE::Json::Value& result = root["result"];
    return result.isBool() && CheckedJson::BoolOr(result);
}

// At most the width less one, terminated; anything but a text gives "".
template <size_t N>
void readText(const DuzADE::Json::Value& value, char (&field)[N])
{
    GetJsonString(value, field, static_cast<int>(N), true);
}

// The field up to its first zero, never past its width.
template <size_t N>
std::string textOf(const char (&field)[N])
{
    return std::string(field, strnlen(field, N));
}

// The field zeroed, then at most its width less one of the text's bytes.
template <size_t N>
void copyText(char (&field)[N], const std::string& text)
{
    memset(field, 0, N);
    memcpy(field, text.data(), text.size() < N - 1 ? text.size() : N - 1);
}

template <size_t N>
void writeText(DuzADE::Json::Value& value, const char (&field)[N])
{
    SetJsonString(value, textOf(field).c_str(), true);
}

} // namespace statusjson
