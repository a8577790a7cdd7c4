// The value rules every member mapping of the generic JSON route follows
// beside the checked integers and flags of CheckedJson: fixed-size texts
// through the local-text conversion, and enumerated texts by their table
// position.
#pragma once

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

namespace jsonrules {

inline void writeBool(DuzADE::Json::Value& value, int flag) { value = flag != 0; }

// The field need not be terminated: at most its size is read.
template <size_t N>
void writeText(DuzADE::Json::Value& value, const char (&field)[N])
{
    SetJsonString(value, std::string(field, strnlen(field, N)).c_str(), true);
}
// At most N - 1 bytes, always terminated.
template <size_t N>
void readText(const DuzADE::Json::Value& value, char (&field)[N])
{
    GetJsonString(value, field, static_cast<int>(N), true);
}

// Positions `first` to the table's end write their text, any other value
// the empty text.
template <size_t N>
void writeEnum(DuzADE::Json::Value& value, const char* const (&names)[N], int position, int first = 1)
{
    value = position >= first ? nametable::at(names, position) : "";
}
// The position of the text (exact, case-sensitive), 0 when it is not in the table.
template <size_t N>
int readEnum(const DuzADE::Json::Value& value, const char* const (&names)[N])
{
    const int at = nametable::find(names, CheckedJson::TextOr(value));
    return at > 0 ? at : 0;
}

} // namespace jsonrules
