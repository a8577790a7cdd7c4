// Reading a peer's JSON without trusting its shapes: a missing member or one
// of another kind reads as 0, false or the empty text instead of throwing.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/NumberRange.h"
#include "CheckedJson.h"

namespace jsonread {

// Integers as they are, reals inside the range cut toward zero, booleans 0
// or 1; everything else (texts, arrays, objects, numbers out of range) 0.
template <class T>
T number(const DuzADE::Json::Value& value)
{
    return CheckedJson::WholeOr<T>(value, T(0));
}

inline int toInt(const DuzADE::Json::Value& value)
{
    return number<int32_t>(value);
}
inline unsigned int toUInt(const DuzADE::Json::Value& value)
{
    return number<uint32_t>(value);
}
inline double toDouble(const DuzADE::Json::Value& value)
{
    return CheckedJson::DoubleOr(value);
}
// Any number, reals included, cut toward zero into T; 0 where T cannot
// hold it. Every device real that becomes an integer goes through here.
template <class T>
T wholeNumber(const DuzADE::Json::Value& value)
{
    return WholeOrZero<T>(toDouble(value));
}
// A real as a float; beyond the float's range it saturates instead of
// overflowing the conversion.
inline float toFloat(const DuzADE::Json::Value& value)
{
    const double d = toDouble(value);
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(d);
}
// True for a nonzero number, a non-empty text, array or object, and true.
inline bool toBool(const DuzADE::Json::Value& value)
{
    switch (value.type()) {
    case ::Json::nullValue: return false;
    case ::Json::stringValue: return !CheckedJson::TextOr(value).empty();
    case ::Json::arrayValue:
    case ::Json::objectValue: return value.size() != 0;
    default: return CheckedJson::BoolOr(value);
    }
}
// Whether an object holds the member; false for every other kind of value
// (JsonCpp's own isMember throws on them).
inline bool has(const DuzADE::Json::Value& value, const char* name)
{
    return value.isObject() && value.isMember(name);
}
// The member of an object, a null value for any other kind of value: peers
// send what they like where an object belongs.
inline const DuzADE::Json::Value& member(const DuzADE::Json::Value& value, const char* name)
{
    static const DuzADE::Json::Value none;
    return has(value, name) ? value[name] : none;
}
// Texts as they are, booleans as "true" and "false", everything else empty.
inline std::string toText(const DuzADE::Json::Value& value)
{
    return value.isString() || value.isBool() ? CheckedJson::TextOr(value) : std::string();
}

} // namespace jsonread
