// Counts of the lists inside a caller's record: a count the caller wrote is
// never trusted beyond its array, and a JSON array fills at most the array.
#pragma once

#include <algorithm>

#include "Jsoncpp/DuzADEJson.h"

namespace listcounts {

// 0 for a negative count.
inline int boundedCount(int count, int capacity)
{
    return std::max(0, std::min(count, capacity));
}

// 0 for a value that is not an array.
inline int arrayCount(const DuzADE::Json::Value& value, int capacity)
{
    return value.isArray() ? static_cast<int>(std::min(value.size(), static_cast<unsigned int>(capacity))) : 0;
}

} // namespace listcounts
