#include "RealPictureFills.h"

using CheckedJson::Present;
using realpicture::readInt;

namespace {

enum class ViolationPlate { FromCar, FromObject };

// What every violation record takes: the group keys into the call's working
// copy, the head and file information, both objects, the lane, the car
// block (completing the plate unless told not), the common information with
// the packet's paths, and the call's context.
template <class Record>
void violation(CReqRealPicture& self, RealPictureEvent& event, Record& record, ViolationPlate plate = ViolationPlate::FromCar)
{
    const DuzADE::Json::Value& data = event.data;
    realpicture::UpdateGroup(data, event.fileInfo);
    realpicture::copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    if (Present(data, "Vehicle")) ParseStrtoObject(data["Vehicle"], &record.stuVehicle);
    readInt(data, "Lane", record.nLane);
    if (plate == ViolationPlate::FromCar) {
        realpicture::TrafficCarStep(self, data, record);
    } else if (Present(data, "TrafficCar")) {
        DuzADE::Json::Value car = data["TrafficCar"];
        ParseStrtoTrafficCar(car, &record.stTrafficCar);
    }
    if (Present(data, "CommInfo")) CReqRealPicture::ParseCommInfo(data["CommInfo"], record.stCommInfo);
    self.ParsePathInfo(record.stCommInfo, event.paths);
    record.bEventAction = event.action;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.stuResolution = event.resolution;
}

template <class Record>
void alarmRecord(const RealPictureEvent& event, Record& record)
{
    record.bIsExistAlarmRecord = event.bIsExistAlarmRecord;
    record.dwAlarmRecordSize = event.nAlarmRecordSize;
    memcpy(record.szAlarmRecordPath, event.szAlarmRecordPath, sizeof(record.szAlarmRecordPath) - 1);
}

template <class Record>
void region(const DuzADE::Json::Value& data, Record& record)
{
    if (Present(data, "DetectRegion"))
        record.nDetectRegionNum = realpicture::ReadPointList(data["DetectRegion"], record.DetectRegion);
}

template <class Record>
void eventClass(CReqRealPicture& self, const DuzADE::Json::Value& data, Record& record)
{
    if (Present(data, "Class")) self.ParseClassType(data["Class"], record.stuIntelliCommInfo);
}

// "SpeedLimit" [lower, upper], stored upper first.
template <class Record>
void speedLimits(const DuzADE::Json::Value& data, Record& record)
{
    const DuzADE::Json::Value& limits = data["SpeedLimit"];
    if (!limits.isArray() || limits.size() < 2) return;
    record.nSpeedLowerLimit = CheckedJson::IntOr(limits[0u]);
    record.nSpeedUpperLimit = CheckedJson::IntOr(limits[1u]);
}

// An unsigned number of seconds since 1970.
void utcTime(const DuzADE::Json::Value& data, const char* name, NET_TIME_EX& time)
{
    if (Present(data, name)) time = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(data[name])));
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    violation(self, event, record);
    readInt(data, "LightState", record.nLightState);
    readInt(data, "Speed", record.nSpeed);
    readInt(data, "Sequence", record.nSequence);
    utcTime(data, "RedLightUTC", record.stRedLightUTC);
    if (Present(data, "RedLightUTCMS")) record.stRedLightUTC.dwMillisecond = CheckedJson::UIntOr(data["RedLightUTCMS"]);
    readInt(data, "RedLightMargin", record.byRedLightMargin);
    readInt(data, "RedLightPeriod", record.nRedLightPeriod);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_OVERLINE_INFO& record)
{
    violation(self, event, record);
    readInt(event.data, "Sequence", record.nSequence);
    readInt(event.data, "Speed", record.nSpeed);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO& record)
{
    violation(self, event, record);
    readInt(event.data, "Sequence", record.nSequence);
    readInt(event.data, "Speed", record.nSpeed);
    region(event.data, record);
    eventClass(self, event.data, record);
    alarmRecord(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO& record)
{
    violation(self, event, record);
    readInt(event.data, "Speed", record.nSpeed);
    speedLimits(event.data, record);
    readInt(event.data, "Sequence", record.nSequence);
    eventClass(self, event.data, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO& record)
{
    violation(self, event, record);
    readInt(event.data, "Speed", record.nSpeed);
    speedLimits(event.data, record);
    readInt(event.data, "Sequence", record.nSequence);
    readInt(event.data, "UnderSpeedingPercentage", record.nUnderSpeedingPercentage);
    eventClass(self, event.data, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKING_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    violation(self, event, record);
    utcTime(data, "StartParking", record.stuStartParkingTime);
    readInt(data, "Sequence", record.nSequence);
    readInt(data, "AlarmInterval", record.nAlarmIntervalTime);
    readInt(data, "ParkingAllowedTime", record.nParkingAllowedTime);
    region(data, record);
    readInt(data, "PreAlarm", record.byPreAlarm);
    eventClass(self, data, record);
    alarmRecord(event, record);
    memcpy(record.szFTPPath, event.paths.szFTPPath, sizeof(record.szFTPPath));
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO& record)
{
    violation(self, event, record);
    readInt(event.data, "Speed", record.nSpeed);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO& record)
{
    violation(self, event, record, ViolationPlate::FromObject);
    readInt(event.data, "Speed", record.nSpeed);
    eventClass(self, event.data, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO& record)
{
    violation(self, event, record);
    readInt(event.data, "Speed", record.nSpeed);
    region(event.data, record);
    eventClass(self, event.data, record);
    alarmRecord(event, record);
}

} // namespace realpicture
