#include "rpc/DoorIntercomSerializers.h"

#include <algorithm>
#include <cstddef>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "rpc/JsonValueTables.h"
#include "rpc/NameTable.h"

namespace {

const char* const s_strPatrolStatus[] = {"", "Start", "End", "Fail"};
const char* const s_arRoomRule[] = {"", "Serial", "Noserial"};

template <size_t N>
void packText(DuzADE::Json::Value& value, const char (&field)[N])
{
    packetAssicToUtf8Jason(value, field, static_cast<int>(N));
}

template <size_t N>
void readText(const DuzADE::Json::Value& value, char (&field)[N])
{
    GetJsonString(value, field, static_cast<int>(N), true);
}

} // namespace

bool serialize(const tagCFG_DOOR_BELLSOUND_INFO& in, DuzADE::Json::Value& value)
{
    value["SilenceEnable"] = in.bSilenceEnable != 0;
    value["RingVolume"] = in.nRingVolume;
    packText(value["RingFile"], in.szRingFile);
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_DOOR_BELLSOUND_INFO& out)
{
    out.bSilenceEnable = jsonread::toBool(value["SilenceEnable"]);
    out.nRingVolume = jsonread::toUInt(value["RingVolume"]);
    readText(value["RingFile"], out.szRingFile);
    return true;
}

bool serialize(const tagCFG_VTO_CALL_INFO_EXTEND& in, DuzADE::Json::Value& value)
{
    packText(value["MainVtoIP"], in.szMainVtoIP);
    value["GroupCallEnable"] = in.bGroupCallEnable != 0;
    packText(value["ManagerNumber"], in.szManagerNumber);
    packText(value["UrgentNumber"], in.szUrgentNumber);
    TimeSection::pack(value["CallVTSEnable"]["TimeSection"], in.stuTimeSection);
    value["MaxExtensionIndex"] = static_cast<unsigned int>(in.nMaxExtensionIndex);
    value["RoomRule"] = in.emRoomRule > 0 ? nametable::at(s_arRoomRule, in.emRoomRule) : "";
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_VTO_CALL_INFO_EXTEND& out)
{
    readText(value["MainVtoIP"], out.szMainVtoIP);
    out.bGroupCallEnable = jsonread::toBool(value["GroupCallEnable"]);
    readText(value["ManagerNumber"], out.szManagerNumber);
    readText(value["UrgentNumber"], out.szUrgentNumber);
    TimeSection::parse(value["CallVTSEnable"]["TimeSection"], out.stuTimeSection);
    out.nMaxExtensionIndex = jsonread::toInt(value["MaxExtensionIndex"]);
    out.emRoomRule = std::max(0, nametable::find(s_arRoomRule, jsonread::toText(value["RoomRule"])));
    return true;
}

bool serialize(const tagNET_IN_PATROL_STATUS_INFO& in, DuzADE::Json::Value& params)
{
    params["code"] = "PatrolStatus";
    params["action"] = "Pulse";
    params["index"] = 0;
    params["param"] = DuzADE::Json::Value();
    params["data"]["Status"] = nametable::at(s_strPatrolStatus, in.emPatrolStatus);
    return true;
}
