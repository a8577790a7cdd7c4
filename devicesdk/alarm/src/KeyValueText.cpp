#include "KeyValueText.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <strings.h>

#include "Utils/Utils_StrParser.h"
#include "CheckedText.h"

namespace alarmdecode {

KeyValueText::KeyValueText(const unsigned char* data, unsigned int length, bool cutLastTwo)
    : m_text(data ? reinterpret_cast<const char*>(data) : "", data ? length : 0)
{
    if (cutLastTwo && m_text.size() >= 2) m_text.resize(m_text.size() - 2);
    // A NUL inside the payload ends the text, as it ends a C string.
    m_text.resize(strnlen(m_text.c_str(), m_text.size()));
}

size_t KeyValueText::position(const char* key, size_t from) const
{
    if (from > m_text.size()) return std::string::npos;
    const size_t at = m_text.find(key, from);
    return at == std::string::npos ? at : at + strlen(key);
}

KeyValueText::Value KeyValueText::find(const char* key, size_t from, size_t size, const char* ending) const
{
    Value value;
    const size_t start = position(key, from);
    if (start == std::string::npos) return value;
    const size_t end = m_text.find(ending, start);
    if (end == std::string::npos || end - start >= size) return value;
    value.found = true;
    value.after = start;
    value.text = m_text.substr(start, end - start);
    return value;
}

NET_TIME timeSplitAtDash(const std::string& value)
{
    NET_TIME time{};
    CStrParse parts;
    parts.setSpliter("-");
    if (!parts.Parse(value) || parts.Size() != 6) return time;
    uint32_t* fields[] = {&time.dwYear, &time.dwMonth, &time.dwDay, &time.dwHour, &time.dwMinute, &time.dwSecond};
    for (int i = 0; i < 6; ++i) *fields[i] = static_cast<uint32_t>(parts.getValue(i));
    return time;
}

NET_TIME timeByPattern(const std::string& value, const char* pattern)
{
    int f[6] = {};
    sscanf(value.c_str(), pattern, &f[0], &f[1], &f[2], &f[3], &f[4], &f[5]);
    return NET_TIME{static_cast<uint32_t>(f[0]), static_cast<uint32_t>(f[1]), static_cast<uint32_t>(f[2]),
                    static_cast<uint32_t>(f[3]), static_cast<uint32_t>(f[4]), static_cast<uint32_t>(f[5])};
}

uint32_t receptionTime()
{
    const time_t now = time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    return static_cast<uint32_t>(local.tm_sec) | static_cast<uint32_t>(local.tm_min) << 6 |
           static_cast<uint32_t>(local.tm_hour) << 12 | static_cast<uint32_t>(local.tm_mday) << 17 |
           static_cast<uint32_t>(local.tm_mon + 1) << 22 | static_cast<uint32_t>(local.tm_year - 100) << 26;
}

bool sameWord(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

int number(const KeyValueText::Value& value) { return CheckedText::IntOf(value.text.c_str()); }

void putTime(unsigned char* at, const KeyValueText::Value& value, const char* pattern)
{
    const NET_TIME time = timeByPattern(value.text, pattern);
    memcpy(at, &time, sizeof time);
}

int wordIndex(const std::string& value, std::initializer_list<std::pair<const char*, int>> words, int fallback)
{
    for (const auto& [word, index] : words)
        if (sameWord(value, word)) return index;
    return fallback;
}

} // namespace alarmdecode
