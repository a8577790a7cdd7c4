// The notice, alarm, sensor and GPS-location records' readers, writers and
// the finder's copies.
#include <cstring>
#include <string>

#include "RecordJson.h"
#include "Utils/NameTables.h"
#include "rpc/JsonTime.h"
#include "rpc/PackedCopy.h"
#include "rpc/ParamConvert.h"
#include "storage/NoticeRecords.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/ReqRecordUpdaterPacket.h"
#include "CheckedJson.h"

namespace {

using namespace recordjson;

const char* const kSources[] = {"", "Supermarket", "Restaurant", "Fruitstore"};
const char* const kOffices[] = {"", "Digest", "Stomatology"};

template <size_t N>
void readTextIfText(const Value& record, const char* key, char (&member)[N])
{
    if (record[key].isString()) readText(record[key], member);
}

// `unknown` unless the value is a whole number from 0 to `last`.
int stateOf(const Value& value, int last, int unknown)
{
    if (!isWholeNumber(value)) return unknown;
    const int64_t n = CheckedJson::WholeOr<int64_t>(value, 0);
    return n >= 0 && n <= last ? static_cast<int>(n) : unknown;
}

template <size_t N>
int exactRow(const Value& value, const char* const (&table)[N])
{
    const int row = nametable::find(table, CheckedJson::TextOr(value));
    return row < 0 ? 0 : row;
}

// Rows 1 onwards; every other value, row 0 included, is the empty text.
template <size_t N>
const char* namedRow(const char* const (&table)[N], int value)
{
    return value >= 1 && value < static_cast<int>(N) ? table[value] : "";
}

int senseMethodOf(const Value& value)
{
    int method = -1;
    if (value.isString()) StrToSenseType(CheckedJson::TextPtr(value), method);
    return method;
}

} // namespace

bool CReqFindNextDBRecord::ParseAnnouncementInfo(const DuzADE::Json::Value& v, tagNET_RECORD_ANNOUNCEMENT_INFO& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (Present(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (Present(v, "CreateTime")) rec.stuCreateTime = secondsTime(v["CreateTime"]);
    if (Present(v, "IssueTime")) JsonTime::parse<NET_TIME>(v["IssueTime"], rec.stuIssueTime);
    readTextIfPresent(v, "Title", rec.szTitle);
    readTextIfPresent(v, "Content", rec.szContent);
    readTextIfPresent(v, "User", rec.szUser);
    if (Present(v, "ExpirTime")) JsonTime::parse<NET_TIME>(v["ExpirTime"], rec.stuExpirTime);
    rec.emState = stateOf(v["State"], 2, 3);
    rec.emReadFlag = stateOf(v["ReadFlag"], 1, 2);
    return true;
}

bool CReqFindNextDBRecord::ParseAlarmrecordInfo(const DuzADE::Json::Value& v, tagNET_RECORD_ALARMRECORD_INFO& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (Present(v, "RecNo")) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    if (Present(v, "CreateTime")) rec.stuCreateTime = secondsTime(v["CreateTime"]);
    if (Present(v, "Channel")) rec.nChannel = CheckedJson::IntOr(v["Channel"]);
    if (v["SenseMethod"].isString()) rec.emSenseMethod = senseMethodOf(v["SenseMethod"]);
    readTextIfPresent(v, "RoomNumber", rec.szRoomNumber);
    rec.emReadFlag = stateOf(v["ReadFlag"], 1, 2);
    return true;
}

bool CReqFindNextDBRecord::ParseCommodityNoticeInfo(const DuzADE::Json::Value& v, tagNET_RECORD_COMMODITY_NOTICE& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (isWholeNumber(v["RecNo"])) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    readTimeIfText(v["SaleTime"], rec.stuSaleTime);
    readTextIfText(v, "Name", rec.szName);
    rec.emSource = exactRow(v["Source"], kSources);
    readTextIfText(v, "URL", rec.szURL);
    if (v["Price"].type() == ::Json::realValue) rec.fPrice = CheckedJson::FloatOr(v["Price"]);
    readTextIfText(v, "ID", rec.szID);
    const Value& bargain = v["Bargain"];
    const int64_t deal = isWholeNumber(bargain) ? CheckedJson::WholeOr<int64_t>(bargain, 0) : -1;
    rec.emBargain = deal == 1 ? 1 : deal == 0 ? 2 : 0;
    return true;
}

bool CReqFindNextDBRecord::ParseHealthCareNoticeInfo(const DuzADE::Json::Value& v,
                                                     tagNET_RECORD_HEALTH_CARE_NOTICE& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (isWholeNumber(v["RecNo"])) rec.nRecNo = CheckedJson::IntOr(v["RecNo"]);
    readTimeIfText(v["StartTime"], rec.stuStartTime);
    readTimeIfText(v["EndTime"], rec.stuEndTime);
    readTextIfText(v, "Hospital", rec.szHospital);
    rec.emOffice = exactRow(v["Office"], kOffices);
    readTextIfText(v, "OfficeNumber", rec.szOfficeNumber);
    readTextIfText(v, "DoctorName", rec.szDoctorName);
    readTextIfText(v, "ID", rec.szID);
    return true;
}

bool CReqFindNextDBRecord::ParseSensorRecordInfo(const DuzADE::Json::Value& v, tagNET_RECORD_SENSOR_RECORD& rec)
{
    if (v.isNull()) return false;
    rec.dwSize = sizeof rec;
    if (Present(v, "RecNo")) rec.nRecNo = static_cast<int>(CheckedJson::UIntOr(v["RecNo"]));
    if (Present(v, "time")) rec.stuTime = secondsTime(v["time"]);
    if (Present(v, "ID")) rec.nID = CheckedJson::UIntOr(v["ID"]);
    const struct {
        const char* key;
        uint8_t tagNET_RECORD_SENSOR_RECORD::*member;
    } bytes[] = {{"Status", &tagNET_RECORD_SENSOR_RECORD::byStatus},
                 {"ExceptionCode", &tagNET_RECORD_SENSOR_RECORD::byExceptionCode},
                 {"SwitchOn", &tagNET_RECORD_SENSOR_RECORD::bySwitchOn}};
    for (const auto& field : bytes)
        if (Present(v, field.key)) rec.*field.member = static_cast<uint8_t>(CheckedJson::IntOr(v[field.key]) & 0xFF);
    if (Present(v, "PowerVoltage")) rec.nPowerVoltage = CheckedJson::IntOr(v["PowerVoltage"]);
    if (Present(v, "PowerCurrent")) rec.nPowerCurrent = CheckedJson::IntOr(v["PowerCurrent"]);
    if (Present(v, "PowerValue")) rec.nPowerValue = CheckedJson::IntOr(v["PowerValue"]);
    if (Present(v, "ActualValue")) rec.dbActualValue = CheckedJson::DoubleOr(v["ActualValue"]);
    readTextIfPresent(v, "Name", rec.szName);
    rec.emSenseMethod = -1;
    rec.emUnit = -1;
    // Only sensors of the first kind name their method and unit.
    if ((rec.nID >> 24) == 1) {
        if (Present(v, "SenseMethod")) rec.emSenseMethod = senseMethodOf(v["SenseMethod"]);
        if (v["Unit"].isString()) StrToSenseUnit(CheckedJson::TextPtr(v["Unit"]), rec.emUnit);
    }
    return true;
}

void CReqRecordUpdaterPacket::PacketNetRecordCommodityNotice(DuzADE::Json::Value& v,
                                                             const tagNET_RECORD_COMMODITY_NOTICE& rec)
{
    JsonTime::pack<NET_TIME>(v["SaleTime"], rec.stuSaleTime);
    writeText(v["Name"], rec.szName);
    v["Source"] = namedRow(kSources, rec.emSource);
    writeText(v["URL"], rec.szURL);
    v["Price"] = static_cast<double>(rec.fPrice);
    writeText(v["ID"], rec.szID);
    if (rec.emBargain == 2) v["Bargain"] = 0;
    else if (rec.emBargain == 1) v["Bargain"] = 1;
}

void CReqRecordUpdaterPacket::PacketNetRecordHealthCareNotice(DuzADE::Json::Value& v,
                                                              const tagNET_RECORD_HEALTH_CARE_NOTICE& rec)
{
    JsonTime::pack<NET_TIME>(v["StartTime"], rec.stuStartTime);
    JsonTime::pack<NET_TIME>(v["EndTime"], rec.stuEndTime);
    writeText(v["Hospital"], rec.szHospital);
    v["Office"] = namedRow(kOffices, rec.emOffice);
    writeText(v["OfficeNumber"], rec.szOfficeNumber);
    writeText(v["DoctorName"], rec.szDoctorName);
    writeText(v["ID"], rec.szID);
}

void CReqRcordUpdaterImport::PacketGpsLocationRecords(DuzADE::Json::Value& element,
                                                      const tagNET_RECORD_GPS_LOCATION_INFO* rec)
{
    if (!rec) return;
    element["Longitude"] = rec->dbLongitude;
    element["Latitude"] = rec->dbLatitude;
    writeText(element["PlaceName"], rec->szPlaceName);
    writeText(element["Radius"], rec->szRadius);
}

bool InterfaceParamConvert(const tagNET_RECORD_ANNOUNCEMENT_INFO* source, tagNET_RECORD_ANNOUNCEMENT_INFO* destination)
{
    using A = tagNET_RECORD_ANNOUNCEMENT_INFO;
    return PackedCopy(source, destination, &A::nRecNo, &A::stuCreateTime, &A::stuIssueTime, &A::szTitle,
                      &A::szContent, &A::szUser, &A::stuExpirTime, &A::emState, &A::emReadFlag);
}

bool InterfaceParamConvert(const tagNET_RECORD_ALARMRECORD_INFO* source, tagNET_RECORD_ALARMRECORD_INFO* destination)
{
    using A = tagNET_RECORD_ALARMRECORD_INFO;
    return PackedCopy(source, destination, &A::nRecNo, &A::stuCreateTime, &A::nChannel, &A::emSenseMethod,
                      &A::szRoomNumber, &A::emReadFlag);
}

bool InterfaceParamConvert(const tagNET_RECORD_COMMODITY_NOTICE* source, tagNET_RECORD_COMMODITY_NOTICE* destination)
{
    using C = tagNET_RECORD_COMMODITY_NOTICE;
    return PackedCopy(source, destination, &C::nRecNo, &C::stuSaleTime, &C::szName, &C::emSource, &C::szURL,
                      &C::fPrice, &C::szID, &C::emBargain);
}

bool InterfaceParamConvert(const tagNET_RECORD_HEALTH_CARE_NOTICE* source,
                           tagNET_RECORD_HEALTH_CARE_NOTICE* destination)
{
    using H = tagNET_RECORD_HEALTH_CARE_NOTICE;
    return PackedCopy(source, destination, &H::nRecNo, &H::stuStartTime, &H::stuEndTime, &H::szHospital,
                      &H::emOffice, &H::szOfficeNumber, &H::szDoctorName, &H::szID);
}

bool InterfaceParamConvert(const tagNET_RECORD_SENSOR_RECORD* source, tagNET_RECORD_SENSOR_RECORD* destination)
{
    return source && destination && _ParamConvert(*source, *destination);
}
