#include "status/SubregionArmRequests.h"

#include <algorithm>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/PasswordProof.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"

using DuzADE::Json::Value;

namespace {

// At most 256 entries; a member that is no array leaves the list as it was.
void readBlockers(const Value& list, int& count, int (&entries)[256])
{
    if (!list.isArray()) return;
    count = static_cast<int>(std::min<Value::ArrayIndex>(list.size(), 256));
    for (int i = 0; i < count; ++i) entries[i] = CheckedJson::IntOr(list[static_cast<Value::ArrayIndex>(i)]);
}

} // namespace

CReqSetSubsystemArmMode::CReqSetSubsystemArmMode() : IREQ("alarmSubregion.setArmMode")
{
    m_stuIn.dwSize = sizeof m_stuIn;
    m_stuOut.dwSize = sizeof m_stuOut;
}

void CReqSetSubsystemArmMode::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_SET_SUBSYSTEMMODE& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqSetSubsystemArmMode::OnSerialize(Value& root)
{
    Value& params = root["params"];
    params["pwd"] = PasswordProof(statusjson::textOf(m_stuIn.szPwd).c_str());
    params["channel"] = m_stuIn.nChannel;
    if (m_stuIn.emMode == 1) params["mode"] = "Arming";
    if (m_stuIn.emMode == 2) params["mode"] = "Disarming";
    return true;
}

bool CReqSetSubsystemArmMode::OnDeserialize(const Value& root)
{
    const Value& detail = root["params"]["detail"];
    readBlockers(detail["AlarmSource"], m_stuOut.nSourceCount, m_stuOut.anSource);
    readBlockers(detail["AlarmLink"], m_stuOut.nLinkCount, m_stuOut.anLink);
    return jsonread::truthy(root["result"]);
}

bool CReqSetArmModeDestroy::OnDeserialize(const Value& root)
{
    const bool result = jsonread::truthy(root["result"]);
    m_nRespondType = result ? 1 : 0;
    return result;
}

bool InterfaceParamConvert(const tagNET_IN_SET_SUBSYSTEMMODE* source, tagNET_IN_SET_SUBSYSTEMMODE* destination)
{
    using T = tagNET_IN_SET_SUBSYSTEMMODE;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nChannel, false), VERSIONED_MEMBER(T, szPwd, true),
                                              VERSIONED_MEMBER(T, emMode, false)};
    return copyVersionedChecked(source, destination, members);
}

bool InterfaceParamConvert(const tagNET_OUT_SET_SUBSYSTEMMODE* source, tagNET_OUT_SET_SUBSYSTEMMODE* destination)
{
    using T = tagNET_OUT_SET_SUBSYSTEMMODE;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nSourceCount, false),
                                              VERSIONED_MEMBER(T, anSource, false),
                                              VERSIONED_MEMBER(T, nLinkCount, false), VERSIONED_MEMBER(T, anLink, false)};
    return copyVersionedChecked(source, destination, members);
}
