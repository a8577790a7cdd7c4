#include "codec/SmartHomeConfig.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "WordTables.h"
#include "codec/CfgHelpers.h"
#include "rpc/JsonRead.h"

#include "SerializerFields.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using wordtables::wordAt;

namespace {

const char* const kSwitchStates[] = {"Close", "Open"};
const char* const kLightTypes[] = {"", "CommLight", "LevelLight"};
const char* const kScenes[] = {"", "AtHome", "LeaveHome", "InSleeping"};

// Exactly as written; `missing` for a text outside the table.
template <size_t N>
int indexOr(const char* const (&table)[N], const Value& value, int missing)
{
    const std::string text = CheckedJson::StringOrBoolText(value);
    for (size_t i = 0; i < N; ++i)
        if (text == table[i]) return static_cast<int>(i);
    return missing;
}

// A negative count counts as more than the width.
int countOrWidth(int count, int width)
{
    return count < 0 ? width : std::min(count, width);
}

using cfgfields::readText;
using cfgfields::writeText;

void writeComm(Value& target, const tagCFG_COMMADDR_INFO& comm)
{
    Value& address = target["Comm"]["Address"];
    const int count = countOrWidth(comm.nAddressNum, kCommAddressMax);
    for (int i = 0; i < count; ++i) address[static_cast<Value::ArrayIndex>(i)] = comm.anAddress[i];
}

void readComm(const Value& element, tagCFG_COMMADDR_INFO& comm)
{
    const Value& address = element["Comm"]["Address"];
    if (!address.isArray()) return;
    comm.nAddressNum = static_cast<int>(std::min<Value::ArrayIndex>(address.size(), kCommAddressMax));
    for (int i = 0; i < comm.nAddressNum; ++i)
        comm.anAddress[i] = CheckedJson::IntOr(address[static_cast<Value::ArrayIndex>(i)]);
}

// The common head: identifier, name, brand and bus addresses.
template <class T>
void writeHead(const T& in, Value& target)
{
    writeText(target["DeviceID"], in.szDeviceID);
    writeText(target["Name"], in.szName);
    writeText(target["Brand"], in.szBrand);
    writeComm(target, in.stuCommAddr);
}

template <class T>
void readHead(const Value& element, T& out)
{
    readText(element["DeviceID"], out.szDeviceID);
    readText(element["Name"], out.szName);
    readText(element["Brand"], out.szBrand);
    readComm(element, out.stuCommAddr);
}

// Position number and floor-plan point of the lights and curtains.
template <class T>
void writePlace(const T& in, Value& target)
{
    target["PosID"] = in.nPositionID;
    JsonPoint::pack<tagCFG_POLYGON>(target["Point"], in.stuPosition);
    target["State"] = wordAt(kSwitchStates, in.emState);
}

template <class T>
void readPlace(const Value& element, T& out)
{
    out.nPositionID = CheckedJson::IntOr(element["PosID"]);
    JsonPoint::parse<tagCFG_POLYGON>(element["Point"], out.stuPosition);
    out.emState = indexOr(kSwitchStates, element["State"], 2);
}

} // namespace

bool serialize(const tagCFG_LIGHT_INFO& in, Value& target)
{
    writeHead(in, target);
    writePlace(in, target);
    target["Range"] = in.nRange;
    target["Type"] = wordAt(kLightTypes, in.emType);
    return true;
}

bool deserialize(const Value& element, tagCFG_LIGHT_INFO& out)
{
    readHead(element, out);
    readPlace(element, out);
    out.nRange = CheckedJson::IntOr(element["Range"]);
    out.emType = indexOr(kLightTypes, element["Type"], 0);
    return true;
}

bool serialize(const tagCFG_CURTAIN_INFO& in, Value& target)
{
    writeHead(in, target);
    writePlace(in, target);
    target["Type"] = "Curtain";
    return true;
}

bool deserialize(const Value& element, tagCFG_CURTAIN_INFO& out)
{
    readHead(element, out);
    readPlace(element, out);
    return true;
}

bool serialize(const tagCFG_FRESH_AIR_INFO& in, Value& target)
{
    writeHead(in, target);
    return true;
}

bool deserialize(const Value& element, tagCFG_FRESH_AIR_INFO& out)
{
    readHead(element, out);
    return true;
}

bool serialize(const tagCFG_GROUND_HEAT_INFO& in, Value& target)
{
    writeHead(in, target);
    target["State"] = wordAt(kSwitchStates, in.emState);
    target["Range"] = in.nRange;
    return true;
}

bool deserialize(const Value& element, tagCFG_GROUND_HEAT_INFO& out)
{
    readHead(element, out);
    out.emState = indexOr(kSwitchStates, element["State"], 2);
    out.nRange = CheckedJson::IntOr(element["Range"]);
    return true;
}

bool serialize(const tagCFG_SCENE_MODE_INFO& in, Value& target)
{
    target["CurrentProfileID"] = in.nCurrentProfileID;
    Value& profiles = target["Profiles"];
    const int count = countOrWidth(in.nProfileNum, kSceneProfilesMax);
    for (int i = 0; i < count; ++i) {
        const tagCFG_SCENE_PROFILE& profile = in.stuProfiles[i];
        Value& entry = profiles[static_cast<Value::ArrayIndex>(i)];
        writeText(entry["Brand"], profile.szBrand);
        entry["SceneID"] = profile.nSceneID;
        entry["Name"] = wordAt(kScenes, profile.emName);
        writeComm(entry, profile.stuCommAddr);
    }
    return true;
}

bool deserialize(const Value& element, tagCFG_SCENE_MODE_INFO& out)
{
    out.nCurrentProfileID = CheckedJson::IntOr(element["CurrentProfileID"]);
    const Value& profiles = element["Profiles"];
    if (!profiles.isArray()) return true;
    out.nProfileNum = static_cast<int>(std::min<Value::ArrayIndex>(profiles.size(), kSceneProfilesMax));
    for (int i = 0; i < out.nProfileNum; ++i) {
        const Value& entry = profiles[static_cast<Value::ArrayIndex>(i)];
        tagCFG_SCENE_PROFILE& profile = out.stuProfiles[i];
        readText(entry["Brand"], profile.szBrand);
        profile.nSceneID = CheckedJson::IntOr(entry["SceneID"]);
        profile.emName = indexOr(kScenes, entry["Name"], 0);
        readComm(entry, profile.stuCommAddr);
    }
    return true;
}
