#include "VehicleEventFills.h"

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_ALARM_INFO& record)
{
    copyHead(event, record);
    UpdateGroup(event.data, event.fileInfo);
    record.stuFileInfo = event.fileInfo;
    if (Present(event.data, "CommInfo")) CReqRealPicture::ParseCommInfo(event.data["CommInfo"], record.stCommInfo);
    self.ParsePathInfo(record.stCommInfo, event.paths);
}

} // namespace realpicture
