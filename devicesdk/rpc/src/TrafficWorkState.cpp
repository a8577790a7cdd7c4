#include "rpc/TrafficWorkState.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "ListCounts.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

namespace {

using DuzADE::Json::Value;

// "%udkbps": the leading unsigned number of a text of at most 15 characters.
void kbps(const Value& node, const char* name, uint32_t& figure)
{
    char text[16] = {};
    GetJsonString(node[name], text, sizeof text, true);
    unsigned int value = 0;
    if (sscanf(text, "%udkbps", &value) >= 1) figure = value;
}

} // namespace

bool ParseStorageInfo(const Value& node, tagNET_STORAGE_INFO& storage)
{
    if (node.isNull()) return false;
    const Value& detail = node["Detail"];
    storage.nPartitionNum = listcounts::arrayCount(detail, 8);
    for (int i = 0; i < storage.nPartitionNum; ++i) {
        const Value& part = detail.subscript(i);
        storage.stuPartitions[i].dbTotalBytes = CheckedJson::DoubleOr(part["TotalBytes"]);
        storage.stuPartitions[i].dbUsedBytes = CheckedJson::DoubleOr(part["UsedBytes"]);
        storage.stuPartitions[i].bError = jsonread::truthy(part["IsError"]);
    }
    static const char* const kStates[] = {"", "Error", "Initializing", "Success"};
    const std::string state = CheckedJson::StringOrBoolText(node["State"]);
    storage.emState = state.empty() ? 0 : std::max(0, nametable::find(kStates, state));
    return true;
}

bool ParseDeviceWorkState(const Value& node, tagNET_WORKSTATE& state)
{
    if (node.isNull()) return false;
    state.bOnline = node["Online"].isBool() && CheckedJson::BoolOr(node["Online"]);
    GetJsonString(node["Version"], state.szVersion, sizeof state.szVersion, true);
    state.fTemperature = CheckedJson::FloatOr(node["Temperature"]);
    state.fPower = CheckedJson::FloatOr(node["Power"]);
    state.nCPUUsage = CheckedJson::IntOr(node["CPUUsage"]);
    const Value& storages = node["StorageInfo"];
    if (storages.isArray()) {
        state.nStorageNum = listcounts::arrayCount(storages, 8);
        for (int i = 0; i < state.nStorageNum; ++i) ParseStorageInfo(storages.subscript(i), state.stuStorages[i]);
    }
    if (CheckedJson::Has(node, "UpTime")) {
        state.nUpTimeLast = CheckedJson::IntOr(node["UpTime"]["Last"]);
        state.nUpTimeTotal = CheckedJson::IntOr(node["UpTime"]["Total"]);
    }
    if (CheckedJson::Has(node, "DeviceType")) GetJsonString(node["DeviceType"], state.szDevType, sizeof state.szDevType, true);
    if (CheckedJson::Has(node, "MemoryInfo")) {
        state.dbMemTotal = CheckedJson::DoubleOr(node["MemoryInfo"]["total"]);
        state.dbMemFree = CheckedJson::DoubleOr(node["MemoryInfo"]["free"]);
    }
    if (CheckedJson::Has(node, "NetResourceStat")) {
        const Value& net = node["NetResourceStat"];
        kbps(net, "IPChanneIn", state.nIPChanneIn);
        kbps(net, "NetRemain", state.nNetRemain);
        kbps(net, "NetCapability", state.nNetCapability);
        kbps(net, "RemotePreview", state.nRemotePreview);
        kbps(net, "RemotePlayAndDownload", state.nRemotePlayAndDownload);
        kbps(net, "RemoteSendRemain", state.nRemoteSendRemain);
        kbps(net, "RemoteSendCapability", state.nRemoteSendCapability);
    }
    return true;
}

bool deserialize(const Value& params, tagNET_QUERY_WORK_STATE& state)
{
    ParseDeviceWorkState(params["Local"], state.stuWorkState);
    return true;
}
