// Configurations the device keeps as one legacy block without an event
// handler: most sent as the caller gave them, some with a text in UTF-8, a
// count held, a value scaled or a key-line text; the FTP block read, merged
// and written back.
#include <algorithm>
#include <arpa/inet.h>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "BlockRead.h"
#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "Platform/StringFunctions.h"
#include "Utils/TimeFunctions.h"
#include "WritePause.h"
#include "config/DevConfig.h"
#include "config/LegacyConfigBlocks.h"
#include "config/LegacyNetworkStructures.h"
#include "config/LegacySystemStructures.h"
#include "config/SerialFunctions.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "configex/NewConfigStructures.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"
#include "qxdvr/dvrinterface.h"
#include "RecordWords.h"
#include "manager/LoginDevice.h"

using namespace cfgexlog;

namespace {

using cfgexwords::put32;

// One block to the device as it stands.
int send(CManager* manager, long login, int type, int parameter, const void* block, int length)
{
    if (!login || !block) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    return legacy->SetupConfig(LoginDevice(login), type, parameter, static_cast<const char*>(block), length);
}

template <class T>
int sendAsIs(CManager* manager, long login, int type, int parameter, const T* cfg)
{
    return send(manager, login, type, parameter, cfg, sizeof(T));
}

// The UTF-8 form of at most `sourceLimit` characters of `text` into `out`
// (`room` bytes, not necessarily terminated).
void utf8Into(const char* text, size_t sourceLimit, char* out, size_t room)
{
    const std::string utf8 = ConvertAnsiToUtf8(std::string(text, strnlen(text, sourceLimit)));
    memset(out, 0, room);
    memcpy(out, utf8.data(), std::min(utf8.size(), room));
}

// IPv6, SNMP and iSCSI go only to devices that list them in function
// information 26: a non-zero word at `at`.
bool offers(CManager* manager, afk_device_s* device, int at, bool exact, int waittime)
{
    CDevConfig* legacy = legacyget::LegacyModule(manager);
    if (!legacy) return false;
    unsigned char info[2048] = {};
    int returned = 0;
    const int result =
        legacy->GetDevFunctionInfo(device, 26, reinterpret_cast<char*>(info), sizeof info, &returned, waittime);
    const bool answered = exact ? result == 0 && returned == static_cast<int>(sizeof info) : result >= 0 && returned > 0;
    uint32_t flag = 0;
    memcpy(&flag, info + at, sizeof flag);
    return answered && flag != 0;
}

template <class T>
int sendOffered(CManager* manager, long login, int type, int parameter, const T* cfg, int at, bool exact, int waittime)
{
    if (!login || !cfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    if (!offers(manager, LoginDevice(login), at, exact, waittime)) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    return sendAsIs(manager, login, type, parameter, cfg);
}

// A versioned value: 0 when the caller's size does not reach it.
int32_t reached(uint32_t size, size_t end, int32_t value) { return size >= end ? value : 0; }

const char* pickName(const char* const* names, int count, int index) { return index >= 0 && index < count ? names[index] : ""; }

} // namespace

int CDevConfigEx::SetDevNewConfig_MachineCfg(long lLoginID, __QXDEV_MACHINE_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    __QXDEV_MACHINE_CFG block = *pCfg;
    utf8Into(pCfg->szMachineName, sizeof pCfg->szMachineName, block.szMachineName, sizeof block.szMachineName);
    utf8Into(pCfg->szMachineAddress, sizeof pCfg->szMachineAddress, block.szMachineAddress,
             sizeof block.szMachineAddress);
    return sendAsIs(m_pManager, lLoginID, 46, 0, &block);
}

int CDevConfigEx::SetDevNewConfig_RTSPCfg(long lLoginID, QXDEV_RTSP_CFG* pCfg, int)
{
    return sendAsIs(m_pManager, lLoginID, 137, 0, pCfg);
}

int CDevConfigEx::SetDevNewConfig_NetCardCfg(long lLoginID, QXDEV_NETCARD_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int kCards = 128, kCard = 32;
    unsigned char block[4 + kCards * kCard] = {};
    const uint32_t count = std::min<uint32_t>(pCfg->dwNetCardNum, kCards);
    put32(block, count);
    memcpy(block + 4, pCfg->stuNetCard, count * kCard);
    return send(m_pManager, lLoginID, 153, 0, block, sizeof block);
}

int CDevConfigEx::SetDevNewConfig_StreamEncryptCfg(long lLoginID, _QXEDV_STREAM_ENCRYPT* pCfg, int)
{
    return sendAsIs(m_pManager, lLoginID, 154, 0, pCfg);
}

int CDevConfigEx::SetDevNewConfig_StreamEncryptTimeCfg(long lLoginID, _QXEDV_STREAM_ENCRYPT* pCfg, int)
{
    return sendAsIs(m_pManager, lLoginID, 154, 1, pCfg);
}

int CDevConfigEx::SetDevNewConfig_CustomCfg(long lLoginID, _QXDEV_CUSTOM_CFG* pCfg, int)
{
    return sendAsIs(m_pManager, lLoginID, 155, 0, pCfg);
}

int CDevConfigEx::SetLimitBitRateCfg(long lLoginID, _QXDEV_BIT_RATE* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    unsigned char block[32] = {};
    put32(block, pCfg->nExpectCodeRate * 1024u); // kbit/s on the SDK's side, bit/s on the device's
    return send(m_pManager, lLoginID, 20, 0, block, sizeof block);
}

int CDevConfigEx::SetDevNewConfig_LightControlCfg(long lLoginID, __QXDEV_LIGHTCONTROL_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int kLights = 64, kLight = 48;
    unsigned char block[4096] = {};
    const int count = std::min<int>(pCfg->byLightNum, kLights);
    for (int i = 0; i < count; ++i) {
        const QX_LIGHTCONTROL_ITEM& light = pCfg->stuLights[i];
        unsigned char* e = block + i * kLight;
        put32(e, light.byBaudRate <= 9 ? ChangeBaudRate(light.byBaudRate) : 0);
        e[4] = light.byDataBit;
        e[5] = light.byParity;
        e[6] = light.byStopBit;
        memcpy(e + 8, light.byData, sizeof light.byData);
        e[40] = light.byAddress;
        e[41] = light.byState;
    }
    block[3072] = static_cast<unsigned char>(count);
    return send(m_pManager, lLoginID, 1, 1, block, sizeof block);
}

int CDevConfigEx::SetDevNewConfig_3GFlowCfg(long lLoginID, QXDEV_3GFLOW_INFO_CFG* pCfg, int nIndex, int)
{
    return sendAsIs(m_pManager, lLoginID, 129, nIndex, pCfg);
}

int CDevConfigEx::SetDevNewConfig_IPV6Cfg(long lLoginID, QXDEV_IPV6_CFG* pCfg, int waittime)
{
    return sendOffered(m_pManager, lLoginID, 2, 1, pCfg, 160, true, waittime);
}

int CDevConfigEx::SetDevConfig_SnmpCfg(long lLoginID, QXDEV_NET_SNMP_CFG* pCfg, int waittime)
{
    return sendOffered(m_pManager, lLoginID, 141, 0, pCfg, 164, false, waittime);
}

int CDevConfigEx::SetDevConfig_ISCSICfg(long lLoginID, QXDEV_ISCSI_CFG* pCfg, int waittime)
{
    return sendOffered(m_pManager, lLoginID, 142, 0, pCfg, 172, false, waittime);
}

int CDevConfigEx::SetDevNewConfig_SnapCtrlCfg(long lLoginID, _config_snap_control* pCfg, int)
{
    return sendAsIs(m_pManager, lLoginID, 36, 1, pCfg);
}

int CDevConfigEx::SetDevNewConfig_GPSCfg(long lLoginID, tagQXDEV_GPS_MODE_CFG* pCfg, int)
{
    return sendAsIs(m_pManager, lLoginID, 26, 1, pCfg);
}

int CDevConfigEx::SetDevNewConfig_SnapUploadCfg(long lLoginID, tagQXDEV_SNAP_UPLOAD_CFG* pCfg, int)
{
    return sendAsIs(m_pManager, lLoginID, 156, 0, pCfg);
}

int CDevConfigEx::SetDevNewConfig_SpeedLimitCfg(long lLoginID, tagQXDEV_SPEED_LIMIT_CFG* pCfg, int)
{
    return sendAsIs(m_pManager, lLoginID, 157, 0, pCfg);
}

int CDevConfigEx::SetDevConfig_WirelessRoutingCfg(long lLoginID, QXDEV_WIRELESS_ROUTING_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    static const char* const kSafeTypes[] = {"OPEN", "WEP", "WPA-PSK", "WPA2-PSK"};
    static const char* const kEncryptions[] = {"AUTO", "OPEN", "SHARED", "TKIP", "AES"};
    auto text = [](const char* field, size_t width) { return std::string(field, strnlen(field, width)); };
    char block[1024] = {};
    const std::string ssid = ConvertAnsiToUtf8(text(pCfg->szSSID, sizeof pCfg->szSSID));
    const int written = snprintf(
        block, sizeof block,
        "iEnable:%s\r\nSSID:%s\r\nHideSSIDEn:%s\r\nIP:%s\r\nSubMask:%s\r\nGateWay:%s\r\nCountry:%s\r\n"
        "\t\t\t\t\tSafeType:%s\r\nEncryption:%s\r\nKey:%s\r\nChannel:%d\r\nAutoChannelSelectEn:%s\r\n\r\n",
        pCfg->bEnable ? "1" : "0", ssid.c_str(), pCfg->bHideSSID ? "1" : "0",
        text(pCfg->szHostIP, sizeof pCfg->szHostIP).c_str(), text(pCfg->szSubMark, sizeof pCfg->szSubMark).c_str(),
        text(pCfg->szGateWay, sizeof pCfg->szGateWay).c_str(), text(pCfg->szCountry, sizeof pCfg->szCountry).c_str(),
        pickName(kSafeTypes, 4, pCfg->nSafeType), pickName(kEncryptions, 5, pCfg->nEncryption),
        text(pCfg->szKey, sizeof pCfg->szKey).c_str(), pCfg->nChannel, pCfg->bAutoChannelSelect ? "1" : "0");
    const int result = written > 0 && written < static_cast<int>(sizeof block)
                           ? send(m_pManager, lLoginID, 138, 0, block, sizeof block)
                           : static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // The block carries the network key.
    memset(block, 0, sizeof block);
    return result;
}

int CDevConfigEx::SetDevConfig_EnclosureCfg(long lLoginID, _QXDEV_ENCLOSURE_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    _QXDEV_ENCLOSURE_CFG block = *pCfg;
    utf8Into(pCfg->szText, sizeof pCfg->szText, block.szText, sizeof block.szText);
    return sendAsIs(m_pManager, lLoginID, 248, 0, &block);
}

int CDevConfigEx::SetDevConfig_EnclosureVersionCfg(long lLoginID, _QXDEV_ENCLOSURE_VERSION_CFG* pCfg, int)
{
    return sendAsIs(m_pManager, lLoginID, 248, 1, pCfg);
}

int CDevConfigEx::SetDevNewConfig_UrgencyRecordCfg(long lLoginID, __DEV_URGENCY_RECORD_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int32_t values[2] = {reached(pCfg->dwSize, 8, pCfg->bEnable), reached(pCfg->dwSize, 12, pCfg->nMaxRecordTime)};
    return send(m_pManager, lLoginID, 158, 0, values, sizeof values);
}

int CDevConfigEx::SetDevNewConfig_ElevatorAttriCfg(long lLoginID, __DEV_ELEVATOR_ATTRI_CFG* pCfg, int)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    char text[256];
    const int length = snprintf(text, sizeof text, "MaxFloorNum:%d\r\nMaxFloorDelayTime:%d\r\nMaxIntervalTime:%d\r\n",
                                reached(pCfg->dwSize, 8, pCfg->nMAXFloorNum),
                                reached(pCfg->dwSize, 12, pCfg->nMAXFloorDelayTime),
                                reached(pCfg->dwSize, 16, pCfg->nMAXIntervalTime));
    return send(m_pManager, lLoginID, 59, 0, text, length);
}
