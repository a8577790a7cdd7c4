// The interface lists (type 39: the list text on channel 0, the attribute
// text or default interface on channel 1) and the DHCP switches (type 35).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "ConfigErrors.h"
#include "FunctionTables.h"
#include "TextFields.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "config/LegacyConfigBlocks.h"

namespace {

const int kListType = 39;
const int kDhcpType = 35;
const int kListRoom = 1024;
const int kDhcpRoom = 512;
const int kDhcpItems = 32;

struct Functions {
    bool multiNet = false;
    bool defaultQuery = false;
    bool dhcp = false;
};

bool entrySet(const std::vector<char>& block, int returned, const char* name)
{
    for (int index = 0; index < cfgfunc::kNamedFunctions; ++index) {
        if (strcmp(cfgfunc::FunctionName(index), name) != 0) continue;
        const int at = index * 4;
        if (returned < at + 4) return false;
        uint32_t mask = 0;
        memcpy(&mask, &block[static_cast<size_t>(at)], sizeof mask);
        return mask != 0;
    }
    return false;
}

std::string field(const char* text, size_t width) { return std::string(text, strnlen(text, width)); }
template <size_t N>
std::string field(const char (&text)[N])
{
    return field(text, N);
}

bool sameName(const cfgtext::Piece& piece, const char* name, size_t width)
{
    return strcasecmp(piece.str().c_str(), field(name, width).c_str()) == 0;
}

// Fills records from the list text's items ("name::address::mask::gateway::MAC::bonding::duplex::speed").
void fillFromList(const std::vector<cfgtext::Piece>& items, CONFIG_ETHERNET* records, int first)
{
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
}

// The attribute text: "name,kind,enabled,MAC::...&&default name".
int applyAttributes(const char* text, size_t length, CONFIG_ETHERNET* records, int count)
{
    const auto parts = cfgtext::Split(text, length, "&&");
    if (parts.size() != 2 || parts[0].length == 0) return cfgerr::kBadReply;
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
            record.byKind = static_cast<uint8_t>(atoi(fields[1].str().c_str()));
            if (fields.size() > 2) record.bValid = static_cast<uint8_t>(atoi(fields[2].str().c_str()));
            if (fields.size() > 3 && record.szMac[0] == '\0') cfgtext::CopyTo(fields[3], record.szMac, sizeof record.szMac);
        }
    }
    return 0;
}

// Drops the final "&&"; refuses a text that would not fit the device's buffer.
int finishText(std::string& text, int room)
{
    if (text.size() >= 2) text.resize(text.size() - 2);
    if (text.empty() || text.size() >= static_cast<size_t>(room)) return cfgerr::kBadParam;
    return 0;
}

} // namespace

int CDevConfig::networkFunctions(afk_device_s* device, bool& multiNet, bool& defaultQuery, bool& dhcp, int waitTime)
{
    std::vector<char> block(2048, 0);
    int returned = 0;
    multiNet = defaultQuery = dhcp = false;
    const int result = GetDevFunctionInfo(device, 26, block.data(), static_cast<int>(block.size()), &returned, waitTime);
    if (result < 0 || returned <= 0) return result < 0 ? result : -1;
    multiNet = entrySet(block, returned, "Velkor.MultiNet");
    defaultQuery = entrySet(block, returned, "DEFAULTQUERY");
    dhcp = entrySet(block, returned, "DHCP");
    return 0;
}

int CDevConfig::interfaceListAttribute(afk_device_s* device, bool& listed, int waitTime)
{
    tagafk_dev_attribute_s attribute{};
    const int result = QueryAttribute(device, attribute, waitTime);
    listed = result >= 0 && attribute.nInterface == 1;
    return result;
}

int CDevConfig::GetDevConfig_EthernetCfg(afk_device_s* device, CONFIG_ETHERNET* records, int* count, int waitTime)
{
    if (!device || !records || !count) return -1;
    bool multiNet, defaultQuery, dhcp, listed;
    networkFunctions(device, multiNet, defaultQuery, dhcp, waitTime);
    int result = interfaceListAttribute(device, listed, waitTime);
    std::vector<char> text(kListRoom + 1, 0);
    int returned = 0;
    if (multiNet || listed) {
        result = QueryConfig(device, kListType, 0, text.data(), kListRoom, &returned, waitTime);
        if (result >= 0 && returned > 0) {
            const size_t length = strnlen(text.data(), static_cast<size_t>(returned));
            if (length == 0) return cfgerr::kBadReply;
            const auto items = cfgtext::Split(text.data(), length, "&&");
            // Without the multi-network function record 0 stays the caller's default.
            const int first = multiNet ? 0 : 1;
            *count = std::min(static_cast<int>(items.size()) + first, QX_NET_INTERFACES);
            fillFromList(items, records, first);
        }
    } else {
        *count = 1;
    }
    if (defaultQuery) {
        std::fill(text.begin(), text.end(), 0);
        result = QueryConfig(device, kListType, 1, text.data(), kListRoom, &returned, waitTime);
        if (result >= 0 && returned > 0) {
            const int applied = applyAttributes(text.data(), strnlen(text.data(), static_cast<size_t>(returned)), records,
                                                std::min(*count, QX_NET_INTERFACES));
            if (applied < 0) return applied;
        }
    }
    return result;
}

int CDevConfig::SetDevConfig_EthernetCfg(afk_device_s* device, const CONFIG_ETHERNET* records, int count, int waitTime)
{
    if (!device || !records) return cfgerr::kBadParam;
    count = std::max(0, std::min(count, QX_NET_INTERFACES));
    bool multiNet, defaultQuery, dhcp, listed;
    networkFunctions(device, multiNet, defaultQuery, dhcp, waitTime);
    int result = interfaceListAttribute(device, listed, waitTime);
    if (defaultQuery) {
        std::string name;
        for (int i = 0; i < count; ++i)
            if (records[i].bDefaultEth == 1) name = field(records[i].szName);
        result = SetupConfig(device, kListType, 1, name.data(), static_cast<int>(name.size()));
    }
    if (!multiNet && !listed) return result;
    std::string list;
    for (int i = multiNet ? 0 : 1; i < count; ++i) {
        const CONFIG_ETHERNET& r = records[i];
        list += field(r.szName) + "::" + field(r.szIP) + "::" + field(r.szMask) + "::" + field(r.szGateWay) + "::" +
                field(r.szMac) + "::" + field(r.szMode) + "::" + field(r.szDuplex) + "::" + field(r.szSpeed) + "&&";
    }
    const int finished = finishText(list, kListRoom);
    if (finished < 0) return finished;
    return SetupConfig(device, kListType, 0, list.data(), static_cast<int>(list.size()));
}

int CDevConfig::GetDevConfig_EtherDHCPCfg(afk_device_s* device, CONFIG_ETHERNET* records, int waitTime)
{
    if (!device || !records) return -1;
    bool multiNet, defaultQuery, dhcp;
    if (networkFunctions(device, multiNet, defaultQuery, dhcp, waitTime) < 0 || !dhcp) return -1;
    std::vector<char> text(kDhcpRoom + 1, 0);
    int returned = 0;
    const int result = QueryConfig(device, kDhcpType, 0, text.data(), kDhcpRoom, &returned, waitTime);
    if (result < 0 || returned <= 0) return result;
    const size_t length = strnlen(text.data(), static_cast<size_t>(returned));
    if (length == 0) return cfgerr::kBadReply;
    const auto items = cfgtext::Split(text.data(), length, "&&");
    for (size_t i = 0; i < items.size() && i < kDhcpItems; ++i) {
        const auto fields = cfgtext::Split(items[i].at, items[i].length, "::");
        if (fields.size() < 2) break;
        for (int r = 0; r < QX_NET_INTERFACES; ++r) {
            if (!sameName(fields[0], records[r].szName, sizeof records[r].szName)) continue;
            records[r].bDhcpEnable = static_cast<uint8_t>(atoi(fields[1].str().c_str()));
            records[r].bDhcpSupport = 1;
        }
    }
    return result;
}

int CDevConfig::SetDevConfig_EtherDHCPCfg(afk_device_s* device, const CONFIG_ETHERNET* records, int count, int waitTime)
{
    if (!device || !records) return -1;
    bool multiNet, defaultQuery, dhcp;
    if (networkFunctions(device, multiNet, defaultQuery, dhcp, waitTime) < 0 || !dhcp) return -1;
    std::string text;
    for (int i = 0; i < std::min(count, QX_NET_INTERFACES); ++i)
        text += field(records[i].szName) + "::" + std::to_string(records[i].bDhcpEnable) + "&&";
    const int finished = finishText(text, kDhcpRoom);
    if (finished < 0) return finished;
    return SetupConfig(device, kDhcpType, 0, text.data(), static_cast<int>(text.size()));
}
