// The codecs' word tables: a configuration word and its number, the index
// of the word in the table.
#pragma once

#include <cstddef>
#include <string>

namespace wordtables {

// The first entry equal to `text` (exact, case-sensitive); 0 for none.
template <size_t N>
int wordToValue(const char* const (&words)[N], const std::string& text)
{
    for (size_t i = 0; i < N; ++i)
        if (text == words[i]) return static_cast<int>(i);
    return 0;
}

// The entry of `value`; outside the table, the first entry.
template <size_t N>
std::string valueToWord(const char* const (&words)[N], long value)
{
    return value >= 0 && static_cast<size_t>(value) < N ? words[value] : words[0];
}

} // namespace wordtables
