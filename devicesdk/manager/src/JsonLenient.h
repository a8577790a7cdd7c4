// Lenient reads of JSON members from devices: a missing or mistyped member
// reads as 0, false or an empty text (never an exception on an I/O thread).
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"

namespace jsonlenient {

inline int Int(const DuzADE::Json::Value& value)
{
    if (value.isInt()) return CheckedJson::IntOr(value);
    if (value.isUInt()) return static_cast<int>(CheckedJson::UIntOr(value));
    if (value.isBool()) return CheckedJson::BoolOr(value) ? 1 : 0;
    return 0;
}

inline unsigned int UInt(const DuzADE::Json::Value& value)
{
    if (value.isUInt()) return CheckedJson::UIntOr(value);
    if (value.isInt()) return static_cast<unsigned int>(CheckedJson::IntOr(value));
    return 0;
}

inline bool Bool(const DuzADE::Json::Value& value)
{
    if (value.isBool()) return CheckedJson::BoolOr(value);
    if (value.isNumeric()) return CheckedJson::DoubleOr(value) != 0;
    if (value.isString()) return !CheckedJson::TextOr(value).empty();
    if (value.isArray() || value.isObject()) return value.size() > 0;
    return false;
}

inline std::string String(const DuzADE::Json::Value& value)
{
    return value.isString() ? CheckedJson::TextOr(value) : std::string();
}

} // namespace jsonlenient
