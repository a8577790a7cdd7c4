// The interface lists (type 39: the list text on channel 0, the attribute
// text or default interface on channel 1) and the DHCP switches (type 35).
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ConfigLogCodes.h"
#include "FunctionTables.h"
#include "NetworkTexts.h"
#include "config/DevConfig.h"
#include "config/IOControlTypes.h"
#include "config/LegacyConfigBlocks.h"

namespace {

const int kListType = 39;
const int kDhcpType = 35;
const int kListRoom = 1024;
const int kDhcpRoom = 512;


} // namespace

int CDevConfig::networkFunctions(afk_device_s* device, bool& multiNet, bool& defaultQuery, bool& dhcp, int waitTime)
{
    std::vector<char> block(2048, 0);
    int returned = 0;
    multiNet = defaultQuery = dhcp = false;
    const int result = GetDevFunctionInfo(device, 26, block.data(), static_cast<int>(block.size()), &returned, waitTime);
    if (result < 0 || returned <= 0) return result < 0 ? result : -1;
    multiNet = cfgfunc::EntrySet(block.data(), returned, "Velkor.MultiNet");
    defaultQuery = cfgfunc::EntrySet(block.data(), returned, "DEFAULTQUERY");
    dhcp = cfgfunc::EntrySet(block.data(), returned, "DHCP");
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
            // Without the multi-network function record 0 stays the caller's default.
            const int first = multiNet ? 0 : 1;
            const int items = cfgnet::ReadInterfaceList(text.data(), static_cast<size_t>(returned), records, first);
            if (items < 0) return items;
            *count = std::min(items + first, QX_NET_INTERFACES);
        }
    } else {
        *count = 1;
    }
    if (defaultQuery) {
        std::fill(text.begin(), text.end(), 0);
        result = QueryConfig(device, kListType, 1, text.data(), kListRoom, &returned, waitTime);
        if (result >= 0 && returned > 0) {
            const int applied =
                cfgnet::ApplyInterfaceAttributes(text.data(), static_cast<size_t>(returned), records, *count);
            if (applied < 0) return applied;
        }
    }
    return result;
}

int CDevConfig::SetDevConfig_EthernetCfg(afk_device_s* device, const CONFIG_ETHERNET* records, int count, int waitTime)
{
    if (!device || !records) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    count = std::max(0, std::min(count, QX_NET_INTERFACES));
    bool multiNet, defaultQuery, dhcp, listed;
    networkFunctions(device, multiNet, defaultQuery, dhcp, waitTime);
    int result = interfaceListAttribute(device, listed, waitTime);
    if (defaultQuery) {
        std::string name;
        for (int i = 0; i < count; ++i)
            if (records[i].bDefaultEth == 1) name.assign(records[i].szName, strnlen(records[i].szName, sizeof records[i].szName));
        result = SetupConfig(device, kListType, 1, name.data(), static_cast<int>(name.size()));
    }
    if (!multiNet && !listed) return result;
    std::string list;
    const int finished = cfgnet::ComposeInterfaceList(records, multiNet ? 0 : 1, count, kListRoom, list);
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
    const int applied = cfgnet::ApplyDhcpSwitches(text.data(), static_cast<size_t>(returned), records);
    return applied < 0 ? applied : result;
}

int CDevConfig::SetDevConfig_EtherDHCPCfg(afk_device_s* device, const CONFIG_ETHERNET* records, int count, int waitTime)
{
    if (!device || !records) return -1;
    bool multiNet, defaultQuery, dhcp;
    if (networkFunctions(device, multiNet, defaultQuery, dhcp, waitTime) < 0 || !dhcp) return -1;
    std::string text;
    const int finished = cfgnet::ComposeDhcpSwitches(records, count, kDhcpRoom, text);
    if (finished < 0) return finished;
    return SetupConfig(device, kDhcpType, 0, text.data(), static_cast<int>(text.size()));
}
