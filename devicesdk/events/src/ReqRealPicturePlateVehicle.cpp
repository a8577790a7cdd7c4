#include "RealPictureHeads.h"
#include "RealPictureLaterFills.h"
#include "rpc/JsonValueTables.h"

using CheckedJson::Present;
using realpicture::readInt;

namespace {

// The plate object, the vehicle object and the car block, each only when
// the event names it.
template <class Record>
void objectsAndCar(const DuzADE::Json::Value& data, Record& record)
{
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    if (Present(data, "Vehicle")) ParseStrtoObject(data["Vehicle"], &record.stuVehicle);
    if (Present(data, "TrafficCar")) {
        DuzADE::Json::Value car = data["TrafficCar"];
        ParseStrtoTrafficCar(car, &record.stTrafficCar);
    }
}

// The head of the restricted-plate family and what all its records share:
// the group keys, the file information, the picture numbers and the
// common information with the packet's paths.
template <class Record>
void restrictedPlate(CReqRealPicture& self, RealPictureEvent& event, Record& record)
{
    const DuzADE::Json::Value& data = event.data;
    realpicture::UpdateGroup(data, event.fileInfo);
    realpicture::copyHeadWholeSeconds(event, record);
    readInt(data, "TriggerType", record.nTriggerType);
    readInt(data, "Sequence", record.nSequence);
    record.bEventAction = event.action;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.stuFileInfo = event.fileInfo;
    readInt(data, "Lane", record.nLane);
    readInt(data, "Mark", record.nMark);
    readInt(data, "FrameSequence", record.nFrameSequence);
    readInt(data, "Source", record.nSource);
    objectsAndCar(data, record);
    record.dwSnapFlagMask = event.flags;
    record.stuResolution = event.resolution;
    realpicture::CommInfoWithPaths(self, event, record);
}

// A seat's belt state: absent leaves 0.
void seatBelt(const DuzADE::Json::Value& data, const char* name, int& field)
{
    if (Present(data, name)) field = ParseSafeBeltStatue(CheckedJson::StringOrBoolText(data[name]));
}

// An unsigned number of seconds since 1970 and its milliseconds, both read
// even when absent.
NET_TIME_EX snapTime(const DuzADE::Json::Value& info, const char* seconds, const char* milliseconds)
{
    NET_TIME_EX time = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(info[seconds])));
    time.dwMillisecond = CheckedJson::UIntOr(info[milliseconds]);
    return time;
}

// The standard head, the group keys and the context of the records that
// start with the general information.
template <class Record>
void generalTraffic(RealPictureEvent& event, Record& record)
{
    realpicture::copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    record.bEventAction = event.action;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.stuResolution = event.resolution;
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_BACKING_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroup(data, event.fileInfo);
    generalTraffic(event, record);
    objectsAndCar(data, record);
    readInt(data, "Lane", record.nLane);
    readInt(data, "Sequence", record.nSequence);
    readInt(data, "Speed", record.nSpeed);
    if (Present(data, "Class")) self.ParseClassType(data["Class"], record.stuIntelliCommInfo);
    CommInfoWithPaths(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKINGONYELLOWBOX_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroup(data, event.fileInfo);
    generalTraffic(event, record);
    objectsAndCar(data, record);
    readInt(data, "Lane", record.nLane);
    readInt(data, "Interval1", record.nInterval1);
    readInt(data, "Interval2", record.nInterval2);
    readInt(data, "FollowTime", record.nFollowTime);
    CommInfoWithPaths(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO& record)
{
    restrictedPlate(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_OVERSTOPLINE_INFO& record)
{
    restrictedPlate(self, event, record);
    readInt(event.data, "Speed", record.nSpeed);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO& record)
{
    restrictedPlate(self, event, record);
    readInt(event.data, "Speed", record.nSpeed);
    seatBelt(event.data, "MainSeat", record.emMainSeat);
    seatBelt(event.data, "SlaveSeat", record.emSlaveSeat);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO& record)
{
    restrictedPlate(self, event, record);
    readInt(event.data, "Speed", record.nSpeed);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroupAlways(data, event.fileInfo);
    generalTraffic(event, record);
    record.nLane = CheckedJson::IntOr(data["Lane"]);
    record.nSequence = CheckedJson::IntOr(data["Sequence"]);
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    if (Present(data, "Vehicle")) ParseStrtoObject(data["Vehicle"], &record.stuVehicle);
    TrafficCarStep(self, data, record);
    CommInfoWithPaths(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroup(data, event.fileInfo);
    copyHeadWholeSeconds(event, record);
    record.stuFileInfo = event.fileInfo;
    readInt(data, "Mark", record.nMark);
    readInt(data, "Source", record.nSource);
    readInt(data, "Sequence", record.nSequence);
    readInt(data, "FrameSequence", record.nFrameSequence);
    readInt(data, "Lane", record.nLane);
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    objectsAndCar(data, record);
    CommInfoWithPaths(self, event, record);
    record.stuResolution = event.resolution;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHead(event, record);
    readInt(data, "TriggerType", record.nTriggerType);
    record.stuFileInfo = event.fileInfo;
    objectsAndCar(data, record);
    readInt(data, "Mark", record.nMark);
    readInt(data, "Source", record.nSource);
    readInt(data, "FrameSequence", record.nFrameSequence);
    readInt(data, "Speed", record.nSpeed);
    readInt(data, "Lane", record.nLane);
    readInt(data, "Sequence", record.nSequence);
    if (Present(data, "PlateInfo")) self.ParsePlateInfo(data["PlateInfo"], record.stuPlateInfo);
    // This record's common information carries no packet paths.
    if (Present(data, "CommInfo")) CReqRealPicture::ParseCommInfo(data["CommInfo"], record.stCommInfo);
    record.dwSnapFlagMask = event.flags;
    if (Present(data, "SnapTimeInfo")) {
        const DuzADE::Json::Value& snap = data["SnapTimeInfo"];
        record.stuFrontSnapTime = snapTime(snap, "FrontUTC", "FrontUTCMS");
        record.stuBackSnapTime = snapTime(snap, "BackUTC", "BackUTCMS");
    }
}

} // namespace realpicture
