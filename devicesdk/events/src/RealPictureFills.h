// The per-code fillers of the intelligent-event records, one overload per
// record type, and what records own beyond themselves. The code table
// (RealPictureCodes.cpp) pairs each code with its record type, so the
// filler and the releaser of a code are chosen by the same row.
#pragma once

#include <cstdint>

#include "RealPictureEvent.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/DeviceEventsSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "rpc/PersonReaders.h"

namespace realpicture {

// "GroupID", "CountInGroup" and "IndexInGroup" into the call's working copy,
// which later events of the call see.
void UpdateGroup(const DuzADE::Json::Value& data, QX_EVENT_FILE_INFO& working);

// At most 16 tracks of "Tracks"; a null track keeps its place, uncounted.
int ReadTracks(const DuzADE::Json::Value& data, tagNET_TRACK_LINE (&tracks)[16]);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_LINKSD_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_OIL4GFLOWRATE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ACCESSCONTROL_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_SNAPMANUAL_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFICELETAG_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TIREDPHYSIOLOGICAL_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_CITIZENPICTURECOMPARE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFICDRIVERLOWERHEAD_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_MANSTANDDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_MANNUMDETECTION_INFO& record);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_FLOWSTAT_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_NUMBERSTAT_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_VIDEOBLIND_INFO& record);

// A crossing builds the extended record (under 0x151) when it names several
// objects or a person, else the plain one.
void BuildCrossLine(CReqRealPicture& self, RealPictureEvent& event, __LOADPICTURE_ALARM_DATA* node);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_CROSSREGIONDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_PASTEDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_LEFTDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_STAYDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_WANDERDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_MOVEDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_RIOTERDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_SMOKEDETECTION_INFO& record);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_CONTROL_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFICJUNCTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_GATE_INFO& record);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_OVERLINE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKING_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO& record);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFICSNAPSHOT_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFICJAM_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_FACEDETECTION_INFO& record);

// Owned buffers.
void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_LINKSD_INFO& record);
void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_ACCESSCONTROL_INFO& record);
void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO& record);
void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_TRAFFIC_GATE_INFO& record);

// The picture path of a record's object, of its first nObjectNum listed
// objects, or both.
template <class Record>
void ReleaseObject(CReqRealPicture&, Record& record)
{
    CReqRealPicture::DelObjectInfo(record.stuObject);
}
template <class Record>
void ReleaseObjectList(CReqRealPicture&, Record& record)
{
    const int count = std::min<int>(record.nObjectNum, 16);
    for (int i = 0; i < count; ++i) CReqRealPicture::DelObjectInfo(record.stuObjectIDs[i]);
}
template <class Record>
void ReleaseCommInfo(CReqRealPicture&, Record& record)
{
    CReqRealPicture::DelCommInfo(record.stCommInfo);
}
template <class Record>
void ReleaseCarAndCommInfo(CReqRealPicture& self, Record& record)
{
    self.DelTrafficCarData(record.stTrafficCar);
    CReqRealPicture::DelCommInfo(record.stCommInfo);
}
// A traffic record's car block, common information and both objects.
template <class Record>
void ReleaseTraffic(CReqRealPicture& self, Record& record)
{
    self.DelTrafficCarData(record.stTrafficCar);
    CReqRealPicture::DelCommInfo(record.stCommInfo);
    CReqRealPicture::DelObjectInfo(record.stuObject);
    CReqRealPicture::DelObjectInfo(record.stuVehicle);
}
template <class Record>
void ReleaseObjectAndList(CReqRealPicture& self, Record& record)
{
    ReleaseObject(self, record);
    ReleaseObjectList(self, record);
}

} // namespace realpicture
