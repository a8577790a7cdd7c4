#include "rpc/JsonSchedule.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include "CheckedJson.h"

namespace {

// The seven numbers of a section, in their text's order.
struct SectionFields {
    int* values[7];
};
SectionFields fieldsOf(tagCFG_TIME_SECTION& s)
{
    return {{&s.dwRecordMask, &s.nBeginHour, &s.nBeginMin, &s.nBeginSec, &s.nEndHour, &s.nEndMin, &s.nEndSec}};
}
SectionFields fieldsOf(tagQX_TSECT& s)
{
    return {{&s.iEnable, &s.iBeginHour, &s.iBeginMin, &s.iBeginSec, &s.iEndHour, &s.iEndMin, &s.iEndSec}};
}

// Looser than the section writer's form: single digits are accepted.
template <class Section>
int scanSection(const DuzADE::Json::Value& text, Section& section)
{
    const std::string t = CheckedJson::StringOrBoolText(text);
    const SectionFields fields = fieldsOf(section);
    int* const* f = fields.values;
    return sscanf(t.c_str(), "%d %d:%d:%d-%d:%d:%d", f[0], f[1], f[2], f[3], f[4], f[5], f[6]);
}

int arrayLength(const DuzADE::Json::Value& value)
{
    return value.isArray() ? static_cast<int>(value.size()) : 0;
}

template <class Section>
bool readSchedule(const DuzADE::Json::Value& value, Section* sections, int rows, int cols, int* rowsRead)
{
    if (!sections || rows <= 0 || cols <= 0 || arrayLength(value) == 0) return false;
    const int count = std::min(rows, arrayLength(value));
    if (rowsRead) *rowsRead = count;
    for (int row = 0; row < count; ++row) {
        const DuzADE::Json::Value& line = value.subscript(row);
        const int width = std::min(cols, arrayLength(line));
        for (int col = 0; col < width; ++col)
            if (scanSection(line.subscript(col), sections[row * cols + col]) != 7) return false;
    }
    return true;
}

} // namespace

template <>
bool GetJsonTimeSchedule<tagCFG_TIME_SECTION>(const DuzADE::Json::Value& value, tagCFG_TIME_SECTION* sections,
                                              int rows, int cols, int* rowsRead)
{
    return readSchedule(value, sections, rows, cols, rowsRead);
}

template <>
bool GetJsonTimeSchedule<tagQX_TSECT>(const DuzADE::Json::Value& value, tagQX_TSECT* sections, int rows, int cols,
                                      int* rowsRead)
{
    return readSchedule(value, sections, rows, cols, rowsRead);
}

template <>
bool SetJsonTimeSchedule<tagQX_TSECT>(DuzADE::Json::Value& value, const tagQX_TSECT* sections, int rows, int cols)
{
    if (!sections || rows <= 0 || cols <= 0) return false;
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const tagQX_TSECT& s = sections[row * cols + col];
            char text[128];
            snprintf(text, sizeof text, "%d %02d:%02d:%02d-%02d:%02d:%02d", s.iEnable, s.iBeginHour, s.iBeginMin,
                     s.iBeginSec, s.iEndHour, s.iEndMin, s.iEndSec);
            value.subscript(row).subscript(col) = text;
        }
    return true;
}

bool GetJsonTimeSchedule(const DuzADE::Json::Value& value, tagCFG_TIME_SCHEDULE& schedule)
{
    memset(&schedule, 0, sizeof schedule);
    int rows = 0;
    if (!GetJsonTimeSchedule(value, &schedule.stuTimeSection[0][0], 8, 6, &rows) || rows < 7) return false;
    schedule.bEnableHoliday = rows == 8;
    return true;
}

bool SetJsonTimeSchedule(DuzADE::Json::Value& value, const tagCFG_TIME_SCHEDULE& schedule)
{
    return SetJsonTimeSchedule(value, &schedule.stuTimeSection[0][0], schedule.bEnableHoliday ? 8 : 7, 6);
}

bool GetJsonTimeGroup(const DuzADE::Json::Value& value, tagCFG_TIME_SECTION* sections, int count)
{
    if (!sections || count <= 0) return false;
    const int n = std::min(count, arrayLength(value));
    for (int i = 0; i < n; ++i) scanSection(value.subscript(i), sections[i]);
    return true;
}

bool SetJsonTimeGroup(DuzADE::Json::Value& value, const tagCFG_TIME_SECTION* sections, int count)
{
    if (!sections || count <= 0) return false;
    for (int i = 0; i < count; ++i) TimeSection::pack(value.subscript(i), sections[i]);
    return true;
}
