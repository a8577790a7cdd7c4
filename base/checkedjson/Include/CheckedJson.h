// Conversions of JSON that came from outside the program (devices, servers,
// pages, push servers, settings files). JsonCpp's as*() throw on a value of
// the wrong kind or past the target's range, and an exception that leaves a
// reader ends the process; these say instead whether the value fit.
//
// A To*() call writes `out` and returns true when the value converts; it
// returns false and leaves `out` as it was otherwise, so a reader's default
// stays where the member is missing (null), of another kind or out of range.
// Numbers convert as JsonCpp converts them within range: reals are cut toward
// zero, booleans count as 0 and 1, and a number is true when it is not 0.
// A text is any scalar: a JSON text as it is, a number or boolean as JsonCpp
// writes it; arrays and objects are no text.
#pragma once

#include <json/value.h>

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace CheckedJson {

namespace detail {

template <class T>
bool ToInteger(const ::Json::Value& value, T& out)
{
    static_assert(std::is_integral<T>::value, "integer targets only");
    using limits = std::numeric_limits<T>;
    switch (value.type()) {
    case ::Json::intValue: {
        const ::Json::LargestInt n = value.asLargestInt();
        const bool fits = n < 0 ? std::is_signed<T>::value && n >= static_cast<::Json::LargestInt>(limits::min())
                                : static_cast<::Json::LargestUInt>(n) <= static_cast<::Json::LargestUInt>(limits::max());
        if (fits) out = static_cast<T>(n);
        return fits;
    }
    case ::Json::uintValue: {
        const ::Json::LargestUInt n = value.asLargestUInt();
        const bool fits = n <= static_cast<::Json::LargestUInt>(limits::max());
        if (fits) out = static_cast<T>(n);
        return fits;
    }
    case ::Json::realValue: {
        // Both bounds are powers of two a double holds exactly; the range is
        // [min, max + 1) before the cut toward zero. Not-a-number fails both.
        const double d = value.asDouble();
        const double low = std::is_signed<T>::value ? static_cast<double>(limits::min()) : -1.0;
        const double high = std::is_signed<T>::value ? -static_cast<double>(limits::min())
                                                     : 2.0 * static_cast<double>(limits::max() / 2 + 1);
        const bool fits = (std::is_signed<T>::value ? d >= low : d > low) && d < high;
        if (fits) out = static_cast<T>(d);
        return fits;
    }
    case ::Json::booleanValue: out = value.asBool() ? T(1) : T(0); return true;
    default: return false;
    }
}

} // namespace detail

inline bool ToInt(const ::Json::Value& value, int& out) { return detail::ToInteger(value, out); }
inline bool ToUInt(const ::Json::Value& value, unsigned int& out) { return detail::ToInteger(value, out); }
inline bool ToInt64(const ::Json::Value& value, int64_t& out) { return detail::ToInteger(value, out); }
inline bool ToUInt64(const ::Json::Value& value, uint64_t& out) { return detail::ToInteger(value, out); }
// Any integer type a record keeps (short, unsigned char, ...), by the same rule.
template <class T>
bool ToWhole(const ::Json::Value& value, T& out) { return detail::ToInteger(value, out); }

inline bool ToDouble(const ::Json::Value& value, double& out)
{
    switch (value.type()) {
    case ::Json::intValue: out = static_cast<double>(value.asLargestInt()); return true;
    case ::Json::uintValue: out = static_cast<double>(value.asLargestUInt()); return true;
    case ::Json::realValue: out = value.asDouble(); return true;
    case ::Json::booleanValue: out = value.asBool() ? 1.0 : 0.0; return true;
    default: return false;
    }
}

// A number a float holds (its precision aside); past the float's range it
// does not fit.
inline bool ToFloat(const ::Json::Value& value, float& out)
{
    double d = 0.0;
    const bool fits = ToDouble(value, d) && d >= -static_cast<double>(std::numeric_limits<float>::max()) &&
                      d <= static_cast<double>(std::numeric_limits<float>::max());
    if (fits) out = static_cast<float>(d);
    return fits;
}

inline bool ToBool(const ::Json::Value& value, bool& out)
{
    switch (value.type()) {
    case ::Json::booleanValue: out = value.asBool(); return true;
    case ::Json::intValue: out = value.asLargestInt() != 0; return true;
    case ::Json::uintValue: out = value.asLargestUInt() != 0; return true;
    case ::Json::realValue: out = value.asDouble() != 0.0; return true;
    default: return false;
    }
}

inline bool ToText(const ::Json::Value& value, std::string& out)
{
    switch (value.type()) {
    case ::Json::stringValue:
    case ::Json::intValue:
    case ::Json::uintValue:
    case ::Json::realValue:
    case ::Json::booleanValue: out = value.asString(); return true;
    default: return false;
    }
}

// Readers for records whose members each have one JSON type: a value of
// another kind is refused (false, `out` unchanged) instead of converted, so
// 0 and 1 are no flags and a number is no text. A number past an integer
// target's range is taken at the nearer end of it (a real is cut toward zero
// first), and past a float's range at the largest float of its sign.
template <class T>
bool ToClampedWhole(const ::Json::Value& value, T& out)
{
    bool negative = false;
    switch (value.type()) {
    case ::Json::intValue: negative = value.asLargestInt() < 0; break;
    case ::Json::uintValue: break;
    case ::Json::realValue: negative = value.asDouble() < 0.0; break;
    default: return false;
    }
    if (!detail::ToInteger(value, out))
        out = negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    return true;
}
inline bool ToClampedFloat(const ::Json::Value& value, float& out)
{
    if (!value.isNumeric()) return false;  // int, uint or real: no boolean
    const double largest = static_cast<double>(std::numeric_limits<float>::max());
    const double d = value.asDouble();
    out = static_cast<float>(d < -largest ? -largest : d > largest ? largest : d);
    return true;
}
inline bool ToStrictBool(const ::Json::Value& value, bool& out)
{
    if (!value.isBool()) return false;
    out = value.asBool();
    return true;
}
inline bool ToStrictText(const ::Json::Value& value, std::string& out)
{
    if (!value.isString()) return false;
    out = value.asString();
    return true;
}

// The value, or `fallback` where it does not fit.
template <class T>
T WholeOr(const ::Json::Value& value, T fallback) { ToWhole(value, fallback); return fallback; }
inline int IntOr(const ::Json::Value& value, int fallback = 0) { ToInt(value, fallback); return fallback; }
inline unsigned int UIntOr(const ::Json::Value& value, unsigned int fallback = 0) { ToUInt(value, fallback); return fallback; }
inline int64_t Int64Or(const ::Json::Value& value, int64_t fallback = 0) { ToInt64(value, fallback); return fallback; }
inline uint64_t UInt64Or(const ::Json::Value& value, uint64_t fallback = 0) { ToUInt64(value, fallback); return fallback; }
inline double DoubleOr(const ::Json::Value& value, double fallback = 0.0) { ToDouble(value, fallback); return fallback; }
inline float FloatOr(const ::Json::Value& value, float fallback = 0.0f) { ToFloat(value, fallback); return fallback; }
inline bool BoolOr(const ::Json::Value& value, bool fallback = false) { ToBool(value, fallback); return fallback; }
inline std::string TextOr(const ::Json::Value& value, const std::string& fallback = std::string())
{
    std::string out;
    return ToText(value, out) ? out : fallback;
}
// The text both SDKs read from a peer where a text belongs: a JSON text as
// it is, a boolean as "true" or "false", the empty text for every other value.
inline std::string StringOrBoolText(const ::Json::Value& value)
{
    return value.isString() || value.isBool() ? TextOr(value) : std::string();
}
// The characters of a JSON text, without a copy (JsonCpp keeps them
// terminated); "" for every other kind of value, numbers included.
inline const char* TextPtr(const ::Json::Value& value)
{
    const char* begin = nullptr;
    const char* end = nullptr;
    return value.getString(&begin, &end) && begin ? begin : "";
}

// A member of an object and an element of an array, the shared null value for
// any other shape (JsonCpp's operator[] throws on a name given to an array).
inline const ::Json::Value& Member(const ::Json::Value& value, const char* name)
{
    return value.isObject() ? value[name] : ::Json::Value::nullSingleton();
}
// Whether an object holds the member; false for any other shape (JsonCpp's
// isMember throws on them).
inline bool Has(const ::Json::Value& value, const char* name)
{
    return value.isObject() && value.isMember(name);
}
// Whether an object holds the member with a value other than null.
inline bool Present(const ::Json::Value& value, const char* name) { return !Member(value, name).isNull(); }
inline const ::Json::Value& Element(const ::Json::Value& value, ::Json::ArrayIndex index)
{
    return value.isArray() && index < value.size() ? value[index] : ::Json::Value::nullSingleton();
}
// The same for a value type of a caller's own that views JsonCpp's nodes
// (a class over ::Json::Value adding no members): the answer keeps the
// caller's type instead of being copied into it.
template <class View, std::enable_if_t<std::is_base_of<::Json::Value, View>::value &&
                                           !std::is_same<::Json::Value, View>::value, int> = 0>
const View& Member(const View& value, const char* name)
{
    static_assert(sizeof(View) == sizeof(::Json::Value), "a view over JsonCpp's nodes only");
    return static_cast<const View&>(Member(static_cast<const ::Json::Value&>(value), name));
}
template <class View, std::enable_if_t<std::is_base_of<::Json::Value, View>::value &&
                                           !std::is_same<::Json::Value, View>::value, int> = 0>
const View& Element(const View& value, ::Json::ArrayIndex index)
{
    static_assert(sizeof(View) == sizeof(::Json::Value), "a view over JsonCpp's nodes only");
    return static_cast<const View&>(Element(static_cast<const ::Json::Value&>(value), index));
}

} // namespace CheckedJson
