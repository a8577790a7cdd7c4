// How many entries of a caller's list or of a device's array the requests
// read or write: never fewer than none, never more than the record holds.
#pragma once

#include <algorithm>

#include "Jsoncpp/DuzADEJson.h"

namespace listcounts {

// 0 for a negative count.
inline int bounded(int count, int most) { return std::max(0, std::min(count, most)); }

// 0 for a value that is not an array.
inline int arrayCount(const DuzADE::Json::Value& value, int most)
{
    return value.isArray() ? static_cast<int>(std::min(value.size(), static_cast<unsigned int>(most))) : 0;
}

} // namespace listcounts
