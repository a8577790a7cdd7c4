// The basic network settings (NET_CFG_EX) gathered from the 88-byte block,
// the interface lists, the host texts and the older mail text, and scattered
// back to them; the DNS servers' text. Host and mail texts carry passwords:
// their buffers are wiped and never logged.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

#include "BasicBlock.h"
#include "BlockReads.h"
#include "ByteFields.h"
#include "ConfigLogCodes.h"
#include "DottedAddress.h"
#include "HostStrings.h"
#include "MailText.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "NetworkTexts.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "config/SecretBuffer.h"
#include "qxdvr/dvrinterface.h"

namespace {

using cfgmail::kMailType;
using cfgnet::kAlarmEnableAt;
using cfgnet::kBasicSize;
using cfgnet::kBasicType;

const int kPppoeType = 13;
const int kDdnsType = 14;
const int kDnsType = 40;
const int kHostRoom = 128;
const int kNetTextRoom = 1024;
const int kDnsRoom = 512;
const int kWriteMs = 30;

enum Host { kAlarm, kSecond, kThird, kMulticast, kFifth, kPppoe };

// Block offsets of the six port words, in the structure's order.
const int kPortsAt[6] = {68, 66, 72, 62, 64, 70};
const int kAddressAt = 24, kMaskAt = 28, kGatewayAt = 32, kEighthAt = 36;
const int kNameAt = 8, kNameBytes = 15, kMulticastFlagAt = 47;

struct HostPlace {
    int host;
    int addressAt;
    int portAt;
};
const HostPlace kHostPlaces[] = {{kAlarm, 40, 44}, {kSecond, 56, 60}, {kThird, 48, 52}, {kMulticast, 76, 80}};

struct SpeedCode {
    const char* speed;
    const char* duplex;
};
// Codes 1 to 7.
const SpeedCode kSpeedCodes[] = {{"10Mbps", "Full"},  {"10Mbps", "Auto"},  {"10Mbps", "Half"}, {"100Mbps", "Full"},
                                 {"100Mbps", "Auto"}, {"100Mbps", "Half"}, {"Auto", "Auto"}};
const char* const kBondings[] = {"bond", "balance", "multi", "fault-toerant"};



template <size_t N>
bool empty(const char (&text)[N])
{
    return strnlen(text, N) == 0;
}

template <size_t N, size_t M>
void copyTextField(char (&to)[N], const char (&from)[M])
{
    const size_t length = strnlen(from, std::min(N - 1, M));
    memcpy(to, from, length);
    memset(to + length, 0, N - length);
}

int speedCode(const CONFIG_ETHERNET& record)
{
    const bool ten = strcasecmp(record.szSpeed, "10Mbps") == 0, hundred = strcasecmp(record.szSpeed, "100Mbps") == 0;
    if (!ten && !hundred) return 7;
    for (int code = ten ? 1 : 4; code < (ten ? 4 : 7); ++code)
        if (strcasecmp(record.szDuplex, kSpeedCodes[code - 1].duplex) == 0) return code;
    return 0;
}

int bondingMode(const CONFIG_ETHERNET& record)
{
    for (int mode = 0; mode < 4; ++mode)
        if (strcasecmp(record.szMode, kBondings[mode]) == 0) return mode;
    return 0;
}

void toEntry(const CONFIG_ETHERNET& record, QX_NET_ETHERNET& entry)
{
    copyTextField(entry.szEthernetName, record.szName);
    copyTextField(entry.sDevIPAddr, record.szIP);
    copyTextField(entry.sDevIPMask, record.szMask);
    copyTextField(entry.sGatewayIP, record.szGateWay);
    copyTextField(entry.byMACAddr, record.szMac);
    entry.byKind = record.byKind;
    entry.bDefaultEth = record.bDefaultEth;
    entry.bValid = static_cast<uint8_t>((record.bValid & 1) | (record.bDhcpEnable & 1) << 1 | (record.bDhcpSupport & 1) << 2);
    entry.bySpeedDuplex = static_cast<uint8_t>(speedCode(record));
    entry.bMode = static_cast<uint8_t>(bondingMode(record));
}

void toRecord(const QX_NET_ETHERNET& entry, CONFIG_ETHERNET& record)
{
    copyTextField(record.szIP, entry.sDevIPAddr);
    copyTextField(record.szMask, entry.sDevIPMask);
    copyTextField(record.szGateWay, entry.sGatewayIP);
    copyTextField(record.szMac, entry.byMACAddr);
    record.byKind = entry.byKind;
    record.bDefaultEth = entry.bDefaultEth;
    record.bValid = entry.bValid & 1;
    record.bDhcpEnable = (entry.bValid >> 1) & 1;
    if (entry.bySpeedDuplex >= 1 && entry.bySpeedDuplex <= 7) {
        snprintf(record.szSpeed, sizeof record.szSpeed, "%s", kSpeedCodes[entry.bySpeedDuplex - 1].speed);
        snprintf(record.szDuplex, sizeof record.szDuplex, "%s", kSpeedCodes[entry.bySpeedDuplex - 1].duplex);
    }
    if (entry.bMode < 4) snprintf(record.szMode, sizeof record.szMode, "%s", kBondings[entry.bMode]);
}

QX_NET_CFG_VIEW& viewOf(NET_CFG_EX& config) { return reinterpret_cast<QX_NET_CFG_VIEW&>(config); }
const QX_NET_CFG_VIEW& viewOf(const NET_CFG_EX& config) { return reinterpret_cast<const QX_NET_CFG_VIEW&>(config); }

// The DNS text, not empty.
int readDnsText(CDevConfig& config, afk_device_s* device, std::string& text, int waitTime)
{
    std::vector<char> reply(kDnsRoom + 1, 0);
    const int length = cfgblock::ReadText(config, device, kDnsType, 0, reply.data(), kDnsRoom, waitTime);
    if (length < 0) return length;
    text.assign(reply.data(), strnlen(reply.data(), static_cast<size_t>(length)));
    return 0;
}

} // namespace

int CDevConfig::readNetBasics(afk_device_s* device, NET_CFG_EX* config, int count, unsigned char* block,
                              CONFIG_ETHERNET* records, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    memset(config, 0, sizeof *config);
    QX_NET_CFG_VIEW& view = viewOf(*config);
    view.dwSize = sizeof *config;
    const int result = cfgblock::ReadExact(*this, device, kBasicType, 0, reinterpret_cast<char*>(block), kBasicSize,
                                           waitTime);
    if (result < 0) return result;
    const char* name = reinterpret_cast<const char*>(block + kNameAt);
    ConvertUtf8ToAnsi(std::string(name, strnlen(name, kNameBytes)), view.sDevName, sizeof view.sDevName);
    for (int i = 0; i < 6; ++i) view.wPorts[i] = cfgbytes::Le16(block + kPortsAt[i]);

    CONFIG_ETHERNET& first = records[0];
    snprintf(first.szName, sizeof first.szName, "eth0");
    cfgaddress::ToText(block + kAddressAt, first.szIP, sizeof first.szIP);
    cfgaddress::ToText(block + kMaskAt, first.szMask, sizeof first.szMask);
    cfgaddress::ToText(block + kGatewayAt, first.szGateWay, sizeof first.szGateWay);
    snprintf(first.szSpeed, sizeof first.szSpeed, "100Mbps");
    snprintf(first.szDuplex, sizeof first.szDuplex, "Auto");
    first.bValid = 1;
    first.bDefaultEth = 1;
    GetDevConfig_EthernetCfg(device, records, &count, waitTime);
    GetDevConfig_EtherDHCPCfg(device, records, waitTime);
    view.dwEthernetNum = std::max(0, std::min(count, QX_NET_INTERFACES));
    for (int i = 0; i < view.dwEthernetNum; ++i) toEntry(records[i], view.stEtherNet[i]);
    return result;
}

int CDevConfig::QueryEtherNetInfo(afk_device_s* device, NET_CFG_EX* config, int count, int waitTime)
{
    if (!device) {
        SDK_LOG(0, cfglog::kLogHandle, "Error device handle=%p", static_cast<void*>(device));
        return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    }
    unsigned char block[kBasicSize] = {};
    CONFIG_ETHERNET records[QX_NET_INTERFACES] = {};
    return readNetBasics(device, config, count, block, records, waitTime);
}

int CDevConfig::GetDevConfig_NetCfg(afk_device_s* device, NET_CFG_EX* config, int count, int waitTime)
{
    unsigned char block[kBasicSize] = {};
    CONFIG_ETHERNET records[QX_NET_INTERFACES] = {};
    const int result = readNetBasics(device, config, count, block, records, waitTime);
    if (result < 0) return result;
    device->set_info(device, cfgnet::kCacheInfo, records);

    QX_NET_CFG_VIEW& view = viewOf(*config);
    for (const HostPlace& place : kHostPlaces) {
        QX_NET_HOST& host = view.struHosts[place.host];
        cfgaddress::ToText(block + place.addressAt, host.sHostIPAddr, sizeof host.sHostIPAddr);
        host.wHostPort = cfgbytes::Le16(block + place.portAt);
    }
    view.struHosts[kAlarm].byEnable = block[kAlarmEnableAt];
    view.struHosts[kMulticast].byEnable = block[kMulticastFlagAt] & 1;
    cfgaddress::ToText(block + kEighthAt, view.struEighth.sHostIPAddr, sizeof view.struEighth.sHostIPAddr);

    cfgsecret::Buffer<char> text(kNetTextRoom + 1);
    if (!text) return result;
    struct HostText {
        int type;
        int mode;
        QX_NET_HOST* host;
        char* extra;
        const char* failure;
    } const hostTexts[] = {
        {kPppoeType, 0, &view.struHosts[kPppoe], view.sPppoeIP, "Get CONFIG_TYPE_PPPOE failed, nRetTmp = %d"},
        {kDdnsType, 1, &view.struDdns, view.sDdnsHostName, "Get CONFIG_TYPE_DDNS failed, nRetTmp = %d"},
    };
    for (const HostText& item : hostTexts) {
        int returned = 0;
        memset(text.get(), 0, text.size());
        const int read = QueryConfig(device, item.type, 0, text.get(), kHostRoom, &returned, waitTime);
        if (read >= 0 && returned <= kHostRoom) ParseHostString(item.mode, text.get(), returned, item.host, item.extra, device);
        else SDK_LOG(2, 0, item.failure, read);
    }
    int returned = 0;
    memset(text.get(), 0, text.size());
    const int read = QueryConfig(device, kMailType, 0, text.get(), kNetTextRoom, &returned, waitTime);
    if (read >= 0 && returned <= kNetTextRoom) {
        std::string mail = ConvertUtf8ToAnsi(std::string(text.get(), strnlen(text.get(), static_cast<size_t>(returned))));
        cfgmail::ParseMailString(mail.c_str(), static_cast<int>(mail.size()), view.struMail);
        cfgsecret::Wipe(&mail[0], mail.size());
    } else {
        SDK_LOG(2, 0, "Get CONFIG_TYPE_MAIL failed, nRetTmp = %d", read);
    }
    return result;
}

int CDevConfig::writeNetText(afk_device_s* device, int type, const char* text, int length)
{
    if (length < 1 || length > kNetTextRoom || SetupConfig(device, type, 0, text, length) < 0) return 1;
    cfgpause::Pause(kWriteMs);
    return 0;
}

int CDevConfig::SetDevConfig_NetCfg(afk_device_s* device, const NET_CFG_EX* config, int countMode, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const QX_NET_CFG_VIEW& view = viewOf(*config);
    cfgsecret::Buffer<char> text(kNetTextRoom + 1);
    if (!text) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    int length = DecodeHostString(0, &view.struHosts[kPppoe], nullptr, text.get(), kNetTextRoom, device);
    int failures = writeNetText(device, kPppoeType, text.get(), length) == 0 ? 0 : 1;
    // The DDNS text's first field is the host name the getter reads back from it.
    length = DecodeHostString(1, &view.struDdns, view.sDdnsHostName, text.get(), kNetTextRoom, device);
    failures += writeNetText(device, kDdnsType, text.get(), length);
    if (view.struMail.wSkipWrite != 1) {
        length = cfgmail::DecodeMailCfg(view.struMail, text.get(), kNetTextRoom);
        std::string wire = length > 0 ? ConvertAnsiToUtf8(std::string(text.get(), static_cast<size_t>(length))) : "";
        failures += writeNetText(device, kMailType, wire.data(), static_cast<int>(wire.size()));
        cfgsecret::Wipe(&wire[0], wire.size());
    }

    unsigned char block[kBasicSize] = {};
    if (cfgblock::ReadExact(*this, device, kBasicType, 0, reinterpret_cast<char*>(block), kBasicSize, waitTime) < 0)
        return static_cast<int>(CLIENT_ERR_CONFIG_PART_NOT_WRITTEN);
    for (int i = 0; i < 2; ++i) {
        const QX_NET_ETHERNET& entry = view.stEtherNet[i];
        if (entry.byKind != 0) continue;
        if (!empty(entry.sDevIPAddr)) {
            cfgaddress::ToBlock(block + kAddressAt, entry.sDevIPAddr, sizeof entry.sDevIPAddr);
            cfgaddress::ToBlock(block + kMaskAt, entry.sDevIPMask, sizeof entry.sDevIPMask);
            cfgaddress::ToBlock(block + kGatewayAt, entry.sGatewayIP, sizeof entry.sGatewayIP);
        }
        break;
    }

    CONFIG_ETHERNET records[QX_NET_INTERFACES] = {};
    int count = countMode == 1 ? 1 : std::max(0, std::min(view.dwEthernetNum, QX_NET_INTERFACES));
    if (count == 1) snprintf(records[0].szName, sizeof records[0].szName, "eth0");
    GetDevConfig_EthernetCfg(device, records, &count, waitTime);
    count = std::max(0, std::min(count, QX_NET_INTERFACES));
    for (int i = 0; i < count; ++i) toRecord(view.stEtherNet[i], records[i]);
    SetDevConfig_EtherDHCPCfg(device, records, count, waitTime);
    SetDevConfig_EthernetCfg(device, records, count, waitTime);

    for (const HostPlace& place : kHostPlaces) {
        const QX_NET_HOST& host = view.struHosts[place.host];
        if (empty(host.sHostIPAddr)) continue;
        cfgaddress::ToBlock(block + place.addressAt, host.sHostIPAddr, sizeof host.sHostIPAddr);
        cfgbytes::Put16(block + place.portAt, host.wHostPort);
        if (place.host == kAlarm) block[kAlarmEnableAt] = host.byEnable;
    }
    if (!empty(view.struEighth.sHostIPAddr))
        cfgaddress::ToBlock(block + kEighthAt, view.struEighth.sHostIPAddr, sizeof view.struEighth.sHostIPAddr);
    const std::string name = ConvertAnsiToUtf8(std::string(view.sDevName, strnlen(view.sDevName, sizeof view.sDevName)));
    memset(block + kNameAt, 0, kNameBytes);
    memcpy(block + kNameAt, name.data(), std::min<size_t>(name.size(), kNameBytes));
    for (int i = 0; i < 6; ++i) cfgbytes::Put16(block + kPortsAt[i], view.wPorts[i]);
    block[kMulticastFlagAt] = static_cast<unsigned char>((block[kMulticastFlagAt] & ~1) | (view.struHosts[kMulticast].byEnable & 1));
    if (SetupConfig(device, kBasicType, 0, reinterpret_cast<const char*>(block), kBasicSize) < 0) ++failures;
    else cfgpause::Pause(kWriteMs);
    return failures == 0 ? 0 : static_cast<int>(CLIENT_ERR_CONFIG_PART_NOT_WRITTEN);
}

int CDevConfig::GetDevConfig_DNSCfg(afk_device_s* device, QXDEV_DNS_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string text;
    const int result = readDnsText(*this, device, text, waitTime);
    if (result < 0) return result;
    const int read = cfgnet::ReadDnsText(text, *config);
    return read < 0 ? read : result;
}

int CDevConfig::SetDevConfig_DNSCfg(afk_device_s* device, const QXDEV_DNS_CFG* config, int waitTime)
{
    if (!device || !config) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::string current, text;
    int result = readDnsText(*this, device, current, waitTime);
    if (result >= 0) result = cfgnet::ComposeDnsText(*config, current, kDnsRoom, text);
    if (result < 0) return result;
    return SetupConfig(device, kDnsType, 0, text.data(), static_cast<int>(text.size()));
}
