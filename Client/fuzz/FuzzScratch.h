// A scratch folder for fuzzers of commands that touch files, and the pinning
// that keeps every path a command is given inside it: the commands rename
// and delete what they are given, and a fuzzer must not reach the machine's
// files.
#pragma once

#include <QString>

namespace Json {
class Value;
}

namespace fuzzscratch {

const QString& folder();

// A name inside the folder for any given text (no separators, no "..").
QString inside(const QString& given);

// Pins the path members of a command's parameters ("path", "filename",
// "oldName", "newName", and "ext", also CreateDir's fallback folder).
void pin(Json::Value& params);

}  // namespace fuzzscratch
