// Texts, flags and fixed lists as the typed-configuration serializers read
// and write them.
#pragma once

#include <cstring>
#include <string>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"

namespace cfgfields {

using Value = DuzADE::Json::Value;

using boundedtext::readText;
using configtext::bounded;
using configtext::fitting;

// The field up to its terminator, never past its width.
template <size_t N>
void writeText(Value& value, const char (&field)[N])
{
    SetJsonString(value, std::string(field, strnlen(field, N)).c_str(), true);
}
inline int readFlag(const Value& value)
{
    return jsonread::truthy(value) ? 1 : 0;
}

} // namespace cfgfields
