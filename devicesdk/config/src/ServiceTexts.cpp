#include "ServiceTexts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "ConfigLogCodes.h"
#include "Platform/StringFunctions.h"
#include "TextFields.h"
#include "config/LegacyNetworkStructures.h"

namespace {

const int kMaxServers = 10;
const size_t kHostWidth = 127;
const size_t kIdentifierTaken = 63, kIdentifierMax = 32, kUtf8IdentifierMax = 128;
const size_t kAddressTaken = 127, kDomainAt = 32;

using cfgtext::FieldText;

bool is(const cfgtext::Piece& piece, const char* key) { return strcasecmp(piece.str().c_str(), key) == 0; }
using cfgtext::Decimal;

cfgtext::Piece taken(cfgtext::Piece piece, size_t most)
{
    piece.length = std::min(piece.length, most);
    return piece;
}

} // namespace

int cfgservice::ReadNtpText(const std::string& text, QXDEV_NTP_CFG& config)
{
    const auto lines = cfgtext::Split(text, "\r\n");
    // The closing empty line and what follows it are not settings.
    for (size_t i = 0; i + 2 < lines.size(); ++i) {
        const auto words = cfgtext::Split(lines[i].at, lines[i].length, ":");
        if (words.size() < 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        if (is(words[0], "Enable")) {
            if (is(words[1], "true")) config.bEnable = 1;
            else if (is(words[1], "false")) config.bEnable = 0;
        } else if (is(words[0], "Host")) {
            // A host value with colons of its own (IPv6) is put back together.
            const char* from = words[1].at;
            const cfgtext::Piece whole{from, static_cast<size_t>(lines[i].at + lines[i].length - from)};
            cfgtext::CopyTo(taken(whole, kHostWidth), config.szDomainName, sizeof config.szDomainName);
        } else if (is(words[0], "Port")) {
            config.nHostPort = Decimal(words[1]);
        } else if (is(words[0], "UpdateInterval")) {
            config.nUpdateInterval = Decimal(words[1]);
        } else if (is(words[0], "TimeZone")) {
            config.nTimeZone = Decimal(words[1]);
        }
    }
    return 0;
}

std::string cfgservice::ComposeNtpText(const QXDEV_NTP_CFG& config)
{
    return std::string("Enable:") + (config.bEnable ? "true" : "false") + "\r\nHost:" + FieldText(config.szDomainName) +
           "\r\nPort:" + std::to_string(config.nHostPort) + "\r\nUpdateInterval:" +
           std::to_string(config.nUpdateInterval) + "\r\nTimeZone:" + std::to_string(config.nTimeZone) + "\r\n\r\n";
}

int cfgservice::ReadRegistrationText(const std::string& text, QXDEV_REGISTER_SERVER& config)
{
    const auto parts = cfgtext::Split(text, "||");
    if (parts.size() > 1) {
        const auto words = cfgtext::Split(parts[1].at, parts[1].length, "|");
        config.bEnable = static_cast<uint8_t>(Decimal(words[0]));
        if (words.size() > 1) {
            const cfgtext::Piece identifier = taken(words[1], kIdentifierTaken);
            if (identifier.length > kIdentifierMax) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
            ConvertUtf8ToAnsi(identifier.str(), config.szDeviceID, sizeof config.szDeviceID);
        }
    }
    if (parts[0].length == 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const auto entries = cfgtext::Split(parts[0].at, parts[0].length, "&&");
    if (entries.size() > static_cast<size_t>(kMaxServers)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    config.bServerNum = static_cast<uint8_t>(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const auto words = cfgtext::Split(entries[i].at, entries[i].length, "::");
        if (words.size() < 2) break;
        QXDEV_SERVER_INFO& server = config.lstServer[i];
        const cfgtext::Piece address = taken(words[0], kAddressTaken);
        if (address.length >= kDomainAt) {
            server.byAddrType = 1;
            cfgtext::CopyTo(address, server.szDomainName, sizeof server.szDomainName);
        } else {
            cfgtext::CopyTo(address, server.szServerIp, sizeof server.szServerIp);
        }
        server.nServerPort = Decimal(words[1]);
    }
    return 0;
}

int cfgservice::ComposeRegistrationText(const QXDEV_REGISTER_SERVER& config, int servers, int room, std::string& text)
{
    text.clear();
    for (int i = 0; i < std::min(servers, kMaxServers); ++i) {
        const QXDEV_SERVER_INFO& server = config.lstServer[i];
        text += (server.byAddrType == 1 ? FieldText(server.szDomainName) : FieldText(server.szServerIp)) +
                "::" + std::to_string(server.nServerPort) + "&&";
    }
    if (text.size() >= 2) text.resize(text.size() - 2);
    const std::string identifier = ConvertAnsiToUtf8(FieldText(config.szDeviceID));
    if (identifier.size() > kUtf8IdentifierMax) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    text += "||" + std::to_string(config.bEnable) + "|" + identifier;
    return text.size() < static_cast<size_t>(room) ? 0 : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}
