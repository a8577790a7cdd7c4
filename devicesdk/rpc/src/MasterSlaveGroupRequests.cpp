#include "rpc/MasterSlaveGroupRequests.h"

#include <cstring>
#include <string>

#include "Platform/StringFunctions.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {

// Elements 0 to 2, a shorter array reading 0 for the missing ones.
bool readPtzPosition(const Value& params, int (&ptz)[3])
{
    const Value& values = CheckedJson::Member(params, "ptz");
    if (!values.isArray()) return false;
    for (unsigned int i = 0; i < 3; ++i) ptz[i] = i < values.size() ? CheckedJson::IntOr(values[i]) : 0;
    return true;
}

} // namespace

bool CReqMasterSlaveGroupAttach::OnSerialize(Value& root)
{
    root["params"]["group"] = m_nGroup;
    return true;
}

bool CReqMasterSlaveGroupDetach::OnSerialize(Value& root)
{
    root["params"]["SID"] = m_nSID;
    return true;
}

bool CReqMasterSlaveGroupNotityObject::OnDeserialize(const Value& root)
{
    if (CheckedJson::StringOrBoolText(CheckedJson::Member(root, "method")) != m_strMethod) return true;
    const Value& params = CheckedJson::Member(root, "params");
    m_stuInfo.nSlave = CheckedJson::IntOr(CheckedJson::Member(params, "slave"));
    m_stuInfo.nObjectID = CheckedJson::UIntOr(CheckedJson::Member(params, "objectID"));
    GetJsonString(CheckedJson::Member(params, "class"), m_stuInfo.szClass, sizeof m_stuInfo.szClass, true);
    JsonRect::parse(CheckedJson::Member(params, "BoundingBox"), m_stuInfo.stuBoundingBox);
    return true;
}

bool serialize(const tagNET_IN_MSGROUP_OPEN_INFO& in, Value& params)
{
    params["group"] = in.nGroup;
    params["slave"] = in.nSlave;
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_MSGROUP_OPEN_INFO& out)
{
    out.nToken = CheckedJson::UIntOr(CheckedJson::Member(params, "token"));
    return true;
}

bool serialize(const tagNET_IN_MSGROUP_LOCATE_INFO& in, Value& params)
{
    params["token"] = in.nToken;
    SetJsonPoint(params["point"], in.stuPoint);
    for (unsigned int i = 0; i < 3; ++i) params["masterInfo"][i] = in.anMasterInfo[i];
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_MSGROUP_LOCATE_INTO& out) { return readPtzPosition(params, out.anPtz); }

bool serialize(const tagNET_IN_MSGROUP_TRACK_INFO& in, Value& params)
{
    params["token"] = in.nToken;
    SetJsonString(params["class"], std::string(in.szClass, strnlen(in.szClass, sizeof in.szClass)).c_str(), true);
    params["objectID"] = in.nObjectID;
    return true;
}

bool serialize(const tagNET_IN_MSGROUP_CLOSE_INFO& in, Value& params)
{
    params["token"] = in.nToken;
    return true;
}

bool serialize(const tagNET_IN_MSGROUP_RECTLOCATE_INFO& in, Value& params)
{
    params["token"] = in.nToken;
    JsonRect::pack(params["rect"], in.stuRect);
    params["Direction"] = in.nDirection;
    return true;
}

bool deserialize(const Value& params, tagNET_OUT_MSGROUP_RECTLOCATE_INFO& out) { return readPtzPosition(params, out.anPtz); }

bool deserialize(const Value& params, tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS& out)
{
    static const char* const kRoles[] = {"", "Commander", "Proposer", "Judge", "HawkEye", "MultiSensor"};
    const Value& role = CheckedJson::Member(params, "role");
    const std::string text = CheckedJson::StringOrBoolText(role);
    out.emRole = 0;
    for (int i = 1; i < 6; ++i)
        if (text == kRoles[i]) out.emRole = i;
    return true;
}
