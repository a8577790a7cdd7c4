// The fillers of the records of the later intelligent event codes, one
// overload per record type, beside those of RealPictureFills.h.
#pragma once

#include "RealPictureFills.h"
#include "events/PlateVehicleRecords.h"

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

} // namespace realpicture
