#include "status/SmartLockRequests.h"

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonRead.h"
#include "rpc/VersionedCopy.h"

#include "StatusJson.h"

using DuzADE::Json::Value;

namespace {

bool knownUserType(int type) { return type >= 1 && type <= 3; }

} // namespace

void CReqSetSmartLockUserName::SetRequestInfo(const tagReqPublicParam& param, tagNET_IN_SET_SMART_LOCK_USERNAME& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqSetSmartLockUserName::OnSerialize(Value& root)
{
    Value& params = root["params"];
    statusjson::writeText(params["SN"], m_stuIn.szSN);
    if (knownUserType(m_stuIn.emType)) params["Type"] = m_stuIn.emType;
    statusjson::writeText(params["UserID"], m_stuIn.szUserID);
    statusjson::writeText(params["Name"], m_stuIn.szName);
    return true;
}

CReqGetSmartLockRegisterInfo::CReqGetSmartLockRegisterInfo() : IREQ("SmartLock.getUserIDRegisterInfo")
{
    m_stuOut.dwSize = sizeof m_stuOut;
}

void CReqGetSmartLockRegisterInfo::SetRequestInfo(const tagReqPublicParam& param,
                                                  const tagNET_IN_GET_SMART_LOCK_REGISTER_INFO& in,
                                                  const tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* out)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
    if (out) InterfaceParamConvert(out, &m_stuOut);
}

bool CReqGetSmartLockRegisterInfo::OnSerialize(Value& root)
{
    Value& params = root["params"];
    statusjson::writeText(params["SN"], m_stuIn.szSN);
    params["offset"] = m_stuIn.nOffset;
    // The whole page the output can hold, whatever the caller's buffer.
    params["count"] = kSmartLockRecordsMax;
    return true;
}

bool CReqGetSmartLockRegisterInfo::OnDeserialize(const Value& root)
{
    const Value& params = root["params"];
    if (params.isNull()) return false;
    m_stuOut.nTotal = CheckedJson::IntOr(CheckedJson::Member(params, "total"));
    const Value& records = CheckedJson::Member(params, "RegisterInfo");
    const int count = records.isArray() ? static_cast<int>(records.size()) : 0;
    m_stuOut.nReturnNum = count > kSmartLockRecordsMax ? kSmartLockRecordsMax : count;
    for (int i = 0; i < m_stuOut.nReturnNum; ++i) {
        tagNET_SMART_LOCK_REGISTER_INFO& record = m_stuOut.stuRegisterInfo[i];
        const unsigned int type = CheckedJson::UIntOr(CheckedJson::Member(records[i], "Type"));
        record.emType = type >= 1 && type <= 3 ? static_cast<int>(type) : 0;
        statusjson::readText(CheckedJson::Member(records[i], "UserID"), record.szUserID);
        statusjson::readText(CheckedJson::Member(records[i], "Name"), record.szName);
    }
    return true;
}

void InterfaceParamConvert(const tagNET_IN_SET_SMART_LOCK_USERNAME* source,
                           tagNET_IN_SET_SMART_LOCK_USERNAME* destination)
{
    using T = tagNET_IN_SET_SMART_LOCK_USERNAME;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, emType, false), VERSIONED_MEMBER(T, szSN, true),
                                              VERSIONED_MEMBER(T, szUserID, true), VERSIONED_MEMBER(T, szName, true)};
    copyVersioned(source, destination, members);
}

void InterfaceParamConvert(const tagNET_IN_GET_SMART_LOCK_REGISTER_INFO* source,
                           tagNET_IN_GET_SMART_LOCK_REGISTER_INFO* destination)
{
    using T = tagNET_IN_GET_SMART_LOCK_REGISTER_INFO;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, szSN, true), VERSIONED_MEMBER(T, nOffset, false)};
    copyVersioned(source, destination, members);
}

void InterfaceParamConvert(const tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* source,
                           tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* destination)
{
    using T = tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO;
    static const VersionedMember members[] = {VERSIONED_MEMBER(T, nTotal, false),
                                              VERSIONED_MEMBER(T, nReturnNum, false),
                                              VERSIONED_MEMBER(T, stuRegisterInfo, false)};
    copyVersioned(source, destination, members);
}
