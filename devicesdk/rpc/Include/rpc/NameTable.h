// Small fixed tables of names that stand for codes: the position of a text
// in its table, compared exactly or without regard to case.
#pragma once

#include <cstddef>
#include <string>
#include <strings.h>

namespace nametable {

enum class Case { Exact, Ignore };

// The first position holding `text`, or -1.
template <size_t N>
int find(const char* const (&names)[N], const std::string& text, Case mode = Case::Exact)
{
    for (size_t i = 0; i < N; ++i)
        if (mode == Case::Exact ? text == names[i] : strcasecmp(text.c_str(), names[i]) == 0) return static_cast<int>(i);
    return -1;
}

// The text at `index`, or `fallback` outside the table.
template <size_t N>
const char* at(const char* const (&names)[N], long long index, const char* fallback = "")
{
    return index >= 0 && index < static_cast<long long>(N) ? names[index] : fallback;
}

// Codes that travel as names, the table's entry 0 never written: codes
// outside 1..N-1 give the empty text, and a text the table lacks reads 0.
template <size_t N>
const char* nameOfCode(const char* const (&names)[N], long long code)
{
    return code > 0 ? at(names, code) : "";
}
template <size_t N>
int codeOfName(const char* const (&names)[N], const std::string& text)
{
    const int found = find(names, text);
    return found < 0 ? 0 : found;
}

} // namespace nametable
