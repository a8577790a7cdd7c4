#include "rpc/DoorIntercomSerializers.h"

#include <algorithm>
#include <cstddef>

#include "rpc/JsonRead.h"
#include "rpc/FixedText.h"
#include "rpc/NameTable.h"

namespace {

const char* const s_strPatrolStatus[] = {"", "Start", "End", "Fail"};
const char* const s_arRoomRule[] = {"", "Serial", "Noserial"};

} // namespace

bool serialize(const tagCFG_DOOR_BELLSOUND_INFO& in, DuzADE::Json::Value& value)
{
    value["SilenceEnable"] = in.bSilenceEnable != 0;
    value["RingVolume"] = in.nRingVolume;
    packFixedText(value["RingFile"], in.szRingFile);
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_DOOR_BELLSOUND_INFO& out)
{
    out.bSilenceEnable = jsonread::truthy(value["SilenceEnable"]);
    out.nRingVolume = CheckedJson::UIntOr(value["RingVolume"]);
    readFixedText(value["RingFile"], out.szRingFile);
    return true;
}

bool serialize(const tagCFG_VTO_CALL_INFO_EXTEND& in, DuzADE::Json::Value& value)
{
    packFixedText(value["MainVtoIP"], in.szMainVtoIP);
    value["GroupCallEnable"] = in.bGroupCallEnable != 0;
    packFixedText(value["ManagerNumber"], in.szManagerNumber);
    packFixedText(value["UrgentNumber"], in.szUrgentNumber);
    TimeSection::pack(value["CallVTSEnable"]["TimeSection"], in.stuTimeSection);
    value["MaxExtensionIndex"] = static_cast<unsigned int>(in.nMaxExtensionIndex);
    value["RoomRule"] = nametable::nameOfCode(s_arRoomRule, in.emRoomRule);
    return true;
}

bool deserialize(const DuzADE::Json::Value& value, tagCFG_VTO_CALL_INFO_EXTEND& out)
{
    readFixedText(value["MainVtoIP"], out.szMainVtoIP);
    out.bGroupCallEnable = jsonread::truthy(value["GroupCallEnable"]);
    readFixedText(value["ManagerNumber"], out.szManagerNumber);
    readFixedText(value["UrgentNumber"], out.szUrgentNumber);
    TimeSection::parse(value["CallVTSEnable"]["TimeSection"], out.stuTimeSection);
    out.nMaxExtensionIndex = CheckedJson::IntOr(value["MaxExtensionIndex"]);
    out.emRoomRule = nametable::codeOfName(s_arRoomRule, CheckedJson::StringOrBoolText(value["RoomRule"]));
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
