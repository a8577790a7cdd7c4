// Device states read with one typed JSON-RPC call each: the road list, the
// local work state of a traffic device, the low-rate wireless devices, the redundant power
// supplies and every POS terminal. The caller's structure is copied into the
// request and back as far as both sizes reach.
#include <cstdint>
#include <memory>
#include <new>

#include "ConfigLogCodes.h"
#include "DeviceHandle.h"
#include "Platform/SdkLog.h"
#include "PosReader.h"
#include "TypedStateReaders.h"
#include "config/DevConfig.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/PosSdk.h"
#include "manager/DeviceStateRecords.h"
#include "devicesdk/DeviceSdk.h"
#include "rpc/ProtocolManager.h"
#include "rpc/TrafficWorkState.h"

namespace {

const int kLogSizeField = static_cast<int>(0x9000001e);

using cfgdevice::loginOf;

// The road list's and the work state's check: a structure that holds more than its size.
bool sized(const void* record)
{
    if (record && *static_cast<const uint32_t*>(record) > 3) return true;
    SDK_LOG(0, cfglog::kLogBadParam, "Parameter invalid");
    return false;
}

// The wireless and power queries' check: 0, or their failure.
int checked(const void* record)
{
    if (!record) {
        SDK_LOG(0, cfglog::kLogBadParam, "Parameter pstuInfo is null");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const uint32_t size = *static_cast<const uint32_t*>(record);
    if (size == 0) {
        SDK_LOG(0, kLogSizeField, "dwSize is invalid, pstuInfo->dwSize = %d", static_cast<int>(size));
        return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    }
    return 0;
}

} // namespace

int CDevConfig::GetRoadList(afk_device_s* device, tagNET_ROAD_LIST_INFO* list, int waitTime)
{
    if (!sized(list)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CProtocolManager manager("PositionManager", loginOf(device), waitTime, 0);
    manager.Instance(reqres_default<false>());
    return manager.RequestResponse(reqres_default<false>(), *list, "getRoadList");
}

int CDevConfig::GetLocalWorkState(afk_device_s* device, tagNET_QUERY_WORK_STATE* state, int waitTime)
{
    if (!sized(state)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    CProtocolManager manager("TrafficDeviceFunc", loginOf(device), waitTime, 0);
    return manager.RequestResponse(reqres_default<false>(), *state, "getLocalState");
}

int CDevConfig::GetWirelessDeviceState(afk_device_s* device, tagNET_GET_WIRELESS_DEVICE_STATE* state, int waitTime)
{
    if (const int refused = checked(state)) return refused;
    CProtocolManager manager("LowRateWPAN", loginOf(device), waitTime, 0);
    manager.Instance(reqres_default<false>());
    return manager.RequestResponse(*state, *state, "getWirelessDevStatus");
}

int CDevConfig::GetRedundancePowerInfo(afk_device_s* device, tagNET_GET_REDUNDANCE_POWER_INFO* power, int waitTime)
{
    if (const int refused = checked(power)) return refused;
    CProtocolManager manager("redundantPower", loginOf(device), waitTime, 0);
    return manager.RequestResponse(reqres_default<false>(), *power, "getState");
}

int CDevConfig::GetAllPos(afk_device_s* device, tagNET_POS_ALL_INFO* info, int waitTime)
{
    if (!sized(info)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    // Capacity and links as the caller's version of the record holds them.
    std::unique_ptr<tagNET_POS_ALL_INFO> own(new (std::nothrow) tagNET_POS_ALL_INFO());
    if (!own) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    own->dwSize = sizeof *own;
    if (!_ParamConvert(*info, *own)) return static_cast<int>(CLIENT_ERR_BAD_SIZE);
    if (own->nCapacity <= 0 || !own->pstuEventLinks) {
        SDK_LOG(0, cfglog::kLogBadParam, "Parameter invalid");
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    for (int i = 0; i < own->nCapacity; ++i) {
        if (own->pstuEventLinks[i].dwSize == 0) {
            SDK_LOG(0, kLogSizeField, "Parameter invalid, dwSize is 0");
            return static_cast<int>(CLIENT_ERR_BAD_SIZE);
        }
    }
    CProtocolManager manager("POS", loginOf(device), waitTime, 0);
    return manager.RequestResponse(reqres_default<false>(), *info, "getAll");
}
