#include "codec/PeripheralAccessConfig.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <strings.h>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "WordTables.h"
#include "codec/CfgHelpers.h"
#include "codec/CodecFrame.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::present;
using configtext::succeed;
using wordtables::caseFreeIndex;
using wordtables::wordAt;

namespace {

const char* const kStates[] = {"Close", "Open"};
const char* const kAirModes[] = {"", "Auto", "Hot", "Cold", "Wet", "Wind"};
const char* const kWindModes[] = {"", "Stop", "Auto", "High", "Middle", "Low"};

// The table of a one-structure reply; null when the arguments, the text or
// the result refuse it.
const Value* readPeripheralTable(const char* json, const void* out, unsigned int outSize, unsigned int size, Value& root)
{
    if (!json || !out || json[0] == 0 || outSize < size) return nullptr;
    if (!codecframe::readReply(json, root, codecframe::Result::Required)) return nullptr;
    const Value& table = codecframe::table(root);
    return table.isNull() ? nullptr : &table;
}

bool packUsable(const void* in, unsigned int inSize, char* out, unsigned int outSize, unsigned int size)
{
    if (!in || !out || inSize < size || outSize == 0) return false;
    std::memset(out, 0, outSize);
    return true;
}

void parseAirCondition(const Value& entry, tagCFG_AIRCONDITION_DEVICE& device)
{
    if (present(entry, "DeviceID")) GetJsonString(entry["DeviceID"], device.szDeviceID, sizeof device.szDeviceID, true);
    if (present(entry, "Name")) GetJsonString(entry["Name"], device.szName, sizeof device.szName, true);
    if (present(entry, "Brand")) GetJsonString(entry["Brand"], device.szBrand, sizeof device.szBrand, true);
    const Value& addresses = CheckedJson::Member(CheckedJson::Member(entry, "Comm"), "Address");
    if (addresses.isArray()) {
        device.stuComm.nAddressNum = std::min(static_cast<int>(addresses.size()), 16);
        for (int i = 0; i < device.stuComm.nAddressNum; ++i) device.stuComm.nAddress[i] = CfgAsInt(addresses.subscript(i));
    }
    if (present(entry, "State")) device.nState = caseFreeIndex(kStates, entry["State"]);
    if (present(entry, "Range")) device.nRange = CfgAsInt(entry["Range"]);
    if (present(entry, "Mode")) device.emMode = caseFreeIndex(kAirModes, entry["Mode"]);
    if (present(entry, "WindMode"))
        device.emWindMode = caseFreeIndex(kWindModes, entry["WindMode"]);
}

void packAirCondition(const tagCFG_AIRCONDITION_DEVICE& device, Value& entry)
{
    setText(entry["DeviceID"], device.szDeviceID, true);
    setText(entry["Name"], device.szName, true);
    setText(entry["Brand"], device.szBrand, true);
    for (int i = 0; i < std::min(device.stuComm.nAddressNum, 16); ++i)
        entry["Comm"]["Address"].subscript(i) = device.stuComm.nAddress[i];
    SetJsonString(entry["State"], wordAt(kStates, device.nState), true);
    entry["Range"] = device.nRange;
    SetJsonString(entry["Mode"], wordAt(kAirModes, device.emMode), true);
    SetJsonString(entry["WindMode"], wordAt(kWindModes, device.emWindMode), true);
}

// Platform texts and integers are taken only in their own JSON types.
void readNamedText(const Value& table, const char* name, char* field, int size)
{
    const Value& value = CheckedJson::Member(table, name);
    if (value.isString()) GetJsonString(value, field, size, true);
}

bool readInteger(const Value& table, const char* name, int& field)
{
    const Value& value = CheckedJson::Member(table, name);
    if (!value.isIntegral()) return false;
    field = static_cast<int>(CheckedJson::Int64Or(value));
    return true;
}

void readPort(const Value& table, const char* name, uint16_t& port)
{
    int value = 0;
    if (readInteger(table, name, value)) port = static_cast<uint16_t>(value);
}

void readItems(const Value& list, int bound, tagCFG_VSP_GAYS_ITEM* items, uint16_t& count)
{
    if (!list.isArray()) return;
    count = static_cast<uint16_t>(std::min(static_cast<int>(list.size()), bound));
    for (int j = 0; j < count; ++j) {
        const Value& entry = list.subscript(j);
        if (entry.isNull()) continue;
        readNamedText(entry, "id", items[j].szID, sizeof items[j].szID);
        readInteger(entry, "alarmLevel", items[j].nAlarmLevel);
    }
}

void writeItems(Value& root, const char* sumName, const char* listName, int count, int bound,
                const tagCFG_VSP_GAYS_ITEM* items)
{
    const unsigned int n = static_cast<unsigned int>(std::min(count, bound));
    root[sumName] = n;
    for (unsigned int j = 0; j < n; ++j) {
        Value& entry = root[listName].subscript(static_cast<int>(j));
        setText(entry["id"], items[j].szID, true);
        entry["alarmLevel"] = items[j].nAlarmLevel;
    }
}

const struct {
    const char* name;
    size_t offset;
    size_t size;
} kPlatformTexts[] = {
#define TEXT(name, member) {name, offsetof(tagCFG_VSP_GAYS_SETTING, member), sizeof(tagCFG_VSP_GAYS_SETTING::member)}
    TEXT("sipRuvId", szSipRuvId),   TEXT("domain", szDomain),       TEXT("sipRuvIp", szSipRuvIp),
    TEXT("deviceId", szDeviceId),   TEXT("password", szPassword),   TEXT("civilCode", szCivilCode),
    TEXT("intervideoID", szIntervideoID),
#undef TEXT
};

} // namespace

int Device_CommSubscribe_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    const Value* table = readPeripheralTable(json, out, outSize, sizeof(tagCFG_COMM_SUBSCRIBE_SETTING), root);
    if (!table) return 0;
    auto& setting = *static_cast<tagCFG_COMM_SUBSCRIBE_SETTING*>(out);
    if (table->isArray()) {
        setting.nSubscribeNum = std::min(static_cast<int>(table->size()), 16);
        for (int i = 0; i < setting.nSubscribeNum; ++i) {
            const Value& entry = table->subscript(i);
            if (present(entry, "ReadCycle")) setting.nReadCycle[i] = CfgAsInt(entry["ReadCycle"]);
        }
    }
    return succeed(retLen, sizeof setting) ? 1 : 0;
}

int Device_CommSubscribe_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!packUsable(in, inSize, out, outSize, sizeof(tagCFG_COMM_SUBSCRIBE_SETTING))) return 0;
    const auto& setting = *static_cast<const tagCFG_COMM_SUBSCRIBE_SETTING*>(in);
    Value root;
    for (int i = 0; i < std::min(setting.nSubscribeNum, 16); ++i) root.subscript(i)["ReadCycle"] = setting.nReadCycle[i];
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int Device_AirCondition_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    const Value* table = readPeripheralTable(json, out, outSize, sizeof(tagCFG_AIRCONDITION_LIST), root);
    if (!table) return 0;
    auto& list = *static_cast<tagCFG_AIRCONDITION_LIST*>(out);
    if (table->isArray()) {
        list.nAirConditionNum = std::min(static_cast<int>(table->size()), 16);
        for (int i = 0; i < list.nAirConditionNum; ++i) parseAirCondition(table->subscript(i), list.stuAirConditions[i]);
    }
    return succeed(retLen, sizeof list) ? 1 : 0;
}

int Device_AirCondition_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!packUsable(in, inSize, out, outSize, sizeof(tagCFG_AIRCONDITION_LIST))) return 0;
    const auto& list = *static_cast<const tagCFG_AIRCONDITION_LIST*>(in);
    Value root;
    for (int i = 0; i < std::min(list.nAirConditionNum, 16); ++i)
        packAirCondition(list.stuAirConditions[i], root.subscript(i));
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int OilMassInfo_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    const Value* table = readPeripheralTable(json, out, outSize, sizeof(tagCFG_OILMASS_SETTING), root);
    if (!table) return 0;
    auto& oil = *static_cast<tagCFG_OILMASS_SETTING*>(out);
    if (present(*table, "TankVolume")) oil.nTankVolume = CfgAsInt((*table)["TankVolume"]);
    if (present(*table, "NotifyInterval")) oil.nNotifyInterval = CfgAsInt((*table)["NotifyInterval"]);
    if (present(*table, "LowOil")) oil.nLowOil = CfgAsInt((*table)["LowOil"]);
    if (present(*table, "AlarmInterval")) oil.nAlarmInterval = CfgAsInt((*table)["AlarmInterval"]);
    // Reported like the sister configurations, so callers see what was filled.
    return succeed(retLen, sizeof oil) ? 1 : 0;
}

int OilMassInfo_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!packUsable(in, inSize, out, outSize, sizeof(tagCFG_OILMASS_SETTING))) return 0;
    const auto& oil = *static_cast<const tagCFG_OILMASS_SETTING*>(in);
    Value root;
    root["TankVolume"] = oil.nTankVolume;
    root["NotifyInterval"] = oil.nNotifyInterval;
    root["LowOil"] = oil.nLowOil;
    root["AlarmInterval"] = oil.nAlarmInterval;
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}

int VSPGAYS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    Value root;
    const Value* table = readPeripheralTable(json, out, outSize, sizeof(tagCFG_VSP_GAYS_SETTING), root);
    if (!table) return 0;
    auto& vsp = *static_cast<tagCFG_VSP_GAYS_SETTING*>(out);
    const Value& enable = CheckedJson::Member(*table, "Enable");
    if (enable.isBool()) vsp.bEnable = CheckedJson::BoolOr(enable) ? 1 : 0;
    for (const auto& text : kPlatformTexts)
        readNamedText(*table, text.name, reinterpret_cast<char*>(&vsp) + text.offset, static_cast<int>(text.size));
    readPort(*table, "localSipPort", vsp.nLocalSipPort);
    readPort(*table, "sipRuvPort", vsp.nSipRuvPort);
    readInteger(*table, "sipRegExpires", vsp.nSipRegExpires);
    readInteger(*table, "keepAliveCircle", vsp.nKeepAliveCircle);
    readInteger(*table, "maxTimeoutTimes", vsp.nMaxTimeoutTimes);
    readItems(CheckedJson::Member(*table, "channelInfo"), 256, vsp.stuChannelInfo, vsp.nChannelNum);
    readItems(CheckedJson::Member(*table, "alarmInfo"), 32, vsp.stuAlarmInfo, vsp.nAlarmInNum);
    return succeed(retLen, sizeof vsp) ? 1 : 0;
}

int VSPGAYS_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize)
{
    if (!packUsable(in, inSize, out, outSize, sizeof(tagCFG_VSP_GAYS_SETTING))) return 0;
    const auto& vsp = *static_cast<const tagCFG_VSP_GAYS_SETTING*>(in);
    Value root;
    root["Enable"] = vsp.bEnable != 0;
    for (const auto& text : kPlatformTexts)
        setBoundedText(root[text.name], reinterpret_cast<const char*>(&vsp) + text.offset, text.size);
    root["localSipPort"] = vsp.nLocalSipPort;
    root["sipRuvPort"] = vsp.nSipRuvPort;
    root["sipRegExpires"] = vsp.nSipRegExpires;
    root["keepAliveCircle"] = vsp.nKeepAliveCircle;
    root["maxTimeoutTimes"] = vsp.nMaxTimeoutTimes;
    writeItems(root, "channelSum", "channelInfo", vsp.nChannelNum, 256, vsp.stuChannelInfo);
    writeItems(root, "alarmInSum", "alarmInfo", vsp.nAlarmInNum, 32, vsp.stuAlarmInfo);
    return codecframe::copyText(root, out, outSize) ? 1 : 0;
}
