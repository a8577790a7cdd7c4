// A member of a peer's JSON object, or null when the value is not an object
// (JsonCpp throws on reading members of other kinds).
#pragma once

#include "Jsoncpp/DuzADEJson.h"

namespace ctljson {

inline const DuzADE::Json::Value& Member(const DuzADE::Json::Value& value, const char* name)
{
    static const DuzADE::Json::Value kNull;
    return value.isObject() ? value[name] : kNull;
}

} // namespace ctljson
