// Texts, times and directory lists shared by the kinds of media file search.
#pragma once

#include <algorithm>
#include <cstdio>
#include <strings.h>

#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "Utils/NameTables.h"
#include "Utils/TimeFunctions.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

namespace searchtext {

// Copies a text into a fixed field, cut to fit and terminated.
inline void copyText(char* to, size_t size, const std::string& text)
{
    const size_t n = std::min(text.size(), size - 1);
    memcpy(to, text.data(), n);
    to[n] = '\0';
}

template <size_t N>
void copyText(char (&to)[N], const std::string& text)
{
    copyText(to, N, text);
}

// A caller's fixed text field as the device's UTF-8.
inline std::string fieldText(const char* field, size_t size)
{
    return ConvertAnsiToUtf8(std::string(field, strnlen(field, size)));
}

template <size_t N>
std::string fieldText(const char (&field)[N])
{
    return fieldText(field, N);
}

// A device's UTF-8 text as local text.
inline std::string localText(const DuzADE::Json::Value& value)
{
    return ConvertUtf8ToAnsi(CheckedJson::StringOrBoolText(value));
}

// A "%04d-%02d-%02d %02d:%02d:%02d" text; other values leave the time.
inline void readTime(const DuzADE::Json::Value& value, NET_TIME& time)
{
    if (!value.isString()) return;
    int f[6] = {};
    sscanf(CheckedJson::TextPtr(value), "%04d-%02d-%02d %02d:%02d:%02d", &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
    time = {static_cast<uint32_t>(f[0]), static_cast<uint32_t>(f[1]), static_cast<uint32_t>(f[2]),
            static_cast<uint32_t>(f[3]), static_cast<uint32_t>(f[4]), static_cast<uint32_t>(f[5])};
}

// The ";"-separated directories as UTF-8 texts of at most 259 characters.
inline void writeDirs(DuzADE::Json::Value& dirs, const char* list)
{
    const std::string text(list);
    size_t start = 0;
    for (int i = 0;; ++i) {
        const size_t end = text.find(';', start);
        dirs.subscript(i) = ConvertAnsiToUtf8(text.substr(start, std::min<size_t>(end - start, 259)));
        if (end == std::string::npos) break;
        start = end + 1;
    }
}

// Stream names by code, 1 to 4.
inline const char* const* streamNames()
{
    static const char* const names[] = {nullptr, "Main", "Extra1", "Extra2", "Extra3"};
    return names;
}

// The stream's code, 0 when the text names none.
inline int streamCode(const std::string& text)
{
    for (int i = 1; i <= 4; ++i)
        if (strcasecmp(text.c_str(), streamNames()[i]) == 0) return i;
    return 0;
}

// Event codes by name: "*" for 1 (all), "All" for a code without a name.
inline void writeEventNames(DuzADE::Json::Value& events, const int* codes, int count)
{
    for (int i = 0; i < count; ++i) {
        if (codes[i] == 1) {
            events.subscript(i) = "*";
            continue;
        }
        char name[128] = {};
        CosIndependent::GetCosIndependentInstance()->AlarmCodeToStr(static_cast<unsigned int>(codes[i]), name,
                                                                     sizeof name);
        events.subscript(i) = name;
    }
}

} // namespace searchtext
