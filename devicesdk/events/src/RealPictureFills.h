// The per-code fillers of the intelligent-event records, one overload per
// record type, and what records own beyond themselves. The code table
// (RealPictureCodes.cpp) pairs each code with its record type, so the
// filler and the releaser of a code are chosen by the same row.
#pragma once

#include "RealPictureEvent.h"
#include "events/TerminalEventRecords.h"
#include "events/VideoStateRecords.h"

namespace realpicture {

// "GroupID", "CountInGroup" and "IndexInGroup" into the call's working copy,
// which later events of the call see.
void UpdateGroup(const DuzADE::Json::Value& data, QX_EVENT_FILE_INFO& working);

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

// Owned buffers.
void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_LINKSD_INFO& record);
void ReleaseOwned(CReqRealPicture& self, tagDEV_EVENT_ACCESSCONTROL_INFO& record);

} // namespace realpicture
