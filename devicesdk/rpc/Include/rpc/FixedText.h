// Texts of the SDK's fixed-width fields in JSON: written up to the field's
// width (a full field needs no terminator), read into the whole width with
// its terminator.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonValueTables.h"
#include "CheckedJson.h"

template <size_t N>
void packFixedText(DuzADE::Json::Value& value, const char (&field)[N])
{
    packetAssicToUtf8Jason(value, field, static_cast<int>(N));
}

template <size_t N>
void readFixedText(const DuzADE::Json::Value& value, char (&field)[N])
{
    GetJsonString(value, field, static_cast<int>(N), true);
}

// Raw texts are codes the device sends in its own spelling: they are copied
// as they are, never converted to local text.
enum class TextForm { Converted, Raw };

// The same where the value is present: a null value (a missing member) leaves
// the field as it was.
template <size_t N>
void readPresentText(const DuzADE::Json::Value& value, char (&field)[N], TextForm form = TextForm::Converted)
{
    if (!value.isNull()) GetJsonString(value, field, static_cast<int>(N), form == TextForm::Converted);
}

// At most `most` characters (from UTF-8 unless `raw`), the rest of the field
// cleared.
template <size_t N>
void readBoundedText(const DuzADE::Json::Value& value, char (&field)[N], size_t most, bool raw = false)
{
    memset(field, 0, N);
    GetJsonString(value, field, static_cast<int>(std::min(most + 1, N)), !raw);
}

// The value's text (a string as it is, a boolean as "true" or "false",
// anything else empty), at most N - 1 characters, the field cleared.
template <size_t N>
void readWordText(char (&field)[N], const DuzADE::Json::Value& value)
{
    const std::string word = CheckedJson::StringOrBoolText(value);
    memset(field, 0, N);
    memcpy(field, word.data(), std::min(word.size(), N - 1));
}
