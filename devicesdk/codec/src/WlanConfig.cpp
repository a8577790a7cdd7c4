#include "codec/WlanConfig.h"

#include <cstring>
#include <string>

#include "rpc/JsonRead.h"

#include "SerializerFields.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

template <size_t N>
struct NameTable {
    const char* const (&names)[N];
    int first; // the lowest value written; below it the empty text goes out
    int unknown; // what a text outside the table reads as
};

const char* const kLinkModes[] = {"Auto", "Ad-hoc", "Infrastructure"};
const char* const kEncryptions[] = {"Off",      "On",           "WEP-OPEN",   "WEP-SHARED",
                                    "WPA-TKIP", "WPA-PSK-TKIP", "WPA2-TKIP",  "WPA2-PSK-TKIP",
                                    "WPA-AES",  "WPA-PSK-AES",  "WPA2-AES",   "WPA2-PSK-AES"};
const char* const kKeyTypes[] = {"Hex", "ASCII"};
const char* const kEapMethods[] = {"", "PEAP", "TLS", "TTLS"};
const char* const kEapAuthTypes[] = {"", "NONE", "PAP", "MSCHAP", "MSCHAPV2", "GTC"};
// The shared wireless tables: "UnKnown" reads as 0 but is never written.
const char* const kAuthentications[] = {"UnKnown", "OPEN",    "SHARED",   "WPA",
                                        "WPA-PSK", "WPA2",    "WPA2-PSK", "WPA-NONE",
                                        "WPA-PSK/WPA2-PSK", "WPA/WPA2", "WPA/WPA-PSK", "WPA2/WPA2-PSK",
                                        "WPA/WPA-PSK/WPA2/WPA2-PSK"};
const char* const kDataEncryptions[] = {"UnKnown", "NONE", "WEP", "TKIP", "AES", "TKIP+AES"};

const NameTable<3> kLinkMode{kLinkModes, 0, 3};
const NameTable<12> kEncryption{kEncryptions, 0, 12};
const NameTable<2> kKeyType{kKeyTypes, 0, 2};
const NameTable<4> kEapMethod{kEapMethods, 1, 0};
const NameTable<6> kEapAuthType{kEapAuthTypes, 1, 0};
const NameTable<13> kAuthentication{kAuthentications, 1, 0};
const NameTable<6> kDataEncryption{kDataEncryptions, 1, 0};

template <size_t N>
const char* nameOf(const NameTable<N>& table, int value)
{
    return value >= table.first && value < static_cast<int>(N) ? table.names[value] : "";
}

template <size_t N>
int valueOf(const NameTable<N>& table, const Value& text)
{
    if (!text.isString()) return table.unknown;
    const std::string name = CheckedJson::TextOr(text);
    for (size_t i = 0; i < N; ++i)
        if (name == table.names[i]) return static_cast<int>(i);
    return table.unknown;
}

using cfgfields::readFlag;
using cfgfields::readText;
using cfgfields::writeText;

void writeEntry(const tagCFG_WLAN_INFO& in, Value& entry)
{
    entry["Enable"] = in.bEnable != 0;
    writeText(entry["SSID"], in.szSSID);
    entry["ConnectEnable"] = in.bConnectEnable != 0;
    entry["LinkEnable"] = in.bLinkEnable != 0;
    entry["LinkMode"] = nameOf(kLinkMode, in.nLinkMode);
    entry["Encryption"] = nameOf(kEncryption, in.nEncryption);
    entry["Authentication"] = nameOf(kAuthentication, in.emAuthentication);
    entry["DataEncryption"] = nameOf(kDataEncryption, in.emDataEncryption);
    entry["KeyType"] = nameOf(kKeyType, in.nKeyType);
    entry["KeyID"] = in.nKeyID;
    for (int i = 0; i < 4; ++i) writeText(entry["Keys"][i], in.szKeys[i]);
    entry["KeyFlag"] = in.bKeyFlag != 0;
    Value& eap = entry["EAP"];
    eap["Method"] = nameOf(kEapMethod, in.emEapMethod);
    eap["AuthType"] = nameOf(kEapAuthType, in.emEapAuthType);
    writeText(eap["Identity"], in.szIdentity);
    writeText(eap["AnonymousID"], in.szAnonymousID);
    writeText(eap["Password"], in.szPassword);
    writeText(eap["CaCert"], in.szCaCert);
    writeText(eap["UserCert"], in.szUserCert);
    Value& network = entry["Network"];
    writeText(network["IPAddress"], in.szIPAddress);
    writeText(network["SubnetMask"], in.szSubnetMask);
    writeText(network["DefaultGateway"], in.szDefaultGateway);
    network["DhcpEnable"] = in.bDhcpEnable != 0;
    for (int i = 0; i < 2; ++i) writeText(network["DnsServers"][i], in.szDnsServers[i]);
}

void readEntry(const Value& entry, tagCFG_WLAN_INFO& out)
{
    out.bEnable = readFlag(CheckedJson::Member(entry, "Enable"));
    readText(CheckedJson::Member(entry, "SSID"), out.szSSID);
    out.bConnectEnable = readFlag(CheckedJson::Member(entry, "ConnectEnable"));
    out.bLinkEnable = readFlag(CheckedJson::Member(entry, "LinkEnable"));
    out.nLinkMode = valueOf(kLinkMode, CheckedJson::Member(entry, "LinkMode"));
    out.nEncryption = valueOf(kEncryption, CheckedJson::Member(entry, "Encryption"));
    out.emAuthentication = valueOf(kAuthentication, CheckedJson::Member(entry, "Authentication"));
    out.emDataEncryption = valueOf(kDataEncryption, CheckedJson::Member(entry, "DataEncryption"));
    out.nKeyType = valueOf(kKeyType, CheckedJson::Member(entry, "KeyType"));
    out.nKeyID = CheckedJson::IntOr(CheckedJson::Member(entry, "KeyID"));
    const Value& keys = CheckedJson::Member(entry, "Keys");
    for (unsigned int i = 0; i < 4 && keys.isArray() && i < keys.size(); ++i) readText(keys[i], out.szKeys[i]);
    out.bKeyFlag = readFlag(CheckedJson::Member(entry, "KeyFlag"));
    if (CheckedJson::Has(entry, "EAP")) {
        const Value& eap = entry["EAP"];
        out.emEapMethod = valueOf(kEapMethod, CheckedJson::Member(eap, "Method"));
        out.emEapAuthType = valueOf(kEapAuthType, CheckedJson::Member(eap, "AuthType"));
        readText(CheckedJson::Member(eap, "Identity"), out.szIdentity);
        readText(CheckedJson::Member(eap, "AnonymousID"), out.szAnonymousID);
        readText(CheckedJson::Member(eap, "Password"), out.szPassword);
        readText(CheckedJson::Member(eap, "CaCert"), out.szCaCert);
        readText(CheckedJson::Member(eap, "UserCert"), out.szUserCert);
    }
    if (CheckedJson::Has(entry, "Network")) {
        const Value& network = entry["Network"];
        readText(CheckedJson::Member(network, "IPAddress"), out.szIPAddress);
        readText(CheckedJson::Member(network, "SubnetMask"), out.szSubnetMask);
        readText(CheckedJson::Member(network, "DefaultGateway"), out.szDefaultGateway);
        out.bDhcpEnable = readFlag(CheckedJson::Member(network, "DhcpEnable"));
        const Value& dns = CheckedJson::Member(network, "DnsServers");
        for (unsigned int i = 0; i < 2 && dns.isArray() && i < dns.size(); ++i)
            readText(dns[i], out.szDnsServers[i]);
    }
}

} // namespace

bool serialize(const tagCFG_NETAPP_WLAN& in, Value& table)
{
    // A negative count counts as more than the table holds.
    const int count = in.nNum < 0 || in.nNum > kWlanInterfacesMax ? kWlanInterfacesMax : in.nNum;
    for (int i = 0; i < count; ++i) {
        const tagCFG_WLAN_INFO& entry = in.stuWlanInfo[i];
        const std::string name(entry.szWlanName, strnlen(entry.szWlanName, sizeof entry.szWlanName));
        writeEntry(entry, table[name]);
    }
    return true;
}

bool deserialize(const Value& table, tagCFG_NETAPP_WLAN& out)
{
    out.nNum = 0;
    if (!table.isObject()) return true;
    // JsonCpp keeps an object's members in the byte order of their names.
    for (const std::string& name : table.getMemberNames()) {
        if (out.nNum == kWlanInterfacesMax) break;
        tagCFG_WLAN_INFO& entry = out.stuWlanInfo[out.nNum++];
        const size_t length = name.size() < sizeof entry.szWlanName - 1 ? name.size() : sizeof entry.szWlanName - 1;
        memcpy(entry.szWlanName, name.data(), length);
        entry.szWlanName[length] = '\0';
        readEntry(table[name], entry);
    }
    return true;
}
