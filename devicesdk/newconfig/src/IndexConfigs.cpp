// The index-addressed configurations: the protocol-manager list, the
// station's device identifiers, the link-layer VPN list and the tower
// platform access, read or written whole through the table transports that
// skip the channel check. Entry arrays are never filled past the room the
// caller states or past 64 VPN entries.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "ElementCopy.h"
#include "WorkerConversions.h"
#include "JsonValueRules.h"
#include "JsonWorkerSteps.h"
#include "NewConfigLog.h"
#include "newconfig/DevNewConfig.h"
#include "newconfig/IndexConfigValues.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/RecordConfigSdk.h"

using DuzADE::Json::Value;

namespace {

const unsigned int kAllChannelsBuffer = 0x200000, kOneChannelBuffer = 8192;
const unsigned int kMaxVpn = 64;

unsigned int atMost(int count, unsigned int room)
{
    return count < 0 ? 0u : static_cast<unsigned int>(count) < room ? static_cast<unsigned int>(count) : room;
}

// ---- protocol manager: the caller's array of `nMaxProtocolsManager`

void readProtocols(const Value& table, unsigned int entries, tagNET_PROTOCOLS_MANAGER_INFO& info)
{
    info.nRetProtocolsManager = static_cast<int>(entries);
    if (!info.pstuProtocolsManager || info.nMaxProtocolsManager <= 0) return;
    if (table.isObject()) {
        GetProtocolsManagerJsonInfo(table, info.pstuProtocolsManager);
        return;
    }
    const unsigned int n = atMost(info.nMaxProtocolsManager, entries);
    for (unsigned int i = 0; i < n; ++i) GetProtocolsManagerJsonInfo(table[i], info.pstuProtocolsManager + i);
}
void writeProtocols(Value& table, unsigned int entries, const tagNET_PROTOCOLS_MANAGER_INFO& info)
{
    if (!info.pstuProtocolsManager || info.nMaxProtocolsManager <= 0) return;
    if (table.isObject()) {
        SetProtocolsManagerJsonInfo(info.pstuProtocolsManager, table);
        return;
    }
    const unsigned int n = atMost(info.nMaxProtocolsManager, entries);
    for (unsigned int i = 0; i < n; ++i) SetProtocolsManagerJsonInfo(info.pstuProtocolsManager + i, table[i]);
}

// ---- the station's device identifiers

void readDeviceInfo(const Value& table, tagNET_SCADA_DEVICEINFO_CFG& info)
{
    jsonrules::readText(table["City"], info.szCity);
    jsonrules::readText(table["Province"], info.szProvince);
    info.nStation = CheckedJson::IntOr(table["Station"]);
    const Value& sets = table["DeviceIdSets"];
    const unsigned int held = sets.isArray() ? sets.size() : 0;
    info.nRetDeviceIdSets = static_cast<int>(held);
    if (!info.pstuDeviceIdSets) return;
    const unsigned int n = atMost(info.nMaxDeviceIdSets, held);
    for (unsigned int i = 0; i < n; ++i) {
        tagNET_SCADA_DEVICEINFO_ID& id = info.pstuDeviceIdSets[i];
        jsonrules::readText(sets[i]["DevName"], id.szDevName);
        jsonrules::readText(sets[i]["DevType"], id.szDevType);
        jsonrules::readText(sets[i]["NewDeviceId"], id.szNewDeviceId);
        jsonrules::readText(sets[i]["OldDeviceId"], id.szOldDeviceId);
    }
}
void writeDeviceInfo(Value& table, const tagNET_SCADA_DEVICEINFO_CFG& info)
{
    jsonrules::writeText(table["City"], info.szCity);
    jsonrules::writeText(table["Province"], info.szProvince);
    table["Station"] = info.nStation;
    if (!info.pstuDeviceIdSets) return;
    for (int i = 0; i < info.nMaxDeviceIdSets; ++i) {
        const tagNET_SCADA_DEVICEINFO_ID& id = info.pstuDeviceIdSets[i];
        Value& set = table["DeviceIdSets"][static_cast<unsigned int>(i)];
        jsonrules::writeText(set["DevName"], id.szDevName);
        jsonrules::writeText(set["DevType"], id.szDevType);
        jsonrules::writeText(set["NewDeviceId"], id.szNewDeviceId);
        jsonrules::writeText(set["OldDeviceId"], id.szOldDeviceId);
    }
}

// ---- link-layer VPN: up to 64 entries in the record itself

void readVpn(const Value& table, unsigned int entries, tagNET_LINK_LAYER_VPN_INFO& info)
{
    if (table.isObject()) {
        info.nVPNNum = static_cast<int>(entries);
        GetLinkLayerVPNJsonInfo(table, &info.stuVPN[0]);
        return;
    }
    const unsigned int n = entries < kMaxVpn ? entries : kMaxVpn;
    info.nVPNNum = static_cast<int>(n);
    for (unsigned int i = 0; i < n; ++i) GetLinkLayerVPNJsonInfo(table[i], &info.stuVPN[i]);
}
void writeVpn(Value& table, unsigned int entries, const tagNET_LINK_LAYER_VPN_INFO& info)
{
    if (table.isObject()) {
        SetLinkLayerVPNJsonInfo(&info.stuVPN[0], table);
        return;
    }
    const unsigned int n = entries < kMaxVpn ? entries : kMaxVpn;
    for (unsigned int i = 0; i < n; ++i) SetLinkLayerVPNJsonInfo(&info.stuVPN[i], table[i]);
}

// ---- tower platform access

void readTower(const Value& table, tagNET_VSP_CHINA_TOWER& info)
{
    info.bEnable = CheckedJson::BoolOr(table["Enable"]);
    jsonrules::readText(table["ServerIP"], info.szServerIP);
    info.nServerPort = CheckedJson::UIntOr(table["ServerPort"]);
    info.nLoginInterval = CheckedJson::UIntOr(table["LoginInterval"]);
}
void writeTower(Value& table, const tagNET_VSP_CHINA_TOWER& info)
{
    jsonrules::writeBool(table["Enable"], info.bEnable);
    jsonrules::writeText(table["ServerIP"], info.szServerIP);
    table["ServerPort"] = static_cast<int>(info.nServerPort);
    table["LoginInterval"] = static_cast<int>(info.nLoginInterval);
}

// The caller's record in a working copy, converted, and (on a read) back.
// Lists convert an object or an array table, records an object only; a
// table of another shape is read as nothing and written back unchanged.
template <class T, class Convert>
void throughCopy(void* caller, bool set, Convert&& convert)
{
    T local = elementcopy::fromCaller<T>(caller);
    convert(local);
    if (!set) elementcopy::toCaller(local, caller);
}

} // namespace

bool convertIndexTable(uint32_t type, Value& table, unsigned int entries, void* caller, bool set)
{
    const bool list = table.isObject() || table.isArray();
    switch (type) {
    case NET_EM_CFG_PROTOCOLS_MANAGER:
        throughCopy<tagNET_PROTOCOLS_MANAGER_INFO>(caller, set, [&](tagNET_PROTOCOLS_MANAGER_INFO& info) {
            if (!list) return;
            if (set) writeProtocols(table, entries, info);
            else readProtocols(table, entries, info);
        });
        return true;
    case NET_EM_CFG_SCADA_DEVICEINFO:
        throughCopy<tagNET_SCADA_DEVICEINFO_CFG>(caller, set, [&](tagNET_SCADA_DEVICEINFO_CFG& info) {
            if (!table.isObject()) return;
            if (set) writeDeviceInfo(table, info);
            else readDeviceInfo(table, info);
        });
        return true;
    case NET_EM_CFG_NETAPP_LINK_LAYER_VPN:
        throughCopy<tagNET_LINK_LAYER_VPN_INFO>(caller, set, [&](tagNET_LINK_LAYER_VPN_INFO& info) {
            if (!list) return;
            if (set) writeVpn(table, entries, info);
            else readVpn(table, entries, info);
        });
        return true;
    case NET_EM_CFG_VSP_CHINA_TOWER:
        throughCopy<tagNET_VSP_CHINA_TOWER>(caller, set, [&](tagNET_VSP_CHINA_TOWER& info) {
            if (!table.isObject()) return;
            if (set) writeTower(table, info);
            else readTower(table, info);
        });
        return true;
    default: return false;
    }
}

int CDevNewConfig::ConfigIndexJson(long login, const int& channel, const tagNET_EM_CFG_OPERATE_TYPE& type, void* array,
                                   const unsigned int&, const unsigned int& direction, const int& waitTime,
                                   int* restart)
{
    if (!array || elementcopy::sizeOf(array) < 4) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "input pStruct=%p is invalid", array);
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    const unsigned int size = channel == -1 ? kAllChannelsBuffer : kOneChannelBuffer;
    std::unique_ptr<char[]> buffer = jsonworker::textBuffer(size);
    if (!buffer) return static_cast<int>(CLIENT_ERR_NO_MEMORY);
    char name[64] = {};
    if (!GetCmdByOpreateType(name, type)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "The operate type is invalid:%d",
                 static_cast<int>(type));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    int returned = 0;
    const int read = GetConfigScadaInfo_Json(login, name, channel, buffer.get(), size, &returned, waitTime);
    if (read < 0) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call GetConfigScadaInfo_Json failed!");
        return read;
    }
    const unsigned int entries = channel == -1 ? static_cast<unsigned int>(returned < 0 ? 0 : returned) : 1u;
    Value table;
    if (!DuzADE::Json::ReadText(buffer.get(), strnlen(buffer.get(), size), table)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90003004), "Return JSON error");
        return static_cast<int>(CLIENT_ERR_REPLY_NOT_JSON);
    }
    if (!direction && table.isNull()) {
        NCFG_LOG(LOG_LEVEL_INFO, 0, "No config");
        return 0;
    }
    if (!convertIndexTable(type, table, entries, array, direction != 0)) {
        NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000001), "emCfgOpType=%d is invalid for get",
                 static_cast<int>(type));
        return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    }
    if (!direction) return read;
    if (!jsonworker::putText(table, buffer.get(), size)) return static_cast<int>(CLIENT_ERR_INVALID_PARAM);
    const int written = SetConfigScadaInfo_Json(login, name, channel, buffer.get(), size, waitTime, restart);
    if (written < 0) NCFG_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000003), "call SetConfigScadaInfo_Json failed!");
    return written;
}
