#include <cstdint>

#include "RealPictureHeads.h"
#include "RealPictureLaterFills.h"

using CheckedJson::Present;
using realpicture::readInt;

namespace {

// The whole general head, the working file information and the picture
// context shared by most of these records.
template <class Record>
void headFileAndContext(const RealPictureEvent& event, Record& record)
{
    realpicture::copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    record.bEventAction = event.action;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
}

// The channel, PTS, time and id of a head without a name.
template <class Record>
void nameless(const RealPictureEvent& event, Record& record)
{
    record.nChannelID = event.general.nChannelID;
    record.PTS = event.general.PTS;
    record.UTC = event.general.UTC;
    record.nEventID = static_cast<int>(event.general.nEventID);
}

// Every element of "Objects", however many; a count whose byte size cannot
// be held, or a failed allocation, keeps the record without objects.
void objectArray(const DuzADE::Json::Value& data, tagDEV_EVENT_OBJECTDETECTION_INFO& record)
{
    const DuzADE::Json::Value& list = data["Objects"];
    if (!list.isArray() || list.empty()) return;
    const size_t count = list.size();
    if (count <= SIZE_MAX / sizeof(tagQX_MSG_OBJECT_EX) && count <= INT32_MAX)
        record.pObjects = new (std::nothrow) tagQX_MSG_OBJECT_EX[count]();
    if (!record.pObjects) {
        SDK_LOG(LOG_LEVEL_ERROR, static_cast<int>(0x90000002), "New pstObjectInfo Failed");
        return;
    }
    record.nObjectNum = static_cast<int>(count);
    for (unsigned int i = 0; i < count; ++i) ParseStrtoObject(list[i], &record.pObjects[i]);
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_AUDIOABNORMALDETECTION_INFO& record)
{
    UpdateGroup(event.data, event.fileInfo);
    headFileAndContext(event, record);
    readInt(event.data, "Decibel", record.nDecibel);
    readInt(event.data, "Frequency", record.nFrequency);
    record.stuResolution = event.resolution;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_IVS_CLIMB_INFO& record)
{
    self.ParseIvs_Clim(event.data, &record, event.fileInfo);
    record.bEventAction = event.action;
    record.stuResolution = event.resolution;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.nEventCount = event.nEventCount;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_IVS_LEAVE_INFO& record)
{
    self.ParseIvs_Leave(event.data, &record, event.fileInfo);
    record.bEventAction = event.action;
    record.stuResolution = event.resolution;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_MULTISCENESWITCH_INFO& record)
{
    copyHead(event, record);
    record.bEventAction = event.action;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_OBJECTDETECTION_INFO& record)
{
    headFileAndContext(event, record);
    objectArray(event.data, record);
    if (Present(event.data, "Class")) self.ParseClassType(event.data["Class"], record.stuIntelliCommInfo);
    memcpy(record.szSourceDevice, event.szSourceDevice, sizeof(record.szSourceDevice) - 1);
    record.nSourceIndex = event.nSourceIndex;
    record.nOccurrenceCount = event.nEventCount;
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_GETOUTBEDDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroupIntegers(data, event.fileInfo);
    headFileAndContext(event, record);
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    if (Present(data, "DetectRegion")) record.nDetectRegionNum = ReadPointList(data["DetectRegion"], record.DetectRegion);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_SHOOTINGSCORERECOGNITION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    headFileAndContext(event, record);
    if (Present(data, "DetectRegion")) {
        const DuzADE::Json::Value& point = data["DetectRegion"];
        record.stuDetectPoint = {static_cast<int16_t>(CheckedJson::IntOr(point[0u])), static_cast<int16_t>(CheckedJson::IntOr(point[1u]))};
    }
    const DuzADE::Json::Value& holes = data["BulletHoles"];
    record.nBulletHolesNum = static_cast<int>(std::min(holes.size(), 10u));
    for (int i = 0; i < record.nBulletHolesNum; ++i)
        ParseBulletHolesInfo(holes[static_cast<unsigned int>(i)], &record.stuBulletHolesInfo[i]);
}

void FillRecord(CReqRealPicture&, RealPictureEvent& event, tagDEV_EVENT_SCENECHANGE_INFO& record)
{
    nameless(event, record);
    record.stuFileInfo = event.fileInfo;
    record.nEventAction = event.action;
    record.dwSnapFlagMask = event.flags;
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_NEARDISTANCEDETECTION_INFO& record)
{
    copyHeadDataName(event, record);
    record.nAction = event.action;
    if (Present(event.data, "Class")) self.ParseClassType(event.data["Class"], record.stuIntelliCommInfo);
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TUMBLEDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    copyHeadDataName(event, record);
    tagEVENT_INTELLI_COMM_INFO eventClass{};
    self.ParseClassType(data["Class"], eventClass);
    record.emClassType = eventClass.emClassType;
    record.nUTCMS = CheckedJson::UIntOr(data["UTCMS"]);
    record.nObjectID = CheckedJson::UIntOr(data["ObjectID"]);
    const DuzADE::Json::Value& object = data["Object"];
    readText(object, "ObjectType", record.szObjectType);
    JsonRect::parse(object["BoundingBox"], record.stuBoundingBox);
}

void ReleaseOwned(CReqRealPicture&, tagDEV_EVENT_OBJECTDETECTION_INFO& record)
{
    if (!record.pObjects) return;
    for (int i = 0; i < record.nObjectNum; ++i) CReqRealPicture::DelObjectInfo(record.pObjects[i]);
    delete[] record.pObjects;
    record.pObjects = nullptr;
    record.nObjectNum = 0;
}

} // namespace realpicture
