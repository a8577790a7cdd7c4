#include "Utils/LegacyConfigStrings.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "TextFields.h"
#include "devicesdk/SdkCodes.h"

using devsdk_text::appendText;
using devsdk_text::Field;
using devsdk_text::fieldCut;
using devsdk_text::fieldNumber;
using devsdk_text::fieldString;
using devsdk_text::fieldText;
using devsdk_text::FieldWalker;

namespace {

constexpr int kDdnsEntryWork = 400;

// One DDNS field in the middle of an entry; false on an error.
bool ddnsMiddleField(int position, const Field& field, QX_DDNS_SERVER_CFG* entry, unsigned int* flags)
{
    int number = 0;
    switch (position) {
    case 0:
        return fieldNumber(field, entry->dwId);
    case 1:
        if (!fieldNumber(field, number)) return false;
        entry->bEnable = number != 0;
        return true;
    case 2:
        return fieldText(field, entry->szServerType, 31);
    case 3:
        return fieldText(field, entry->szServerIp, 255);
    case 4:
        return fieldNumber(field, entry->dwServerPort);
    case 5:
        // Converted from UTF-8; the result must leave room for the terminator.
        if (field.length >= static_cast<int>(sizeof entry->szDomainName)) return false;
        ConvertUtf8ToAnsi(field.data, field.length, entry->szDomainName, field.length + 1);
        return true;
    case 6:
        if (field.length > 63) return false;
        ConvertUtf8ToAnsi(field.data, field.length, entry->szUserName, field.length + 1);
        entry->szUserName[63] = '\0';
        return true;
    case 7:
        return fieldText(field, entry->szUserPsw, 31);
    case 8:
        return fieldText(field, entry->szAlias, 31);
    case 9:
        *flags |= DDNS_FLAG_ALIVE_PERIOD;
        return fieldNumber(field, entry->dwAlivePeriod);
    case 10:
        fieldCut(field, entry->szEmail, 63);
        *flags |= DDNS_FLAG_EMAIL;
        return true;
    case 11:
        if (field.length <= 31) entry->bDefaultHostName = _stricmp(fieldString(field).c_str(), "Default") == 0;
        return true;
    case 12:
        fieldCut(field, entry->szDefaultHostName, 59);
        *flags |= DDNS_FLAG_DEFAULT_HOST;
        return true;
    default:
        return true;
    }
}

bool ddnsLastField(int position, const Field& field, QX_DDNS_SERVER_CFG* entry, unsigned int* flags)
{
    switch (position) {
    case 8:
        fieldCut(field, entry->szAlias, 31);
        return true;
    case 9:
        *flags |= DDNS_FLAG_ALIVE_PERIOD;
        return fieldNumber(field, entry->dwAlivePeriod);
    case 12:
        fieldCut(field, entry->szDefaultHostName, 59);
        *flags |= DDNS_FLAG_DEFAULT_HOST;
        return true;
    default:
        return true;
    }
}

size_t widthOf(const char* field, size_t width)
{
    return strnlen(field, width);
}

} // namespace

int ParseDdnsItem(char* text, int length, QX_DDNS_SERVER_CFG* entry, unsigned int* flags)
{
    if (!text || !entry || !flags || length == 0) return -1;
    if (length < 0) return 0;
    *flags = 0;
    FieldWalker walker(text, length, "&&");
    Field field;
    for (int position = 0; walker.next(field); ++position) {
        const bool ok = field.last ? ddnsLastField(position, field, entry, flags)
                                   : ddnsMiddleField(position, field, entry, flags);
        if (!ok) return -1;
    }
    return 0;
}

int ParseMultiDdnsString(char* text, int length, QXDEV_MULTI_DDNS_CFG* config, unsigned int* flags)
{
    if (!text || !config || !flags || length == 0) return -1;
    memset(config, 0, sizeof *config);
    config->dwSize = sizeof *config;
    if (length < 0) return 0;
    FieldWalker walker(text, length, "::");
    Field entry;
    while (config->dwDdnsServerNum < 10 && walker.next(entry)) {
        unsigned int entryFlags = 0;
        if (ParseDdnsItem(const_cast<char*>(entry.data), entry.length, &config->struDdnsServer[config->dwDdnsServerNum],
                          &entryFlags) != 0)
            return -1;
        *flags |= entryFlags;
        ++config->dwDdnsServerNum;
    }
    return 0;
}

int BuildDdnsItem(QX_DDNS_SERVER_CFG* entry, char* out, int* length, unsigned int flags)
{
    if (!entry || !out || !length) return -1;
    const int capacity = *length > 0 ? *length : 0x7FFFFFFF;
    std::string text = std::to_string(entry->dwId) + "&&" + (entry->bEnable ? "1" : "0") + "&&";
    text.append(entry->szServerType, widthOf(entry->szServerType, 32)).append("&&");
    text.append(entry->szServerIp, widthOf(entry->szServerIp, 256)).append("&&");
    text += std::to_string(entry->dwServerPort) + "&&";
    text.append(entry->szDomainName, widthOf(entry->szDomainName, 256)).append("&&");
    text.append(entry->szUserName, widthOf(entry->szUserName, 64)).append("&&");
    text.append(entry->szUserPsw, widthOf(entry->szUserPsw, 32)).append("&&");
    text.append(entry->szAlias, widthOf(entry->szAlias, 32));
    if (flags & DDNS_FLAG_ALIVE_PERIOD) text += "&&" + std::to_string(entry->dwAlivePeriod);
    if (flags & DDNS_FLAG_EMAIL) text.append("&&").append(entry->szEmail, widthOf(entry->szEmail, 64));
    if (flags & DDNS_FLAG_DEFAULT_HOST)
        text.append(entry->bDefaultHostName ? "&&Default&&" : "&&Manual&&")
            .append(entry->szDefaultHostName, widthOf(entry->szDefaultHostName, 60));
    if (text.size() > static_cast<size_t>(capacity)) return -1;
    memcpy(out, text.data(), text.size());
    *length = static_cast<int>(text.size());
    return 0;
}

int BuildMultiDdnsString(QXDEV_MULTI_DDNS_CFG* config, char* out, int* length, unsigned int flags)
{
    if (!config || !out || !length) return -1;
    const int capacity = *length;
    const unsigned int count = config->dwDdnsServerNum < 10 ? config->dwDdnsServerNum : 10;
    int position = 0;
    for (unsigned int i = 0; i < count; ++i) {
        char work[kDdnsEntryWork] = {};
        int entryLength = kDdnsEntryWork;
        if (BuildDdnsItem(&config->struDdnsServer[i], work, &entryLength, flags) != 0 ||
            position + entryLength + 2 > capacity) {
            *length = position > 0 ? position - 2 : 0;
            return -1;
        }
        appendText(out, position, capacity, work, static_cast<size_t>(entryLength));
        appendText(out, position, capacity, "::", 2);
    }
    *length = position - 2;
    return 0;
}

int ParseUrlCfgString(char* text, int length, QXDEV_URL_CFG* config)
{
    if (!text || !config || length == 0) return -1;
    if (length < 0) return 0;
    FieldWalker walker(text, length, "::");
    Field field;
    for (int position = 0; walker.next(field); ++position) {
        if (field.last) {
            if (position == 9) fieldCut(field, config->szField9, 47);
            return 0;
        }
        int number = 0;
        bool ok = true;
        switch (position) {
        case 0:
            ok = fieldNumber(field, number);
            config->bEnable = number != 0;
            break;
        case 1:
            ok = fieldNumber(field, config->nField1);
            break;
        case 2:
            ok = fieldText(field, config->szField2, 15);
            break;
        case 3:
            ok = fieldNumber(field, number);
            config->wField3 = static_cast<uint16_t>(number);
            break;
        case 4:
            ok = fieldNumber(field, config->nField4);
            break;
        case 5:
            ok = fieldText(field, config->szField5, 127);
            break;
        case 6:
            ok = fieldText(field, config->szField6, 127);
            break;
        case 7:
        case 8:
            break;
        default:
            ok = false; // a field after position 9
        }
        if (!ok) return -1;
    }
    return 0;
}

int BuildUrlCfgString(QXDEV_URL_CFG* config, char* out, int* length)
{
    if (!config || !out || !length) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string text = std::string(config->bEnable ? "1" : "0") + "::" + std::to_string(config->nField1) + "::";
    text.append(config->szField2, widthOf(config->szField2, 16)).append("::");
    text += std::to_string(config->wField3) + "::" + std::to_string(config->nField4) + "::";
    text.append(config->szField5, widthOf(config->szField5, 128)).append("::");
    text.append(config->szField6, widthOf(config->szField6, 128)).append("::::::");
    text.append(config->szField9, widthOf(config->szField9, 48));
    memcpy(out, text.data(), text.size());
    *length = static_cast<int>(text.size());
    return 0;
}

int ParseTransStrategyCfgString(char* text, int length, QXDEV_TRANSFER_STRATEGY_CFG* config)
{
    if (!text || !config || length == 0) return -1;
    if (length < 0) return 0;
    FieldWalker walker(text, length, "::");
    Field first, second;
    walker.next(first);
    if (first.last) return 0; // no "::": nothing is stored
    int enable = 0;
    if (!fieldNumber(first, enable)) return -1;
    config->bEnable = enable != 0;
    walker.next(second);
    if (second.length > 31) return -1;
    const std::string word = fieldString(second);
    static const char* const words[] = {"ImgQlty-First", "Fluency-First", "Auto"};
    for (int i = 0; i < 3; ++i)
        if (_stricmp(word.c_str(), words[i]) == 0) config->iStrategy = i;
    return 0;
}

int BuildTransStrategyCfgString(QXDEV_TRANSFER_STRATEGY_CFG* config, char* out, int* length)
{
    if (!config || !out || !length) return -1;
    const char* word = config->iStrategy == 2 ? "Auto" : config->iStrategy == 1 ? "Fluency-First" : "ImgQlty-First";
    const std::string text = std::string(config->bEnable ? "1" : "0") + "::" + word;
    memcpy(out, text.data(), text.size());
    *length = static_cast<int>(text.size());
    return 0;
}

int ParseDownloadStrategyCfgString(char* text, int length, QXDEV_DOWNLOAD_STRATEGY_CFG* config)
{
    if (!text || !config || length == 0) return -1;
    if (length < 0) {
        config->bEnable = 0;
        return 0;
    }
    FieldWalker walker(text, length, "::");
    Field first;
    walker.next(first);
    int enable = 0;
    if (!fieldNumber(first, enable)) return -1;
    config->bEnable = enable != 0;
    return 0;
}

int BuildDownloadStrategyCfgString(QXDEV_DOWNLOAD_STRATEGY_CFG* config, char* out, int* length)
{
    if (!config || !out || !length) return -1;
    out[0] = config->bEnable ? '1' : '0';
    *length = 1;
    return 0;
}

int ParseVersionString(char* text, int length, unsigned int* version)
{
    if (!text || !version || length == 0) return -1;
    *version = 0;
    if (length < 0) return 0;
    FieldWalker walker(text, length, ".");
    Field major, minor;
    walker.next(major);
    if (major.last) return 0;
    walker.next(minor);
    int high = 0, low = 0;
    if (!fieldNumber(major, high) || !fieldNumber(minor, low)) return -1;
    *version = static_cast<unsigned int>(high) << 16 | static_cast<unsigned int>(low);
    return 0;
}

int ParseChannelNameBuf(char* text, int length, char* names, int size, int slot)
{
    if (!text || !names || length == 0) return -1;
    if (length < 0 || slot <= 0) return 0;
    FieldWalker walker(text, length, "&&");
    Field name;
    int count = 0;
    while (walker.next(name)) {
        if (static_cast<long>(count + 1) * slot > size) break;
        char* target = names + static_cast<long>(count) * slot;
        fieldCut(name, target, slot);
        if (!name.last) target[slot - 1] = '\0';
        ++count;
    }
    return count;
}
