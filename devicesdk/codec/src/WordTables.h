// The codecs' word tables: a configuration word and its number, the index
// of the word in the table.
#pragma once

#include <cstddef>
#include <string>
#include <strings.h>

#include "CheckedJson.h"
#include "Jsoncpp/DuzADEJson.h"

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

// The entry of `value`; outside the table, the empty text.
template <size_t N>
const char* wordAt(const char* const (&words)[N], long value)
{
    return value >= 0 && static_cast<size_t>(value) < N ? words[value] : "";
}

// The position of the value's text (a text as it is, a boolean's word)
// among the entries from the second on, without regard to case; 0 for none.
template <size_t N>
int caseFreeIndex(const char* const (&words)[N], const DuzADE::Json::Value& value)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    for (size_t i = 1; i < N; ++i)
        if (strcasecmp(text.c_str(), words[i]) == 0) return static_cast<int>(i);
    return 0;
}

// The member written only for an entry of the table from `first` on.
template <size_t N>
void writeKnownWord(DuzADE::Json::Value& target, const char* name, const char* const (&words)[N], int value,
                    size_t first = 1)
{
    if (value >= static_cast<int>(first) && static_cast<size_t>(value) < N) target[name] = words[value];
}

} // namespace wordtables
