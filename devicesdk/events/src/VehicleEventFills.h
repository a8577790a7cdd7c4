// The fillers of the traffic vehicle, behaviour-analysis, face-recognition,
// flow-statistics and alarm records of the codes 0x10C to 0x124.
#pragma once

#include <cstdint>

#include "RealPictureFills.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/FaceRecognitionSdk.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/IntelligentSdk.h"

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_DRIVINGONSHOULDER_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_YELLOWPLATEINLANE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PEDESTRAINPRIORITY_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_NOPASSING_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_MANUALSNAP_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_STAY_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_VEHICLEINROUTE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_VEHICLEINBUSROUTE_INFO& record);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_FACERECOGNITION_INFO& record);
void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_FACERECOGNITION_INFO& record);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_INFO& record);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_FLOWSTAT_INFO& record);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ELECTROSPARKDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_RUNDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_RETROGRADEDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_INREGIONDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TAKENAWAYDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_PARKINGDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_PRISONERRISEDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_CROSSFENCEDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, DEV_EVENT_DENSITYDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_QUEUEDETECTION_INFO& record);
void BuildDensity(CReqRealPicture& self, RealPictureEvent& event, __LOADPICTURE_ALARM_DATA* node);

} // namespace realpicture
