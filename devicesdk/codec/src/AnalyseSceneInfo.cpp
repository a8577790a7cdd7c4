/*
 * Reads and writes the scene-specific part of a video analysis configuration, choosing the members
 * by the scene's type name. ParseSceneInfo and PacketSceneInfo make the same choice in opposite
 * directions, so a type added to one needs its counterpart in the other. Traffic, Highway and City
 * share one layout, as do Normal and NumberStat, while the two face scenes share a reader but keep
 * separate records. The calls work on one caller-owned tagCFG_ANALYSEGLOBAL_INFO and hold no state
 * between them.
 */
#include "codec/AnalyseGlobalInfo.h"

#include <cstring>

#include "Platform/log_interface.h"
#include "SceneFields.h"

using DuzADE::Json::Value;
using namespace scenefields;

namespace {

bool is(const char* type, const char* name)
{
    return strcmp(type, name) == 0;
}

// The main scene's face readers: members only when given, "DetectType"
// without regard to case.
void readFaceInfo(const Value& detail, CFG_FACE_SCENE_INFO& face)
{
    if (given(detail["CameraHeight"])) face.dbCameraHeight = CheckedJson::DoubleOr(detail["CameraHeight"]);
    if (given(detail["CameraDistance"])) face.dbCameraDistance = CheckedJson::DoubleOr(detail["CameraDistance"]);
    const Value& directions = detail["MainDirection"];
    if (given(directions)) {
        face.nMainDirection = fitting(directions, kScenePointMax);
        for (int i = 0; i < face.nMainDirection; ++i) {
            const Value& point = directions.subscript(i);
            // A point that is not a pair is passed over but still counted, so [[1,2],[3],[5,6]]
            // gives a count of 3 and leaves slot 1 as it was.
            if (!point.isArray() || point.size() < 2) continue;
            face.stuMainDirection[i].nX = CheckedJson::IntOr(point.subscript(0));
            face.stuMainDirection[i].nY = CheckedJson::IntOr(point.subscript(1));
        }
    }
    readFaceAngles(detail, face);
    // Only a positive result is stored; zero or a negative number leaves the earlier detect type
    // in place.
    const int type = faceDetectType(CheckedJson::StringOrBoolText(detail["DetectType"]), true);
    if (type > 0) face.emDetectType = type;
}

} // namespace

bool deserialize(const Value& detail, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    readTraffic(detail, info);
    return true;
}

bool serialize(const tagCFG_ANALYSEGLOBAL_INFO& info, Value& detail)
{
    writeTraffic(detail, info);
    return true;
}

bool ParseAnalyseGlobalSceneFaceRecognition(const Value& detail, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    // The flag tells the caller which of the two face records was filled, since both have the same
    // layout.
    info.bFaceRecognition = 1;
    readFaceInfo(detail, info.stuFaceRecognitionScene);
    return true;
}

bool ParseAnalyseGlobalSceneFaceDetection(const Value& detail, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    info.bFaceDetection = 1;
    readFaceInfo(detail, info.stuFaceDetectionScene);
    return true;
}

void ParseAnalyseGlobaScenelNormal(const Value& detail, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    if (given(detail["CameraHeight"])) info.CameraHeight = CheckedJson::DoubleOr(detail["CameraHeight"]);
    if (given(detail["CameraDistance"])) info.CameraDistance = CheckedJson::DoubleOr(detail["CameraDistance"]);
    if (given(detail["CameraAngle"])) info.CameraAngle = CheckedJson::DoubleOr(detail["CameraAngle"]);
    readLandline(detail, info.stuLandLineStart, info.stuLandLineEnd);
}

void ParseSceneInfo(const Value& detail, const char* type, tagCFG_ANALYSEGLOBAL_INFO& info)
{
    if (!type) return;
    if (is(type, "Traffic") || is(type, "Highway") || is(type, "City")) {
        deserialize(detail, info);
        // These two are assigned without the given() test that the Normal scene uses, so the
        // reader's fallback replaces the earlier value when a member is absent.
        info.CameraHeight = CheckedJson::DoubleOr(detail["CameraHeight"]);
        info.CameraDistance = CheckedJson::DoubleOr(detail["CameraDistance"]);
    } else if (is(type, "FaceRecognition")) {
        ParseAnalyseGlobalSceneFaceRecognition(detail, info);
    } else if (is(type, "FaceDetection")) {
        ParseAnalyseGlobalSceneFaceDetection(detail, info);
    } else if (is(type, "TrafficPatrol")) {
        if (detail["PlateHints"].isArray()) readTexts(detail["PlateHints"], info.szPlateHints, info.nPlateHintNum);
    } else if (is(type, "Normal") || is(type, "NumberStat")) {
        ParseAnalyseGlobaScenelNormal(detail, info);
    }
}

void PacketSceneInfo(Value& detail, const char* type, const tagCFG_ANALYSEGLOBAL_INFO& info)
{
    // is() hands the pointer to strcmp, which must not get null, so a null type is replaced first.
    // The parser simply returns in that case.
    if (!type) type = "";
    if (is(type, "Traffic") || is(type, "Highway") || is(type, "City")) {
        serialize(info, detail);
        detail["CameraHeight"] = info.CameraHeight;
        detail["CameraDistance"] = info.CameraDistance;
    } else if (is(type, "FaceRecognition")) {
        writeFace(detail, info.stuFaceRecognitionScene);
    } else if (is(type, "FaceDetection")) {
        writeFace(detail, info.stuFaceDetectionScene);
    } else if (is(type, "TrafficPatrol")) {
        writeTexts(detail["PlateHints"], info.szPlateHints, info.nPlateHintNum);
    } else if (is(type, "Normal") || is(type, "NumberStat")) {
        detail["CameraHeight"] = info.CameraHeight;
        detail["CameraDistance"] = info.CameraDistance;
        detail["CameraAngle"] = info.CameraAngle;
        writeLandline(detail, info.stuLandLineStart, info.stuLandLineEnd);
    } else {
        // For an unmatched type the detail is left as it came and only a log entry is made; the
        // caller gets no error, as the function returns nothing.
        SetBasicInfo("VideoAnalyseConfig", __LINE__, LOG_LEVEL_INFO);
        SDKLogTraceOut(0, "There is no configuration about this scene type.");
    }
}
