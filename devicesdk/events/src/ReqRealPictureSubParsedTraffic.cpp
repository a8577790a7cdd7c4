#include "RealPictureHeads.h"
#include "RealPictureLaterFills.h"

using CheckedJson::Present;
using realpicture::readInt;

namespace {

// The picture numbers and context every record of this family ends with.
template <class Record>
void contextWithResolution(const RealPictureEvent& event, Record& record)
{
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.bEventAction = event.action;
    record.stuResolution = event.resolution;
}

// The parking-space records after their reader: the parking information,
// the common information with the paths, and the context.
template <class Record>
void parkingSpaceTail(CReqRealPicture& self, RealPictureEvent& event, Record& record)
{
    if (Present(event.data, "ParkingInfo")) self.ParseTraffic_Parkinginfo(event.data["ParkingInfo"], &record.stuParkingInfo);
    realpicture::CommInfoWithPaths(self, event, record);
    contextWithResolution(event, record);
}

// The general block and the file information after the group keys.
template <class Record>
void generalAndFile(RealPictureEvent& event, Record& record)
{
    realpicture::copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO& record)
{
    self.ParseTraffic_RunYellowLight(event.data, &record, event.fileInfo);
    CommInfoWithPaths(self, event, record);
    memcpy(record.szSourceDevice, event.szSourceDevice, sizeof(record.szSourceDevice) - 1);
    contextWithResolution(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO& record)
{
    self.ParseTraffic_parkingspaceparking(event.data, &record, event.fileInfo);
    parkingSpaceTail(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO& record)
{
    self.ParseTraffic_parkingspacenoparking(event.data, &record, event.fileInfo);
    parkingSpaceTail(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO& record)
{
    copyHeadWholeSeconds(event, record);
    record.stuFileInfo = event.fileInfo;
    self.ParseTTraffic_ParkingSpaceOverLine(event.data, &record, event.fileInfo);
    parkingSpaceTail(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO& record)
{
    self.ParseTraffic_JunctionInfo(event.data, &record.stuJunctionInfo, event.fileInfo, event.general, event.paths,
                                   event.resolution, event.flags, event.action);
    if (Present(event.data, "CarWeightInfo")) self.ParseCarWeightData(event.data["CarWeightInfo"], record.stuCarWeightInfo);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO& record)
{
    self.ParseTraffic_PreSnap(event.data, &record, &event.general);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroup(data, event.fileInfo);
    generalAndFile(event, record);
    readInt(data, "Lane", record.nLane);
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    CommInfoWithPaths(self, event, record);
    if (Present(data, "Class")) self.ParseClassType(data["Class"], record.stuIntelliCommInfo);
    if (Present(data, "TrafficCar")) {
        // Only two texts of the car are kept; the rest is freed at once.
        auto* car = new (std::nothrow) tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO();
        if (car) {
            DuzADE::Json::Value text = data["TrafficCar"];
            ParseStrtoTrafficCar(text, car);
            memcpy(record.szMachineName, car->szMachineName,
                   strnlen(car->szMachineName, sizeof(record.szMachineName) - 1));
            memcpy(record.szRoadwayNo, car->szRoadwayNo, strnlen(car->szRoadwayNo, sizeof(record.szRoadwayNo) - 1));
            self.DelTrafficCarData(*car);
            delete car;
        }
    }
    contextWithResolution(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_IDLE_INFO& record)
{
    UpdateGroup(event.data, event.fileInfo);
    generalAndFile(event, record);
    readInt(event.data, "Lane", record.nLane);
    CommInfoWithPaths(self, event, record);
    contextWithResolution(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroupAlways(data, event.fileInfo);
    generalAndFile(event, record);
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    record.nLane = CheckedJson::IntOr(data["Lane"]);
    record.nSequence = CheckedJson::IntOr(data["Sequence"]);
    CommInfoWithPaths(self, event, record);
    contextWithResolution(event, record);
}

} // namespace realpicture
