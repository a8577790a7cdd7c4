#include "RealPictureFills.h"
#include "rpc/NameTable.h"

using CheckedJson::Present;
using realpicture::readInt;

namespace {

void readSignal(const DuzADE::Json::Value& v, tagDEV_TRAFFIC_SNAPSHOT_SIGNAL& signal)
{
    readInt(v, "Speed", signal.nSpeed);
    readInt(v, "CarLength", signal.nCarLength);
    if (Present(v, "RedTime")) signal.fRedTime = CheckedJson::FloatOr(v["RedTime"]);
    if (Present(v, "CapTime")) signal.fCapTime = CheckedJson::FloatOr(v["CapTime"]);
    readInt(v, "SigSequence", signal.bSigSequence);
    readInt(v, "Type", signal.bType);
    readInt(v, "Direction", signal.bDirection);
    readInt(v, "LightColor", signal.bLightColor);
    if (Present(v, "SnapFlag")) {
        const std::string flag = CheckedJson::StringOrBoolText(v["SnapFlag"]);
        memcpy(signal.szSnapFlag, flag.data(), std::min(flag.size(), sizeof(signal.szSnapFlag)));
    }
}

// A lane with at least one signal, or false.
bool readLane(const DuzADE::Json::Value& v, tagDEV_TRAFFIC_SNAPSHOT_LANE& lane)
{
    const DuzADE::Json::Value& signals = v["SigInfo"];
    const unsigned int m = std::min(signals.size(), 3u);
    for (unsigned int k = 0; k < m; ++k) {
        if (signals[k].isNull()) continue;
        ++lane.bSigCount;
        readSignal(signals[k], lane.stSig[k]);
    }
    return lane.bSigCount != 0;
}

template <class Record>
void commonInfo(CReqRealPicture& self, const RealPictureEvent& event, Record& record)
{
    if (Present(event.data, "CommInfo")) CReqRealPicture::ParseCommInfo(event.data["CommInfo"], record.stCommInfo);
    self.ParsePathInfo(record.stCommInfo, event.paths);
}

void readFace(const DuzADE::Json::Value& v, tagDEV_FACE_DETECT_FACE& face)
{
    face.nObjectID = CheckedJson::IntOr(v["ObjectID"]);
    face.nRelativeID = CheckedJson::IntOr(v["nRelativeID"]);
    GetJsonString(v["ObjectType"], face.szObjectType, sizeof(face.szObjectType), true);
    const DuzADE::Json::Value& box = v["BoundingBox"];
    if (box.size() >= 4 && !box.isObject())
        face.BoundingBox = {CheckedJson::IntOr(box[0u]), CheckedJson::IntOr(box[1u]), CheckedJson::IntOr(box[2u]), CheckedJson::IntOr(box[3u])};
    const DuzADE::Json::Value& centre = v["Center"];
    if (centre.size() >= 2 && !centre.isObject())
        face.Center = {static_cast<int16_t>(CheckedJson::IntOr(centre[0u])), static_cast<int16_t>(CheckedJson::IntOr(centre[1u]))};
}

} // namespace

namespace realpicture {

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFICSNAPSHOT_INFO& record)
{
    copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    const DuzADE::Json::Value& lanes = event.data["CarWayInfo"];
    const unsigned int n = std::min(lanes.size(), 8u);
    for (unsigned int i = 0; i < n; ++i) {
        if (lanes[i].isNull()) continue;
        tagDEV_TRAFFIC_SNAPSHOT_LANE lane{};
        if (!readLane(lanes[i], lane)) continue;
        lane.bCarWayID = static_cast<uint8_t>(i);
        record.stCarWayInfo[record.bCarWayCount++] = lane;
    }
    commonInfo(self, event, record);
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.bEventAction = event.action;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_TRAFFICJAM_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    UpdateGroup(data, event.fileInfo);
    copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    readInt(data, "Lane", record.nLane);
    if (Present(data, "StartJaming"))
        record.stuStartJamTime = GetNetTimeByUTCTime(static_cast<long>(CheckedJson::UIntOr(data["StartJaming"])));
    readInt(data, "AlarmInterval", record.nAlarmIntervalTime);
    readInt(data, "Sequence", record.nSequence);
    if (Present(data, "TrafficCar")) {
        DuzADE::Json::Value car = data["TrafficCar"];
        ParseStrtoTrafficCar(car, &record.stTrafficCar);
        if (Present(car, "GroupID")) record.stuFileInfo.nGroupId = CheckedJson::UIntOr(car["GroupID"]);
        readInt(car, "CountInGroup", record.stuFileInfo.bCount);
        readInt(car, "IndexInGroup", record.stuFileInfo.bIndex);
    }
    readInt(data, "JamLenght", record.bJamLenght);
    readInt(data, "JamRealLength", record.nJamRealLength);
    commonInfo(self, event, record);
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.bEventAction = event.action;
    record.stuResolution = event.resolution;
}

void FillRecord(CReqRealPicture& self, RealPictureEvent& event, tagDEV_EVENT_FACEDETECTION_INFO& record)
{
    const DuzADE::Json::Value& data = event.data;
    // Face groups are unsigned only: a negative id reads as 0.
    if (Present(data, "GroupID")) event.fileInfo.nGroupId = CheckedJson::UIntOr(data["GroupID"]);
    readInt(data, "CountInGroup", event.fileInfo.bCount);
    readInt(data, "IndexInGroup", event.fileInfo.bIndex);
    copyHead(event, record);
    record.stuFileInfo = event.fileInfo;
    if (Present(data, "Object")) ParseStrtoObject(data["Object"], &record.stuObject);
    if (Present(data, "DetectRegion")) record.nDetectRegionNum = ReadPointList(data["DetectRegion"], record.DetectRegion);
    readText(data, "Address", record.szSnapDevAddress);
    if (data["Sex"].isString()) record.emSex = std::max(0, nametable::find(strSexType, CheckedJson::StringOrBoolText(data["Sex"])));
    record.nAge = data["Age"].isInt() ? CheckedJson::IntOr(data["Age"]) : -1;
    const DuzADE::Json::Value& features = data["Feature"];
    if (features.isArray() || features.isNull()) {
        record.nFeatureValidNum = static_cast<int>(std::min(features.size(), 32u));
        for (int i = 0; i < record.nFeatureValidNum; ++i)
            record.emFeature[i] = std::max(0, nametable::find(strFeatureType, CheckedJson::StringOrBoolText(features[static_cast<unsigned int>(i)])));
    }
    const DuzADE::Json::Value& faces = data["Faces"];
    if (faces.isArray()) {
        record.nFacesNum = static_cast<int>(std::min(faces.size(), 10u));
        for (int i = 0; i < record.nFacesNum; ++i) readFace(faces[static_cast<unsigned int>(i)], record.stuFaces[i]);
    }
    if (Present(data, "Class")) self.ParseClassType(data["Class"], record.stuIntelliCommInfo);
    record.byImageIndex = static_cast<uint8_t>(event.paths.nRepeat);
    record.dwSnapFlagMask = event.flags;
    record.bEventAction = event.action;
    record.nOccurrenceCount = event.nEventCount;
}

} // namespace realpicture
