#pragma once
// Parsing and writing the JSON a peer exchanges with the cloud SDK: the parse
// takes no exception on deep nesting; values are read through CheckedJson.

#include <json/json.h>

#include <string>

namespace Velkor {
namespace KQCommon {
namespace lenient {

// False when the text is no JSON (comments allowed).
bool parse(const std::string& text, Json::Value& root);
// A JSON number written without fraction or exponent, in the signed 32-bit range.
bool isPlainInt(const Json::Value& value);
// Compact text: no blanks, members by name, one newline at the end.
std::string compact(const Json::Value& value);
// Three blanks a level, " : " between name and value, a newline at the end.
std::string styled(const Json::Value& value);

}  // namespace lenient
}  // namespace KQCommon
}  // namespace Velkor
