/*
 * Small conversions shared by the analysis settings: clock times to and from text, UTF-8 strings
 * to and from JSON, and the speeding levels as JSON bands.
 */
#include "codec/AnalyseUtils.h"

#include <cstdio>

#include "BoundedText.h"
#include "Platform/StringFunctions.h"

int GetCfgTimeFromStr(tagCFG_TIME& time, const char* text)
{
    if (!text) return 0;
    // Fields are written as they are matched, so "12:30" changes the hour and minute and still
    // returns 0. No range is checked.
    return sscanf(text, "%02d:%02d:%02d", &time.dwHour, &time.dwMinute, &time.dwSecond) == 3 ? 1 : 0;
}

int GetStrFromCfgTime(char* out, int size, const tagCFG_TIME& time)
{
    if (!out) return 0;
    if (size > 0) snprintf(out, static_cast<size_t>(size), "%.2d:%.2d:%.2d", time.dwHour, time.dwMinute, time.dwSecond);
    return 1;
}

void parseStrtoUtf8(const DuzADE::Json::Value& value, char* out, int size)
{
    if (!value.isNull() && out) GetJsonString(value, out, size, true);
}

int packetUtf8toStr(DuzADE::Json::Value& value, char* text, int)
{
    return SetJsonString(value, text, true) ? 1 : 0;
}

void parseSpeedingPercentage(DuzADE::Json::Value& levels, const tagOVERSPEED_INFO* first)
{
    if (!first) return;
    constexpr int kLevels = 5;
    for (int i = 0; i < kLevels; ++i) {
        const tagOVERSPEED_INFO& level = first[i];
        DuzADE::Json::Value& entry = levels.subscript(i);
        setBoundedText(entry["Code"], level.szCode, sizeof level.szCode, false);
        setText(entry["Description"], level.szDescription);
        DuzADE::Json::Value& band = entry["SpeedingPercentage"];
        band.subscript(0) = level.nSpeedingPercentage[0];
        // Each band ends where the next begins, and a next start of 0 ends the list. Starts of 10,
        // 20, 50, 0 give [10,20], [20,50] and [50,-1], where -1 marks the open end. The first
        // level is written even if its start is 0.
        const bool last = i == kLevels - 1 || first[i + 1].nSpeedingPercentage[0] == 0;
        band.subscript(1) = last ? -1 : first[i + 1].nSpeedingPercentage[0];
        if (last) return;
    }
}
