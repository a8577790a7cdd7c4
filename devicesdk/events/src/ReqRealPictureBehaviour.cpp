#include <strings.h>

#include "RealPictureFills.h"
#include "devicesdk/SdkCodes.h"

using CheckedJson::Present;
using realpicture::ReadPointList;

namespace {

// Position of a word among `words` without regard to case; 0 when absent
// or not among them.
template <size_t N>
uint8_t wordPosition(const DuzADE::Json::Value& data, const char* name, const char* const (&words)[N])
{
    if (!Present(data, name)) return 0;
    const std::string text = CheckedJson::StringOrBoolText(data[name]).substr(0, 127);
    for (size_t i = 0; i < N; ++i)
        if (strcasecmp(words[i], text.c_str()) == 0) return static_cast<uint8_t>(i);
    return 0;
}

const char* const kLineDirections[] = {"LeftToRight", "RightToLeft"};

template <class Object>
void readObject(const DuzADE::Json::Value& data, Object& object)
{
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &object);
}

template <size_t N>
int readPoints(const DuzADE::Json::Value& data, const char* name, QX_POINT (&points)[N])
{
    return Present(data, name) ? ReadPointList(data[name], points) : 0;
}

void readClass(CReqRealPicture& self, const DuzADE::Json::Value& data, tagEVENT_INTELLI_COMM_INFO& out)
{
    if (Present(data, "Class")) self.ParseClassType(data["Class"], out);
}

// The values every behaviour record takes from the event and the call.
template <class Record>
void shared(const RealPictureEvent& event, Record& record)
{
    record.stuFileInfo = event.fileInfo;
    record.bEventAction = event.action;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.nOccurrenceCount = event.nEventCount;
}

// The same with the event's source.
template <class Record>
void sharedWithSource(const RealPictureEvent& event, Record& record)
{
    shared(event, record);
    record.nSourceIndex = event.nSourceIndex;
    memcpy(record.szSourceDevice, event.szSourceDevice, sizeof(record.szSourceDevice));
}

template <class Record>
void crossLine(CReqRealPicture& self, RealPictureEvent& event, Record& record)
{
    const DuzADE::Json::Value& data = event.data;
    record.nTrackLineNum = readPoints(data, "Track", record.TrackLine);
    record.nDetectLineNum = readPoints(data, "DetectLine", record.DetectLine);
    record.bDirection = wordPosition(data, "Direction", kLineDirections);
    readClass(self, data, record.stuIntelliCommInfo);
    sharedWithSource(event, record);
}

// One object seen in a rule region (left, stay and its kin).
template <class Record>
void objectInRegion(CReqRealPicture& self, RealPictureEvent& event, Record& record)
{
    const DuzADE::Json::Value& data = event.data;
    readObject(data, record.stuObject);
    record.nDetectRegionNum = readPoints(data, "DetectRegion", record.DetectRegion);
    readClass(self, data, record.stuIntelliCommInfo);
    sharedWithSource(event, record);
}

void presets(const DuzADE::Json::Value& data, uint16_t& id, char (&name)[64])
{
    id = static_cast<uint16_t>(CheckedJson::IntOr(data["PresetID"]));
    realpicture::readTextAlways(data, "PresetName", name);
}

void buildExtendedCrossLine(CReqRealPicture& self, RealPictureEvent& event, __LOADPICTURE_ALARM_DATA* node)
{
    auto* record = new (std::nothrow) tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO();
    if (!record) {
        realpicture::logRecordFailure(sizeof(*record));
        delete node;
        return;
    }
    record->dwSize = sizeof(*record);
    realpicture::copyHead(event, *record);
    const DuzADE::Json::Value& data = event.data;
    readObject(data, record->stuObject);
    const DuzADE::Json::Value& objects = data["Objects"];
    if (objects.isArray() && objects.size() > 0) {
        record->pstuObjects = new (std::nothrow) tagQX_MSG_OBJECT_EX[objects.size()]();
        if (!record->pstuObjects) {
            // Without its objects the event says nothing: drop it whole.
            realpicture::logRecordFailure(objects.size() * sizeof(tagQX_MSG_OBJECT_EX));
            CReqRealPicture::DelObjectInfo(record->stuObject);
            delete record;
            delete node;
            return;
        }
        record->nObjectNum = static_cast<int>(objects.size());
        for (unsigned int i = 0; i < objects.size(); ++i) ParseStrtoObject(objects[i], &record->pstuObjects[i]);
    }
    crossLine(self, event, *record);
    node->dwAlarmType = EVENT_IVS_CROSSLINEDETECTION_EX;
    self.ParseEnd(record, node, sizeof(*record));
}

} // namespace

namespace realpicture {

// At most 16 tracks of "Tracks"; a null track keeps its place, uncounted.
int ReadTracks(const DuzADE::Json::Value& data, tagNET_TRACK_LINE (&tracks)[16])
{
    if (!Present(data, "Tracks")) return 0;
    const DuzADE::Json::Value& list = data["Tracks"];
    const unsigned int n = std::min(list.size(), 16u);
    int counted = 0;
    for (unsigned int t = 0; t < n; ++t) {
        if (list[t].isNull()) continue;
        ++counted;
        tracks[t].nPointNum = ReadPointList(list[t], tracks[t].stuPoints);
    }
    return counted;
}

void BuildCrossLine(CReqRealPicture& self, RealPictureEvent& event, __LOADPICTURE_ALARM_DATA* node)
{
    const DuzADE::Json::Value& data = event.data;
    if (Present(data, "Objects") || (Present(data, "Object") && Present(data["Object"], "Person"))) {
        buildExtendedCrossLine(self, event, node);
        return;
    }
    auto* record = static_cast<tagDEV_EVENT_CROSSLINEDETECTION_INFO*>(
        self.ParseBegin(_assistance_t<tagDEV_EVENT_CROSSLINEDETECTION_INFO>(), node, event.general));
    if (!record) {
        logRecordFailure(sizeof(tagDEV_EVENT_CROSSLINEDETECTION_INFO));
        return;
    }
    readObject(data, record->stuObject);
    crossLine(self, event, *record);
    self.ParseEnd(record, node, sizeof(*record));
}

void ReleaseOwned(CReqRealPicture&, tagDEV_EVENT_CROSSLINEDETECTION_EX_INFO& record)
{
    CReqRealPicture::DelObjectInfo(record.stuObject);
    if (!record.pstuObjects) return;
    for (int i = 0; i < record.nObjectNum; ++i) CReqRealPicture::DelObjectInfo(record.pstuObjects[i]);
    delete[] record.pstuObjects;
    record.pstuObjects = nullptr;
    record.nObjectNum = 0;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_CROSSREGIONDETECTION_INFO& record)
{
    static const char* const directions[] = {"Enter", "Leave", "Appear", "Disappear"};
    static const char* const actions[] = {"Appear", "Disappear", "Inside", "Cross"};
    const DuzADE::Json::Value& data = event.data;
    readObject(data, record.stuObject);
    record.nTrackLineNum = readPoints(data, "Track", record.TrackLine);
    record.nDetectRegionNum = readPoints(data, "DetectRegion", record.DetectRegion);
    record.bDirection = wordPosition(data, "Direction", directions);
    record.bActionType = wordPosition(data, "Action", actions);
    record.nObjectNum = realpicture::ReadObjectList(data, record.stuObjectIDs);
    record.nTrackNum = ReadTracks(data, record.stuTrackInfo);
    readClass(self, data, record.stuIntelliCommInfo);
    if (Present(data, "PresetID")) record.stuIntelliCommInfo.nPresetID = CheckedJson::IntOr(data["PresetID"]);
    sharedWithSource(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_PASTEDETECTION_INFO& record)
{
    static const char* const regions[] = {"", "Highlight", "RegularBlink", "IrregularBlink"};
    const DuzADE::Json::Value& data = event.data;
    readObject(data, record.stuObject);
    record.nDetectRegionNum = readPoints(data, "DetectRegion", record.DetectRegion);
    const std::string region = CheckedJson::StringOrBoolText(data["SpecialRegion"]);
    for (int i = 1; i < 4; ++i)
        if (region == regions[i]) record.bSpecialRegion = i;
    readClass(self, data, record.stuIntelliCommInfo);
    shared(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_LEFTDETECTION_INFO& record)
{
    objectInRegion(self, event, record);
    presets(event.data, record.nPresetID, record.szPresetName);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_STAYDETECTION_INFO& record)
{
    objectInRegion(self, event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_WANDERDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHead(event, record);
    record.nObjectNum = realpicture::ReadObjectList(data, record.stuObjectIDs);
    record.nTrackNum = ReadTracks(data, record.stuTrackInfo);
    record.nDetectRegionNum = readPoints(data, "DetectRegion", record.DetectRegion);
    readClass(self, data, record.stuIntelliCommInfo);
    presets(data, record.nPresetID, record.szPresetName);
    sharedWithSource(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_MOVEDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    readObject(data, record.stuObject);
    record.nDetectRegionNum = readPoints(data, "DetectRegion", record.DetectRegion);
    // Every element of the track counts, even one that gives no point.
    const DuzADE::Json::Value& track = data["Track"];
    if (track.isArray() && track.size() >= 2) {
        record.nTrackLineNum = static_cast<int>(std::min(track.size(), 20u));
        for (int i = 0; i < record.nTrackLineNum; ++i) {
            const DuzADE::Json::Value& point = track[static_cast<unsigned int>(i)];
            if (point.isArray() && point.size() >= 2)
                record.stuTrackLine[i] = {static_cast<int16_t>(CheckedJson::IntOr(point[0u])), static_cast<int16_t>(CheckedJson::IntOr(point[1u]))};
        }
    }
    readClass(self, data, record.stuIntelliCommInfo);
    sharedWithSource(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_RIOTERDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    record.nObjectNum = realpicture::ReadObjectList(data, record.stuObjectIDs);
    record.nDetectRegionNum = readPoints(data, "DetectRegion", record.DetectRegion);
    readClass(self, data, record.stuIntelliCommInfo);
    sharedWithSource(event, record);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_SMOKEDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    readObject(data, record.stuObject);
    readClass(self, data, record.stuIntelliCommInfo);
    const DuzADE::Json::Value& position = data["Position"];
    if (position.isArray() && position.size() == 3)
        for (unsigned int i = 0; i < 3; ++i) record.nPosition[i] = CheckedJson::IntOr(position[i]);
    shared(event, record);
}

} // namespace realpicture
