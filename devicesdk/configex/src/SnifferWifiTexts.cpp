// The replies of the ATM sniffer (a group, a frame header, a content rule)
// and of the vehicle's Wi-Fi access-point list, read into their structures.
// Texts on the wire are UTF-8; only the frame key, the content title and the
// access point's name are shown to the user and so converted.
#include <cstdio>
#include <cstring>
#include <string>

#include "ConfigExLogCodes.h"
#include "TextValues.h"
#include "configex/DevConfigEx.h"
#include "configex/NewConfigTextStructures.h"
#include "SnifferWifiNames.h"

using namespace cfgexlog;
namespace tv = textvalue;

namespace {

using snifferwifi::kEncryptions;
using snifferwifi::kSafeTypes;

// The value of `key` converted from UTF-8, its first `room - 1` characters.
bool localText(const char* text, const char* key, char* out, size_t room)
{
    char value[64];
    if (!tv::Text(text, key, value, sizeof value)) return false;
    char local[64] = {};
    ConvertUtf8ToAnsi(value, static_cast<int>(strlen(value)), local, sizeof local);
    tv::Copy(local, out, room);
    return true;
}

bool shortText(const char* text, const char* key, char* out, size_t room)
{
    char value[64];
    if (!tv::Text(text, key, value, sizeof value)) return false;
    tv::Copy(value, out, room);
    return true;
}

// One access point's keys carry its index: "SSID.3:" and so on.
struct IndexedKeys {
    int index;
    char key[40];
    const char* operator()(const char* name)
    {
        snprintf(key, sizeof key, "%s.%d:", name, index);
        return key;
    }
};

// Access point i of the reply into `item`: false when a required key is
// missing or a name is not in its table.
bool readAccessPoint(const char* text, IndexedKeys& k, QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG& item)
{
    char value[128];
    if (!tv::Text(text, k("SSID"), item.szSSID, sizeof item.szSSID)) return false;
    char local[sizeof item.szSSID] = {};
    ConvertUtf8ToAnsi(item.szSSID, static_cast<int>(strlen(item.szSSID)), local, sizeof local);
    tv::Copy(local, item.szSSID, sizeof item.szSSID);
    if (!tv::Text(text, k("SafeType"), value, 64) || (item.nSafeType = tv::NameIndex(kSafeTypes, value)) < 0)
        return false;
    if (!tv::Text(text, k("Encryprion"), value, 64) ||
        (item.nEncryption = tv::NameIndex(kEncryptions, value)) < 0)
        return false;
    if (!tv::Text(text, k("Key"), item.szKey, sizeof item.szKey)) return false;
    if (!tv::Number(text, k("Strength"), item.nStrength) || !tv::Number(text, k("MaxBitRate"), item.nMaxBitRate))
        return false;
    int flag = 0;
    if (!tv::Number(text, k("IsCnnted"), flag)) return false;
    item.bIsConnected = flag > 0 ? 1 : 0;
    if (!tv::Number(text, k("IsSaved"), flag)) return false;
    item.bIsSaved = flag > 0 ? 1 : 0;
    if (!tv::Number(text, k("PriLevel"), item.nPriority) && !tv::Number(text, k("Priority"), item.nPriority))
        return false;
    if (!tv::Text(text, k("HostIP"), item.szHostIP, sizeof item.szHostIP) ||
        !tv::Text(text, k("HostNetmask"), item.szHostNetmask, sizeof item.szHostNetmask) ||
        !tv::Text(text, k("HostGateway"), item.szHostGateway, sizeof item.szHostGateway))
        return false;
    if (!tv::Number(text, k("WifiFreq"), item.nWifiFreq)) return false;
    if (tv::Number(text, k("Dhcp"), flag)) item.bDhcp = flag > 0 ? 1 : 0;
    if (tv::Number(text, k("WepIndex"), flag)) item.byWepIndex = static_cast<uint8_t>(flag);
    return true;
}

} // namespace

int CDevConfigEx::GetDevNewConfig_SnifferGroup(const char* text, QX_ATM_SNIFFER_CFG_EX* cfg)
{
    if (!text || !cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(cfg, 0, sizeof *cfg);
    int enable = 0;
    const bool complete =
        shortText(text, "SrcIP:", cfg->szSrcIP, sizeof cfg->szSrcIP) && tv::Number(text, "SrcPort:", cfg->nSrcPort) &&
        shortText(text, "DestIP:", cfg->szDestIP, sizeof cfg->szDestIP) &&
        tv::Number(text, "DestPort:", cfg->nDestPort) && tv::Number(text, "ProtocolEnable:", enable) &&
        ((cfg->bProtocolEnable = enable > 0 ? 1 : 0), true) &&
        shortText(text, "ProtocolName:", cfg->szProtocolName, sizeof cfg->szProtocolName) &&
        tv::Number(text, "DateScopeEnable:", cfg->bDateScopeEnable) &&
        tv::Number(text, "DisplayPositon:", cfg->nDisplayPosition) &&
        (tv::Number(text, "ChannelMask1:", cfg->nChannelMask1), true) &&
        tv::Number(text, "ChannelMask:", cfg->nChannelMask) && tv::Number(text, "SnifferMode:", cfg->nSnifferMode);
    return complete ? 1 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int CDevConfigEx::GetDevNewConfig_SnifferFrame(const char* text, QX_SNIFFER_FRAMEID* frame)
{
    if (!text || !frame) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(frame, 0, sizeof *frame);
    const bool complete = tv::Number(text, "Offset:", frame->nOffset) && tv::Number(text, "Length:", frame->nLength) &&
                          localText(text, "Key:", frame->szKey, sizeof frame->szKey);
    return complete ? 1 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int CDevConfigEx::GetDevNewConfig_SnifferContent(const char* text, QX_SNIFFER_CONTENT* content)
{
    if (!text || !content) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(content, 0, sizeof *content);
    const bool complete = tv::Number(text, "Offset:", content->nOffset) &&
                          tv::Number(text, "Offset2:", content->nOffset2) &&
                          tv::Number(text, "Length:", content->nLength) &&
                          tv::Number(text, "Length2:", content->nLength2) &&
                          localText(text, "KeyTitle:", content->szKeyTitle, sizeof content->szKeyTitle);
    return complete ? 1 : static_cast<int>(CLIENT_ERR_BAD_REPLY);
}

int CDevConfigEx::GetOneWifiApCfg(const char* text, int nMaxCount, int* pnCount, unsigned int* pbEnable,
                                  QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* items)
{
    if (!items || !text || !pnCount || !pbEnable) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!tv::Number(text, "Enable:", *pbEnable)) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    if (nMaxCount < 1) {
        *pnCount = 0;
        return 0;
    }
    for (int i = 0; i < nMaxCount; ++i) {
        IndexedKeys k{i, {}};
        int scan = 0;
        if (!tv::Number(text, k("IsScan"), scan)) {
            *pnCount = i;
            return 0;
        }
        items[i].bIsScan = scan;
        if (!readAccessPoint(text, k, items[i])) {
            *pnCount = i;
            return static_cast<int>(CLIENT_ERR_BAD_REPLY);
        }
    }
    *pnCount = nMaxCount;
    return 0;
}
