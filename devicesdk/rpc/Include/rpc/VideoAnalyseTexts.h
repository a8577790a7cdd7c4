// The analysis codecs' enumeration texts: a value is the index of its text,
// index 0 the empty text. Constant tables, so readers on any thread need no
// lock.
#pragma once

#include <cstddef>
#include <string>

namespace VideoAnalyse {

extern const char* const s_strSnapShotType[3];
extern const char* const s_strReportMode[3];
extern const char* const s_strJudgment[4];
extern const char* const s_strAdjustLightType[3];
extern const char* const s_strAdjustLightTime[3];

// The index of the text equal to `text` (case-sensitive); 0 when none is.
template <size_t N>
int textToIndex(const char* const (&table)[N], const std::string& text)
{
    for (size_t i = 0; i < N; ++i)
        if (text == table[i]) return static_cast<int>(i);
    return 0;
}

// The text of a value from 1 to the last index; the empty text otherwise.
template <size_t N>
const char* indexToText(const char* const (&table)[N], int value)
{
    return value >= 1 && static_cast<size_t>(value) < N ? table[value] : "";
}

} // namespace VideoAnalyse
