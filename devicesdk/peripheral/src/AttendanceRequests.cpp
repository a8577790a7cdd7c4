#include "peripheral/AttendanceRequests.h"

#include "PeripheralJson.h"

using DuzADE::Json::Value;

void PacketAttendanceUserInfo(Value& userInfo, tagNET_ATTENDANCE_USERINFO& stuInfo)
{
    pjson::putText(userInfo["UserID"], stuInfo.szUserID);
    pjson::putText(userInfo["UserName"], stuInfo.szUserName);
    pjson::putText(userInfo["CardNo"], stuInfo.szCardNo);
    userInfo["Authority"] = stuInfo.emAuthority;
    pjson::putText(userInfo["Password"], stuInfo.szPassword);
    userInfo["PhotoLength"] = stuInfo.nPhotoLength;
}

void CReqAttendanceUser::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ATTENDANCE_ADDUSER& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqAttendanceUser::OnSerialize(Value& root)
{
    PacketAttendanceUserInfo(root["params"]["userInfo"], m_stuIn.stuUserInfo);
    return true;
}

void CReqAttendanceUserID::SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ATTENDANCE_DELUSER& in)
{
    IREQ::SetRequestInfo(param);
    m_stuIn = in;
}

bool CReqAttendanceUserID::OnSerialize(Value& root)
{
    pjson::putText(root["params"]["UserID"], m_stuIn.szUserID);
    return true;
}

CReqAttendanceGetUser::CReqAttendanceGetUser() : CReqAttendanceUserID("Attendance.getUser")
{
    m_stuOut.dwSize = sizeof m_stuOut;
}

bool CReqAttendanceGetUser::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result"))) return false;
    const Value& info = CheckedJson::Member(CheckedJson::Member(root, "params"), "userInfo");
    if (info.isNull()) return false;
    tagNET_ATTENDANCE_USERINFO& user = m_stuOut.stuUserInfo;
    pjson::getText(CheckedJson::Member(info, "UserID"), user.szUserID);
    pjson::getText(CheckedJson::Member(info, "UserName"), user.szUserName);
    pjson::getText(CheckedJson::Member(info, "CardNo"), user.szCardNo);
    user.emAuthority = CheckedJson::IntOr(CheckedJson::Member(info, "Authority"));
    pjson::getText(CheckedJson::Member(info, "Password"), user.szPassword);
    user.nPhotoLength = CheckedJson::IntOr(CheckedJson::Member(info, "PhotoLength"));
    return true;
}
