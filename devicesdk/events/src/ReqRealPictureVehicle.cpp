#include "VehicleEventFills.h"

using CheckedJson::Present;
using realpicture::readInt;

namespace {

enum class Plate { FromCar, CarOnly };

// Before the record's own members: the group keys into the call's working
// copy, the head, the file information and both objects.
template <class Record>
void beginWithObjects(RealPictureEvent& event, Record& record)
{
    const DuzADE::Json::Value& data = event.data;
    realpicture::UpdateGroup(data, event.fileInfo);
    realpicture::copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    if (Present(data, "Vehicle")) ParseStrtoObject(data["Vehicle"], &record.stuVehicle);
}

// After them: the car block (completing the plate when told), the common
// information with the packet's paths, and the call's context.
template <class Record>
void finish(CReqRealPicture& self, RealPictureEvent& event, Record& record, Plate plate)
{
    const DuzADE::Json::Value& data = event.data;
    if (plate == Plate::FromCar) {
        realpicture::TrafficCarStep(self, data, record);
    } else if (Present(data, "TrafficCar")) {
        DuzADE::Json::Value car = data["TrafficCar"];
        ParseStrtoTrafficCar(car, &record.stTrafficCar);
    }
    if (Present(data, "CommInfo")) CReqRealPicture::ParseCommInfo(data["CommInfo"], record.stCommInfo);
    self.ParsePathInfo(record.stCommInfo, event.paths);
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.bEventAction = event.action;
    record.stuResolution = event.resolution;
}

template <class Record>
void laneSequenceSpeed(const DuzADE::Json::Value& data, Record& record)
{
    readInt(data, "Lane", record.nLane);
    readInt(data, "Sequence", record.nSequence);
    readInt(data, "Speed", record.nSpeed);
}

// The shoulder and yellow-plate records: lane and speed, the plate
// completed from the car.
template <class Record>
void plateFromCar(CReqRealPicture& self, RealPictureEvent& event, Record& record)
{
    beginWithObjects(event, record);
    readInt(event.data, "Lane", record.nLane);
    readInt(event.data, "Speed", record.nSpeed);
    finish(self, event, record, Plate::FromCar);
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO& record)
{
    plateFromCar(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO& record)
{
    plateFromCar(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO& record)
{
    beginWithObjects(event, record);
    readInt(event.data, "Lane", record.nLane);
    finish(self, event, record, Plate::CarOnly);
    record.dInitialUTC = event.dInitialUTC;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_NOPASSING_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    realpicture::copyHeadWholeSeconds(event, record);
    realpicture::UpdateGroup(data, event.fileInfo);
    record.stuFileInfo = event.fileInfo;
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    if (Present(data, "Vehicle")) ParseStrtoObject(data["Vehicle"], &record.stuVehicle);
    readInt(data, "Lane", record.nLane);
    readInt(data, "TriggerType", record.nTriggerType);
    readInt(data, "Mark", record.nMark);
    readInt(data, "FrameSequence", record.nFrameSequence);
    readInt(data, "Source", record.nSource);
    readInt(data, "UTCMS", record.UTCMS);
    readInt(data, "Sequence", record.nSequence);
    finish(self, event, record, Plate::CarOnly);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO& record)
{
    beginWithObjects(event, record);
    readInt(event.data, "Lane", record.nLane);
    readText(event.data, "SerialNo", record.szSerialNo);
    finish(self, event, record, Plate::CarOnly);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_STAY_INFO& record)
{
    beginWithObjects(event, record);
    readInt(event.data, "Lane", record.nLane);
    readInt(event.data, "Sequence", record.nSequence);
    finish(self, event, record, Plate::CarOnly);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO& record)
{
    beginWithObjects(event, record);
    laneSequenceSpeed(event.data, record);
    finish(self, event, record, Plate::CarOnly);
    if (Present(event.data, "Class")) self.ParseClassType(event.data["Class"], record.stuIntelliCommInfo);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_VEHICLEINBUSROUTE_INFO& record)
{
    beginWithObjects(event, record);
    laneSequenceSpeed(event.data, record);
    finish(self, event, record, Plate::CarOnly);
}

} // namespace realpicture
