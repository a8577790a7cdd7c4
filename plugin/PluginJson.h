// The plug-in's JSON texts: written with the base library's styled writer
// (indented) or fast writer (one line), read leniently (no comments kept).
#pragma once

#include "Utils/OutsideJson.h"
#include "kesto/Json.h"

#include <string>

namespace pluginjson {

inline std::string Styled(const Json::Value& value) {
    return kesto::Json::StyledWriter().write(value);
}

inline std::string Compact(const Json::Value& value) {
    return kesto::Json::FastWriter().write(value);
}

// False when the text is not JSON (or nests too deep to read).
inline bool Parse(const std::string& text, Json::Value* out) {
    return Velkor::Utils::parseOutsideJson(text, *out);
}

}  // namespace pluginjson
