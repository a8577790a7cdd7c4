#include "TypedStateReaders.h"

#include <algorithm>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "manager/DeviceStateRecords.h"
#include "devicesdk/DeviceSdk.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"

namespace {

using DuzADE::Json::Value;

int arraySize(const Value& value, int limit)
{
    return value.isArray() ? std::min(static_cast<int>(value.size()), limit) : 0;
}

// 1 and 2 as sent; anything else 0.
int oneOrTwo(const Value& value)
{
    const int n = CheckedJson::IntOr(value);
    return n == 1 || n == 2 ? n : 0;
}

} // namespace

bool deserialize(const Value& params, tagNET_ROAD_LIST_INFO& list)
{
    const Value& info = params["info"];
    GetJsonString(info["City"], list.szCity, sizeof list.szCity, true);
    const Value& roads = info["RoadList"];
    list.nRoadNum = arraySize(roads, 2048);
    for (int i = 0; i < list.nRoadNum; ++i)
        GetJsonString(roads.subscript(i), list.szRoadList[i], sizeof list.szRoadList[i], true);
    return true;
}

bool serialize(const tagNET_GET_WIRELESS_DEVICE_STATE& state, Value& params)
{
    params["startIndex"] = state.nStartIndex;
    params["num"] = state.nCount;
    return true;
}

bool deserialize(const Value& params, tagNET_GET_WIRELESS_DEVICE_STATE& state)
{
    const Value& info = params["info"];
    if (!info.isArray()) return true;
    // No array, no room: nothing is written anywhere.
    const int room = state.pstuDeviceInfo ? std::max(0, state.nCount) : 0;
    state.nRetCount = arraySize(info, room);
    for (int i = 0; i < state.nRetCount; ++i) {
        const Value& entry = info.subscript(i);
        tagNET_WIRELESS_DEVICE_STATE& record = state.pstuDeviceInfo[i];
        GetJsonString(entry["SN"], record.szSN, sizeof record.szSN, true);
        record.emOnline = oneOrTwo(entry["Online"]);
        record.emLowPower = oneOrTwo(entry["LowPower"]);
    }
    return true;
}

bool deserialize(const Value& params, tagNET_GET_REDUNDANCE_POWER_INFO& power)
{
    static const char* const kSwitch[] = {"", "On", "Off", "OnFault"};
    const Value& states = params["state"];
    if (!states.isArray()) return false;
    power.nPowerNum = arraySize(states, 16);
    for (int i = 0; i < power.nPowerNum; ++i) {
        const std::string text = CheckedJson::StringOrBoolText(states.subscript(i)["Switch"]);
        power.emPowerState[i] = text.empty() ? 0 : std::max(0, nametable::find(kSwitch, text));
    }
    return true;
}
