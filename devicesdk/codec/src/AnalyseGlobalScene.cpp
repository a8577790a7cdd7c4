#include "codec/AnalyseScenes.h"

#include "AnalyseJson.h"
#include "SceneFields.h"

using DuzADE::Json::Value;
using analysejson::kDepths;
using namespace scenefields;

namespace {

enum class Family { None, Face, Patrol, Normal, Traffic };

Family familyOf(const std::string& type)
{
    if (type == "FaceDetection" || type == "FaceRecognition") return Family::Face;
    if (type == "TrafficPatrol") return Family::Patrol;
    if (type == "Normal" || type == "NumberStat") return Family::Normal;
    if (type == "Traffic" || type == "Highway" || type == "City") return Family::Traffic;
    return Family::None;
}

void readFace(const Value& detail, CFG_FACE_SCENE_INFO& face)
{
    face.dbCameraHeight = CheckedJson::DoubleOr(detail["CameraHeight"]);
    face.dbCameraDistance = CheckedJson::DoubleOr(detail["CameraDistance"]);
    const Value& directions = detail["MainDirection"];
    if (directions.isArray()) {
        // Every element that is there counts, whether it holds a point or not.
        face.nMainDirection = 0;
        const int n = fitting(directions, kScenePointMax);
        for (int i = 0; i < n; ++i) {
            const Value& point = directions.subscript(i);
            if (given(point)) ++face.nMainDirection;
            if (point.isArray() && point.size() >= 2) {
                face.stuMainDirection[i].nX = CheckedJson::IntOr(point.subscript(0));
                face.stuMainDirection[i].nY = CheckedJson::IntOr(point.subscript(1));
            }
        }
    }
    readFaceAngles(detail, face);
    const int type = faceDetectType(CheckedJson::StringOrBoolText(detail["DetectType"]), false);
    if (type > 0) face.emDetectType = type;
}

void readNormal(const Value& detail, CFG_NORMAL_SCENE_INFO& normal)
{
    if (given(detail["CameraHeight"])) normal.fCameraHeight = CheckedJson::FloatOr(detail["CameraHeight"]);
    if (given(detail["CameraDistance"])) normal.fCameraDistance = CheckedJson::FloatOr(detail["CameraDistance"]);
    if (given(detail["CameraAngle"])) normal.fCameraAngle = CheckedJson::FloatOr(detail["CameraAngle"]);
    readLandline(detail, normal.stuLandLineStart, normal.stuLandLineEnd);
}

void writeNormal(Value& detail, const CFG_NORMAL_SCENE_INFO& normal)
{
    detail["CameraHeight"] = normal.fCameraHeight;
    detail["CameraDistance"] = normal.fCameraDistance;
    detail["CameraAngle"] = normal.fCameraAngle;
    writeLandline(detail, normal.stuLandLineStart, normal.stuLandLineEnd);
}

} // namespace

bool deserialize(const Value& detail, tagCFG_TRAFFIC_SCENE_INFO& info)
{
    readTraffic(detail, info);
    return true;
}

bool serialize(const tagCFG_TRAFFIC_SCENE_INFO& info, Value& detail)
{
    writeTraffic(detail, info);
    return true;
}

void VideoAnalyse_UniformScene_Parse(const Value& detail, tagCFG_INTELLI_UNIFORM_SCENE& scene)
{
    if (given(detail["Type"])) readText(detail["Type"], scene.szSceneType);
    if (detail["PlateHints"].isArray()) readTexts(detail["PlateHints"], scene.szPlateHints, scene.nPlateHintsNum);
    const Value& lanes = detail["Lanes"];
    if (!lanes.isArray()) return;
    scene.nLaneNum = fitting(lanes, kSceneTextMax);
    for (int i = 0; i < scene.nLaneNum; ++i) readLane(lanes.subscript(i), scene.stuLanes[i]);
}

void VideoAnalyse_UniformScene_Packet(Value& detail, const tagCFG_INTELLI_UNIFORM_SCENE& scene)
{
    setText(detail["Type"], scene.szSceneType);
    writeTexts(detail["PlateHints"], scene.szPlateHints, scene.nPlateHintsNum);
    const int lanes = bounded(scene.nLaneNum, kSceneTextMax);
    for (int i = 0; i < lanes; ++i) writeLane(detail["Lanes"].subscript(i), scene.stuLanes[i]);
}

void VideoAnalyse_Single_Scene_Parse(const Value& detail, std::string type, tagCFG_ANALYSEGLOBAL_SCENE& info)
{
    switch (familyOf(type)) {
    case Family::Face: readFace(detail, info.stuFaceDetectionScene); break;
    case Family::Patrol: {
        CFG_TRAFFIC_PATROL_INFO& patrol = info.stuTrafficPatrolScene;
        if (detail["PlateHints"].isArray()) readTexts(detail["PlateHints"], patrol.szPlateHints, patrol.nPlateHintNum);
        break;
    }
    case Family::Normal: readNormal(detail, info.stuNormalScene); break;
    case Family::Traffic:
        deserialize(detail, info.stuTrafficScene);
        info.stuTrafficScene.fCameraHeight = CheckedJson::FloatOr(detail["CameraHeight"]);
        info.stuTrafficScene.fCameraDistance = CheckedJson::FloatOr(detail["CameraDistance"]);
        break;
    case Family::None: break;
    }
}

void VideoAnalyse_Signal_Scene_Packet(const char* type, Value& detail, const tagCFG_ANALYSEGLOBAL_SCENE& info)
{
    switch (familyOf(type ? type : "")) {
    case Family::Traffic:
        serialize(info.stuTrafficScene, detail);
        detail["CameraHeight"] = info.stuTrafficScene.fCameraHeight;
        detail["CameraDistance"] = info.stuTrafficScene.fCameraDistance;
        break;
    case Family::Face: writeFace(detail, info.stuFaceDetectionScene); break;
    case Family::Patrol:
        writeTexts(detail["PlateHints"], info.stuTrafficPatrolScene.szPlateHints,
                   info.stuTrafficPatrolScene.nPlateHintNum);
        break;
    case Family::Normal: writeNormal(detail, info.stuNormalScene); break;
    case Family::None: detail = Value(); break;
    }
}

bool VideoAnalyse_Global_Scene_Parse(const Value& scene, tagCFG_ANALYSEGLOBAL_SCENE& info)
{
    const Value& detail = scene["Detail"];
    if (given(scene["Depth"])) info.emDepthType = VideoAnalyse::textToIndex(kDepths, CheckedJson::StringOrBoolText(scene["Depth"]));
    if (given(scene["PtzPresetId"])) info.nPtzPresetId = CheckedJson::IntOr(scene["PtzPresetId"]);
    const std::string type = CheckedJson::StringOrBoolText(scene["Type"]);
    readText(scene["Type"], info.szSceneType);
    VideoAnalyse_Single_Scene_Parse(detail, type, info);
    const Value& types = scene["TypeList"];
    if (given(types)) {
        info.nSceneListCount = fitting(types, kSceneTextMax);
        for (int i = 0; i < info.nSceneListCount; ++i) readText(types.subscript(i), info.szSceneTypeList[i]);
        if (info.nSceneListCount > 0) VideoAnalyse_UniformScene_Parse(detail, info.stuUniformScene);
    }
    return true;
}

int VideoAnalyse_Global_Scene_Packet(Value& scene, const tagCFG_ANALYSEGLOBAL_SCENE& info)
{
    scene["Depth"] = VideoAnalyse::indexToText(kDepths, info.emDepthType);
    setText(scene["Type"], info.szSceneType);
    scene["PtzPresetId"] = info.nPtzPresetId;
    const std::string type(info.szSceneType, strnlen(info.szSceneType, sizeof info.szSceneType));
    VideoAnalyse_Signal_Scene_Packet(type.c_str(), scene["Detail"], info);
    Value& types = scene["TypeList"];
    types = Value(::Json::arrayValue);
    const int count = bounded(info.nSceneListCount, kSceneTextMax);
    for (int i = 0; i < count; ++i) setText(types.subscript(i), info.szSceneTypeList[i]);
    if (count > 0) VideoAnalyse_UniformScene_Packet(scene["Detail"], info.stuUniformScene);
    return 0;
}
