// Members and elements of a peer's JSON values, null where the value is of
// another kind (JsonCpp throws on reading members of other kinds).
#pragma once

#include "Jsoncpp/DuzADEJson.h"

namespace ctljson {

inline const DuzADE::Json::Value& Member(const DuzADE::Json::Value& value, const char* name)
{
    static const DuzADE::Json::Value kNull;
    return value.isObject() ? value[name] : kNull;
}

// Element `index` of a peer's array, or null for any other value.
inline const DuzADE::Json::Value& Item(const DuzADE::Json::Value& value, unsigned int index)
{
    static const DuzADE::Json::Value kNull;
    return value.isArray() && index < value.size() ? value[index] : kNull;
}

// The number of a peer's list to read into a capacity of `capacity`.
inline int ListCount(const DuzADE::Json::Value& value, int capacity)
{
    if (!value.isArray()) return 0;
    return value.size() < static_cast<unsigned int>(capacity) ? static_cast<int>(value.size()) : capacity;
}

} // namespace ctljson
