// The intercom records' readers, writers and the finder's copies. Values
// outside a writer's table are written as its first row.
#include <cstring>

#include "RecordJson.h"
#include "rpc/JsonTime.h"
#include "rpc/PackedCopy.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdaterPacket.h"
#include "storage/VideoTalkRecords.h"
#include "CheckedJson.h"

namespace {

using namespace recordjson;

const char* const kTalkDeviceTypes[] = {"Unknown", "VTH", "VTO"};
const char* const kRegisterTypes[] = {"Unknown", "public", "local"};
const char* const kCallTypes[] = {"Unknown", "Incoming", "Outgoing"};
const char* const kEndStates[] = {"Unknown", "Missed", "Received"};
const char* const kPeerTypes[] = {"Unknown", "VTO", "VTH", "VTS"};
const char* const kTalkStates[] = {"Unknown", "Idle", "Calling", "Ringing", "Previewing", "LeavingMessage", "Talking"};
const char* const kDevTypes[] = {"Unknown", "DigitVTH", "AnalogVTH", "DigitVTO", "AnalogVTO"};

// The row of a text in a table whose row 0 is the unknown value; 0 when
// the key is absent or matches no row.
template <size_t N>
int rowOf(const Value& record, const char* key, const char* const (&table)[N], nametable::Case mode)
{
    if (!Present(record, key)) return 0;
    const int row = nametable::find(table, CheckedJson::TextOr(record[key]), mode);
    return row > 0 ? row : 0;
}

void readStateTime(const Value& value, NET_TIME& time)
{
    if (value.isNull()) return;
    if (value.isString()) JsonTime::parse<NET_TIME>(value, time);
    else time = secondsTime(value);
}

} // namespace

bool CReqFindNextDBRecord::ParseVideoTalkContactInfo(const DuzADE::Json::Value& v, tagNET_RECORD_VIDEO_TALK_CONTACT& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (Present(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (Present(v, "CreateTime")) rec.stuCreateTime = secondsTime(v["CreateTime"]);
    readTextIfPresent(v, "FirstName", rec.szFirstName);
    readTextIfPresent(v, "FamilyName", rec.szFamilyName);
    readTextIfPresent(v, "VTShortNumber", rec.szVTShortNumber);
    readTextIfPresent(v, "VTMiddleNumber", rec.szVTMiddleNumber);
    readTextIfPresent(v, "VTLongNumber", rec.szVTLongNumber);
    readTextIfPresent(v, "VTNetAddress", rec.szVTNetAddress);
    readTextIfPresent(v, "VTOPosition", rec.szVTOPosition);
    rec.emVTSlaveBindMode = 0;
    if (Present(v, "VTSlaveBindMode")) {
        const int mode = CheckedJson::IntOr(v["VTSlaveBindMode"]);
        if (mode == 0 || mode == 1) rec.emVTSlaveBindMode = mode + 1;
    }
    if (Present(v, "VTSlaveId")) rec.nVTSlaveId = CheckedJson::IntOr(v["VTSlaveId"]);
    if (Present(v, "VTSlavePort")) rec.nVTSlavePort = CheckedJson::IntOr(v["VTSlavePort"]);
    readTextIfPresent(v, "VTSlaveAddress", rec.szVTSlaveAddress);
    readTextIfPresent(v, "Nickname", rec.szNickname);
    readTextIfPresent(v, "NickName", rec.szNickname);
    readTextIfPresent(v, "Notes", rec.szNotes);
    rec.emType = rowOf(v, "Type", kTalkDeviceTypes, nametable::Case::Exact);
    rec.emRegisterType = rowOf(v, "RegisterType", kRegisterTypes, nametable::Case::Exact);
    readTextIfPresent(v, "VTHPassword", rec.szVTHPassword);
    readTextIfPresent(v, "VTOBuilding", rec.szVTOBuilding);
    readTextIfPresent(v, "VTOUnit", rec.szVTOUnit);
    readTextIfPresent(v, "GroupNumber", rec.szGroupNumber);
    return true;
}

bool CReqFindNextDBRecord::ParseVideoTalkLogInfo(const DuzADE::Json::Value& v, tagNET_RECORD_VIDEO_TALK_LOG& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (Present(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (Present(v, "CreateTime")) rec.stuCreateTime = secondsTime(v["CreateTime"]);
    rec.emCallType = rowOf(v, "CallType", kCallTypes, nametable::Case::Ignore);
    rec.emEndState = rowOf(v, "EndState", kEndStates, nametable::Case::Ignore);
    readTextIfPresent(v, "PeerNumber", rec.szPeerNumber);
    rec.emPeerType = rowOf(v, "PeerType", kPeerTypes, nametable::Case::Ignore);
    readTextIfPresent(v, "LocalNumber", rec.szLocalNumber);
    if (Present(v, "TalkTime")) rec.nTalkTime = CheckedJson::IntOr(v["TalkTime"]);
    if (Present(v, "MessageTime")) rec.nMessageTime = CheckedJson::IntOr(v["MessageTime"]);
    readTextIfPresent(v, "PicturePath", rec.szPicturePath);
    return true;
}

bool CReqFindNextDBRecord::ParseRegisterUserStateInfo(const DuzADE::Json::Value& v,
                                                      tagNET_RECORD_REGISTER_USER_STATE& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (Present(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (Present(v, "CreateTime")) rec.stuCreateTime = secondsTime(v["CreateTime"]);
    readTextIfPresent(v, "UserID", rec.szUserID);
    const Value& online = v["Online"];
    if (online.isBool()) rec.bOnline = CheckedJson::BoolOr(online) ? 1 : 0;
    else if (isWholeNumber(online)) rec.bOnline = CheckedJson::IntOr(online);
    readTextIfPresent(v, "Address", rec.szAddress);
    if (Present(v, "Port")) rec.nPort = CheckedJson::IntOr(v["Port"]);
    readStateTime(v["OnlineTime"], rec.stuOnlineTime);
    readStateTime(v["OfflineTime"], rec.stuOfflineTime);
    rec.emDevType = rowOf(v, "DevType", kDevTypes, nametable::Case::Ignore);
    rec.emSupportLock = 0;
    if (isWholeNumber(v["SupportLock"])) {
        const int lock = CheckedJson::IntOr(v["SupportLock"]);
        if (lock == 0) rec.emSupportLock = 2;
        else if (lock == 1) rec.emSupportLock = 1;
    }
    rec.emMonitorState = 3;
    if (isWholeNumber(v["MonitorState"])) {
        const int state = CheckedJson::IntOr(v["MonitorState"]);
        if (state >= 0 && state <= 2) rec.emMonitorState = state;
    }
    rec.emVideoTalkState = 0;
    if (isWholeNumber(v["VideoTalkState"])) {
        const int state = CheckedJson::IntOr(v["VideoTalkState"]);
        if (state >= 0 && state <= 5) rec.emVideoTalkState = state + 1;
    }
    return true;
}

void CReqRecordUpdaterPacket::PacketNetRecordVideoTalkContact(DuzADE::Json::Value& v,
                                                              const tagNET_RECORD_VIDEO_TALK_CONTACT& rec)
{
    v["CreateTime"] = secondsOf(rec.stuCreateTime);
    writeText(v["FirstName"], rec.szFirstName);
    writeText(v["FamilyName"], rec.szFamilyName);
    writeText(v["VTShortNumber"], rec.szVTShortNumber);
    writeText(v["VTMiddleNumber"], rec.szVTMiddleNumber);
    writeText(v["VTLongNumber"], rec.szVTLongNumber);
    writeText(v["VTNetAddress"], rec.szVTNetAddress);
    writeText(v["VTOPosition"], rec.szVTOPosition);
    if (rec.emVTSlaveBindMode == 1 || rec.emVTSlaveBindMode == 2) v["VTSlaveBindMode"] = rec.emVTSlaveBindMode - 1;
    v["VTSlaveId"] = rec.nVTSlaveId;
    v["VTSlavePort"] = rec.nVTSlavePort;
    writeText(v["VTSlaveAddress"], rec.szVTSlaveAddress);
    writeText(v["Nickname"], rec.szNickname);
    writeText(v["Notes"], rec.szNotes);
    v["Type"] = rowText(kTalkDeviceTypes, rec.emType);
    v["RegisterType"] = rowText(kRegisterTypes, rec.emRegisterType);
    writeText(v["VTHPassword"], rec.szVTHPassword);
    writeText(v["VTOBuilding"], rec.szVTOBuilding);
    writeText(v["VTOUnit"], rec.szVTOUnit);
    writeText(v["GroupNumber"], rec.szGroupNumber);
}

void CReqRecordUpdaterPacket::PacketNetRecordVideoTalkLog(DuzADE::Json::Value& v, const tagNET_RECORD_VIDEO_TALK_LOG& rec)
{
    v["CreateTime"] = secondsOf(rec.stuCreateTime);
    v["CallType"] = rowText(kCallTypes, rec.emCallType);
    v["EndState"] = rowText(kEndStates, rec.emEndState);
    writeText(v["PeerNumber"], rec.szPeerNumber);
    v["PeerType"] = rowText(kPeerTypes, rec.emPeerType);
    writeText(v["LocalNumber"], rec.szLocalNumber);
    v["TalkTime"] = rec.nTalkTime;
    v["MessageTime"] = rec.nMessageTime;
    writeText(v["PicturePath"], rec.szPicturePath);
}

void CReqRecordUpdaterPacket::PacketNetRecordRegisterUserState(DuzADE::Json::Value& v,
                                                               const tagNET_RECORD_REGISTER_USER_STATE& rec)
{
    v["CreateTime"] = secondsOf(rec.stuCreateTime);
    writeText(v["UserID"], rec.szUserID);
    v["Online"] = static_cast<unsigned int>(rec.bOnline);
    writeText(v["Address"], rec.szAddress);
    v["Port"] = rec.nPort;
    if (rec.emVideoTalkState <= 6) v["VideoTalkState"] = rowText(kTalkStates, rec.emVideoTalkState);
    JsonTime::pack<NET_TIME>(v["OnlineTime"], rec.stuOnlineTime);
    JsonTime::pack<NET_TIME>(v["OfflineTime"], rec.stuOfflineTime);
    if (rec.emDevType <= 4) v["DevType"] = rowText(kDevTypes, rec.emDevType);
    if (rec.emSupportLock == 2) v["SupportLock"] = 0;
    else if (rec.emSupportLock == 1) v["SupportLock"] = 1;
}

bool InterfaceParamConvert(const tagNET_RECORD_VIDEO_TALK_CONTACT* source, tagNET_RECORD_VIDEO_TALK_CONTACT* destination)
{
    using C = tagNET_RECORD_VIDEO_TALK_CONTACT;
    return PackedCopy(source, destination, &C::nRecNo, &C::stuCreateTime, &C::szFirstName, &C::szFamilyName,
                      &C::szVTShortNumber, &C::szVTMiddleNumber, &C::szVTLongNumber, &C::szVTNetAddress,
                      &C::szVTOPosition, &C::emVTSlaveBindMode, &C::szAuxText1, &C::szAuxText2, &C::szVTSlaveAddress,
                      &C::szNickname, &C::szNotes, &C::emType, &C::emRegisterType, &C::szVTHPassword,
                      &C::szVTOBuilding, &C::szVTOUnit, &C::szGroupNumber, &C::nVTSlaveId, &C::nVTSlavePort);
}

bool InterfaceParamConvert(const tagNET_RECORD_VIDEO_TALK_LOG* source, tagNET_RECORD_VIDEO_TALK_LOG* destination)
{
    using L = tagNET_RECORD_VIDEO_TALK_LOG;
    return PackedCopy(source, destination, &L::nRecNo, &L::stuCreateTime, &L::emCallType, &L::emEndState,
                      &L::szPeerNumber, &L::emPeerType, &L::szLocalNumber, &L::nTalkTime, &L::nMessageTime,
                      &L::szPicturePath);
}

bool InterfaceParamConvert(const tagNET_RECORD_REGISTER_USER_STATE* source,
                           tagNET_RECORD_REGISTER_USER_STATE* destination)
{
    using R = tagNET_RECORD_REGISTER_USER_STATE;
    return PackedCopy(source, destination, &R::nRecNo, &R::stuCreateTime, &R::szUserID, &R::bOnline, &R::szAddress,
                      &R::nPort, &R::emVideoTalkState, &R::stuOnlineTime, &R::stuOfflineTime, &R::emDevType,
                      &R::emSupportLock, &R::emMonitorState);
}
