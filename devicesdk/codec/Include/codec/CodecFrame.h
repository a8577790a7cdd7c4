// What every configuration parser and packer shares: reading the reply text
// and its envelope, and copying the packed text into the caller's buffer.
#pragma once

#include <string>

#include "Jsoncpp/DuzADEJson.h"

namespace codecframe {

// How a parser treats the reply's "result".
enum class Result { Required, CheckedWhenPresent, Ignored };

// Parses `text`; false when it is not JSON or "result" refuses it.
bool readReply(const char* text, DuzADE::Json::Value& root, Result rule);
// The reply's "params"."table" (null when missing).
const DuzADE::Json::Value& table(const DuzADE::Json::Value& root);

enum class Copy { Terminated, Truncating, Short };
// Writes `root` with the compact writer and copies the text by `rule`;
// false (buffer untouched) when it does not fit.
bool copyText(const DuzADE::Json::Value& root, char* out, unsigned int outSize, Copy rule = Copy::Terminated);

} // namespace codecframe
