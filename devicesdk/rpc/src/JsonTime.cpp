#include "rpc/JsonTime.h"

#include <cstdio>
#include <string>

template <>
bool JsonTime::parse<NET_TIME>(const DuzADE::Json::Value& value, NET_TIME& time)
{
    // Texts as written; booleans as their names; anything else is empty.
    const std::string text = value.isString() ? value.asString() : value.isBool() ? value.asString() : std::string();
    int fields[6] = {};
    const int read = sscanf(text.c_str(), "%04d-%02d-%02d %02d:%02d:%02d", &fields[0], &fields[1], &fields[2],
                            &fields[3], &fields[4], &fields[5]);
    uint32_t* members[6] = {&time.dwYear, &time.dwMonth, &time.dwDay, &time.dwHour, &time.dwMinute, &time.dwSecond};
    for (int i = 0; i < read && i < 6; ++i) *members[i] = static_cast<uint32_t>(fields[i]);
    return read == 6;
}

template <>
void JsonTime::pack<NET_TIME>(DuzADE::Json::Value& value, const NET_TIME& time)
{
    char text[64];
    snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(time.dwYear),
             static_cast<int>(time.dwMonth), static_cast<int>(time.dwDay), static_cast<int>(time.dwHour),
             static_cast<int>(time.dwMinute), static_cast<int>(time.dwSecond));
    value = text;
}
