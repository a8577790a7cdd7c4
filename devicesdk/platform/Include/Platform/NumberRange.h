// Numbers a device sends, brought into the integer the SDK keeps them in
// without the undefined conversions of a plain cast or atoi.
#pragma once

#include <cmath>
#include <cstdlib>
#include <limits>
#include <type_traits>

// A real cut toward zero; 0 where T cannot hold it (not-a-number, the
// infinities and everything past T's range).
template <class T>
T WholeOrZero(double value)
{
    static_assert(std::is_integral<T>::value, "integer targets only");
    using limits = std::numeric_limits<T>;
    // Strict bounds one past each end: a double that rounds onto the limit
    // itself would overflow the conversion.
    const double low = static_cast<double>(limits::min()) - 1.0;
    const double high = static_cast<double>(limits::max()) + 1.0;
    return std::isfinite(value) && value > low && value < high ? static_cast<T>(value) : T(0);
}

// The decimal number a text starts with, held at the int's range (atoi's
// reading, without its undefined result past the range).
inline int TextToInt(const char* text)
{
    if (!text) return 0;
    const long long n = std::strtoll(text, nullptr, 10);
    if (n > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (n < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}
