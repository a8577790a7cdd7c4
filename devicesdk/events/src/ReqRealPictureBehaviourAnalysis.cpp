#include <strings.h>

#include "VehicleEventFills.h"

using CheckedJson::Present;

namespace {

enum class Group { Apply, Keep };

// The head, the group keys where the record takes them, and its file
// information.
template <class Record>
void begin(RealPictureEvent& event, Record& record, Group group = Group::Apply)
{
    if (group == Group::Apply) realpicture::UpdateGroup(event.data, event.fileInfo);
    realpicture::copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
}

void readObject(const DuzADE::Json::Value& data, QX_MSG_OBJECT& object)
{
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &object);
}

void readPoints(const DuzADE::Json::Value& data, const char* name, tagNET_POLY_POINTS& list)
{
    if (Present(data, name)) list.nPointNum = realpicture::ReadPointList(data[name], list.stuPoints);
}

void readAnalysisClass(CReqRealPicture& self, const DuzADE::Json::Value& data, tagEVENT_INTELLI_COMM_INFO& out)
{
    if (Present(data, "Class")) self.ParseClassType(data["Class"], out);
}

// The position of a word in `words` without regard to case; 0 for any other.
template <size_t N>
uint8_t analysisWordPosition(const DuzADE::Json::Value& data, const char* name, const char* const (&words)[N])
{
    if (!Present(data, name)) return 0;
    const std::string text = CheckedJson::StringOrBoolText(data[name]);
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(text.c_str(), words[i]) == 0) return static_cast<uint8_t>(i);
    return 0;
}

template <class Record>
void context(const RealPictureEvent& event, Record& record)
{
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.bEventAction = event.action;
}

template <class Record>
void contextWithSource(const RealPictureEvent& event, Record& record)
{
    context(event, record);
    record.nSourceIndex = event.nSourceIndex;
    memcpy(record.szSourceDevice, event.szSourceDevice, sizeof(record.szSourceDevice) - 1);
    record.nOccurrenceCount = event.nEventCount;
}

// A region record: its object, region and class, then the call's context.
template <class Record>
void analysisObjectInRegion(CReqRealPicture& self, RealPictureEvent& event, Record& record)
{
    begin(event, record);
    readObject(event.data, record.stuObject);
    readPoints(event.data, "DetectRegion", record.stuDetectRegion);
    readAnalysisClass(self, event.data, record.stuIntelliCommInfo);
    contextWithSource(event, record);
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_ELECTROSPARKDETECTION_INFO& record)
{
    begin(event, record, Group::Keep);
    readObject(event.data, record.stuObject);
    context(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_RUNDETECTION_INFO& record)
{
    static const char* const types[] = {"FastRun", "AbruptSpeedup", "AbruptSlowdown"};
    const DuzADE::Json::Value& data = event.data;
    begin(event, record);
    readObject(data, record.stuObject);
    if (Present(data, "Speed")) record.dSpeed = CheckedJson::DoubleOr(data["Speed"]);
    if (Present(data, "TriggerSpeed")) record.dTriggerSpeed = CheckedJson::DoubleOr(data["TriggerSpeed"]);
    record.bRunType = analysisWordPosition(data, "Type", types);
    readPoints(data, "DetectRegion", record.stuDetectRegion);
    readPoints(data, "Track", record.stuTrack);
    readAnalysisClass(self, data, record.stuIntelliCommInfo);
    contextWithSource(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_RETROGRADEDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    begin(event, record);
    readObject(data, record.stuObject);
    readPoints(data, "Track", record.stuTrack);
    readPoints(data, "Direction", record.stuDirection);
    readPoints(data, "DetectRegion", record.stuDetectRegion);
    readAnalysisClass(self, data, record.stuIntelliCommInfo);
    contextWithSource(event, record);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_INREGIONDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    begin(event, record);
    record.nObjectNum = ReadObjectList(data, record.stuObjectIDs);
    record.nTrackNum = ReadTracks(data, record.stuTrackInfo);
    readPoints(data, "DetectRegion", record.stuDetectRegion);
    context(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TAKENAWAYDETECTION_INFO& record)
{
    analysisObjectInRegion(self, event, record);
    record.nPresetID = static_cast<int16_t>(CheckedJson::IntOr(event.data["PresetID"]));
    if (Present(event.data, "PresetName")) {
        GetJsonString(event.data["PresetName"], record.szPresetName, static_cast<int>(sizeof record.szPresetName), true);
        record.szPresetName[sizeof record.szPresetName - 1] = 0;
    }
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_PARKINGDETECTION_INFO& record)
{
    analysisObjectInRegion(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_PRISONERRISEDETECTION_INFO& record)
{
    analysisObjectInRegion(self, event, record);
    record.dInitialUTC = event.dInitialUTC;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_CROSSFENCEDETECTION_INFO& record)
{
    static const char* const directions[] = {"LeftToRight", "RightToLeft"};
    const DuzADE::Json::Value& data = event.data;
    begin(event, record);
    readObject(data, record.stuObject);
    record.bDirection = analysisWordPosition(data, "Direction", directions);
    readPoints(data, "UpstairsLine", record.stuUpstairsLine);
    readPoints(data, "DownstairsLine", record.stuDownstairsLine);
    readPoints(data, "Track", record.stuTrack);
    readAnalysisClass(self, data, record.stuIntelliCommInfo);
    if (Present(data, "PresetID")) record.stuIntelliCommInfo.nPresetID = CheckedJson::IntOr(data["PresetID"]);
    contextWithSource(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, DEV_EVENT_DENSITYDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHead(event, record);
    record.nObjectNum = ReadObjectList(data, record.stuObjectIDs);
    readPoints(data, "DetectRegion", record.stuDetectRegion);
    readAnalysisClass(self, data, record.stuIntelliCommInfo);
    readInt(data, "Unit", record.nUnit);
    readInt(data, "Value", record.nValue);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_QUEUEDETECTION_INFO& record)
{
    begin(event, record);
    const DuzADE::Json::Value& line = event.data["DetectLine"];
    if (line.isArray() && line.size() == 2) {
        for (unsigned int i = 0; i < 2; ++i)
            record.stuDetectLine[i] = {static_cast<int16_t>(CheckedJson::IntOr(line[i][0u])), static_cast<int16_t>(CheckedJson::IntOr(line[i][1u]))};
    }
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.bEventAction = event.action;
    record.nOccurrenceCount = event.nEventCount;
}

// The density record alone says why it could not be had.
void BuildDensity(CReqRealPicture& self, RealPictureEvent& event, __LOADPICTURE_ALARM_DATA* node)
{
    auto* record = new (std::nothrow) DEV_EVENT_DENSITYDETECTION_INFO();
    if (!record) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "New DEV_EVENT_DENSITYDETECTION_INFO struct failed.");
        delete node;
        return;
    }
    FillRecord(self, event, *record);
    self.ParseEnd(record, node, sizeof *record);
}

} // namespace realpicture
