// Newer configurations read as one block of the legacy transaction: blocks
// handed out as the device sent them after an exact length check, the few
// converted member by member, and two blocks of key lines.
#include <algorithm>
#include <cstring>
#include <vector>

#include "AlarmHandlerRead.h"
#include "BlockRead.h"
#include "ConfigExLogCodes.h"
#include "LegacyGetters.h"
#include "Platform/SdkLog.h"
#include "TextValues.h"
#include "config/DevConfig.h"
#include "config/LegacySystemStructures.h"
#include "config/SerialFunctions.h"
#include "configex/DevConfigEx.h"
#include "rpc/LegacyEventHandler.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"
#include "configex/NewConfigStructures.h"
#include "qxdvr/dvrinterface.h"
#include "manager/LoginDevice.h"

using namespace cfgexlog;

namespace {

// `T` as the device sent it: block `type` of exactly sizeof(T) bytes.
template <class T>
int copied(CManager* manager, long login, T* out, int type, int channel, int waittime, bool loginChecked = true)
{
    if (!out || (loginChecked && login == 0)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(out, 0, sizeof *out);
    return blockread::Exact(manager, LoginDevice(login), type, channel, reinterpret_cast<char*>(out), sizeof *out,
                            sizeof *out, waittime);
}

// A block of key lines: `fill` reads its keys; a failed read leaves zeros.
template <class Fill>
int keyLines(CManager* manager, long login, int type, int waittime, Fill fill)
{
    if (login == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<char> text(1025, 0);
    int length = 0;
    const int result = blockread::Read(manager, LoginDevice(login), type, 0, text.data(), 1024, &length, waittime);
    if (result < 0) return result;
    if (length <= 0) {
        SDK_LOG(0, kLogEmptyReply, "empty response data.");
        return static_cast<int>(CLIENT_ERR_BAD_REPLY);
    }
    fill(text.data());
    return result;
}

const int kLightEntries = 64, kLightEntry = 48, kLightBlock = 4096, kLightCountAt = 3072;

void lightEntry(const unsigned char* device, QX_LIGHTCONTROL_ITEM& light)
{
    light.byDataBit = device[4];
    light.byStopBit = device[6];
    light.byParity = device[5];
    uint32_t baud = 0;
    memcpy(&baud, device, sizeof baud);
    light.byBaudRate = static_cast<uint8_t>(ChangeBaudRate(baud));
    memcpy(light.byData, device + 8, sizeof light.byData);
    light.byAddress = device[40];
    light.byState = device[41];
}

} // namespace

int CDevConfigEx::GetDevNewConfig_MachineCfg(long lLoginID, __QXDEV_MACHINE_CFG* pCfg, int waittime)
{
    const int result = copied(m_pManager, lLoginID, pCfg, 46, 0, waittime, false);
    if (result < 0) return result;
    for (char* text : {pCfg->szMachineName, pCfg->szMachineAddress}) {
        char local[65] = {};
        ConvertUtf8ToAnsi(text, static_cast<int>(strnlen(text, 64)), local, sizeof local);
        memset(text, 0, 64);
        memcpy(text, local, strnlen(local, 64));
    }
    return result;
}

int CDevConfigEx::GetDevNewConfig_StreamEncryptCfg(long lLoginID, _QXEDV_STREAM_ENCRYPT* pCfg, int waittime)
{
    return copied(m_pManager, lLoginID, pCfg, 154, 0, waittime, false);
}

int CDevConfigEx::GetDevNewConfig_StreamEncryptTimeCfg(long lLoginID, _QXEDV_STREAM_ENCRYPT* pCfg, int waittime)
{
    return copied(m_pManager, lLoginID, pCfg, 154, 1, waittime, false);
}

int CDevConfigEx::GetDevNewConfig_CustomCfg(long lLoginID, _QXDEV_CUSTOM_CFG* pCfg, int waittime)
{
    return copied(m_pManager, lLoginID, pCfg, 155, 0, waittime, false);
}

int CDevConfigEx::GetLimitBitRateCfg(long lLoginID, _QXDEV_BIT_RATE* pCfg, int waittime)
{
    if (!pCfg || lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    char block[sizeof(_QXDEV_BIT_RATE)] = {};
    const int result = blockread::Exact(m_pManager, LoginDevice(lLoginID), 20, 0, block, sizeof block, 32, waittime);
    if (result < 0) return result;
    uint32_t rate = 0;
    memcpy(&rate, block, sizeof rate);
    pCfg->nExpectCodeRate = rate >> 10;
    return result;
}

int CDevConfigEx::GetDevNewConfig_3GFlowCfg(long lLoginID, QXDEV_3GFLOW_INFO_CFG* pCfg, int nChannel, int waittime)
{
    return copied(m_pManager, lLoginID, pCfg, 129, nChannel, waittime);
}

int CDevConfigEx::GetDevNewConfig_SnapCtrlCfg(long lLoginID, _config_snap_control* pCfg, int waittime)
{
    if (!pCfg || lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    char block[512] = {};
    const int result = blockread::Exact(m_pManager, LoginDevice(lLoginID), 36, 1, block, sizeof block, 512, waittime);
    if (result >= 0) memcpy(pCfg->bySnapState, block, sizeof pCfg->bySnapState);
    return result;
}

int CDevConfigEx::GetDevNewConfig_GPSCfg(long lLoginID, tagQXDEV_GPS_MODE_CFG* pCfg, int waittime)
{
    return copied(m_pManager, lLoginID, pCfg, 26, 1, waittime);
}

int CDevConfigEx::GetDevNewConfig_SnapUploadCfg(long lLoginID, tagQXDEV_SNAP_UPLOAD_CFG* pCfg, int waittime)
{
    return copied(m_pManager, lLoginID, pCfg, 156, 0, waittime);
}

int CDevConfigEx::GetDevNewConfig_SpeedLimitCfg(long lLoginID, tagQXDEV_SPEED_LIMIT_CFG* pCfg, int waittime)
{
    return copied(m_pManager, lLoginID, pCfg, 157, 0, waittime);
}

int CDevConfigEx::GetDevConfig_EnclosureVersionCfg(long lLoginID, _QXDEV_ENCLOSURE_VERSION_CFG* pCfg, int waittime)
{
    if (!pCfg || lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int component = pCfg->nComponent;
    return copied(m_pManager, lLoginID, pCfg, 248, component * 65536 + 1, waittime);
}

int CDevConfigEx::GetDevNewConfig_LightControlCfg(long lLoginID, __QXDEV_LIGHTCONTROL_CFG* pCfg, int waittime)
{
    if (!pCfg || lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    std::vector<char> block(kLightBlock, 0);
    const int result =
        blockread::Exact(m_pManager, LoginDevice(lLoginID), 1, 1, block.data(), kLightBlock, kLightBlock, waittime);
    if (result < 0) return result;
    const auto* bytes = reinterpret_cast<const unsigned char*>(block.data());
    const int count = std::min<int>(bytes[kLightCountAt], kLightEntries);
    for (int i = 0; i < count; ++i) lightEntry(bytes + i * kLightEntry, pCfg->stuLights[i]);
    pCfg->byLightNum = static_cast<uint8_t>(count);
    return 3840;
}

int CDevConfigEx::GetDevNewConfig_ComCardCfg(long lLoginID, __COM_CARD_SIGNAL_LINK_CFG* pCfg, int nCommand,
                                             int waittime)
{
    if (!pCfg || lLoginID == 0) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    memset(pCfg, 0, sizeof *pCfg);
    const int type = nCommand == 78 ? 269 : 270;
    char block[368] = {};
    afk_device_s* device = LoginDevice(lLoginID);
    const int result = blockread::Exact(m_pManager, device, type, 0, block, sizeof block, sizeof block, waittime);
    if (result < 0) return result;
    memcpy(pCfg->byLink, block, sizeof pCfg->byLink);
    alarmhandler::Read(reinterpret_cast<const unsigned char*>(block) + sizeof pCfg->byLink, type,
                       alarmhandler::ShortLists(device), pCfg->stuHandle);
    return result;
}

int CDevConfigEx::GetDevNewConfig_UrgencyRecordCfg(long lLoginID, __DEV_URGENCY_RECORD_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    pCfg->bEnable = pCfg->nMaxRecordTime = 0;
    return keyLines(m_pManager, lLoginID, 158, waittime, [&](const char* text) {
        textvalue::Number(text, "Enable:", pCfg->bEnable);
        textvalue::Number(text, "MaxRecordTime:", pCfg->nMaxRecordTime);
    });
}

int CDevConfigEx::GetDevNewConfig_ElevatorAttriCfg(long lLoginID, __DEV_ELEVATOR_ATTRI_CFG* pCfg, int waittime)
{
    if (!pCfg) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    pCfg->nMAXFloorNum = pCfg->nMAXFloorDelayTime = pCfg->nMAXIntervalTime = 0;
    return keyLines(m_pManager, lLoginID, 59, waittime, [&](const char* text) {
        textvalue::Number(text, "MaxFloorNum:", pCfg->nMAXFloorNum);
        textvalue::Number(text, "MaxFloorDelayTime:", pCfg->nMAXFloorDelayTime);
        textvalue::Number(text, "MaxIntervalTime:", pCfg->nMAXIntervalTime);
    });
}
