// Requests of a time-attendance terminal's "Attendance" service: its users,
// each with an id, a name, a card number, an authority level, a password and
// a photo. The photo travels as the packet's binary part, never in the JSON
// text; passwords and photos are never logged. All address the device itself.
#pragma once

#include <cstdint>

#include "manager/Ipdu.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/DeviceSdk.h"

// The user object of add and modify, members in their order.
void PacketAttendanceUserInfo(DuzADE::Json::Value& userInfo, tagNET_ATTENDANCE_USERINFO& stuInfo);

// "userInfo" of add or modify.
class CReqAttendanceUser : public IREQ {
public:
    explicit CReqAttendanceUser(const char* method) : IREQ(method) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ATTENDANCE_ADDUSER& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_ATTENDANCE_ADDUSER m_stuIn{};
};
struct CReqAttendanceAddUser : CReqAttendanceUser {
    CReqAttendanceAddUser() : CReqAttendanceUser("Attendance.addUser") {}
};
struct CReqAttendanceModifyUser : CReqAttendanceUser {
    CReqAttendanceModifyUser() : CReqAttendanceUser("Attendance.modifyUser") {}
};

// "UserID" alone.
class CReqAttendanceUserID : public IREQ {
public:
    explicit CReqAttendanceUserID(const char* method) : IREQ(method) {}
    void SetRequestInfo(const tagReqPublicParam& param, const tagNET_IN_ATTENDANCE_DELUSER& in);

protected:
    bool OnSerialize(DuzADE::Json::Value& root) override;

private:
    tagNET_IN_ATTENDANCE_DELUSER m_stuIn{};
};
struct CReqAttendanceDelUser : CReqAttendanceUserID {
    CReqAttendanceDelUser() : CReqAttendanceUserID("Attendance.delUser") {}
};

// Fails unless "result" is true and "params"."userInfo" is there.
class CReqAttendanceGetUser : public CReqAttendanceUserID {
public:
    CReqAttendanceGetUser();
    const tagNET_OUT_ATTENDANCE_GetUSER& GetOutput() const { return m_stuOut; }

protected:
    bool OnDeserialize(const DuzADE::Json::Value& root) override;

private:
    tagNET_OUT_ATTENDANCE_GetUSER m_stuOut{};
};
