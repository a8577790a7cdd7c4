// The heads and group-key forms the records of the later traffic and
// behaviour events are assembled from, beside the standard head of
// RealPictureEvent.h.
#pragma once

#include "RealPictureEvent.h"

namespace realpicture {

// A PTS kept in whole seconds, truncated toward zero; beyond the field it
// reads 0 rather than overflowing.
inline int truncatedPts(double pts)
{
    return pts > -2147483649.0 && pts < 2147483648.0 ? static_cast<int>(pts) : 0;
}

// Channel, name (at most `keep` characters), whole-second PTS, UTC and id.
template <class Record>
void copyIntegerPtsHead(const RealPictureEvent& event, Record& record, size_t keep = 127)
{
    record.nChannelID = event.general.nChannelID;
    memcpy(record.szName, event.general.szName, std::min(keep, sizeof(record.szName) - 1));
    record.PTS = truncatedPts(event.general.PTS);
    record.UTC = event.general.UTC;
    record.nEventID = static_cast<int>(event.general.nEventID);
}

// The three group keys read whether present or not: an event without them
// clears the call's working values for the events after it.
inline void UpdateGroupAlways(const DuzADE::Json::Value& data, QX_EVENT_FILE_INFO& working)
{
    working.nGroupId = readGroupId(data["GroupID"]);
    working.bCount = static_cast<uint8_t>(jsonread::toInt(data["CountInGroup"]));
    working.bIndex = static_cast<uint8_t>(jsonread::toInt(data["IndexInGroup"]));
}

// The group keys taken only when the device wrote them as integers.
inline void UpdateGroupIntegers(const DuzADE::Json::Value& data, QX_EVENT_FILE_INFO& working)
{
    if (data["GroupID"].isIntegral()) working.nGroupId = static_cast<unsigned int>(jsonread::toInt(data["GroupID"]));
    if (data["CountInGroup"].isIntegral()) working.bCount = static_cast<uint8_t>(jsonread::toInt(data["CountInGroup"]));
    if (data["IndexInGroup"].isIntegral()) working.bIndex = static_cast<uint8_t>(jsonread::toInt(data["IndexInGroup"]));
}

// The common information from "CommInfo", then the packet's paths.
template <class Record>
void CommInfoWithPaths(CReqRealPicture& self, const RealPictureEvent& event, Record& record)
{
    if (present(event.data, "CommInfo")) CReqRealPicture::ParseCommInfo(event.data["CommInfo"], record.stCommInfo);
    self.ParsePathInfo(record.stCommInfo, event.paths);
}

} // namespace realpicture
