#include "MailText.h"

#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "ConfigLogCodes.h"
#include "Utils/Utils_StrParser.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "CheckedText.h"

namespace {

// The second server lives in the bytes after the first one's address, its port after the first port.
char* secondServer(QXDEV_MAIL_CFG& config) { return reinterpret_cast<char*>(config.reserved0); }
const char* secondServer(const QXDEV_MAIL_CFG& config) { return reinterpret_cast<const char*>(config.reserved0); }
uint16_t secondPort(const QXDEV_MAIL_CFG& config) { return static_cast<uint16_t>(config.reserved1[0] | config.reserved1[1] << 8); }
void setSecondPort(QXDEV_MAIL_CFG& config, uint16_t port)
{
    config.reserved1[0] = static_cast<uint8_t>(port);
    config.reserved1[1] = static_cast<uint8_t>(port >> 8);
}

void copyWord(const std::string& word, char* field, size_t width)
{
    const size_t kept = word.size() < width - 1 ? word.size() : width - 1;
    memcpy(field, word.data(), kept);
    field[kept] = 0;
}

// A structure text up to its width (one that fills the width is cut there).
std::string fieldText(const char* field, size_t width) { return std::string(field, strnlen(field, width)); }

// False for a port outside 0-65535, which is left 0.
bool readServer(const std::string& part, char* address, size_t width, uint16_t& port)
{
    CStrParse pieces(part, ":");
    copyWord(pieces.getWord(0), address, width);
    return CheckedText::PortOf(pieces.getWord(1), port);
}

bool isFalse(CStrParse& words, size_t index, const char* word)
{
    return index < words.Size() && strcasecmp(words.getWord(static_cast<int>(index)).c_str(), word) == 0;
}

} // namespace

int cfgmail::ParseMailStringEx(const std::string& text, QXDEV_MAIL_CFG& config)
{
    memset(&config, 0, sizeof config);
    CStrParse words;
    words.setSpliter("&&");
    if (!words.Parse(text)) return -1;
    const std::string servers = words.getWord(0);
    bool ports = true;
    if (!servers.empty()) {
        CStrParse parts(servers, "|");
        ports = readServer(parts.getWord(0), config.szMailIPAddr, sizeof config.szMailIPAddr, config.wMailPort);
        if (parts.Size() > 1) {
            uint16_t port = 0;
            ports = readServer(parts.getWord(1), secondServer(config), sizeof config.reserved0, port) && ports;
            setSecondPort(config, port);
        }
    }
    for (int i = 0; i < 3; ++i) copyWord(words.getWord(1 + i), config.szDestAddr[i], sizeof config.szDestAddr[i]);
    copyWord(words.getWord(4), config.szSenderAddr, sizeof config.szSenderAddr);
    copyWord(words.getWord(5), config.szUserName, sizeof config.szUserName);
    copyWord(words.getWord(6), config.szUserPsw, sizeof config.szUserPsw);
    copyWord(words.getWord(7), config.szSubject, sizeof config.szSubject);
    const size_t count = words.Size();
    if (count >= 14) {
        config.bEnable = isFalse(words, 11, "false") ? 0 : 1;
        config.bSSLEnable = CheckedText::CastWhole<uint8_t>(words.getWord(12).c_str());
        config.wSendInterval = CheckedText::CastWhole<uint16_t>(words.getWord(13).c_str());
        if (count >= 15) {
            config.bAnonymous = isFalse(words, 14, "False") ? 0 : 1;
            if (count >= 16) config.bAttachEnable = isFalse(words, 15, "False") ? 0 : 1;
        }
    } else {
        config.bEnable = isFalse(words, 11, "false") || isFalse(words, 12, "false") ? 0 : 1;
    }
    return ports ? 0 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int cfgmail::BulidMailStringEx(std::string& out, const std::string& current, const QXDEV_MAIL_CFG& config,
                               size_t capacity)
{
    CStrParse words;
    words.setSpliter("&&");
    if (!words.Parse(current)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const size_t count = words.Size();
    out = fieldText(config.szMailIPAddr, sizeof config.szMailIPAddr) + ":" + std::to_string(config.wMailPort);
    if (words.getWord(0).find('|') != std::string::npos)
        out += "|" + fieldText(secondServer(config), sizeof config.reserved0) + ":" + std::to_string(secondPort(config));
    for (int i = 0; i < 3; ++i) out += "&&" + fieldText(config.szDestAddr[i], sizeof config.szDestAddr[i]);
    out += "&&" + fieldText(config.szSenderAddr, sizeof config.szSenderAddr);
    out += "&&" + fieldText(config.szUserName, sizeof config.szUserName);
    out += "&&" + fieldText(config.szUserPsw, sizeof config.szUserPsw);
    out += "&&" + fieldText(config.szSubject, sizeof config.szSubject);
    const char* enable = config.bEnable ? "true" : "false";
    if (count >= 14) {
        for (int i = 8; i <= 10; ++i) out += "&&" + words.getWord(i);
        out += std::string("&&") + enable;
        out += "&&" + std::to_string(config.bSSLEnable) + "&&" + std::to_string(config.wSendInterval);
        if (count >= 15) {
            out += std::string("&&") + (config.bAnonymous ? "True" : "False");
            out += std::string("&&") + (config.bAttachEnable ? "True" : "False");
        }
    } else {
        for (size_t i = 8; i + 1 < count; ++i) out += "&&" + words.getWord(static_cast<int>(i));
        if (count == 12 || count == 13) out += std::string("&&") + enable;
        else out += "&&" + words.getWord(count <= 9 ? 1 : static_cast<int>(count - 1));
    }
    return out.size() < capacity ? 0 : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

int cfgmail::ParseMailString(const char* text, int length, QX_OLD_MAIL_CFG& config)
{
    const std::string whole(text, strnlen(text, static_cast<size_t>(length > 0 ? length : 0)));
    struct Slot {
        char* field;
        size_t limit; // the most characters the field takes
    } const slots[] = {{config.szDestAddr[0], 127}, {config.szDestAddr[1], 127}, {config.szDestAddr[2], 127},
                       {config.szSenderAddr, 127},  {config.szUserName, 15},     {config.szUserPsw, 15},
                       {config.szSubject, 63}};
    int fields = 0;
    bool port = true;
    for (size_t from = 0, end; (end = whole.find("&&", from)) != std::string::npos; from = end + 2, ++fields) {
        const std::string field = whole.substr(from, end - from);
        if (fields == 0) {
            if (field.size() > 65) return -1;
            const std::string server = field.substr(0, field.find('|'));
            const size_t colon = server.find(':');
            if (server.empty() || colon == std::string::npos) continue;
            if (colon > 15) return -1;
            copyWord(server.substr(0, colon), config.szMailIPAddr, sizeof config.szMailIPAddr);
            port = CheckedText::PortOf(server.substr(colon + 1), config.wMailPort);
        } else if (fields <= 7) {
            const Slot& slot = slots[fields - 1];
            if (field.size() > slot.limit) return -1;
            copyWord(field, slot.field, slot.limit + 1);
        }
    }
    return fields == 10 && port ? 0 : -1;
}

int cfgmail::DecodeMailCfg(const QX_OLD_MAIL_CFG& config, char* out, int size)
{
    if (!out || size <= 0) return 0;
    memset(out, 0, static_cast<size_t>(size));
    const std::string pieces[] = {
        fieldText(config.szMailIPAddr, sizeof config.szMailIPAddr), ":" + std::to_string(config.wMailPort) + "&&",
        fieldText(config.szDestAddr[0], 128) + "&&", fieldText(config.szDestAddr[1], 128) + "&&",
        fieldText(config.szDestAddr[2], 128) + "&&", fieldText(config.szSenderAddr, 128) + "&&",
        fieldText(config.szUserName, 16) + "&&", fieldText(config.szUserPsw, 16) + "&&",
        fieldText(config.szSubject, 64) + "&&&&"};
    size_t used = 0;
    for (const std::string& piece : pieces) {
        if (used + piece.size() >= static_cast<size_t>(size)) {
            memset(out, 0, static_cast<size_t>(size));
            return 0;
        }
        memcpy(out + used, piece.data(), piece.size());
        used += piece.size();
    }
    return static_cast<int>(used);
}
