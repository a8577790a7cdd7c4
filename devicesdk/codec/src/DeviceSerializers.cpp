// "ParkingSpaceAccessFilter", "ParkingSpaceLightGroup", "VSP_SCYDKD",
// "VTHRemoteIPCInfo" and "PlatformMonitorIPC".
#include <cstdio>

#include "Platform/SdkLog.h"
#include "SerializerFields.h"
#include "codec/TypedConfigSerializers.h"
#include "CheckedJson.h"

using namespace cfgfields;

namespace {

const int kRemoteIpcs = 32;

// Word 1 and 2 of each remote-IPC list; 0 for anything else.
int pairIndex(const Value& value, const char* first, const char* second)
{
    if (!value.isString()) return 0;
    if (_stricmp(CheckedJson::TextPtr(value), first) == 0) return 1;
    if (_stricmp(CheckedJson::TextPtr(value), second) == 0) return 2;
    return 0;
}

std::string ipcMember(int index)
{
    char name[16];
    snprintf(name, sizeof name, "Ipc%0*d", 2, index);
    return name;
}

} // namespace

int ParseProtocolTypeFromStringToEnum(const Value& value)
{
    return pairIndex(value, "HIKVISION", "Velkor3");
}

void ParseProtocolTypeFromEnumToString(int type, Value& entry)
{
    if (type == 1 || type == 2) entry["ProtocolType"] = type == 1 ? "HIKVISION" : "Velkor3";
}

int ParseStreamTypeFromStringToEnum(const Value& value)
{
    return pairIndex(value, "Main", "Extra1");
}

void ParseStreamTypeFromEnumToString(int type, Value& entry)
{
    if (type == 1 || type == 2) entry["StreamType"] = type == 1 ? "Main" : "Extra1";
}

bool deserialize(const Value& table, tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO& config)
{
    config.bEnable = readFlag(table["Enable"]);
    const Value& list = table["TrustList"];
    config.nTrustListNum = fitting(list, 1024);
    for (int i = 0; i < config.nTrustListNum; ++i) GetJsonString(list.subscript(i), config.szTrustList[i], 96, false);
    return true;
}

bool serialize(const tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    table["Type"] = "TrustList";
    Value& list = table["TrustList"];
    list = Value(::Json::arrayValue);
    for (int i = 0; i < bounded(config.nTrustListNum, 1024); ++i)
        list.subscript(i) = std::string(config.szTrustList[i], strnlen(config.szTrustList[i], 96));
    return true;
}

bool deserialize(const Value& table, tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL& config)
{
    if (!table.isArray()) return false;
    config.nCfgNum = fitting(table, 8);
    for (int i = 0; i < config.nCfgNum; ++i) {
        const Value& group = table.subscript(i);
        tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO& info = config.stuLightGroupInfo[i];
        info.bEnable = readFlag(group["Enable"]);
        info.bAcceptNetCtrl = readFlag(group["AcceptNetCtrl"]);
        info.nLanesNum = fitting(group["Lanes"], 64);
        for (int l = 0; l < info.nLanesNum; ++l) {
            const int lane = CheckedJson::IntOr(group["Lanes"].subscript(l));
            info.bLanes[l] = lane == 0 || lane == 1 ? lane : -1;
        }
    }
    return true;
}

bool serialize(const tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL& config, Value& table)
{
    for (int i = 0; i < bounded(config.nCfgNum, 8); ++i) {
        const tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO& info = config.stuLightGroupInfo[i];
        Value& group = table.subscript(i);
        group["Enable"] = static_cast<unsigned int>(info.bEnable);
        group["AcceptNetCtrl"] = static_cast<unsigned int>(info.bAcceptNetCtrl);
        for (int l = 0; l < bounded(info.nLanesNum, 64); ++l) group["Lanes"].subscript(l) = info.bLanes[l] == 1 ? 1 : 0;
    }
    return true;
}

bool deserialize(const Value& table, tagCFG_VSP_SCYDKD_INFO& config)
{
    config.bEnable = readFlag(table["Enable"]);
    if (CheckedJson::Has(table, "ServerIP")) readText(table["ServerIP"], config.szServerIP);
    if (!table["ServerPort"].isNull()) config.nServerPort = CheckedJson::IntOr(table["ServerPort"]);
    if (CheckedJson::Has(table, "DeviceID")) readText(table["DeviceID"], config.szDeviceID);
    if (CheckedJson::Has(table, "UserName")) readText(table["UserName"], config.szUserName);
    return true;
}

bool serialize(const tagCFG_VSP_SCYDKD_INFO& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    writeText(table["ServerIP"], config.szServerIP);
    table["ServerPort"] = config.nServerPort;
    writeText(table["DeviceID"], config.szDeviceID);
    writeText(table["UserName"], config.szUserName);
    return true;
}

bool deserialize(const Value& table, tagCFG_VTH_REMOTE_IPC_INFO& config)
{
    memset(&config, 0, sizeof config);
    for (int i = 0; i < kRemoteIpcs; ++i) {
        const Value& entry = table[ipcMember(i)];
        if (entry.isNull()) continue;
        ++config.nRemoteIPCNum;
        tagCFG_VTH_REMOTE_IPC& ipc = config.stuCfg[i];
        if (!entry["Address"].isNull()) readText(entry["Address"], ipc.szAddress);
        if (!entry["MachineAddress"].isNull()) readText(entry["MachineAddress"], ipc.szMachineAddress);
        if (!entry["UserName"].isNull()) readText(entry["UserName"], ipc.szUserName);
        if (!entry["Password"].isNull()) readText(entry["Password"], ipc.szPassword);
        if (!entry["Port"].isNull()) ipc.nPort = CheckedJson::IntOr(entry["Port"]);
        if (!entry["Channel"].isNull()) ipc.nChannel = CheckedJson::IntOr(entry["Channel"]);
        ipc.emProtocolType = ParseProtocolTypeFromStringToEnum(entry["ProtocolType"]);
        ipc.emStreamType = ParseStreamTypeFromStringToEnum(entry["StreamType"]);
    }
    return true;
}

bool serialize(const tagCFG_VTH_REMOTE_IPC_INFO& config, Value& table)
{
    if (config.nRemoteIPCNum <= 0) {
        SDK_LOG(LOG_LEVEL_ERROR, 0, "Input CFG_VTH_REMOTE_IPC_INFO's nRemoteIPCNum is less than or equal Zero!");
        return false;
    }
    for (int i = 0; i < bounded(config.nRemoteIPCNum, kRemoteIpcs); ++i) {
        const tagCFG_VTH_REMOTE_IPC& ipc = config.stuCfg[i];
        Value& entry = table[ipcMember(i)];
        entry["Address"] = std::string(ipc.szAddress, strnlen(ipc.szAddress, sizeof ipc.szAddress));
        entry["MachineAddress"] = std::string(ipc.szMachineAddress, strnlen(ipc.szMachineAddress, sizeof ipc.szMachineAddress));
        entry["UserName"] = std::string(ipc.szUserName, strnlen(ipc.szUserName, sizeof ipc.szUserName));
        entry["Password"] = std::string(ipc.szPassword, strnlen(ipc.szPassword, sizeof ipc.szPassword));
        entry["Port"] = ipc.nPort;
        entry["Channel"] = ipc.nChannel;
        ParseProtocolTypeFromEnumToString(ipc.emProtocolType, entry);
        ParseStreamTypeFromEnumToString(ipc.emStreamType, entry);
    }
    return true;
}

bool deserialize(const Value& table, tagCFG_PLATFORMMONITORIPC_INFO& config)
{
    config.bEnable = readFlag(table["Enable"]);
    readText(table["Address"], config.szAddress);
    config.nPort = CheckedJson::IntOr(table["Port"]);
    readText(table["UserName"], config.szUserName);
    readText(table["Password"], config.szPassword);
    config.nChannel = CheckedJson::IntOr(table["Channel"]);
    const Value& protocol = table["ProtocolType"];
    config.emProtocol = protocol.isString() && _stricmp(CheckedJson::TextPtr(protocol), "Onvif") == 0 ? 1 : 0;
    const Value& stream = table["StreamType"];
    config.emStreamType = stream.isString() && _stricmp(CheckedJson::TextPtr(stream), "Extra1") == 0 ? 2 : 1;
    return true;
}

bool serialize(const tagCFG_PLATFORMMONITORIPC_INFO& config, Value& table)
{
    table["Enable"] = config.bEnable != 0;
    writeText(table["Address"], config.szAddress);
    table["Port"] = config.nPort;
    writeText(table["UserName"], config.szUserName);
    writeText(table["Password"], config.szPassword);
    table["Channel"] = config.nChannel;
    table["ProtocolType"] = config.emProtocol == 1 ? "Onvif" : "Velkor3";
    table["StreamType"] = config.emStreamType == 2 ? "Extra1" : "Main";
    return true;
}
