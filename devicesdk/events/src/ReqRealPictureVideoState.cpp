#include "RealPictureFills.h"
#include "rpc/NameTable.h"

using CheckedJson::Present;

namespace {

// Members read only when present, as signed numbers.
void readCounts(const DuzADE::Json::Value& data, std::initializer_list<std::pair<const char*, int*>> counts)
{
    for (const auto& count : counts)
        if (Present(data, count.first)) *count.second = CheckedJson::IntOr(data[count.first]);
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_FLOWSTAT_INFO& record)
{
    readCounts(event.data,
               {{"Left", &record.nNumberLeft}, {"Right", &record.nNumberRight}, {"UpperLimit", &record.nUpperLimit}});
    record.stuFileInfo = event.fileInfo;
    record.bEventAction = event.action;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.nEventCount = event.nEventCount;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_NUMBERSTAT_INFO& record)
{
    readCounts(event.data, {{"Number", &record.nNumber},
                            {"UpperLimit", &record.nUpperLimit},
                            {"EnteredNumber", &record.nEnteredNumber},
                            {"ExitedNumber", &record.nExitedNumber}});
    record.stuFileInfo = event.fileInfo;
    record.bEventAction = event.action;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.nEventCount = event.nEventCount;
    if (Present(event.data, "Class")) self.ParseClassType(event.data["Class"], record.stuIntelliCommInfo);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO& record)
{
    copyHead(event, record);
    UpdateGroup(event.data, event.fileInfo);
    record.stuFileInfo = event.fileInfo;
    record.bEventAction = event.action;
    if (Present(event.data, "Type")) {
        const int type = nametable::find(CReqRealPicture::s_arVADetectType, CheckedJson::StringOrBoolText(event.data["Type"]).substr(0, 127));
        record.bType = type < 0 ? 0xFF : static_cast<uint8_t>(type);
    }
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.nSourceIndex = event.nSourceIndex;
    memcpy(record.szSourceDevice, event.szSourceDevice, sizeof(record.szSourceDevice));
    record.nEventCount = event.nEventCount;
    if (Present(event.data, "Class")) self.ParseClassType(event.data["Class"], record.stuIntelliCommInfo);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_VIDEOBLIND_INFO& record)
{
    copyHead(event, record);
    record.stuFileTime = event.fileInfo.stuFileTime;
}

} // namespace realpicture
