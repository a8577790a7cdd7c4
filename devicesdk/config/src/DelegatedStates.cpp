// The device-state types whose work is one call of another function: the
// buffer checks of each type, the call, and the returned length. Callees in
// families above this module answer CLIENT_ERR_NOT_SUPPORTED once the checks passed, until
// their family registers them.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "ConfigLogCodes.h"
#include "Platform/SdkLog.h"
#include "config/AlarmStateHooks.h"
#include "devicesdk/AlarmSdk.h"
#include "config/DevConfig.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/PosSdk.h"
#include "config/StatusStateHooks.h"
#include "config/StorageStateHooks.h"
#include "manager/DeviceStateRecords.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "config/VehicleStateTypes.h"
#include "manager/Manager.h"
#include "media/PtzTypes.h"
#include "media/ReqPtzControl.h"
#include "qxdvr/dvrinterface.h"
#include "rpc/AlarmRecords.h"
#include "VehicleTexts.h"

namespace {

const int kF6ProbeWait = 4000;
const int kPresetWait = 3000;
using cfgvehicle::kModuleCount;

uint32_t sizeField(const char* buffer, int length)
{
    uint32_t size = 0;
    if (length >= static_cast<int>(sizeof size)) memcpy(&size, buffer, sizeof size);
    return size;
}

int badLength(int length, uint32_t size)
{
    SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. nBufLen=%d, dwSize=%d", length, static_cast<int>(size));
    return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
}

enum class Owner { Alarm, Control, Matrix };
struct Forward {
    int type;
    Owner owner;
};
// Types another module answers whole.
const Forward kForwards[] = {
    {85, Owner::Control},      {338, Owner::Matrix},      {339, Owner::Alarm},       {340, Owner::Alarm},
    {341, Owner::Alarm},       {342, Owner::Alarm},       {343, Owner::Alarm},       {344, Owner::Control},
    {345, Owner::Control},     {0x1560, Owner::Alarm},    {0x1561, Owner::Control},  {0x1562, Owner::Alarm},
    {0x1563, Owner::Alarm},    {0x1564, Owner::Control},  {0x156C, Owner::Alarm},    {0x156D, Owner::Alarm},
    {0x156E, Owner::Alarm},    {0x156F, Owner::Control},  {0x1572, Owner::Control},  {0x1574, Owner::Matrix},
};

// Types whose callee takes the buffer as one versioned record without its
// length: the record must lie inside the buffer.
const int kRecordTypes[] = {80,     338,    339,    340,    341,    342,    343,    344,    345,
                            0x1560, 0x1562, 0x1563, 0x1564, 0x156C, 0x156D, 0x156E, 0x156F, 0x1572,
                            0x1574, 0x1575, 0x1576, 0x1578, 0x1579, 0x157A};

// The current alarm-count record into the caller's, as far as both sizes reach.
void convertCounts(const tagNET_ALARM_CHANNEL_COUNT& counts, char* caller, uint32_t callerSize)
{
    const size_t bytes = std::min<size_t>(callerSize, sizeof counts);
    if (bytes > 4) memcpy(caller + 4, reinterpret_cast<const char*>(&counts) + 4, bytes - 4);
}

} // namespace

int CDevConfig::queryAlarmChannelCount(afk_device_s* device, char* buffer, int length, int* returned, int waitTime)
{
    const uint32_t size = sizeField(buffer, length);
    if (length <= 0 || size == 0) return badLength(length, size);
    AFK_ALARM_CHANNEL counts{};
    device->get_info(device, 70, &counts);
    if (!counts.nReserved) {
        counts = AFK_ALARM_CHANNEL{};
        // A failed count query still answers, with zero counts, and caches nothing.
        if (m_pManager->ModuleHooks().AlarmStateRead(*m_pManager, device, 80, reinterpret_cast<char*>(&counts),
                                                     sizeof counts, nullptr, waitTime) >= 0)
            device->set_info(device, 70, &counts);
        else
            counts = AFK_ALARM_CHANNEL{};
    }
    const tagNET_ALARM_CHANNEL_COUNT current{sizeof(tagNET_ALARM_CHANNEL_COUNT), counts.nLocalAlarmIn,
                                             counts.nLocalAlarmOut, counts.nRemoteAlarmIn, counts.nRemoteAlarmOut};
    convertCounts(current, buffer, std::min<uint32_t>(size, static_cast<uint32_t>(length)));
    *returned = static_cast<int>(size);
    return 0;
}

int CDevConfig::queryDelegatedState(afk_device_s* device, int type, char* buffer, int length, int* returned,
                                    int waitTime, int remoteChannel)
{
    const uint32_t size = sizeField(buffer, length);
    if (std::find(std::begin(kRecordTypes), std::end(kRecordTypes), type) != std::end(kRecordTypes) &&
        (length < 4 || size > static_cast<uint32_t>(length)))
        return badLength(length, size);
    const auto* forward = std::find_if(std::begin(kForwards), std::end(kForwards),
                                       [type](const Forward& f) { return f.type == type; });
    if (forward != std::end(kForwards)) {
        ManagerModuleHooks& hooks = m_pManager->ModuleHooks();
        const auto read = forward->owner == Owner::Alarm     ? hooks.AlarmStateRead
                          : forward->owner == Owner::Control ? hooks.ControlStateRead
                                                             : hooks.MatrixStateRead;
        return read(*m_pManager, device, type, buffer, length, returned, waitTime);
    }
    switch (type) {
    case 19: {
        const int result = QueryNetUserState(device, reinterpret_cast<QXDEV_TOTAL_NET_STATE*>(buffer), waitTime);
        if (result == 0) *returned = sizeof(QXDEV_TOTAL_NET_STATE);
        return result;
    }
    case 66: {
        const int result = GetVehicleInfo(device, buffer, length, waitTime);
        if (result == 0) *returned = sizeof(QXDEV_VEHICLE_INFO);
        return result;
    }
    case 68: {
        const long long needed = static_cast<long long>(size) * kModuleCount;
        if (length < 4 || length < needed) {
            SDK_LOG(0, cfglog::kLogBadParam, "invalid buf len. nBufLen=%d, expValue=%d", length,
                    static_cast<int>(needed));
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        return GetDevConfig_3GStatInfo(device, reinterpret_cast<QXDEV_VEHICLE_3GMODULE*>(buffer), returned, waitTime);
    }
    case 71: {
        if (length < 200) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        if (size == 0) memcpy(buffer, &length, sizeof length);
        return m_pManager->ModuleHooks().MatrixStateRead(*m_pManager, device, type, buffer, length, returned, waitTime);
    }
    case 72:
        return queryWholeState(device, buffer, length, returned, waitTime, StorageStateRequestsInUse().RecordWholeState);
    case 73:
        return queryWholeState(device, buffer, length, returned, waitTime, StatusStateRequestsInUse().EncodeWholeState);
    case 79: {
        if (length <= 0 || size == 0 || static_cast<uint32_t>(length) < size) return badLength(length, size);
        // Records narrower than their size field would overlap one another.
        if (size < sizeof size) return badLength(length, size);
        const int result = AlarmInChannelsRequestInUse()(stateSender(device, waitTime), buffer, length, size, returned);
        return result == kStateNotOffered ? static_cast<int>(CLIENT_ERR_NOT_OFFERED) : result;
    }
    case 80: return queryAlarmChannelCount(device, buffer, length, returned, waitTime);
    case 81:
        if (size == 0 || static_cast<uint32_t>(length) < size) {
            SDK_LOG(0, cfglog::kLogBadParam, "Invalid parm,p1:%d,p2:%d,p3:%d", static_cast<int>(size), 32, length);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        return queryPtzViewRange(device, buffer, returned, waitTime, remoteChannel);
    case 83:
        // The record is written as far as its size field says: that must lie in the buffer.
        if (length <= 0 || size == 0 || static_cast<uint32_t>(length) < size) return badLength(length, size);
        return queryStreamUrls(device, buffer, length, returned, waitTime);
    case 86: return queryStreamRecordStates(device, buffer, length, returned, waitTime);
    case 87: return queryPresetList(device, buffer, length, remoteChannel);
    case 88:
        if (size < 1 || size > static_cast<uint32_t>(std::max(0, length))) return badLength(length, size);
        return StatusStateRequestsInUse().ExternalDevices(reinterpret_cast<long>(device), buffer, length, returned,
                                                          waitTime);
    case 89:
        // The control module checks the buffer, then whether the device speaks JSON-RPC.
        return m_pManager->ModuleHooks().ControlStateRead(*m_pManager, device, type, buffer, length, returned, waitTime);
    case 94:
        if (size < 1 || size > static_cast<uint32_t>(std::max(0, length))) {
            SDK_LOG(0, cfglog::kLogBadParam, "Invalid parm,p1:%d,p2:%d,p3:%d", static_cast<int>(size), 8, length);
            return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
        }
        return queryPtzZoomValue(device, buffer, waitTime, remoteChannel);
    case 0x1575: return GetAllPos(device, reinterpret_cast<tagNET_POS_ALL_INFO*>(buffer), waitTime);
    case 0x1576: return GetRoadList(device, reinterpret_cast<tagNET_ROAD_LIST_INFO*>(buffer), waitTime);
    case 0x1578: return GetLocalWorkState(device, reinterpret_cast<tagNET_QUERY_WORK_STATE*>(buffer), waitTime);
    case 0x1579:
        return GetWirelessDeviceState(device, reinterpret_cast<tagNET_GET_WIRELESS_DEVICE_STATE*>(buffer), waitTime);
    case 0x157A:
        return GetRedundancePowerInfo(device, reinterpret_cast<tagNET_GET_REDUNDANCE_POWER_INFO*>(buffer), waitTime);
    default: return static_cast<int>(CLIENT_ERR_NOT_SUPPORTED);
    }
}

int CDevConfig::queryStreamRecordStates(afk_device_s* device, char* buffer, int length, int* returned, int waitTime)
{
    const uint32_t stride = sizeField(buffer, length);
    if (stride < sizeof stride) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    std::vector<tagNET_RECORD_STATE_DETAIL> records;
    const int result = StorageStateRequestsInUse().RecordStateAll(stateSender(device, waitTime), records);
    if (result == kStateNotOffered) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    if (result < 0) return result;
    // The caller's records at the stride of the first one's size, each
    // filled as far as both sizes reach.
    const size_t count = std::min(records.size(), static_cast<size_t>(length) / stride);
    for (size_t i = 0; i < count; ++i) {
        char* record = buffer + i * stride;
        memcpy(record, &stride, sizeof stride);
        const size_t bytes = std::min<size_t>(stride, sizeof(tagNET_RECORD_STATE_DETAIL));
        if (bytes > 4) memcpy(record + 4, reinterpret_cast<const char*>(&records[i]) + 4, bytes - 4);
    }
    *returned = static_cast<int>(count * stride);
    return 0;
}

int CDevConfig::queryWholeState(afk_device_s* device, char* buffer, int length, int* returned, int waitTime,
                                int (*read)(const StateRequestSend& send, int& state))
{
    if (length < 4) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    int state = 0;
    const int result = read(stateSender(device, waitTime), state);
    if (result == kStateNotOffered) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    if (result < 0) return result;
    memcpy(buffer, &state, sizeof state);
    *returned = sizeof state;
    return 0;
}

int CDevConfig::queryPresetList(afk_device_s* device, char* buffer, int length, int remoteChannel)
{
    const long login = reinterpret_cast<long>(device);
    if (m_pManager->IsSupportF6(login, kF6ProbeWait) != 1) return static_cast<int>(CLIENT_ERR_NOT_OFFERED);
    tagNET_PTZ_PRESET_LIST list{};
    memcpy(&list, buffer, std::min<size_t>(std::max(0, length), sizeof list));
    if (length < static_cast<int>(sizeof list) || list.dwSize == 0 || list.dwMaxPresetNum == 0 || !list.pstuPresets) {
        SDK_LOG(0, cfglog::kLogBadParam, "Invalid param, size:%d, number:%d, list:%p", static_cast<int>(list.dwSize),
                static_cast<int>(list.dwMaxPresetNum), static_cast<void*>(list.pstuPresets));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    CReqPtzControl ptz(m_pManager);
    const int result = static_cast<int>(
        ptz.PTZControl_GetPresetList(login, remoteChannel, reinterpret_cast<tagNET_PTZ_PRESET_LIST*>(buffer), kPresetWait));
    if (result != 0) SDK_LOG(0, result, "Failed to get ptz preset list.");
    return result;
}

int CDevConfig::queryStreamUrls(afk_device_s* device, char* buffer, int length, int* returned, int waitTime)
{
    const int result = StatusStateRequestsInUse().StreamUrlList(reinterpret_cast<long>(device), buffer, length, waitTime);
    if (result != 0) return result;
    *returned = static_cast<int>(sizeField(buffer, length));
    return 0;
}
