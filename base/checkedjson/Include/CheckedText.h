// Decimal numbers read from text that came from outside the program (device
// key-value replies, server headers and bodies, console arguments, settings).
// atoi has no defined result past int's range, and a cast of its result into
// a narrower field wraps; these read the number the way atoi reads it but
// say whether it fit, hold it at the target's bound, or keep the cast's wrap
// (CastWhole) where a field's all-ones value means something.
//
// The number is read at the front of the text as atoi reads it: white space
// (" \t\n\v\f\r") is skipped, one '+' or '-' may follow, then the digits up to
// the first other character ("12abc" and "12 " read 12). Text with no digits
// there ("", " ", "-", "abc") holds no number.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

namespace CheckedText {

// What the front of a text holds.
enum class Reading { kNumber, kNone, kBelow, kAbove };

namespace detail {

inline bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The sign and magnitude of the front number; `past` when the magnitude
// passes 2^64 - 1, which is past every target's range.
inline bool readFront(const char* text, bool& negative, uint64_t& magnitude, bool& past)
{
    negative = false;
    magnitude = 0;
    past = false;
    if (!text) return false;
    while (isSpace(*text)) ++text;
    if (*text == '+' || *text == '-') negative = *text++ == '-';
    const char* digits = text;
    const uint64_t most = std::numeric_limits<uint64_t>::max();
    for (; *text >= '0' && *text <= '9'; ++text) {
        const unsigned digit = static_cast<unsigned>(*text - '0');
        if (magnitude > (most - digit) / 10)
            past = true;
        else
            magnitude = magnitude * 10 + digit;
    }
    return text != digits;
}

template <class T>
Reading read(const char* text, T& value)
{
    static_assert(std::is_integral<T>::value && !std::is_same<T, bool>::value, "integer targets only");
    using limits = std::numeric_limits<T>;
    bool negative = false;
    uint64_t magnitude = 0;
    bool past = false;
    if (!readFront(text, negative, magnitude, past)) return Reading::kNone;
    if (past) return negative ? Reading::kBelow : Reading::kAbove;
    if (negative) {
        if (magnitude == 0) {
            value = T(0);
            return Reading::kNumber;
        }
        // -(min + 1) + 1 is min's magnitude without overflow; 0 for unsigned.
        const uint64_t lowest = std::is_signed<T>::value
                                    ? static_cast<uint64_t>(-(static_cast<int64_t>(limits::min()) + 1)) + 1
                                    : 0;
        if (magnitude > lowest) return Reading::kBelow;
        value = static_cast<T>(-static_cast<int64_t>(magnitude - 1) - 1);
        return Reading::kNumber;
    }
    if (magnitude > static_cast<uint64_t>(limits::max())) return Reading::kAbove;
    value = static_cast<T>(magnitude);
    return Reading::kNumber;
}

} // namespace detail

// Writes `out` and returns true when the front of the text is a number in
// T's range; returns false and leaves `out` as it was otherwise.
template <class T>
bool ToWhole(const char* text, T& out)
{
    T value{};
    if (detail::read(text, value) != Reading::kNumber) return false;
    out = value;
    return true;
}
template <class T>
bool ToWhole(const std::string& text, T& out) { return ToWhole(text.c_str(), out); }

// The number, or `fallback` where there is none or it is out of T's range.
template <class T>
T WholeOr(const char* text, T fallback) { ToWhole(text, fallback); return fallback; }
template <class T>
T WholeOr(const std::string& text, T fallback) { return WholeOr(text.c_str(), fallback); }

// atoi's reading held at T's bounds: 0 where the text holds no number, the
// nearer bound of T where the number is past it (a negative number reads 0
// for an unsigned target).
template <class T>
T ClampedWhole(const char* text)
{
    T value{};
    switch (detail::read(text, value)) {
    case Reading::kNumber: return value;
    case Reading::kBelow: return std::numeric_limits<T>::min();
    case Reading::kAbove: return std::numeric_limits<T>::max();
    case Reading::kNone: break;
    }
    return T(0);
}
template <class T>
T ClampedWhole(const std::string& text) { return ClampedWhole<T>(text.c_str()); }

// atoi's reading converted into T as C converts atoi's int into T, for the
// fields that took `static_cast<T>(atoi(text))`: a number in int's range
// reads exactly as that did (-1 into an unsigned 32-bit field is 4294967295,
// the all-ones "none" or "all" many devices send; -1 into a byte is 255, 256
// into a byte 0). Only a number past int's range, where atoi had no defined
// result, is bounded: it reads as itself where T holds it (4294967295 into an
// unsigned 32-bit field) and as T's nearer bound past that. No number reads 0.
template <class T>
T CastWhole(const char* text)
{
    int asInt = 0;
    switch (detail::read(text, asInt)) {
    case Reading::kNumber: return static_cast<T>(asInt);
    case Reading::kNone: return T(0);
    case Reading::kBelow:
    case Reading::kAbove: break;
    }
    return ClampedWhole<T>(text);
}
template <class T>
T CastWhole(const std::string& text) { return CastWhole<T>(text.c_str()); }

// A port number: writes `port` and returns true where the front of the text
// is a number from 0 to 65535, or holds no number (0, as atoi read it);
// returns false and leaves `port` as it was for a number outside 0-65535,
// which is no port at all (atoi and a cast made 70000 into 4464).
template <class T>
bool PortOf(const char* text, T& port)
{
    static_assert(std::numeric_limits<T>::max() >= 65535, "a port target holds 0-65535");
    uint16_t value = 0;
    switch (detail::read(text, value)) {
    case Reading::kNumber:
    case Reading::kNone: port = static_cast<T>(value); return true;
    case Reading::kBelow:
    case Reading::kAbove: break;
    }
    return false;
}
template <class T>
bool PortOf(const std::string& text, T& port) { return PortOf(text.c_str(), port); }

// The drop-in for atoi over outside text: the same number wherever atoi's is
// defined, INT_MIN or INT_MAX past them.
inline int IntOf(const char* text) { return ClampedWhole<int>(text); }
inline int IntOf(const std::string& text) { return ClampedWhole<int>(text.c_str()); }

} // namespace CheckedText
