// The fillers of the records of the later intelligent event codes, one
// overload per record type, beside those of RealPictureFills.h.
#pragma once

#include "RealPictureFills.h"
#include "events/PlateVehicleRecords.h"
#include "events/SubParsedTrafficRecords.h"
#include "events/IntelliCommonInfo.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "rpc/JsonShapes.h"
#include "events/SceneAnalysisRecords.h"
#include "rpc/PersonReaders.h"

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_BACKING_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKINGONYELLOWBOX_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_OVERSTOPLINE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO& record);

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_RUNYELLOWLIGHT_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKINGSPACEPARKING_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKINGSPACENOPARKING_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PARKINGSPACEOVERLINE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_ANALYSE_PRESNAP_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_IDLE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_VEHICLEACC_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_VEHICLETURNOVER_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFIC_FCC_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRANSFINITE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_IVS_CLIMB_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_IVS_LEAVE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_MULTISCENESWITCH_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_OBJECTDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_GETOUTBEDDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_SCENECHANGE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_NEARDISTANCEDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TUMBLEDETECTION_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_ANALOGALRM_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_VIDEOSTATIC_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_VIDEOTIMING_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_CITIZENIDCARD_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_PIC_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_NETPLAYCHECK_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_SNAPBYTIME_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_PTZ_PRESET_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_RFID_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_PERSONFEATURE_INFO& record);
void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_NONMOTORFEATURE_INFO& record);
// The object array of the object-detection record.
void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_OBJECTDETECTION_INFO& record);

// A record's parts that own buffers: the car-weight record's junction
// part, and a record's car block with its plate and vehicle objects.
template <class Record>
void ReleaseJunctionPart(CReqRealPicture& self, Record& record)
{
    ReleaseTraffic(self, record.stuJunctionInfo);
}
template <class Record>
void ReleaseObjectAndCommInfo(CReqRealPicture& self, Record& record)
{
    ReleaseObject(self, record);
    ReleaseCommInfo(self, record);
}

} // namespace realpicture
