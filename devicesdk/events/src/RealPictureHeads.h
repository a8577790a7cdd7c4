// The heads and group-key forms the records of the later traffic and
// behaviour events are assembled from, beside the standard head of
// RealPictureEvent.h.
#pragma once

#include "RealPictureEvent.h"

namespace realpicture {

// The three group keys read whether present or not: an event without them
// clears the call's working values for the events after it.
inline void UpdateGroupAlways(const DuzADE::Json::Value& data, QX_EVENT_FILE_INFO& working)
{
    working.nGroupId = readGroupId(data["GroupID"]);
    working.bCount = static_cast<uint8_t>(CheckedJson::IntOr(data["CountInGroup"]));
    working.bIndex = static_cast<uint8_t>(CheckedJson::IntOr(data["IndexInGroup"]));
}

// The group keys taken only when the device wrote them as integers.
inline void UpdateGroupIntegers(const DuzADE::Json::Value& data, QX_EVENT_FILE_INFO& working)
{
    if (data["GroupID"].isIntegral()) working.nGroupId = static_cast<unsigned int>(CheckedJson::IntOr(data["GroupID"]));
    if (data["CountInGroup"].isIntegral()) working.bCount = static_cast<uint8_t>(CheckedJson::IntOr(data["CountInGroup"]));
    if (data["IndexInGroup"].isIntegral()) working.bIndex = static_cast<uint8_t>(CheckedJson::IntOr(data["IndexInGroup"]));
}

// The common information from "CommInfo", then the packet's paths.
template <class Record>
void CommInfoWithPaths(CReqRealPicture& self, const RealPictureEvent& event, Record& record)
{
    if (Present(event.data, "CommInfo")) CReqRealPicture::ParseCommInfo(event.data["CommInfo"], record.stCommInfo);
    self.ParsePathInfo(record.stCommInfo, event.paths);
}

} // namespace realpicture
