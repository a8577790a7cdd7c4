#include "rpc/ExtConfigInstances.h"

#include <algorithm>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

namespace {

using jsonread::member;

const char* const kStreams[] = {"", "Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Talkback"};
const char* const kNetworkingModes[] = {"", "RS-485", "RFID"};
const char* const kPosConnectTypes[] = {"", "Net", "RS232", "RS485"};
const char* const kPosProtocols[] = {"", "NONE", "POS"};
const char* const kTemperatureUnits[] = {"Centigrade", "Fahrenheit", "Kelvin"};
const int kOtherTemperatureUnit = 3;

// A member of an object, null for any other kind of value: peers send what
// they like where an object belongs.
template <size_t N>
int indexOf(const char* const (&words)[N], const DuzADE::Json::Value& value)
{
    if (!value.isString()) return 0;
    return std::max(0, nametable::find(words, CheckedJson::TextOr(value)));
}

// Up to `capacity` words of an array as their indexes; the count read.
template <size_t N>
int wordIndexes(const char* const (&words)[N], const DuzADE::Json::Value& array, int* indexes, int capacity)
{
    if (!array.isArray()) return 0;
    const int count = std::min(static_cast<int>(array.size()), capacity);
    for (int i = 0; i < count; ++i) indexes[i] = indexOf(words, array[i]);
    return count;
}

// A text cut to the field, its last byte always the terminator.
template <size_t N>
void copyText(char (&field)[N], const std::string& text)
{
    const size_t length = std::min(text.size(), N - 1);
    memcpy(field, text.data(), length);
    memset(field + length, 0, N - length);
}

} // namespace

bool serialize(const WORKGROUP_INSTANCE& in, DuzADE::Json::Value& params)
{
    char name[sizeof in.szName + 1] = {};
    memcpy(name, in.szName, sizeof in.szName);
    return SetJsonString(params["name"], name, true);
}

bool serialize(const VIDEOENCODECAPS_INSTANCE& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    params["group"] = in.nGroup;
    params["stream"] = nametable::at(kStreams, in.emStream);
    return true;
}

bool serialize(const AUDIOENCODECAPS_INSTANCE& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    params["stream"] = nametable::at(kStreams, in.emStream);
    return true;
}

bool serialize(const AUDIOINCAPS_INSTANCE& in, DuzADE::Json::Value& params)
{
    params["channel"] = in.nChannel;
    return true;
}

bool serialize(const VideoStatSumResponse& in, DuzADE::Json::Value& params)
{
    params["SID"] = in.nSID;
    params["proc"] = in.nProc;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, VideoStatSumResponse& out)
{
    out.nSID = jsonread::toUInt(jsonread::member(params, "SID"));
    return true;
}

bool serialize(const tagNET_IN_IVS_REMOTE_DEV_INFO& in, DuzADE::Json::Value& params)
{
    params["Channel"] = in.nChannel;
    return true;
}

bool serialize(const tagNET_IN_POS_GETCAPS&, DuzADE::Json::Value& params)
{
    params["type"] = "All";
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_TRAFFICRADAR_VERSION& out)
{
    return GetJsonString(member(params, "version"), out.szVersion, sizeof out.szVersion, true);
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_IVS_REMOTE_DEV_INFO& out)
{
    const DuzADE::Json::Value& info = member(params, "info");
    out.nPort = jsonread::toInt(member(info, "Port"));
    GetJsonString(member(info, "Address"), out.szAddress, sizeof out.szAddress, true);
    GetJsonString(member(info, "UserName"), out.szUserName, sizeof out.szUserName, true);
    GetJsonString(member(info, "Password"), out.szPassword, sizeof out.szPassword, true);
    GetJsonString(member(info, "MachineAddress"), out.szMachineAddress, sizeof out.szMachineAddress, true);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_EXTERNALSENSOR_CAPS& out)
{
    const DuzADE::Json::Value& caps = member(params, "caps");
    out.bSupport = jsonread::number<int>(member(caps, "Support")) != 0 ? 1 : 0;
    out.emNetworkingMode = indexOf(kNetworkingModes, member(caps, "NetworkingMode"));
    out.nChannel = jsonread::toUInt(member(caps, "Channel"));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POS_GETCAPS& out)
{
    const DuzADE::Json::Value& caps = member(params, "caps");
    out.nConnectTypeNum = wordIndexes(kPosConnectTypes, member(caps, "ConnectType"), out.emConnectType, 10);
    out.nProtocolNum = wordIndexes(kPosProtocols, member(caps, "Protocol"), out.emProtocol, 10);
    out.nMaxNum = jsonread::toInt(member(caps, "MaxNum"));
    // The device says it can record by sending the member at all.
    out.bSupportPosRecord = member(caps, "SupportPosRecord").isBool() ? 1 : 0;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_USER_MNG_GETCAPS& out)
{
    const DuzADE::Json::Value& caps = member(params, "caps");
    out.bAccountLimitation = jsonread::number<int>(member(caps, "AccountLimitation")) != 0 ? 1 : 0;
    out.bIndividualAccessFilter = jsonread::number<int>(member(caps, "IndividualAccessFilter")) != 0 ? 1 : 0;
    out.nMaxPageSize = jsonread::toUInt(member(caps, "MaxPageSize"));
    const DuzADE::Json::Value& rules = member(caps, "PwdSpeci");
    if (rules.isNull()) return true;
    out.nCombine = jsonread::toInt(member(rules, "Combine"));
    copyText(out.szCharList, jsonread::toText(member(rules, "CharList")));
    const DuzADE::Json::Value& limit = member(rules, "Limit");
    if (limit.isArray() && limit.size() == 2) {
        out.dwLimit0 = jsonread::toUInt(limit[0u]);
        out.dwLimit1 = jsonread::toUInt(limit[1u]);
    }
    const DuzADE::Json::Value& types = member(rules, "Type");
    if (types.isArray()) {
        std::string joined;
        for (unsigned int i = 0; i < types.size(); ++i) joined += (i ? "," : "") + jsonread::toText(types[i]);
        copyText(out.szType, joined);
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_FACEBOARD_CAPS& out)
{
    const DuzADE::Json::Value& caps = member(params, "caps");
    out.bHasBattery = jsonread::toBool(member(caps, "HasBattery")) ? 1 : 0;
    out.bPowerVoltageDetect = jsonread::toBool(member(caps, "PowerVoltageDetect")) ? 1 : 0;
    out.bSupportTemperatures = member(caps, "Temperatures").isNull() ? 0 : 1;
    const DuzADE::Json::Value& units = member(caps, "OSDTemperatureUnit");
    if (units.isNull()) return true;
    out.bSupportOSDTemperatureUnit = 1;
    const int capacity = static_cast<int>(sizeof out.emOSDTemperatureUnit / sizeof out.emOSDTemperatureUnit[0]);
    out.nOSDTemperatureUnitNum = units.isArray() ? std::min(static_cast<int>(units.size()), capacity) : 0;
    for (int i = 0; i < out.nOSDTemperatureUnitNum; ++i) {
        const DuzADE::Json::Value& unit = units[i];
        const int found = unit.isString() ? nametable::find(kTemperatureUnits, CheckedJson::TextOr(unit)) : -1;
        out.emOSDTemperatureUnit[i] = found < 0 ? kOtherTemperatureUnit : found;
    }
    return true;
}
