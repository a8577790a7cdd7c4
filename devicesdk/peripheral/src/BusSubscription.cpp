#include "peripheral/BusSubscription.h"

#include <cstdio>
#include <cstring>

#include "FieldCopy.h"
#include "PeripheralJson.h"
#include "PeripheralPdu.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;

namespace {
using nametable::Case;

const char* const kEventCodes[] = {"", "BusDriverCheck", "BusImportSite", "BusExportSite", "BusAbnormal",
                                   "VehicleDoorOpen", "CurMileage", "CurOil", "LowOil", "PassengerCardCheck",
                                   "VehicleStandingOverTime", "DriveAfterWork", "PadShutdown", "TiredDriveCheck",
                                   "StealOil"};
const char* const kCheckTypes[] = {"", "Signin", "Signout"};
const char* const kCheckMethods[] = {"", "POS", "Hand"};
const char* const kTripDirections[] = {"", "Positive", "Negative", "Around", "Disperse"};
const char* const kBusStates[] = {"", "Illegal", "Legal"};
const char* const kPortTypes[] = {"", "Manual", "GPS"};
const char* const kBusDoorStates[] = {"", "Open", "Close"};
const char* const kCardTypes[] = {"", "Signin", "Signout", "Normal"};
const char* const kAbnormalTypes[] = {"", "Running", "Meal", "Block", "Call", "Breakdown", "Discontinued", "Robing",
                                      "Overload", "Dispute", "Accident", "OverSpeed", "Rental", "Maintenance",
                                      "Closure", "PubSecurity", "EnterPark", "LeavePark", "Refuel", "Fire", "Help"};

NET_TIME_EX timeOf(long long seconds)
{
    return GetNetTimeByUTCTime(static_cast<long>(seconds));
}

NET_TIME shortTime(const NET_TIME_EX& t)
{
    return NET_TIME{t.dwYear, t.dwMonth, t.dwDay, t.dwHour, t.dwMinute, t.dwSecond};
}

// A seconds member read as int or as uint into either kind of time; a
// missing member leaves the time as it is.
void readTime(const Value& data, const char* name, bool asUnsigned, NET_TIME_EX& time)
{
    if (!CheckedJson::Has(data, name) || data[name].isNull()) return;
    const Value& v = data[name];
    time = timeOf(asUnsigned ? static_cast<long long>(CheckedJson::UIntOr(v)) : CheckedJson::IntOr(v));
}
void readTime(const Value& data, const char* name, NET_TIME& time)
{
    NET_TIME_EX full{};
    if (!CheckedJson::Has(data, name) || data[name].isNull()) return;
    readTime(data, name, false, full);
    time = shortTime(full);
}

// "%d-%d-%d %d:%d:%d": the numbers read before a mismatch stay.
void readTimeText(const Value& value, NET_TIME_EX& time)
{
    int parts[6] = {0, 0, 0, 0, 0, 0};
    if (sscanf(CheckedJson::TextPtr(value), "%d-%d-%d %d:%d:%d", &parts[0], &parts[1], &parts[2], &parts[3], &parts[4],
               &parts[5]) <= 0)
        return;
    time.dwYear = static_cast<uint32_t>(parts[0]);
    time.dwMonth = static_cast<uint32_t>(parts[1]);
    time.dwDay = static_cast<uint32_t>(parts[2]);
    time.dwHour = static_cast<uint32_t>(parts[3]);
    time.dwMinute = static_cast<uint32_t>(parts[4]);
    time.dwSecond = static_cast<uint32_t>(parts[5]);
}

void readGps(const Value& data, const char* name, _NET_GPS_STATUS_INFO& gps)
{
    const Value& value = CheckedJson::Member(data, name);
    if (value.isObject()) ParseGPSStatusInfo(value, &gps);
}

int readDataType(const Value& data)
{
    // The reader takes the object that holds "DataType".
    tagEM_VEHICLE_DATA_TYPE type = EM_VEHICLE_DATA_UNKNOWN;
    if (data.isObject()) ParseVehicleDataType(data, type);
    return type;
}

int toFlag(const Value& data, const char* name)
{
    return jsonread::truthy(CheckedJson::Member(data, name)) ? 1 : 0;
}

template <class Site>
void readSite(const Value& data, Site* info, const char* timeText)
{
    pjson::getText(CheckedJson::Member(data, "SiteID"), info->szSiteID);
    info->nSiteNum = CheckedJson::IntOr(CheckedJson::Member(data, "SiteNum"));
    info->emLineDirection = CReqBusAttach::ParseBusLineDirection(CheckedJson::Member(data, "LineDirection"));
    pjson::getText(CheckedJson::Member(data, "LineID"), info->szLineID);
    readTimeText(CheckedJson::Member(data, timeText), info->stuTime);
    if (CheckedJson::Has(data, "UTC") && !data["UTC"].isNull()) {
        const NET_TIME_EX utc = timeOf(CheckedJson::IntOr(CheckedJson::Member(data, "UTC")));
        info->stuTime.dwYear = utc.dwYear;
        info->stuTime.dwMonth = utc.dwMonth;
        info->stuTime.dwDay = utc.dwDay;
        info->stuTime.dwHour = utc.dwHour;
        info->stuTime.dwMinute = utc.dwMinute;
        info->stuTime.dwSecond = utc.dwSecond;
    }
    info->nUTC = CheckedJson::IntOr(CheckedJson::Member(data, "UTC"));
    info->emState = CReqBusAttach::ParseBusState(CheckedJson::Member(data, "State"));
    readGps(data, "GPS", info->stuGPSStatus);
    info->nSiteCount = CheckedJson::IntOr(CheckedJson::Member(data, "SiteCount"));
    pjson::getText(CheckedJson::Member(data, "SiteName"), info->szSiteName);
    pjson::getText(CheckedJson::Member(data, "Designation"), info->szDesignation);
    info->emDataType = readDataType(data);
    info->bEventConfirm = toFlag(data, "EventConfirm");
}

// The head of types 6 to 8 and 14.
template <class Record>
void readVehicleHead(const Value& data, Record* info)
{
    info->bEventConfirm = toFlag(data, "EventConfirm");
    info->nUTC = CheckedJson::IntOr(CheckedJson::Member(data, "UTC"));
    info->emDataType = readDataType(data);
    readTime(data, "UTC", info->stuTime);
    readGps(data, "GPS", info->stuGPSStatus);
}

template <class Record>
void readStart(const Value& data, Record* info)
{
    readTime(data, "StartUTC", info->stuStartTime);
    if (CheckedJson::Has(data, "StartGPS")) readGps(data, "StartGPS", info->stuStartGPSStatus);
}

// The record of one type: zeroed, its size set where it has one, filled,
// handed over once.
template <class Record, class Fill>
void handOver(int type, Fill fill, fBusStateCallBack callback, long handle, long user, bool sized)
{
    Record record;
    memset(&record, 0, sizeof record);
    if (sized) *reinterpret_cast<uint32_t*>(&record) = sizeof record;
    fill(&record);
    callback(handle, type, reinterpret_cast<char*>(&record), sizeof record, user);
}

} // namespace

void CReqBusAttach::SetRequestInfo(const tagReqPublicParam& stuPublic, const tagNET_IN_BUS_ATTACH& stuIn, long lLoginID,
                                   long lAttachHandle)
{
    m_nSession = static_cast<unsigned int>(stuPublic.nSessionId);
    m_nId = static_cast<unsigned int>(stuPublic.nRequestId);
    m_nObject = stuPublic.nObjectId;
    m_dwSize = stuIn.dwSize;
    m_cbBusState = stuIn.cbBusState;
    m_dwUser = stuIn.dwUser;
    m_lLoginID = lLoginID;
    m_lAttachHandle = lAttachHandle;
    m_nProc = pdutext::nextSubscriptionProc();
}

bool CReqBusAttach::InterfaceParamConvert(const tagNET_IN_BUS_ATTACH* pSrc, tagNET_IN_BUS_ATTACH* pDst)
{
    return CopyFields(pSrc, pDst, &tagNET_IN_BUS_ATTACH::cbBusState, &tagNET_IN_BUS_ATTACH::dwUser);
}

char* CReqBusAttach::Serialize(int& nLen)
{
    Value root;
    root["id"] = m_nId;
    root["object"] = m_nObject;
    root["method"] = "bus.attach";
    root["session"] = m_nSession;
    root["params"]["proc"] = m_nProc;
    root["params"]["event"].append("All");
    return pdutext::copyOut(root, nLen);
}

int CReqBusAttach::Deserialize(const char* pBuf, int nLen)
{
    Value root;
    if (!pdutext::pushOf(pBuf, nLen, "client.notifyBusInfo", root, m_nRespondType, m_nLastError)) return m_nLastError;
    const Value& info = CheckedJson::Member(CheckedJson::Member(root, "params"), "info");
    if (!info.isArray() || !m_cbBusState) return m_nLastError;
    for (Value::ArrayIndex i = 0; i < info.size(); ++i) deliver(info[i]);
    return m_nLastError;
}

void CReqBusAttach::deliver(const Value& entry)
{
    const std::string code = CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "Code"));
    const std::string action = CheckedJson::StringOrBoolText(CheckedJson::Member(entry, "Action"));
    int type = 0;
    if (!GetEventCode(code.c_str(), type)) return;
    const Value& data = CheckedJson::Member(entry, "Data");
    const fBusStateCallBack cb = m_cbBusState;
    const long handle = m_lAttachHandle, user = m_dwUser;
    switch (type) {
    case 1: handOver<tagALARM_BUS_DRIVER_CHECK_INFO>(type, [&](auto* r) { ParseBusDriverCheckInfo(data, r); }, cb, handle, user, true); break;
    case 2: handOver<tagALARM_BUS_IMPORT_SITE_INFO>(type, [&](auto* r) { ParseBusImportSite(data, r); }, cb, handle, user, true); break;
    case 3: handOver<tagALARM_BUS_EXPORT_SITE_INFO>(type, [&](auto* r) { ParseBusExportSite(data, r); }, cb, handle, user, true); break;
    case 4: handOver<tagALARM_BUS_ABNORMAL_INFO>(type, [&](auto* r) { ParseBusAbnormal(data, r); }, cb, handle, user, true); break;
    case 5: handOver<tagALARM_VEHICLE_DOOR_OPEN_INFO>(type, [&](auto* r) { ParseBusDoorOpen(data, r); }, cb, handle, user, true); break;
    case 6: handOver<tagALARM_BUS_CUR_MILEAGE_INFO>(type, [&](auto* r) { ParseBusCurMileage(data, r); }, cb, handle, user, true); break;
    case 7: handOver<tagALARM_BUS_CUR_OIL_INFO>(type, [&](auto* r) { ParseBusCurOil(data, r); }, cb, handle, user, true); break;
    case 8: handOver<tagALARM_BUS_LOW_OIL_INFO>(type, [&](auto* r) { ParseBusLowOil(data, r); }, cb, handle, user, true); break;
    case 9: handOver<tagALARM_PASSENGER_CARD_CHECK>(type, [&](auto* r) { ParseBusCardCheck(data, r); }, cb, handle, user, false); break;
    case 10: handOver<tagALARM_VEHICLE_STANDING_OVER_TIME_INFO>(type, [&](auto* r) { ParseBusOverTime(data, r); }, cb, handle, user, true); break;
    case 11: handOver<tagALARM_DVRIVE_AFTER_WORK>(type, [&](auto* r) { ParseBusAfterWork(data, r); }, cb, handle, user, false); break;
    case 12:
        handOver<tagALARM_PAD_SHUTDOWN_INFO>(type, [&](tagALARM_PAD_SHUTDOWN_INFO* r) {
            r->nDelayTime = CheckedJson::IntOr(CheckedJson::Member(data, "DelayTime"));
            r->bEventConfirm = toFlag(data, "EventConfirm");
            r->nUTC = CheckedJson::UIntOr(CheckedJson::Member(data, "UTC"));
            r->stuTime = timeOf(r->nUTC);
        }, cb, handle, user, false);
        break;
    case 13:
        handOver<tagALARM_TIRED_DRIVE_CHECK_INFO>(type, [&](tagALARM_TIRED_DRIVE_CHECK_INFO* r) {
            r->bStop = action == "Stop" ? 1 : 0;
            ParseBusTiredDriveCheck(data, r);
        }, cb, handle, user, false);
        break;
    case 14: handOver<tagALARM_BUS_STEAL_OIL_INFO>(type, [&](auto* r) { ParseBusStealOil(data, r); }, cb, handle, user, true); break;
    default: break;
    }
}

bool CReqBusAttach::GetEventCode(const char* szCode, int& nType)
{
    if (!szCode) return false;
    const int row = nametable::find(kEventCodes, szCode, Case::Ignore);
    if (row <= 0) return false;
    nType = row;
    return true;
}

int CReqBusAttach::EventCodeToStr(int nType, char* szBuf, int nBufLen)
{
    if (!szBuf || nBufLen <= 0) return 0;
    memset(szBuf, 0, static_cast<size_t>(nBufLen));
    const char* text = pjson::textOf(kEventCodes, nType);
    strncpy(szBuf, text, static_cast<size_t>(nBufLen - 1));
    return 0;
}

int CReqBusAttach::ParseDriverCheckType(const Value& value) { return pjson::rowOf(kCheckTypes, value, Case::Ignore); }
int CReqBusAttach::ParseDriverCheckMethod(const Value& value) { return pjson::rowOf(kCheckMethods, value, Case::Ignore); }
int CReqBusAttach::ParseBusLineDirection(const Value& value) { return pjson::rowOf(kTripDirections, value, Case::Ignore); }
int CReqBusAttach::ParseBusState(const Value& value) { return pjson::rowOf(kBusStates, value, Case::Ignore); }
int CReqBusAttach::ParseBusPortType(const Value& value) { return pjson::rowOf(kPortTypes, value, Case::Ignore); }
int CReqBusAttach::ParseBusAbnormalEventType(const Value& value)
{
    return pjson::rowOf(kAbnormalTypes, value, Case::Ignore);
}

void CReqBusAttach::ParseBusDriverCheckInfo(const Value& data, tagALARM_BUS_DRIVER_CHECK_INFO* info)
{
    if (!info) return;
    pjson::getText(CheckedJson::Member(data, "CarNo"), info->szCarNo);
    pjson::getText(CheckedJson::Member(data, "DriverName"), info->szDriverName);
    pjson::getText(CheckedJson::Member(data, "DriverID"), info->szDriverID);
    pjson::getText(CheckedJson::Member(data, "Organize"), info->szOrganize);
    readTime(data, "UsefulLife", true, info->stuUsefulLife);
    readGps(data, "GPS", info->stuGPSStatus);
    readTime(data, "Time", true, info->stuTime);
    info->emMethod = ParseDriverCheckMethod(CheckedJson::Member(data, "Method"));
    info->emType = ParseDriverCheckType(CheckedJson::Member(data, "Type"));
}

void CReqBusAttach::ParseBusImportSite(const Value& data, tagALARM_BUS_IMPORT_SITE_INFO* info)
{
    if (!info) return;
    readSite(data, info, "ImportTime");
    info->emImportType = ParseBusPortType(CheckedJson::Member(data, "ImportType"));
}

void CReqBusAttach::ParseBusExportSite(const Value& data, tagALARM_BUS_EXPORT_SITE_INFO* info)
{
    if (!info) return;
    readSite(data, info, "ExportTime");
    info->emExportType = ParseBusPortType(CheckedJson::Member(data, "ExportType"));
}

void CReqBusAttach::ParseBusAbnormal(const Value& data, tagALARM_BUS_ABNORMAL_INFO* info)
{
    if (!info) return;
    info->emEventType = ParseBusAbnormalEventType(CheckedJson::Member(data, "EventType"));
    pjson::getText(CheckedJson::Member(data, "CarNo"), info->szCarNo);
    pjson::getText(CheckedJson::Member(data, "LineID"), info->szLineID);
    info->emLineDirection = ParseBusLineDirection(CheckedJson::Member(data, "LineDirection"));
    readTime(data, "UTC", false, info->stuTime);
    readGps(data, "GPS", info->stuGPSStatus);
}

void CReqBusAttach::ParseBusDoorOpen(const Value& data, tagALARM_VEHICLE_DOOR_OPEN_INFO* info)
{
    if (!info) return;
    info->emState = pjson::rowOf(kBusDoorStates, CheckedJson::Member(data, "State"), Case::Ignore);
    info->nNum = CheckedJson::IntOr(CheckedJson::Member(data, "Num"));
    readTime(data, "UTC", info->stuTime);
    info->nUTC = CheckedJson::IntOr(CheckedJson::Member(data, "UTC"));
    readGps(data, "GPS", info->stuGPSStatus);
    info->emDataType = readDataType(data);
    info->bEventConfirm = toFlag(data, "EventConfirm");
}

void CReqBusAttach::ParseBusCurMileage(const Value& data, tagALARM_BUS_CUR_MILEAGE_INFO* info)
{
    if (!info) return;
    readVehicleHead(data, info);
    readStart(data, info);
    info->nMileage = CheckedJson::UIntOr(CheckedJson::Member(data, "Mileage"));
}

void CReqBusAttach::ParseBusCurOil(const Value& data, tagALARM_BUS_CUR_OIL_INFO* info)
{
    if (!info) return;
    readVehicleHead(data, info);
    readStart(data, info);
    info->nCurOil = CheckedJson::UIntOr(CheckedJson::Member(data, "CurOil"));
    info->nOilTankage = CheckedJson::UIntOr(CheckedJson::Member(data, "OilTankage"));
    info->nOilChange = CheckedJson::IntOr(CheckedJson::Member(data, "OilChange"));
    pjson::getText(CheckedJson::Member(data, "CarNo"), info->szCarNo);
}

void CReqBusAttach::ParseBusLowOil(const Value& data, tagALARM_BUS_LOW_OIL_INFO* info)
{
    if (!info) return;
    readVehicleHead(data, info);
    info->nCurOil = CheckedJson::UIntOr(CheckedJson::Member(data, "CurOil"));
    info->nOilLine = CheckedJson::UIntOr(CheckedJson::Member(data, "OilLine"));
    info->nOilTankage = CheckedJson::UIntOr(CheckedJson::Member(data, "OilTankage"));
    pjson::getText(CheckedJson::Member(data, "CarNo"), info->szCarNo);
}

void CReqBusAttach::ParseBusCardCheck(const Value& data, tagALARM_PASSENGER_CARD_CHECK* info)
{
    if (!info) return;
    info->bEventConfirm = toFlag(data, "EventConfirm");
    pjson::getText(CheckedJson::Member(data, "CardNum"), info->szCardNum);
    readGps(data, "GPS", info->stuGPSStatus);
    readTime(data, "UTC", false, info->stuTime);
    info->nUTC = CheckedJson::IntOr(CheckedJson::Member(data, "UTC"));
    if (CheckedJson::Has(data, "Type")) info->emType = pjson::rowOf(kCardTypes, data["Type"], Case::Exact);
    if (CheckedJson::Has(data, "Mac"))
        pjson::getText(data["Mac"], info->szMac);
    else
        strcpy(info->szMac, "0000");
}

void CReqBusAttach::ParseBusOverTime(const Value& data, tagALARM_VEHICLE_STANDING_OVER_TIME_INFO* info)
{
    if (!info) return;
    readGps(data, "GPS", info->stuGPSStatus);
    readTimeText(CheckedJson::Member(data, "Time"), info->stuTime);
    readTime(data, "UTC", true, info->stuUTCTime);
    info->nUTC = CheckedJson::UIntOr(CheckedJson::Member(data, "UTC"));
    info->bEventConfirm = toFlag(data, "EventConfirm");
}

void CReqBusAttach::ParseBusAfterWork(const Value& data, tagALARM_DVRIVE_AFTER_WORK* info)
{
    if (!info) return;
    info->bEventConfirm = toFlag(data, "EventConfirm");
    readGps(data, "GPS", info->stuGPSStatus);
    readTime(data, "UTC", true, info->stuTime);
    info->nUTC = CheckedJson::UIntOr(CheckedJson::Member(data, "UTC"));
}

void CReqBusAttach::ParseBusTiredDriveCheck(const Value& data, tagALARM_TIRED_DRIVE_CHECK_INFO* info)
{
    if (!info) return;
    info->bEventConfirm = toFlag(data, "EventConfirm");
    info->nDriveTime = CheckedJson::IntOr(CheckedJson::Member(data, "DriveTime"));
    readGps(data, "GPS", info->stuGPSStatus);
    readTime(data, "UTC", false, info->stuTime);
    info->nUTC = CheckedJson::IntOr(CheckedJson::Member(data, "UTC"));
}

void CReqBusAttach::ParseBusStealOil(const Value& data, tagALARM_BUS_STEAL_OIL_INFO* info)
{
    if (!info) return;
    readVehicleHead(data, info);
    info->nCurOil = CheckedJson::UIntOr(CheckedJson::Member(data, "CurOil"));
    info->nOilTankage = CheckedJson::UIntOr(CheckedJson::Member(data, "OilTankage"));
    pjson::getText(CheckedJson::Member(data, "CarNo"), info->szCarNo);
}

void CReqBusDetach::SetRequestInfo(unsigned int nSession, unsigned int nId, unsigned int nObject,
                                   fBusStateCallBack cbBusState, int proc)
{
    m_nSession = nSession;
    m_nId = nId;
    m_nObject = nObject;
    m_cbBusState = cbBusState;
    m_nProc = proc;
}

char* CReqBusDetach::Serialize(int& nLen)
{
    Value root;
    root["id"] = m_nId;
    root["object"] = m_nObject;
    root["method"] = "bus.detach";
    root["session"] = m_nSession;
    root["params"]["proc"] = m_nProc;
    return pdutext::copyOut(root, nLen);
}

int CReqBusDetach::Deserialize(const char* pBuf, int nLen)
{
    Value root;
    if (!pdutext::parse(pBuf, nLen, root)) return m_nLastError = static_cast<int>(CLIENT_ERR_BAD_REPLY);
    const Value& result = CheckedJson::Member(root, "result");
    if (!result.isNull()) m_nRespondType = jsonread::truthy(result) ? 1 : 0;
    if (!result.isNull() && jsonread::truthy(result)) return m_nLastError = 0;
    return m_nLastError = pdutext::deviceError(root);
}
