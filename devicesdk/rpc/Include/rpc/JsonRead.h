// The device SDK's own reading of a peer's JSON, beside the checked set
// (CheckedJson.h) that every other conversion goes through: where the device
// SDK asks whether a member is set, a non-empty text counts as well as true.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"

namespace jsonread {

// True for true, a nonzero number, a non-empty text, array or object; false
// for everything else (null, false, 0, ""). This is no boolean test: a
// device's "false" text reads true here, as it always has.
inline bool truthy(const DuzADE::Json::Value& value)
{
    switch (value.type()) {
    case ::Json::nullValue: return false;
    case ::Json::stringValue: return !CheckedJson::TextOr(value).empty();
    case ::Json::arrayValue:
    case ::Json::objectValue: return value.size() != 0;
    default: return CheckedJson::BoolOr(value);
    }
}

} // namespace jsonread
