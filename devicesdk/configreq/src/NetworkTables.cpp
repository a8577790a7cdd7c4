// "Network", "Network_DNS", "IPv6" and "WLan": the interfaces, their name
// servers and the wireless link.
#include "TableConverters.h"
#include "config/LegacyNetworkStructures.h"
#include "rpc/JsonRead.h"

namespace fix {

namespace {

using Ethernet = NET_ETHERNET_EX;
const Field kInterface[] = {
    FIX_FIELD("IPAddress", Text, Ethernet, sDevIPAddr),
    FIX_FIELD("SubnetMask", Text, Ethernet, sDevIPMask),
    FIX_FIELD("DefaultGateway", Text, Ethernet, sGatewayIP),
};
const uint8_t kEnabledBit = 1, kDhcpBit = 2;
const uint8_t kBalance = 1, kNoBonding = 2, kActiveBackup = 3;
const int kMaxInterfaces = 10;

std::string interfaceName(const Ethernet& ethernet)
{
    return std::string(ethernet.szEthernetName, strnlen(ethernet.szEthernetName, sizeof ethernet.szEthernetName));
}

void setBit(uint8_t& flags, uint8_t bit, bool on)
{
    flags = static_cast<uint8_t>(on ? flags | bit : flags & ~bit);
}

// The bonding code a table asks for through its "bond0" member; 0 for none.
uint8_t bondingCode(const Json& table)
{
    const Json& bond = table["bond0"];
    if (bond.isNull() || bond["Bonding"].isNull()) return 0;
    if (!jsonread::truthy(bond["Bonding"])) return kNoBonding;
    static const char* const kBalanced[] = {"BalanceRR", "BalanceXOR", "BalanceTLB", "BalanceALB"};
    static const char* const kBackup[] = {"Broadcast", "ActiveBackup"};
    const std::string mode = text(bond["Mode"]);
    if (indexOf(kBalanced, 4, mode, true) >= 0) return kBalance;
    if (indexOf(kBackup, 2, mode, true) >= 0) return kActiveBackup;
    return 0;
}

using V6 = QXDEV_IPV6_CFG;
const Field kV6Written[] = {
    FIX_FIELD("IPAddress", Text, V6, szHostIP),
    FIX_FIELD("Prefix", Number, V6, dwPreFix),
    FIX_FIELD("DhcpEnable", Flag, V6, bAutoGet),
    FIX_FIELD("DefaultGateway", Text, V6, szGateWay),
};

const char* const kLinkModes[] = {"Auto", "Ad-hoc", "Infrastructure"};
const char* const kEncryptions[] = {"Off",      "On",          "WEP-OPEN",  "WEP-SHARED",
                                    "WPA-TKIP", "WPA-PSK-TKIP", "WPA2-TKIP", "WPA2-PSK-TKIP",
                                    "WPA-AES",  "WPA-PSK-AES",  "WPA2-AES",  "WPA2-PSK-AES"};
const char* const kKeyTypes[] = {"Hex", "ASCII"};

template <size_t N>
std::string nameOf(const char* const (&names)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? names[index] : "";
}
// The index of the exact name, or the count of names for anything else.
template <size_t N>
int32_t indexOrCount(const char* const (&names)[N], const Json& value)
{
    const int index = indexOf(names, static_cast<int>(N), text(value), false);
    return index >= 0 ? index : static_cast<int32_t>(N);
}

} // namespace

int Packet_NetWork(const Context& context, Json& table)
{
    const NET_CFG_EX* config = context.source<NET_CFG_EX>();
    if (!config) return kRefused;
    putText(table["Hostname"], config->sDevName);
    std::string defaultName;
    const int count = config->dwEthernetNum < kMaxInterfaces ? static_cast<int>(config->dwEthernetNum) : kMaxInterfaces;
    for (int i = 0; i < count; ++i) {
        const Ethernet& ethernet = config->stEtherNet[i];
        const std::string name = interfaceName(ethernet);
        Json& member = table[name];
        packFields(member, &ethernet, kInterface);
        member["Enable"] = (ethernet.bValid & kEnabledBit) != 0;
        member["DhcpEnable"] = (ethernet.bValid & kDhcpBit) != 0;
        if (ethernet.bDefaultEth) defaultName = name;
        if (!sameText(name, "bond0")) continue;
        if (ethernet.bMode == kBalance || ethernet.bMode == kActiveBackup) {
            member["Bonding"] = true;
            member["Mode"] = ethernet.bMode == kBalance ? "BalanceRR" : "ActiveBackup";
        } else if (ethernet.bMode == kNoBonding) {
            member["Bonding"] = false;
        }
    }
    table["DefaultInterface"] = defaultName;
    return kDone;
}

int Parse_NetWork(const Context& context, const Json& table)
{
    NET_CFG_EX* config = context.target<NET_CFG_EX>();
    if (!config) return kRefused;
    if (Present(table, "Hostname")) getText(table["Hostname"], config->sDevName);
    const uint8_t bonding = bondingCode(table);
    const std::string defaultName = text(table["DefaultInterface"]);
    const int count = config->dwEthernetNum < kMaxInterfaces ? static_cast<int>(config->dwEthernetNum) : kMaxInterfaces;
    for (int i = 0; i < count; ++i) {
        Ethernet& ethernet = config->stEtherNet[i];
        const std::string name = interfaceName(ethernet);
        const Json& member = table[name];
        if (member.isNull()) continue;
        if (bonding) ethernet.bMode = bonding;
        ethernet.bDefaultEth = sameText(name, defaultName.c_str()) ? 1 : 0;
        parseFields(member, &ethernet, kInterface);
        if (Present(member, "DhcpEnable")) setBit(ethernet.bValid, kDhcpBit, jsonread::truthy(member["DhcpEnable"]));
        if (Present(member, "Enable")) setBit(ethernet.bValid, kEnabledBit, jsonread::truthy(member["Enable"]));
    }
    return kDone;
}

int Packet_NetWork_DNS(const Context& context, Json& table)
{
    const QXDEV_DNS_CFG* dns = context.source<QXDEV_DNS_CFG>();
    if (!dns) return kRefused;
    putText(table["DnsServers"].subscript(0), dns->szPrimaryIp);
    putText(table["DnsServers"].subscript(1), dns->szSecondaryIp);
    return kDone;
}

int Parse_NetWork_DNS(const Context& context, const Json& table)
{
    QXDEV_DNS_CFG* dns = context.target<QXDEV_DNS_CFG>();
    if (!dns) return kRefused;
    const std::string name = Present(table, "DefaultInterface") ? text(table["DefaultInterface"]) : "eth0";
    const Json& servers = table[name]["DnsServers"];
    if (!servers.isArray()) return kDone;
    if (servers.subscript(0).isString()) getText(servers.subscript(0), dns->szPrimaryIp);
    if (servers.subscript(1).isString()) getText(servers.subscript(1), dns->szSecondaryIp);
    return kDone;
}

int Packet_IPv6(const Context& context, Json& table)
{
    const V6* config = context.source<V6>();
    if (!config) return kRefused;
    table["Enable"] = true;
    Json& eth0 = table["eth0"];
    putText(eth0["LinkLocalAddress"], config->szLinkAddr);
    packFields(eth0, config, kV6Written);
    eth0["Prefix"] = config->dwPreFix;
    eth0["DnsServerEnable"] = true;
    putText(eth0["DnsServers"].subscript(0), config->szPrimaryDns);
    putText(eth0["DnsServers"].subscript(1), config->szSecondDns);
    return kDone;
}

int Parse_IPv6(const Context& context, const Json& table)
{
    V6* config = context.target<V6>();
    if (!config) return kRefused;
    if (!jsonread::truthy(table["Enable"])) return kRefused;
    for (const std::string& name : table.getMemberNames()) {
        if (sameText(name, "Enable")) continue;
        if (!sameText(name, "eth0")) return kRefused;
        const Json& eth0 = table[name];
        parseFields(eth0, config, kV6Written);
        if (!jsonread::truthy(eth0["DnsServerEnable"])) return kRefused;
        const Json& servers = eth0["DnsServers"];
        if (servers.isNull()) continue;
        if (servers.size() > 2) return kRefused;
        if (!servers.subscript(0).isNull()) getText(servers.subscript(0), config->szPrimaryDns);
        if (!servers.subscript(1).isNull()) getText(servers.subscript(1), config->szSecondDns);
    }
    return kDone;
}

int Packet_Wlan(const Context& context, Json& table)
{
    const QXDEV_WLAN_INFO* wlan = context.source<QXDEV_WLAN_INFO>();
    if (!wlan) return kRefused;
    Json& link = table["wlan0"];
    link["Enable"] = wlan->nEnable == 0;
    putText(link["SSID"], wlan->szSSID);
    link["LinkMode"] = nameOf(kLinkModes, wlan->nLinkMode);
    link["Encryption"] = nameOf(kEncryptions, wlan->nEncryption);
    link["KeyType"] = nameOf(kKeyTypes, wlan->nKeyType);
    link["KeyID"] = wlan->nKeyID;
    for (int i = 0; i < 4; ++i) putText(link["Keys"].subscript(i), wlan->szKeys[i]);
    link["KeyFlag"] = wlan->nKeyFlag != 0;
    return kDone;
}

// Every field is rewritten: a missing member takes its default.
int Parse_Wlan(const Context& context, const Json& table)
{
    QXDEV_WLAN_INFO* wlan = context.target<QXDEV_WLAN_INFO>();
    if (!wlan) return kRefused;
    const Json& link = table["wlan0"];
    wlan->nEnable = jsonread::truthy(link["Enable"]) ? 0 : 1;
    getText(link["SSID"], wlan->szSSID);
    wlan->nLinkMode = indexOrCount(kLinkModes, link["LinkMode"]);
    wlan->nEncryption = indexOrCount(kEncryptions, link["Encryption"]);
    wlan->nKeyType = indexOrCount(kKeyTypes, link["KeyType"]);
    wlan->nKeyID = CheckedJson::IntOr(link["KeyID"]);
    for (int i = 0; i < 4; ++i) getText(link["Keys"].subscript(i), wlan->szKeys[i]);
    wlan->nKeyFlag = jsonread::truthy(link["KeyFlag"]) ? 1 : 0;
    return kDone;
}

} // namespace fix
