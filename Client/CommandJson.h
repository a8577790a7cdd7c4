// Parameters and replies of the page commands: JSON read with type checks
// (no JsonCpp exception leaves a command) and the reply forms.
#pragma once

#include <QByteArray>
#include <QString>

#include <json/json.h>

namespace CommandJson {

// The parameter text as UTF-8 JSON (comments allowed); false when it does not
// parse or nests too deep (the shared reader of outside JSON).
bool parse(const QString& params, Json::Value* out);
// A member of an object, or null when the value is no object or lacks it.
const Json::Value& member(const Json::Value& object, const char* name);
bool has(const Json::Value& object, const char* name);
// A text member: a JSON string as UTF-8, else empty.
QString text(const Json::Value& object, const char* name);
// The same as UTF-8 bytes.
QByteArray utf8(const Json::Value& object, const char* name);
// An integer member: a number in the signed 32-bit range (a fraction cut
// toward zero), true/false as 1/0, anything else 0.
int integer(const Json::Value& object, const char* name);
// A flag member: true/false, a number other than 0, anything else false.
bool flag(const Json::Value& object, const char* name);

// The kinds of member the commands read, and whether a value is one: a text
// is a JSON string; an integer a number in the signed 32-bit range (after
// cutting a fraction), true, false or null; a flag true, false, a number or null.
enum class Kind { Text, Integer, Flag };
bool fits(const Json::Value& value, Kind kind);

// Compact JSON with a line feed, members in ascending order.
QString compact(const Json::Value& value);
// {"code":N} with the further members of `extra`.
QString code(int n, Json::Value extra = Json::Value(Json::objectValue));

extern const char kSuccess[];  // {"result" : "success"}
extern const char kFailed[];   // {"result" : "failed"}

}  // namespace CommandJson
