// Lenient reads of JSON members from devices: a missing or mistyped member
// reads as 0, false or an empty text (never an exception on an I/O thread).
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"

namespace jsonlenient {

inline int Int(const DuzADE::Json::Value& value)
{
    if (value.isInt()) return value.asInt();
    if (value.isUInt()) return static_cast<int>(value.asUInt());
    if (value.isBool()) return value.asBool() ? 1 : 0;
    return 0;
}

inline unsigned int UInt(const DuzADE::Json::Value& value)
{
    if (value.isUInt()) return value.asUInt();
    if (value.isInt()) return static_cast<unsigned int>(value.asInt());
    return 0;
}

inline bool Bool(const DuzADE::Json::Value& value)
{
    if (value.isBool()) return value.asBool();
    if (value.isNumeric()) return value.asDouble() != 0;
    if (value.isString()) return !value.asString().empty();
    if (value.isArray() || value.isObject()) return value.size() > 0;
    return false;
}

inline std::string String(const DuzADE::Json::Value& value)
{
    return value.isString() ? value.asString() : std::string();
}

} // namespace jsonlenient
