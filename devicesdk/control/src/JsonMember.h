// The lists of a peer's JSON values, bounded by what the caller's records
// hold; members and elements come from CheckedJson.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "CheckedJson.h"

namespace ctljson {

// The reader of a reply that carries nothing to read.
inline bool readNothing() { return true; }

// The number of a peer's list to read into a capacity of `capacity`.
inline int ListCount(const DuzADE::Json::Value& value, int capacity)
{
    if (!value.isArray()) return 0;
    return value.size() < static_cast<unsigned int>(capacity) ? static_cast<int>(value.size()) : capacity;
}

} // namespace ctljson
