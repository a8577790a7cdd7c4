#include "MobileText.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <strings.h>

#include "ConfigLogCodes.h"
#include "Platform/StringFunctions.h"
#include "config/LegacyConfigBlocks.h"
#include "config/SecretBuffer.h"

namespace {

const int kSections = 7 * 6;

// The value of `key`: only the key's first occurrence counts, and only at
// the text's start or a line's, followed by ":".
bool lineValue(const std::string& text, const char* key, std::string* value)
{
    const size_t at = text.find(key);
    if (at == std::string::npos) return false;
    const size_t colon = at + strlen(key);
    if ((at != 0 && (at < 2 || text.compare(at - 2, 2, "\r\n") != 0)) || colon >= text.size() || text[colon] != ':')
        return false;
    const size_t end = text.find("\r\n", colon + 1);
    value->assign(text, colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
    return true;
}

template <class T>
void takeNumber(const std::string& text, const char* key, T* field)
{
    std::string value;
    if (lineValue(text, key, &value)) *field = static_cast<T>(strtol(value.c_str(), nullptr, 10));
}

// A text value of 1 to `most` characters, from UTF-8 when `utf8`.
void takeText(const std::string& text, const char* key, char* field, size_t width, size_t most, bool utf8)
{
    std::string value;
    if (!lineValue(text, key, &value) || value.empty() || value.size() > most) return;
    memset(field, 0, width);
    if (utf8) ConvertUtf8ToAnsi(value, field, static_cast<int>(width));
    else memcpy(field, value.data(), value.size());
    cfgsecret::Wipe(&value[0], value.size());
}

// The time sections in line order, day by day; -1 for a value without a blank.
int takeSections(const std::string& text, QX_3G_TIMESECT (*sections)[6])
{
    const std::string key = "TimeSection:";
    size_t from = 0;
    for (int n = 0; n < kSections; ++n) {
        size_t at = text.find(key, from);
        while (at != std::string::npos && at != 0 && (at < 2 || text.compare(at - 2, 2, "\r\n") != 0))
            at = text.find(key, at + 1);
        if (at == std::string::npos) return 0;
        const size_t start = at + key.size();
        const size_t end = std::min(text.find("\r\n", start), text.size());
        std::string value = text.substr(start, end - start);
        from = end;
        if (value.empty()) return -1;
        const size_t blank = value.find(' ');
        if (blank == std::string::npos) continue; // one part only
        QX_3G_TIMESECT& section = sections[n / 6][n % 6];
        section.enable = static_cast<uint8_t>(strtol(value.c_str(), nullptr, 10));
        std::string times = value.substr(blank + 1);
        Convert3GDateType(&times[0], static_cast<int>(times.size()), &section);
    }
    return 0;
}

// `width` local characters as UTF-8 of at most 128 bytes, or false.
bool utf8Field(const char* field, size_t width, std::string* wire)
{
    *wire = ConvertAnsiToUtf8(std::string(field, strnlen(field, width)));
    return wire->size() <= 128;
}

} // namespace

int cfgmobile::ParseMobileText(const char* text, int length, QXDEV_CDMAGPRS_CFG* config)
{
    if (!text || length <= 0 || !config) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    std::string lines(text, strnlen(text, static_cast<size_t>(length)));
    std::string value;
    if (!lineValue(lines, "iEnable", &value)) {
        cfgsecret::Wipe(&lines[0], lines.size());
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    takeNumber(lines, "iEnable", &config->nEnable);
    takeNumber(lines, "TypeMask", &config->dwTypeMask);
    takeNumber(lines, "iNetType", &config->dwNetType);
    takeText(lines, "szAPN", config->szAPN, sizeof config->szAPN, 127, true);
    takeText(lines, "szDialNum", config->szDialNum, sizeof config->szDialNum, 127, false);
    takeText(lines, "szUserName", config->szUserName, sizeof config->szUserName, 127, true);
    takeText(lines, "szPWD", config->szPWD, sizeof config->szPWD, 127, false);
    takeNumber(lines, "iAccessStat", &config->iAccessStat);
    takeText(lines, "szDevIP", config->szDevIP, sizeof config->szDevIP, 15, false);
    takeText(lines, "szSubNetMask", config->szSubNetMask, sizeof config->szSubNetMask, 15, false);
    takeText(lines, "szGateWay", config->szGateWay, sizeof config->szGateWay, 15, false);
    takeNumber(lines, "iKeepLive", &config->iKeepLive);
    if (lineValue(lines, "Activate", &value)) config->byActivate = strcasecmp(value.c_str(), "True") == 0 ? 1 : 0;
    takeNumber(lines, "iSimStat", &config->bySimStat);
    takeText(lines, "szIdentify", config->szIdentify, sizeof config->szIdentify, 127, true);
    if (lineValue(lines, "iPPPEnable", &value)) config->byPPPEnable = strtol(value.c_str(), nullptr, 10) != 0 ? 1 : 0;
    takeNumber(lines, "iPPPState", &config->byPPPState);
    takeNumber(lines, "iModuleState", &config->byModuleState);
    takeText(lines, "szPhyCardNo", config->szPhyCardNo, sizeof config->szPhyCardNo, 127, true);
    takeNumber(lines, "szPinShow", &config->byPinShow);
    takeNumber(lines, "szPinEn", &config->byPinEnable);
    takeNumber(lines, "szPinCount", &config->byPinCount);
    takeText(lines, "szPinNO", config->szPinNo, sizeof config->szPinNo, sizeof config->szPinNo, false);
    const int sections = takeSections(lines, config->stSect);
    cfgsecret::Wipe(&lines[0], lines.size());
    return sections < 0 ? static_cast<int>(CLIENT_ERR_BAD_REPLY) : 0;
}

int cfgmobile::ComposeMobileText(const QXDEV_CDMAGPRS_CFG& config, bool severalInterfaces, int index, char* text,
                                 int capacity)
{
    if (!text || capacity <= 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string apn, user, identify;
    const bool fits = utf8Field(config.szAPN, sizeof config.szAPN, &apn) &&
                      utf8Field(config.szUserName, sizeof config.szUserName, &user);
    identify.assign(config.szIdentify, strnlen(config.szIdentify, sizeof config.szIdentify));
    std::string lines;
    if (fits) {
        char line[160];
        auto add = [&](const char* format, auto... values) {
            snprintf(line, sizeof line, format, values...);
            lines += line;
            lines += "\r\n";
        };
        auto addText = [&](const char* key, const char* field, size_t width) {
            lines += key;
            lines.append(field, strnlen(field, width));
            lines += "\r\n";
        };
        if (severalInterfaces) add("iEthIndex:%d", index);
        add("iEnable:%d", config.nEnable);
        add("iNetType:%d", config.dwNetType);
        addText("szAPN:", apn.c_str(), apn.size());
        addText("szDialNum:", config.szDialNum, sizeof config.szDialNum);
        addText("szUserName:", user.c_str(), user.size());
        addText("szPWD:", config.szPWD, sizeof config.szPWD);
        add("iKeepLive:%d", config.iKeepLive);
        add("Activate:%s", config.byActivate == 1 ? "True" : "False");
        addText("szIdentify:", identify.c_str(), identify.size());
        if (severalInterfaces) add("iPPPEnable:%d", config.byPPPEnable);
        addText("szPhyCardNo:", config.szPhyCardNo, sizeof config.szPhyCardNo);
        addText("szPinNO:", config.szPinNo, sizeof config.szPinNo);
        for (int day = 0; day < 7; ++day)
            for (int n = 0; n < 6; ++n) {
                const QX_3G_TIMESECT& s = config.stSect[day][n];
                add("TimeSection:%d %d:%d:%d-%d:%d:%d", s.enable, s.beginHour, s.beginMinute, s.beginSecond, s.endHour,
                    s.endMinute, s.endSecond);
            }
        lines += "\r\n";
        cfgsecret::Wipe(line, sizeof line);
    }
    const int length = static_cast<int>(lines.size());
    const bool placed = fits && length < capacity;
    if (placed) memcpy(text, lines.c_str(), lines.size() + 1);
    for (std::string* work : {&apn, &user, &identify, &lines})
        if (!work->empty()) cfgsecret::Wipe(&(*work)[0], work->size());
    return placed ? length : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

namespace {

enum class Kind { Plain, Text };

struct MobileField {
    size_t at, width;
    Kind kind;
};

#define MOBILE_FIELD(name, kind) {offsetof(QXDEV_CDMAGPRS_CFG, name), sizeof(QXDEV_CDMAGPRS_CFG::name), kind}
const MobileField kFields[] = {
    MOBILE_FIELD(nEnable, Kind::Plain),        MOBILE_FIELD(dwTypeMask, Kind::Plain),
    MOBILE_FIELD(dwNetType, Kind::Plain),      MOBILE_FIELD(szAPN, Kind::Text),
    MOBILE_FIELD(szDialNum, Kind::Text),       MOBILE_FIELD(szUserName, Kind::Text),
    MOBILE_FIELD(szPWD, Kind::Text),           MOBILE_FIELD(iAccessStat, Kind::Plain),
    MOBILE_FIELD(szDevIP, Kind::Text),         MOBILE_FIELD(szSubNetMask, Kind::Text),
    MOBILE_FIELD(szGateWay, Kind::Text),       MOBILE_FIELD(iKeepLive, Kind::Plain),
    MOBILE_FIELD(stSect, Kind::Plain),         MOBILE_FIELD(byActivate, Kind::Plain),
    MOBILE_FIELD(bySimStat, Kind::Plain),      MOBILE_FIELD(szIdentify, Kind::Text),
    MOBILE_FIELD(byPPPEnable, Kind::Plain),    MOBILE_FIELD(byPPPState, Kind::Plain),
    MOBILE_FIELD(byModuleState, Kind::Plain),  MOBILE_FIELD(szPhyCardNo, Kind::Text),
    MOBILE_FIELD(dwFurther, Kind::Plain),      MOBILE_FIELD(byPinShow, Kind::Plain),
    MOBILE_FIELD(byPinEnable, Kind::Plain),    MOBILE_FIELD(byPinCount, Kind::Plain),
    MOBILE_FIELD(szPinNo, Kind::Text),
};
#undef MOBILE_FIELD

} // namespace

void InterfaceParamConvert(const QXDEV_CDMAGPRS_CFG* source, QXDEV_CDMAGPRS_CFG* destination)
{
    if (!source || !destination || !source->dwSize || !destination->dwSize) return;
    const auto* from = reinterpret_cast<const unsigned char*>(source);
    auto* to = reinterpret_cast<unsigned char*>(destination);
    for (const MobileField& field : kFields) {
        const size_t end = field.at + field.width;
        if (source->dwSize < end) return;
        if (destination->dwSize < end) continue;
        if (field.kind == Kind::Plain) {
            memcpy(to + field.at, from + field.at, field.width);
            continue;
        }
        const char* text = reinterpret_cast<const char*>(from + field.at);
        const size_t length = strnlen(text, field.width - 1);
        memcpy(to + field.at, text, length);
        to[field.at + length] = '\0';
    }
}
