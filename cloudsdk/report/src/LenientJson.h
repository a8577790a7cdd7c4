#pragma once
// Reading JSON from a peer without exceptions: JsonCpp throws on mistyped
// reads (asInt of a string, a member of an array) and on deep nesting; these
// readers give the neutral value instead.

#include <json/json.h>

#include <string>

namespace Velkor {
namespace KQCommon {
namespace lenient {

// False when the text is no JSON (comments allowed).
bool parse(const std::string& text, Json::Value& root);
// The member of an object; null for anything that is not an object.
const Json::Value& member(const Json::Value& object, const char* name);
// Integers in the signed 32-bit range, truncated reals, 0 or 1 for booleans,
// 0 for everything else.
int32_t toInt(const Json::Value& value);
// Strings, "true"/"false" for booleans, empty for everything else.
std::string toText(const Json::Value& value);
// A JSON number written without fraction or exponent, in the signed 32-bit range.
bool isPlainInt(const Json::Value& value);
// Compact text: no blanks, members by name, one newline at the end.
std::string compact(const Json::Value& value);
// Three blanks a level, " : " between name and value, a newline at the end.
std::string styled(const Json::Value& value);

}  // namespace lenient
}  // namespace KQCommon
}  // namespace Velkor
