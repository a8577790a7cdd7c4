// The door and building records' readers, writers and the finder's copies.
// Card swipes and QR codes open doors: nothing here logs them.
#include <climits>
#include <cstring>

#include "RecordJson.h"
#include "rpc/JsonTime.h"
#include "rpc/ParamConvert.h"
#include "storage/DoorRecords.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdaterPacket.h"

namespace {

using namespace recordjson;

// The device numbers opening methods one below the SDK, but for the two
// methods the SDK numbers 10 and 11.
int methodFromDevice(int value)
{
    return value == 8 ? 10 : value == 9 ? 11 : value + 1;
}

int methodToDevice(int value)
{
    return value == 10 ? 8 : value == 11 ? 9 : value - 1;
}

} // namespace

bool CReqFindNextDBRecord::ParseAccessCtlCardRecInfo(const DuzADE::Json::Value& v,
                                                     tagNET_RECORDSET_ACCESS_CTL_CARDREC& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (CheckedJson::Has(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    readText(v["CardNo"], rec.szCardNo);
    readText(v["Password"], rec.szPwd);
    if (CheckedJson::Has(v, "Status")) rec.bStatus = CheckedJson::IntOr(v["Status"]);
    if (CheckedJson::Has(v, "Door")) rec.nDoor = CheckedJson::IntOr(v["Door"]);
    if (CheckedJson::Has(v, "Method")) rec.emMethod = methodFromDevice(CheckedJson::IntOr(v["Method"]));
    const char* timeKey = Present(v, "CreateTime") ? "CreateTime" : Present(v, "DateTime") ? "DateTime"
                                                                                           : nullptr;
    if (timeKey) {
        const NET_TIME_EX t = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::WholeOr<int64_t>(v[timeKey], 0)));
        rec.stuTime = {t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
    }
    readTextIfPresent(v, "UserID", rec.szUserID);
    readTextIfPresent(v, "URL", rec.szSnapURL);
    rec.emCardType = -1;
    if (CheckedJson::Has(v, "CardType")) rec.emCardType = CheckedJson::IntOr(v["CardType"]);
    if (CheckedJson::Has(v, "ErrorCode")) rec.nErrorCode = CheckedJson::IntOr(v["ErrorCode"]);
    readTextIfPresent(v, "ReaderID", rec.szReaderID);
    readTextIfPresent(v, "RecordURL", rec.szRecordURL);
    if (CheckedJson::Has(v, "Numbers")) rec.nNumbers = CheckedJson::IntOr(v["Numbers"]);
    if (CheckedJson::Has(v, "AttendanceState")) rec.emAttendanceState = CheckedJson::IntOr(v["AttendanceState"]);
    return true;
}

bool CReqFindNextDBRecord::ParseAccessCtlHoliday(const DuzADE::Json::Value& v, tagNET_RECORDSET_HOLIDAY& rec)
{
    if (v.isNull()) return false;
    if (CheckedJson::Has(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (v["Doors"].isArray()) readInts(v["Doors"], rec.nDoorNum, rec.sznDoors);
    readTimeIfText(v["DateStart"], rec.stuStartTime);
    readTimeIfText(v["DateEnd"], rec.stuEndTime);
    if (CheckedJson::Has(v, "Enable")) rec.bEnable = jsonread::truthy(v["Enable"]) ? 1 : 0;
    if (CheckedJson::Has(v, "HolidayNo")) readText(v["HolidayNo"], rec.szHolidayNo);
    return true;
}

bool CReqFindNextDBRecord::ParResidentInfo(const DuzADE::Json::Value& v, tagNET_RECORD_RESIDENT_INFO& rec)
{
    if (v.isNull()) return false;
    if (isWholeNumber(v["RecNo"])) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    readTimeIfText(v["ValidDateStart"], rec.stuStartTime);
    readTimeIfText(v["ValidDateEnd"], rec.stuEndTime);
    readText(v["ResidentName"], rec.szResidentName);
    readText(v["CardNo"], rec.szCardNo);
    readText(v["IC"], rec.szIC);
    return true;
}

bool CReqFindNextDBRecord::ParAccessQRCodeInfo(const DuzADE::Json::Value& v, tagNET_RECORD_ACCESSQRCODE_INFO& rec)
{
    if (v.isNull()) return false;
    if (isWholeNumber(v["RecNo"])) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (v["ValidDateStart"].isString()) GetJsonTimeB(v["ValidDateStart"], rec.stuStartTime);
    if (v["ValidDateEnd"].isString()) GetJsonTimeB(v["ValidDateEnd"], rec.stuEndTime);
    // The device's JSON reader gives the unsigned kind to whole numbers
    // above the signed range only: smaller counts are not read.
    const Value& left = v["LeftTimes"];
    if (isWholeNumber(left) && CheckedJson::WholeOr<int64_t>(left, 0) > INT_MAX) rec.nLeftTimes = CheckedJson::UIntOr(left);
    readText(v["QRCode"], rec.szQRCode);
    return true;
}

void CReqRecordUpdaterPacket::PacketNetRecordSetAccessCtlCardRec(DuzADE::Json::Value& v,
                                                                 const tagNET_RECORDSET_ACCESS_CTL_CARDREC& rec)
{
    const ::Json::Int64 seconds = GetUTCTimebyNetTimeNew(rec.stuTime);
    v["RecNo"] = rec.nRecNo;
    writeText(v["CardNo"], rec.szCardNo);
    writeText(v["Password"], rec.szPwd);
    v["DateTime"] = seconds;
    v["Status"] = rec.bStatus != 0 ? 1 : 0;
    v["Method"] = methodToDevice(rec.emMethod);
    v["Door"] = rec.nDoor;
    v["CreateTime"] = seconds;
    writeText(v["UserID"], rec.szUserID);
    writeText(v["URL"], rec.szSnapURL);
    v["AttendanceState"] = rec.emAttendanceState;
}

void CReqRecordUpdaterPacket::PacketHoliday(DuzADE::Json::Value& v, const tagNET_RECORDSET_HOLIDAY& rec)
{
    if (rec.nDoorNum != 0) writeInts(v["Doors"], static_cast<unsigned int>(rec.nDoorNum), rec.sznDoors);
    JsonTime::pack<NET_TIME>(v["DateStart"], rec.stuStartTime);
    JsonTime::pack<NET_TIME>(v["DateEnd"], rec.stuEndTime);
    v["Enable"] = rec.bEnable != 0;
    writeText(v["HolidayNo"], rec.szHolidayNo);
}

void CReqRecordUpdaterPacket::PacketNetRecordResident(DuzADE::Json::Value& v, const tagNET_RECORD_RESIDENT_INFO& rec)
{
    writeText(v["ResidentName"], rec.szResidentName);
    writeText(v["CardNo"], rec.szCardNo);
    writeText(v["IC"], rec.szIC);
    JsonTime::pack<NET_TIME>(v["ValidDateStart"], rec.stuStartTime);
    JsonTime::pack<NET_TIME>(v["ValidDateEnd"], rec.stuEndTime);
}

void CReqRecordUpdaterPacket::PacketNetRecordAccessQRCode(DuzADE::Json::Value& v,
                                                          const tagNET_RECORD_ACCESSQRCODE_INFO& rec)
{
    writeText(v["QRCode"], rec.szQRCode);
    v["LeftTimes"] = rec.nLeftTimes;
    SetJsonTimeB(v["ValidDateStart"], rec.stuStartTime);
    SetJsonTimeB(v["ValidDateEnd"], rec.stuEndTime);
}

bool InterfaceParamConvert(const tagNET_RECORDSET_ACCESS_CTL_CARDREC* source,
                           tagNET_RECORDSET_ACCESS_CTL_CARDREC* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}

bool InterfaceParamConvert(const tagNET_RECORDSET_HOLIDAY* source, tagNET_RECORDSET_HOLIDAY* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}

bool InterfaceParamConvert(const tagNET_RECORD_RESIDENT_INFO* source, tagNET_RECORD_RESIDENT_INFO* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}
