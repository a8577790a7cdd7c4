// Newer network configurations of the legacy transaction: the RTSP service,
// network cards, the wireless networks in reach, IPv6, SNMP, iSCSI and the
// wireless router mode, each after the capability the device must offer.
#include <algorithm>
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "BlockRead.h"
#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "NetworkTextReplies.h"
#include "Platform/SdkLog.h"
#include "TextValues.h"
#include "config/DevConfig.h"
#include "config/FunctionEntries.h"
#include "config/LegacyNetworkStructures.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "manager/LoginDevice.h"

using namespace cfgexlog;
namespace tv = textvalue;

namespace {

// The function-capability block names `name`; `exact` also wants the call
// to answer 0 with the whole 2048-byte block.
bool offers(CManager* manager, afk_device_s* device, const char* name, bool exact, int waittime)
{
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return false;
    std::vector<char> block(2048, 0);
    int returned = 0;
    const int result = legacy->GetDevFunctionInfo(device, 26, block.data(), static_cast<int>(block.size()), &returned,
                                                  waittime);
    if (result < 0 || (exact && (result != 0 || returned != 2048))) return false;
    return FunctionEntrySet(block.data(), returned, name);
}

// Wireless support: system information 18, four bytes, the first 1.
bool wireless(CManager* manager, afk_device_s* device, int waittime)
{
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    char reply[4] = {};
    int returned = 0;
    return legacy && legacy->QuerySystemInfo(device, 18, reply, sizeof reply, &returned, waittime) == 0 &&
           returned == 4 && reply[0] == 1;
}

// A capability-gated block copied as the device sent it.
template <class T>
int offered(CManager* manager, long login, T* cfg, const char* capability, bool exact, int type, int channel,
            int waittime)
{
    if (login == 0 || !cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(cfg, 0, sizeof *cfg);
    if (!offers(manager, LoginDevice(login), capability, exact, waittime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return blockread::Exact(manager, LoginDevice(login), type, channel, reinterpret_cast<char*>(cfg), sizeof *cfg,
                            sizeof *cfg, waittime);
}

void wlanName(const char* utf8, char* out, size_t room)
{
    char local[37] = {};
    ConvertUtf8ToAnsi(utf8, static_cast<int>(strnlen(utf8, 36)), local, sizeof local);
    tv::Copy(local, out, room);
}

} // namespace

int netreply::ReadRouting(const char* text, QXDEV_WIRELESS_ROUTING_CFG& cfg)
{
    QXDEV_WIRELESS_ROUTING_CFG work{};
    const char* const safeTypes[] = {"OPEN", "WEP", "WPA-PSK", "WPA2-PSK"};
    const char* const encryptions[] = {"AUTO", "OPEN", "SHARED", "TKIP", "AES"};
    const int size = 512;
    // A text of at most 128 characters, converted and cut to its field.
    auto localText = [&](const char* key, char* field, size_t room) {
        char value[512];
        if (!tv::Text(text, key, value, size) || strlen(value) > 128) return false;
        char local[129] = {};
        ConvertUtf8ToAnsi(value, static_cast<int>(strlen(value)), local, sizeof local);
        tv::Copy(local, field, room);
        return true;
    };
    auto address = [&](const char* key, char* field) {
        char value[512];
        if (!tv::Text(text, key, value, size)) return false;
        tv::Copy(value, field, 16);
        return true;
    };
    auto named = [&](const char* key, auto& names, int32_t& code) {
        char value[512];
        if (!tv::Text(text, key, value, size)) return false;
        code = std::max(tv::NameIndex(names, value), 0);
        return true;
    };
    const bool complete =
        tv::Number(text, "iEnable:", work.bEnable, size) && localText("SSID:", work.szSSID, 36) &&
        tv::Number(text, "HideSSIDEn:", work.bHideSSID, size) && address("IP:", work.szHostIP) &&
        address("SubMask:", work.szSubMark) && address("GateWay:", work.szGateWay) &&
        localText("Country:", work.szCountry, 32) && named("SafeType:", safeTypes, work.nSafeType) &&
        named("Encryption:", encryptions, work.nEncryption) && localText("Key:", work.szKey, 32) &&
        tv::Number(text, "Channel:", work.nChannel, size) &&
        tv::Number(text, "AutoChannelSelectEn:", work.bAutoChannelSelect, size);
    if (!complete) return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    cfg = work;
    return 0;
}

int CDevConfigEx::GetDevNewConfig_RTSPCfg(long lLoginID, QXDEV_RTSP_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    return blockread::Exact(m_pManager, LoginDevice(lLoginID), 137, 0, reinterpret_cast<char*>(pCfg), sizeof *pCfg,
                            sizeof *pCfg, waittime);
}

int CDevConfigEx::GetDevNewConfig_NetCardCfg(long lLoginID, QXDEV_NETCARD_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    std::vector<char> block(4100, 0);
    const int result = blockread::Exact(m_pManager, LoginDevice(lLoginID), 153, 0, block.data(), 4100, 4100, waittime);
    if (result < 0) return result;
    uint32_t count = 0;
    memcpy(&count, block.data(), sizeof count);
    pCfg->dwNetCardNum = std::min<uint32_t>(count, 128);
    memcpy(pCfg->stuNetCard, block.data() + 4, pCfg->dwNetCardNum * sizeof pCfg->stuNetCard[0]);
    return result;
}

int CDevConfigEx::GetDevConfig_WLANDevCfg_EX(long lLoginID, QXDEV_WLAN_DEVICE_LIST_EX* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_HANDLE);
    afk_device_s* device = LoginDevice(lLoginID);
    if (!wireless(m_pManager, device, waittime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    memset(pCfg, 0, sizeof *pCfg);
    pCfg->dwSize = sizeof *pCfg;
    std::vector<char> block(4096, 0);
    int length = 0;
    int result = blockread::Read(m_pManager, device, 135, 1, block.data(), 4096, &length, waittime);
    if (result >= 0) {
        if (length <= 0 || length % 128 != 0) return blockread::LengthRefused(length, 128);
        pCfg->bWlanDevCount = std::min(length / 128, 32);
        for (uint32_t i = 0; i < pCfg->bWlanDevCount; ++i) {
            const auto* e = reinterpret_cast<const unsigned char*>(block.data()) + i * 128;
            QXDEV_WLAN_DEVICE_EX2& w = pCfg->lstWlanDev[i];
            wlanName(reinterpret_cast<const char*>(e), w.szSSID, sizeof w.szSSID);
            tv::Copy(std::string(reinterpret_cast<const char*>(e + 36), 18).c_str(), w.szMacAddr, 18);
            w.byApConnected = e[54];
            w.byLinkMode = e[55];
            memcpy(&w.nRSSIQuality, e + 56, 4);
            memcpy(&w.dwApMaxBitRate, e + 60, 4);
            w.byAuthMode = e[64];
            w.byEncrAlgr = e[65] ? static_cast<uint8_t>(e[65] + 3) : 0;
            w.byLinkQuality = e[66];
        }
        return result;
    }
    std::fill(block.begin(), block.end(), 0);
    result = blockread::Read(m_pManager, device, 135, 0, block.data(), 1408, &length, waittime);
    if (result < 0) return result;
    if (length <= 0 || length % 44 != 0) return blockread::LengthRefused(length, 44);
    pCfg->bWlanDevCount = std::min(length / 44, 32);
    for (uint32_t i = 0; i < pCfg->bWlanDevCount; ++i) {
        const char* e = block.data() + i * 44;
        QXDEV_WLAN_DEVICE_EX2& w = pCfg->lstWlanDev[i];
        wlanName(e, w.szSSID, sizeof w.szSSID);
        w.byApConnected = static_cast<uint8_t>(e[36]);
        w.byEncrAlgr = static_cast<uint8_t>(e[40]);
    }
    return result;
}

int CDevConfigEx::GetDevNewConfig_IPV6Cfg(long lLoginID, QXDEV_IPV6_CFG* pCfg, int waittime)
{
    return offered(m_pManager, lLoginID, pCfg, "IPV6", true, 2, 1, waittime);
}

int CDevConfigEx::GetDevConfig_SnmpCfg(long lLoginID, QXDEV_NET_SNMP_CFG* pCfg, int waittime)
{
    return offered(m_pManager, lLoginID, pCfg, "SNMP", false, 141, 0, waittime);
}

int CDevConfigEx::GetDevConfig_ISCSICfg(long lLoginID, QXDEV_ISCSI_CFG* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    afk_device_s* device = LoginDevice(lLoginID);
    if (!offers(m_pManager, device, "ISCSI", false, waittime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    int length = 0;
    const int result = blockread::Read(m_pManager, device, 142, 0, reinterpret_cast<char*>(pCfg), sizeof *pCfg,
                                       &length, waittime);
    if (result < 0) return result;
    if (length <= 0) {
        SDK_LOG(0, kLogEmptyReply, "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    return result;
}

int CDevConfigEx::GetDevConfig_WirelessRoutingCfg(long lLoginID, QXDEV_WIRELESS_ROUTING_CFG* pCfg, int waittime)
{
    if (lLoginID == 0 || !pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    std::vector<char> text(1025, 0);
    int length = 0;
    const int result = blockread::Read(m_pManager, LoginDevice(lLoginID), 138, 0, text.data(), 1024, &length, waittime);
    if (result < 0) return result;
    if (length <= 0) {
        SDK_LOG(0, kLogEmptyReply, "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    const int read = netreply::ReadRouting(text.data(), *pCfg);
    return read < 0 ? read : result;
}
