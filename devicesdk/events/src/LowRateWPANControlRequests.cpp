#include "events/LowRateWPANControlRequests.h"

#include <cstddef>
#include <cstring>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "rpc/VersionedCopy.h"

using DuzADE::Json::Value;

namespace {

const char* const kTypes[] = {"", "KeyBoard", "Defence", "RemoteControl", "Magnetomer", "AlarmBell", "Switcher", "SmartLock"};
const char* const kControlModes[] = {"", "Normal", "Polling"};
const char* const kSenseMethods[] = {"", "DoorMagnetism", "GasSensor", "CurtainSensor", "MobileSensor",
                                     "PassiveInfrared", "UrgencyButton", "SmokingSensor"};

template <size_t N>
void putText(Value& value, const char (&field)[N])
{
    SetJsonString(value, std::string(field, strnlen(field, N)).c_str(), true);
}

void putId(Value& params, uint64_t id)
{
    params["ID"] = static_cast<unsigned int>(id & 0xFFFFFFFFu);
    params["IDH"] = static_cast<unsigned int>(id >> 32);
}

template <class In>
void writeParams(Value&, const In&);

template <>
void writeParams(Value& params, const tagNET_CTRL_LOWRATEWPAN_ADD& in)
{
    const tagNET_CODEID_INFO& info = in.stuCodeIDInfo;
    Value& out = params["info"];
    putId(out, info.nWirelessId);
    putText(out["Name"], info.szName);
    out["Channel"] = info.nChannelID;
    putText(out["SN"], info.szSN);
    out["Type"] = LowRateWPANTypeText(info.emType);
    out["SenseMethod"] = LowRateWPANSenseMethodText(info.emSenseMethod);
}

template <>
void writeParams(Value& params, const tagNET_CTRL_LOWRATEWPAN_REMOVE& in)
{
    putId(params, in.nWirelessId);
    putText(params["SN"], in.szSN);
}

template <>
void writeParams(Value&, const tagNET_CTRL_LOWRATEWPAN_REMOVEALL&)
{
}

template <>
void writeParams(Value& params, const tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE& in)
{
    params["mode"] = in.emWorkMode;
}

template <>
void writeParams(Value& params, const tagNET_IN_SET_LOWRATEWPAN_POWER& in)
{
    params["power"] = in.nPower;
    putText(params["SN"], in.szSN);
}

} // namespace

const char* LowRateWPANTypeText(int type)
{
    return type > 0 ? nametable::at(kTypes, type) : "";
}

const char* LowRateWPANModeText(int mode)
{
    return mode > 0 ? nametable::at(kControlModes, mode) : "";
}

const char* LowRateWPANSenseMethodText(int method)
{
    return method > 0 ? nametable::at(kSenseMethods, method) : "";
}

template <class In>
bool CReqLowRateWPANEdit<In>::OnSerialize(Value& root)
{
    writeParams(root["params"], m_stuIn);
    return true;
}

template <class In>
bool CReqLowRateWPANEdit<In>::OnDeserialize(const Value& root)
{
    return jsonread::truthy(CheckedJson::Member(root, "result"));
}

bool CReqLowRateWPANModify::OnSerialize(Value& root)
{
    const tagNET_CODEID_INFO& info = m_stuIn.stuCodeIDInfo;
    Value& out = root["params"]["info"];
    putId(out, info.nWirelessId);
    putText(out["User"], info.szUser);
    out["Enable"] = info.bEnable == 1;
    putText(out["Name"], info.szName);
    out["Mode"] = LowRateWPANModeText(info.emMode);
    putText(out["SN"], info.szSN);
    out["SenseMethod"] = LowRateWPANSenseMethodText(info.emSenseMethod);
    return true;
}

template class CReqLowRateWPANEdit<tagNET_CTRL_LOWRATEWPAN_ADD>;
template class CReqLowRateWPANEdit<tagNET_CTRL_LOWRATEWPAN_REMOVE>;
template class CReqLowRateWPANEdit<tagNET_CTRL_LOWRATEWPAN_REMOVEALL>;
template class CReqLowRateWPANEdit<tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE>;
template class CReqLowRateWPANEdit<tagNET_IN_SET_LOWRATEWPAN_POWER>;

bool InterfaceParamConvert(const tagNET_CTRL_LOWRATEWPAN_ADD* source, tagNET_CTRL_LOWRATEWPAN_ADD* destination)
{
    if (!source || !destination || source->dwSize == 0 || destination->dwSize == 0) return false;
    auto reach = [](const tagNET_CODEID_INFO& info) {
        return offsetof(tagNET_CTRL_LOWRATEWPAN_ADD, stuCodeIDInfo) +
               (info.dwSize == 0 || info.dwSize > sizeof info ? sizeof info : info.dwSize);
    };
    if (source->dwSize >= reach(source->stuCodeIDInfo) && destination->dwSize >= reach(destination->stuCodeIDInfo))
        InterfaceParamConvert(&source->stuCodeIDInfo, &destination->stuCodeIDInfo);
    return true;
}

bool InterfaceParamConvert(const tagNET_CTRL_LOWRATEWPAN_REMOVE* source, tagNET_CTRL_LOWRATEWPAN_REMOVE* destination)
{
    using T = tagNET_CTRL_LOWRATEWPAN_REMOVE;
    static const VersionedMember kMembers[] = {VERSIONED_MEMBER(T, nWirelessId, false), VERSIONED_MEMBER(T, szSN, true)};
    copyVersioned(source, destination, kMembers);
    return source && destination;
}

bool InterfaceParamConvert(const tagNET_CTRL_LOWRATEWPAN_REMOVEALL* source, tagNET_CTRL_LOWRATEWPAN_REMOVEALL* destination)
{
    return source && destination;
}

bool InterfaceParamConvert(const tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE* source,
                           tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE* destination)
{
    using T = tagNET_IN_CTRL_LOWRATEWPAN_SETWORKMODE;
    static const VersionedMember kMembers[] = {VERSIONED_MEMBER(T, emWorkMode, false)};
    copyVersioned(source, destination, kMembers);
    return source && destination;
}

bool InterfaceParamConvert(const tagNET_IN_SET_LOWRATEWPAN_POWER* source, tagNET_IN_SET_LOWRATEWPAN_POWER* destination)
{
    using T = tagNET_IN_SET_LOWRATEWPAN_POWER;
    static const VersionedMember kMembers[] = {VERSIONED_MEMBER(T, nPower, false), VERSIONED_MEMBER(T, szSN, true)};
    copyVersioned(source, destination, kMembers);
    return source && destination;
}
