#include "rpc/ExtConfigInstances.h"

#include <algorithm>
#include <cstring>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/NameTable.h"
#include "CheckedJson.h"

namespace {


const char* const kStreams[] = {"", "Main", "Extra1", "Extra2", "Extra3", "Snapshot", "Talkback"};
const char* const kNetworkingModes[] = {"", "RS-485", "RFID"};
const char* const kPosConnectTypes[] = {"", "Net", "RS232", "RS485"};
const char* const kPosProtocols[] = {"", "NONE", "POS"};
const char* const kTemperatureUnits[] = {"Centigrade", "Fahrenheit", "Kelvin"};
const int kOtherTemperatureUnit = 3;

// A member of an object, null for any other kind of value: peers send what
// they like where an object belongs.
template <size_t N>
int indexOfWord(const char* const (&words)[N], const DuzADE::Json::Value& value)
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
    for (int i = 0; i < count; ++i) indexes[i] = indexOfWord(words, array[i]);
    return count;
}

// A text cut to the field, its last byte always the terminator.
template <size_t N>
void copyIntoField(char (&field)[N], const std::string& text)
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
    out.nSID = CheckedJson::UIntOr(CheckedJson::Member(params, "SID"));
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
    return GetJsonString(CheckedJson::Member(params, "version"), out.szVersion, sizeof out.szVersion, true);
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_IVS_REMOTE_DEV_INFO& out)
{
    const DuzADE::Json::Value& info = CheckedJson::Member(params, "info");
    out.nPort = CheckedJson::IntOr(CheckedJson::Member(info, "Port"));
    GetJsonString(CheckedJson::Member(info, "Address"), out.szAddress, sizeof out.szAddress, true);
    GetJsonString(CheckedJson::Member(info, "UserName"), out.szUserName, sizeof out.szUserName, true);
    GetJsonString(CheckedJson::Member(info, "Password"), out.szPassword, sizeof out.szPassword, true);
    GetJsonString(CheckedJson::Member(info, "MachineAddress"), out.szMachineAddress, sizeof out.szMachineAddress, true);
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_EXTERNALSENSOR_CAPS& out)
{
    const DuzADE::Json::Value& caps = CheckedJson::Member(params, "caps");
    out.bSupport = CheckedJson::WholeOr<int>(CheckedJson::Member(caps, "Support"), 0) != 0 ? 1 : 0;
    out.emNetworkingMode = indexOfWord(kNetworkingModes, CheckedJson::Member(caps, "NetworkingMode"));
    out.nChannel = CheckedJson::UIntOr(CheckedJson::Member(caps, "Channel"));
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_POS_GETCAPS& out)
{
    const DuzADE::Json::Value& caps = CheckedJson::Member(params, "caps");
    out.nConnectTypeNum = wordIndexes(kPosConnectTypes, CheckedJson::Member(caps, "ConnectType"), out.emConnectType, 10);
    out.nProtocolNum = wordIndexes(kPosProtocols, CheckedJson::Member(caps, "Protocol"), out.emProtocol, 10);
    out.nMaxNum = CheckedJson::IntOr(CheckedJson::Member(caps, "MaxNum"));
    // The device says it can record by sending the member at all.
    out.bSupportPosRecord = CheckedJson::Member(caps, "SupportPosRecord").isBool() ? 1 : 0;
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_USER_MNG_GETCAPS& out)
{
    const DuzADE::Json::Value& caps = CheckedJson::Member(params, "caps");
    out.bAccountLimitation = CheckedJson::WholeOr<int>(CheckedJson::Member(caps, "AccountLimitation"), 0) != 0 ? 1 : 0;
    out.bIndividualAccessFilter = CheckedJson::WholeOr<int>(CheckedJson::Member(caps, "IndividualAccessFilter"), 0) != 0 ? 1 : 0;
    out.nMaxPageSize = CheckedJson::UIntOr(CheckedJson::Member(caps, "MaxPageSize"));
    const DuzADE::Json::Value& rules = CheckedJson::Member(caps, "PwdSpeci");
    if (rules.isNull()) return true;
    out.nCombine = CheckedJson::IntOr(CheckedJson::Member(rules, "Combine"));
    copyIntoField(out.szCharList, CheckedJson::StringOrBoolText(CheckedJson::Member(rules, "CharList")));
    const DuzADE::Json::Value& limit = CheckedJson::Member(rules, "Limit");
    if (limit.isArray() && limit.size() == 2) {
        out.dwLimit0 = CheckedJson::UIntOr(limit[0u]);
        out.dwLimit1 = CheckedJson::UIntOr(limit[1u]);
    }
    const DuzADE::Json::Value& types = CheckedJson::Member(rules, "Type");
    if (types.isArray()) {
        std::string joined;
        for (unsigned int i = 0; i < types.size(); ++i) joined += (i ? "," : "") + CheckedJson::StringOrBoolText(types[i]);
        copyIntoField(out.szType, joined);
    }
    return true;
}

bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_FACEBOARD_CAPS& out)
{
    const DuzADE::Json::Value& caps = CheckedJson::Member(params, "caps");
    out.bHasBattery = jsonread::truthy(CheckedJson::Member(caps, "HasBattery")) ? 1 : 0;
    out.bPowerVoltageDetect = jsonread::truthy(CheckedJson::Member(caps, "PowerVoltageDetect")) ? 1 : 0;
    out.bSupportTemperatures = CheckedJson::Member(caps, "Temperatures").isNull() ? 0 : 1;
    const DuzADE::Json::Value& units = CheckedJson::Member(caps, "OSDTemperatureUnit");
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
