// Texts of the SDK's fixed-width fields in JSON: written up to the field's
// width (a full field needs no terminator), read into the whole width with
// its terminator.
#pragma once

#include <cstddef>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonValueTables.h"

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
