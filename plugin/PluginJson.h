// The plug-in's JSON texts: written with the base library's styled writer
// (indented) or fast writer (one line), read leniently (no comments kept).
#pragma once

#include "kesto/Json.h"

#include <memory>
#include <string>

namespace pluginjson {

inline std::string Styled(const Json::Value& value) {
    return kesto::Json::StyledWriter().write(value);
}

inline std::string Compact(const Json::Value& value) {
    return kesto::Json::FastWriter().write(value);
}

// False when the text is not JSON.
inline bool Parse(const std::string& text, Json::Value* out) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    return reader->parse(text.data(), text.data() + text.size(), out, nullptr);
}

}  // namespace pluginjson
