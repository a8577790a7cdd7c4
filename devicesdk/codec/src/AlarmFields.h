// Member readers the alarm codecs share: each reads its member only when it
// is given (present and not null) and leaves the field as it was otherwise.
#pragma once

#include <cstddef>
#include <cstring>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "ConfigText.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"

namespace alarmfields {

using configtext::bounded;
using configtext::present;
using configtext::readBool;
using configtext::readInt;
using configtext::readPresent;

// The alarm table's event handler.
inline const DuzADE::Json::Value& handlerOf(const DuzADE::Json::Value& table)
{
    return CheckedJson::Member(table, "EventHandler");
}

// A member's text cut to `Size` - 1 bytes (empty for a non-text).
template <size_t Size>
struct ShortText {
    char text[Size];
    explicit ShortText(const DuzADE::Json::Value& value) { GetJsonString(value, text, Size, true); }
};

// A slot or level number: -1 when absent.
inline int numberOrNone(const DuzADE::Json::Value& table, const char* name)
{
    return present(table, name) ? CfgAsInt(table[name]) : -1;
}

// A caller's one-byte flag, read as a byte: any value but 0 is set (a bool
// holding another byte than 0 or 1 may not be read as a bool).
inline bool flagSet(const bool& flag)
{
    unsigned char byte;
    std::memcpy(&byte, &flag, 1);
    return byte != 0;
}

} // namespace alarmfields
