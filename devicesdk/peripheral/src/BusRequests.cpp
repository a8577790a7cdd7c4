#include "peripheral/BusRequests.h"

#include <cstddef>

#include "FieldCopy.h"
#include "PeripheralJson.h"
#include "peripheral/BusSubscription.h"
#include "rpc/JsonShapes.h"

using DuzADE::Json::Value;
using pjson::bounded;
using pjson::putText;

namespace {

const char* const kDirections[] = {"Unknown", "Positive", "Negative", "Around", "Disperse"};
const char* const kAreaTypes[] = {"Enclosure", "Circle"};
const char* const kRecvStatuses[] = {"Unknown", "Updated", "NotUpdated"};
const int kStops = 32;
const int kGpsPoints = 64;
const int kEvents = 8;

// The schedule's sections have the layout of the configuration's own.
void putSchedule(Value& value, const tagQX_TSECT (&schedule)[8][6])
{
    static_assert(sizeof(tagQX_TSECT) == sizeof(tagCFG_TIME_SECTION), "the same seven numbers");
    tagCFG_TIME_SECTION sections[8 * 6];
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 6; ++col) {
            const tagQX_TSECT& s = schedule[row][col];
            sections[row * 6 + col] = {s.iEnable, s.iBeginHour, s.iBeginMin, s.iBeginSec, s.iEndHour, s.iEndMin, s.iEndSec};
        }
    SetJsonTimeSchedule(value, sections, 8, 6);
}

void putStop(Value& out, const tagNET_BUS_SITE_INFO& stop)
{
    putText(out["LineID"], stop.szLineID);
    putText(out["Designation"], stop.szDesignation);
    out["SiteCount"] = stop.nSiteCount;
    out["Direction"] = CReqBusDispatchLineInfo::ConvertDirectionToStr(stop.emDirection);
    putText(out["DirectionName"], stop.szDirectionName);
    out["SiteNum"] = stop.nSiteNum;
    putText(out["SiteID"], stop.szSiteID);
    if (stop.emSiteNameType == 1)
        putText(out["SiteName"], stop.szSiteNameEx);
    else
        putText(out["SiteName"], stop.szSiteName);
    out["AreaType"] = CReqBusDispatchLineInfo::ConvertAreaTypeToStr(stop.emAreaType);
    if (stop.nGPSPointNum != 0) {
        Value& points = out["GPSPoint"];
        const int count = bounded(stop.nGPSPointNum, kGpsPoints);
        for (int i = 0; i < count; ++i) {
            Value point;
            point["Longitude"] = stop.stuGPSPoints[i].nLongitude;
            point["Latitude "] = stop.stuGPSPoints[i].nLatitude;
            points.append(point);
        }
    }
    out["Radius"] = stop.nRadius;
    out["Speed"] = stop.nSpeed;
    out["DriverTime"] = stop.nDriverTime;
    out["TicketPrice"] = stop.nTicketPrice;
    putSchedule(out["TimeSchedule"], stop.stuTimeSchedule);
    putText(out["Version"], stop.szVersion);
}

void writeParams(Value& params, const tagNET_IN_CHECK_BUS_LINE& in)
{
    Value& line = params["lineInfo"];
    putText(line["LineID"], in.szLineID);
    putText(line["Designation"], in.szDesignation);
    line["Direction"] = CReqBusDispatchLineInfo::ConvertDirectionToStr(in.emDirection);
    line["SiteCount"] = in.nSiteCount;
    putText(line["DirectionName"], in.szDirectionName);
    putText(line["Version"], in.szVersion);
}

void writeParams(Value& params, const tagNET_IN_DISPATCH_BUS_LINE_INFO& in)
{
    Value& stops = params["LinesiteInfos"];
    const int count = bounded(in.nSiteNum, kStops);
    for (int i = 0; i < count; ++i) putStop(stops[i], in.stuSiteInfos[i]);
}

void writeParams(Value& params, const tagNET_IN_BUS_SCHEDULE_INFO& in)
{
    putText(params["LineID"], in.szLineID);
    params["Direction"] = CReqBusScheduleInfo::ConvertDirectionToStr(in.emDirection);
    SetJsonTime(params["StartTime"], in.stuStartTime);
}

void writeParams(Value& params, const tagNET_IN_BUS_CONFIRM_EVENT& in)
{
    Value& events = params["event"];
    events = Value(::Json::arrayValue);
    const int count = bounded(in.nEventNum, kEvents);
    for (int i = 0; i < count; ++i) {
        char code[64];
        CReqBusAttach::EventCodeToStr(in.stuEvents[i].emEventType, code, sizeof code);
        Value event;
        event["Code"] = code;
        event["UTC"] = in.stuEvents[i].nUTC;
        events.append(event);
    }
}

void writeParams(Value& params, const tagNET_BUS_WORK_PLAN& in)
{
    Value plan;
    putText(plan["ID"], in.szID);
    SetJsonTime(plan["StartTime"], in.stuStartTime);
    putText(plan["DriverName"], in.szDriverName);
    putText(plan["StartSite"], in.szStartSite);
    putText(plan["EndSite"], in.szEndSite);
    plan["State"] = in.emState == 1 ? "Running" : "Closure";
    params["plan"].append(plan);
}

} // namespace

template <class In>
bool CReqBusInput<In>::OnSerialize(Value& root)
{
    writeParams(root["params"], m_stuIn);
    return true;
}

template class CReqBusInput<tagNET_IN_CHECK_BUS_LINE>;
template class CReqBusInput<tagNET_IN_DISPATCH_BUS_LINE_INFO>;
template class CReqBusInput<tagNET_IN_BUS_SCHEDULE_INFO>;
template class CReqBusInput<tagNET_IN_BUS_CONFIRM_EVENT>;
template class CReqBusInput<tagNET_BUS_WORK_PLAN>;

const char* CReqBusDispatchLineInfo::ConvertDirectionToStr(int direction)
{
    return nametable::at(kDirections, direction, "Unknown");
}

const char* CReqBusDispatchLineInfo::ConvertAreaTypeToStr(int areaType)
{
    return nametable::at(kAreaTypes, areaType, "Enclosure");
}

int ConvertStrToUpdateType(const char* text)
{
    const int row = text ? nametable::find(kRecvStatuses, text, nametable::Case::Ignore) : -1;
    return row > 0 ? row : 0;
}

bool CReqBusCheckLineInfo::OnDeserialize(const Value& root)
{
    if (!jsonread::truthy(CheckedJson::Member(root, "result"))) return false;
    const Value& result = CheckedJson::Member(CheckedJson::Member(root, "params"), "checkResult");
    if (CheckedJson::Has(result, "DeviceID")) pjson::getText(result["DeviceID"], m_stuOut.szDeviceID);
    if (CheckedJson::Has(result, "LineID")) pjson::getText(result["LineID"], m_stuOut.szLineID);
    if (CheckedJson::Has(result, "RecvStatus")) {
        char status[32];
        pjson::getText(result["RecvStatus"], status);
        m_stuOut.emRecvStatus = ConvertStrToUpdateType(status);
    }
    return true;
}

bool InterfaceParamConvert(const tagNET_IN_CHECK_BUS_LINE* s, tagNET_IN_CHECK_BUS_LINE* d)
{
    using T = tagNET_IN_CHECK_BUS_LINE;
    return CopyFields(s, d, &T::szLineID, &T::szDesignation, &T::emDirection, &T::nSiteCount, &T::szDirectionName,
                      &T::szVersion);
}
bool InterfaceParamConvert(const tagNET_OUT_CHECK_BUS_LINE* s, tagNET_OUT_CHECK_BUS_LINE* d)
{
    using T = tagNET_OUT_CHECK_BUS_LINE;
    return CopyFields(s, d, &T::szDeviceID, &T::szLineID, &T::emRecvStatus);
}
bool InterfaceParamConvert(const tagNET_BUS_SITE_INFO* s, tagNET_BUS_SITE_INFO* d)
{
    using T = tagNET_BUS_SITE_INFO;
    return CopyFields(s, d, &T::szLineID, &T::nSiteCount, &T::emDirection, &T::nSiteNum, &T::szSiteID, &T::szSiteName,
                      &T::emAreaType, &T::nGPSPointNum, &T::stuGPSPoints, &T::nRadius, &T::nSpeed, &T::nDriverTime,
                      &T::nTicketPrice, &T::stuTimeSchedule, &T::szDesignation, &T::szDirectionName, &T::szVersion,
                      &T::emSiteNameType, &T::szSiteNameEx);
}
bool InterfaceParamConvert(const tagNET_IN_DISPATCH_BUS_LINE_INFO* s, tagNET_IN_DISPATCH_BUS_LINE_INFO* d)
{
    using T = tagNET_IN_DISPATCH_BUS_LINE_INFO;
    if (!CopyFields(s, d, &T::nSiteNum)) return false;
    CopyRecordArray<T, tagNET_BUS_SITE_INFO>(s, d, offsetof(T, stuSiteInfos), kStops);
    return true;
}
bool InterfaceParamConvert(const tagNET_IN_BUS_SCHEDULE_INFO* s, tagNET_IN_BUS_SCHEDULE_INFO* d)
{
    using T = tagNET_IN_BUS_SCHEDULE_INFO;
    return CopyFields(s, d, &T::szLineID, &T::emDirection, &T::stuStartTime);
}
bool InterfaceParamConvert(const tagNET_EVENT_INFO_TO_CONFIRM* s, tagNET_EVENT_INFO_TO_CONFIRM* d)
{
    using T = tagNET_EVENT_INFO_TO_CONFIRM;
    return CopyFields(s, d, &T::emEventType, &T::stuTime, &T::nUTC);
}
bool InterfaceParamConvert(const tagNET_IN_BUS_CONFIRM_EVENT* s, tagNET_IN_BUS_CONFIRM_EVENT* d)
{
    using T = tagNET_IN_BUS_CONFIRM_EVENT;
    if (!CopyFields(s, d, &T::nEventNum)) return false;
    CopyRecordArray<T, tagNET_EVENT_INFO_TO_CONFIRM>(s, d, offsetof(T, stuEvents), kEvents);
    return true;
}
bool InterfaceParamConvert(const tagNET_BUS_WORK_PLAN* s, tagNET_BUS_WORK_PLAN* d)
{
    using T = tagNET_BUS_WORK_PLAN;
    return CopyFields(s, d, &T::szID, &T::stuStartTime, &T::szDriverName, &T::szStartSite, &T::szEndSite, &T::emState);
}
bool InterfaceParamConvert(const tagNET_IN_BUS_DISPATCH_WORK_PLAN* s, tagNET_IN_BUS_DISPATCH_WORK_PLAN* d)
{
    return CopyFields(s, d, &tagNET_IN_BUS_DISPATCH_WORK_PLAN::stuPlan);
}
bool InterfaceParamConvert(const tagNET_OUT_DISPATCH_BUS_LINE_INFO* s, tagNET_OUT_DISPATCH_BUS_LINE_INFO* d)
{
    return s && d;
}
