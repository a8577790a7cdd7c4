#include "NetworkTexts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "ConfigLogCodes.h"
#include "TextFields.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"

namespace {

const size_t kDhcpItems = 32;

using cfgtext::FieldText;

bool sameName(const cfgtext::Piece& piece, const char* name, size_t width)
{
    return strcasecmp(piece.str().c_str(), FieldText(name, width).c_str()) == 0;
}

using cfgtext::Decimal;

// Drops the final "&&"; refuses a text that would not fit the device's buffer.
int finishText(std::string& text, int room)
{
    if (text.size() >= 2) text.resize(text.size() - 2);
    if (text.empty() || text.size() >= static_cast<size_t>(room)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    return 0;
}

} // namespace

int cfgnet::ReadInterfaceList(const char* text, size_t length, CONFIG_ETHERNET* records, int first)
{
    length = strnlen(text, length);
    if (length == 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const auto items = cfgtext::Split(text, length, "&&");
    for (size_t i = 0; i < items.size() && first + static_cast<int>(i) < QX_NET_INTERFACES; ++i) {
        const auto fields = cfgtext::Split(items[i].at, items[i].length, "::");
        if (fields.size() < 2) break;
        CONFIG_ETHERNET& record = records[first + static_cast<int>(i)];
        char* const targets[] = {record.szName, record.szIP, record.szMask, record.szGateWay,
                                 record.szMac, record.szMode, record.szDuplex, record.szSpeed};
        const size_t widths[] = {sizeof record.szName, sizeof record.szIP, sizeof record.szMask,
                                 sizeof record.szGateWay, sizeof record.szMac, sizeof record.szMode,
                                 sizeof record.szDuplex, sizeof record.szSpeed};
        for (size_t f = 0; f < fields.size() && f < 8; ++f) cfgtext::CopyTo(fields[f], targets[f], widths[f]);
    }
    return static_cast<int>(items.size());
}

int cfgnet::ComposeInterfaceList(const CONFIG_ETHERNET* records, int first, int count, int room, std::string& text)
{
    text.clear();
    for (int i = first; i < std::min(count, QX_NET_INTERFACES); ++i) {
        const CONFIG_ETHERNET& r = records[i];
        text += FieldText(r.szName) + "::" + FieldText(r.szIP) + "::" + FieldText(r.szMask) + "::" +
                FieldText(r.szGateWay) + "::" + FieldText(r.szMac) + "::" + FieldText(r.szMode) + "::" +
                FieldText(r.szDuplex) + "::" + FieldText(r.szSpeed) + "&&";
    }
    return finishText(text, room);
}

int cfgnet::ApplyInterfaceAttributes(const char* text, size_t length, CONFIG_ETHERNET* records, int count)
{
    const auto parts = cfgtext::Split(text, strnlen(text, length), "&&");
    if (parts.size() != 2 || parts[0].length == 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    count = std::min(count, QX_NET_INTERFACES);
    cfgtext::Piece defaultName = parts[1];
    defaultName.length = std::min<size_t>(defaultName.length, 63);
    for (int r = 0; r < count; ++r)
        records[r].bDefaultEth = sameName(defaultName, records[r].szName, sizeof records[r].szName) ? 1 : 0;
    const auto items = cfgtext::Split(parts[0].at, parts[0].length, "::");
    for (size_t i = 0; i < items.size() && i < QX_NET_INTERFACES; ++i) {
        const auto fields = cfgtext::Split(items[i].at, items[i].length, ",");
        if (fields.size() < 2) break;
        for (int r = 0; r < count; ++r) {
            CONFIG_ETHERNET& record = records[r];
            if (!sameName(fields[0], record.szName, sizeof record.szName)) continue;
            record.byKind = static_cast<uint8_t>(Decimal(fields[1]));
            if (fields.size() > 2) record.bValid = static_cast<uint8_t>(Decimal(fields[2]));
            if (fields.size() > 3 && record.szMac[0] == '\0') cfgtext::CopyTo(fields[3], record.szMac, sizeof record.szMac);
        }
    }
    return 0;
}

int cfgnet::ApplyDhcpSwitches(const char* text, size_t length, CONFIG_ETHERNET* records)
{
    length = strnlen(text, length);
    if (length == 0) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const auto items = cfgtext::Split(text, length, "&&");
    for (size_t i = 0; i < items.size() && i < kDhcpItems; ++i) {
        const auto fields = cfgtext::Split(items[i].at, items[i].length, "::");
        if (fields.size() < 2) break;
        for (int r = 0; r < QX_NET_INTERFACES; ++r) {
            if (!sameName(fields[0], records[r].szName, sizeof records[r].szName)) continue;
            records[r].bDhcpEnable = static_cast<uint8_t>(Decimal(fields[1]));
            records[r].bDhcpSupport = 1;
        }
    }
    return 0;
}

int cfgnet::ComposeDhcpSwitches(const CONFIG_ETHERNET* records, int count, int room, std::string& text)
{
    text.clear();
    for (int i = 0; i < std::min(count, QX_NET_INTERFACES); ++i)
        text += FieldText(records[i].szName) + "::" + std::to_string(records[i].bDhcpEnable) + "&&";
    return finishText(text, room);
}

int cfgnet::ReadDnsText(const std::string& text, QXDEV_DNS_CFG& config)
{
    const auto items = cfgtext::Split(text, "::");
    if (items.size() < 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    for (int i = 0; i < 2; ++i) {
        const auto pair = cfgtext::Split(items[i].at, items[i].length, "=");
        if (pair.size() < 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        if (pair[1].length == 0) continue;
        const std::string key = pair[0].str();
        if (strcasecmp(key.c_str(), "PrimaryIp") == 0)
            cfgtext::CopyTo(pair[1], config.szPrimaryIp, sizeof config.szPrimaryIp);
        else if (strcasecmp(key.c_str(), "SecondaryIp") == 0)
            cfgtext::CopyTo(pair[1], config.szSecondaryIp, sizeof config.szSecondaryIp);
    }
    return 0;
}

int cfgnet::ComposeDnsText(const QXDEV_DNS_CFG& config, const std::string& current, int room, std::string& text)
{
    const auto items = cfgtext::Split(current, "::");
    if (items.size() < 2) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    text = "PrimaryIp=" + FieldText(config.szPrimaryIp) + "::SecondaryIp=" + FieldText(config.szSecondaryIp);
    for (size_t i = 2; i < items.size(); ++i) text += "::" + items[i].str();
    return text.size() < static_cast<size_t>(room) ? 0 : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}
