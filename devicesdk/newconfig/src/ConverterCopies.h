// The converters' working copies of a caller's versioned structure: a
// structure of the current version with what the caller's size covers, and
// the way back.
#pragma once

#include <cmath>
#include <limits>

#include "rpc/ParamConvert.h"

namespace convertcopy {

// The caller's fields its size covers, the rest 0 (all 0 for a null caller
// or a size below 4).
template <class T>
T current(const T* caller)
{
    T local{};
    local.dwSize = sizeof(T);
    if (caller) _ParamConvert(*caller, local);
    return local;
}

// A zeroed structure of the current version.
template <class T>
T fresh()
{
    T local{};
    local.dwSize = sizeof(T);
    return local;
}

template <class T>
void handBack(const T& local, T* caller)
{
    if (caller) _ParamConvert(local, *caller);
}

// A caller's real number as JSON can carry it: not-a-number and infinities
// become 0.
inline double finite(double value) { return std::isfinite(value) ? value : 0.0; }

// Cut toward zero, saturating at the int's range; not-a-number gives 0.
inline int cutToInt(double value)
{
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

} // namespace convertcopy
