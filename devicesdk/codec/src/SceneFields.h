// The pieces both scene codecs share: texts, counts and point lists of the
// scene records, the lane record, and the traffic details, which the main
// scene and a numbered scene hold under the same field names in different
// orders (hence templates over the record).
#pragma once

#include <algorithm>
#include <cstring>
#include <string>

#include "BoundedText.h"
#include "ConfigText.h"
#include "Platform/StringFunctions.h"
#include "codec/AnalyseScenes.h"
#include "codec/RuleGeometry.h"
#include "rpc/JsonRead.h"
#include "rpc/VideoAnalyseTexts.h"

namespace scenefields {

using DuzADE::Json::Value;

using boundedtext::readText;
using configtext::bounded;
using configtext::fitting;
using configtext::given;

// Texts of an array into the first slots; the count is the length cut to
// the slots.
template <size_t N, size_t M>
void readTexts(const Value& array, char (&slots)[M][N], int& count)
{
    count = fitting(array, M);
    for (int i = 0; i < count; ++i) readText(array.subscript(i), slots[i]);
}

template <size_t N, size_t M>
void writeTexts(Value& array, const char (&slots)[M][N], int count)
{
    const int n = bounded(count, M);
    for (int i = 0; i < n; ++i) setText(array.subscript(i), slots[i]);
}

// Point lists: element i with two entries or more fills point i and counts;
// the others leave their point as it was.
void readPoints(const Value& array, int limit, tagCFG_POLYLINE* points, int& count);
void readPoints(const Value& array, int limit, tagCFG_POLYGON* points, int& count);
template <class Point>
void writePoints(Value& array, const Point* points, int count)
{
    PacketPolygonPoints(points, bounded(count, kScenePointMax), array);
}

void readLane(const Value& lane, CFG_LANE_INFO& info);
void writeLane(Value& lane, const CFG_LANE_INFO& info);
void readLightGroup(const Value& group, CFG_LIGHT_GROUP_INFO& info);
void writeLightGroup(Value& group, const CFG_LIGHT_GROUP_INFO& info);
void readParkingSpace(const Value& space, CFG_PARKING_SPACE_INFO& info);
void writeParkingSpace(Value& space, const CFG_PARKING_SPACE_INFO& info);
// The face details of both scene codecs: "DetectType" with or without regard
// to case, "MainDirection" as the numbered scene reads it.
void readFaceAngles(const Value& detail, CFG_FACE_SCENE_INFO& face);
int faceDetectType(const std::string& text, bool ignoreCase);
void writeFace(Value& detail, const CFG_FACE_SCENE_INFO& face);

int trafficRuleMode(const std::string& text);

// "Landline": [[start x, start y], [end x, end y]]; read only as an array of
// two, each end only as an array of two.
void readLandline(const Value& detail, tagCFG_POLYGON& start, tagCFG_POLYGON& end);
void writeLandline(Value& detail, const tagCFG_POLYGON& start, const tagCFG_POLYGON& end);

// The traffic details without the camera height and distance, which each
// scene codec stores in its own width.
template <class T>
void readTraffic(const Value& detail, T& info)
{
    if (given(detail["CompatibleModeOfTrafficRule"])) {
        info.nCompatibleMode = trafficRuleMode(CheckedJson::StringOrBoolText(detail["CompatibleModeOfTrafficRule"]));
        info.abCompatibleMode = 1;
    }
    const auto readPoint = [](const Value& value, tagCFG_POLYGON& point) {
        if (!given(value) || !value.isArray() || value.size() < 2) return;
        point.nX = CheckedJson::IntOr(value.subscript(0));
        point.nY = CheckedJson::IntOr(value.subscript(1));
    };
    readPoint(detail["NearDetectPoint"], info.stuNearDetectPoint);
    readPoint(detail["FarDetectPoint"], info.stuFarDetectPoint);
    if (given(detail["NearDistance"])) info.nNearDistance = CheckedJson::IntOr(detail["NearDistance"]);
    if (given(detail["FarDistance"])) info.nFarDistance = CheckedJson::IntOr(detail["FarDistance"]);
    if (given(detail["Type"])) readText(detail["Type"], info.szSubType);
    if (detail["PlateHints"].isArray()) readTexts(detail["PlateHints"], info.szPlateHints, info.nPlateHintNum);
    const Value& lanes = detail["Lanes"];
    if (lanes.isArray()) {
        info.nLaneNum = fitting(lanes, kSceneTextMax);
        for (int i = 0; i < info.nLaneNum; ++i) readLane(lanes.subscript(i), info.stuLanes[i]);
    }
    const Value& groups = detail["LightGroups"];
    if (given(groups)) {
        info.nLightGroupNum = fitting(groups, kSceneTextMax);
        for (int i = 0; i < info.nLightGroupNum; ++i) readLightGroup(groups.subscript(i), info.stLightGroups[i]);
    }
    info.bYellowPlateLetter = jsonread::truthy(detail["YellowPlateLetter"]) ? 1 : 0;
    info.bHangingWordPlate = jsonread::truthy(detail["HangingWordPlate"]) ? 1 : 0;
    info.bNonStdPolicePlate = jsonread::truthy(detail["NonStdPolicePlate"]) ? 1 : 0;
    info.emJudgment = VideoAnalyse::textToIndex(VideoAnalyse::s_strJudgment, CheckedJson::StringOrBoolText(detail["Judgment"]));
    info.emReportMode =
        VideoAnalyse::textToIndex(VideoAnalyse::s_strReportMode, CheckedJson::StringOrBoolText(detail["ReportMode"]));
    info.nPlateMatch = CheckedJson::IntOr(detail["PlateMatch"]);
    readPoints(detail["LeftDivisionLine"], kScenePointMax, info.stuLeftDivisionLine, info.nLeftDivisionPtNum);
    readPoints(detail["RightDivisionLine"], kScenePointMax, info.stuRightDivisionLine, info.nRightDivisionPtNum);
    VideoAnalyse::deserialize(detail["AdjustLightColor"], info.stuAdjustLightColor);
    const Value& spaces = detail["ParkingSpace"];
    info.nParkingSpaceNum = fitting(spaces, 6);
    for (int i = 0; i < info.nParkingSpaceNum; ++i) readParkingSpace(spaces.subscript(i), info.stuParkingSpaceInfo[i]);
}

template <class T>
void writeTraffic(Value& detail, const T& info)
{
    const auto writePoint = [](Value& value, const tagCFG_POLYGON& point) {
        value.subscript(0) = point.nX;
        value.subscript(1) = point.nY;
    };
    writePoint(detail["NearDetectPoint"], info.stuNearDetectPoint);
    writePoint(detail["FarDetectPoint"], info.stuFarDetectPoint);
    detail["NearDistance"] = info.nNearDistance;
    detail["FarDistance"] = info.nFarDistance;
    setText(detail["Type"], info.szSubType);
    if (info.nPlateHintNum > 0) writeTexts(detail["PlateHints"], info.szPlateHints, info.nPlateHintNum);
    const int lanes = bounded(info.nLaneNum, kSceneTextMax);
    for (int i = 0; i < lanes; ++i) writeLane(detail["Lanes"].subscript(i), info.stuLanes[i]);
    const int groups = bounded(info.nLightGroupNum, kSceneTextMax);
    for (int i = 0; i < groups; ++i) writeLightGroup(detail["LightGroups"].subscript(i), info.stLightGroups[i]);
    detail["YellowPlateLetter"] = info.bYellowPlateLetter != 0;
    detail["HangingWordPlate"] = info.bHangingWordPlate != 0;
    detail["NonStdPolicePlate"] = info.bNonStdPolicePlate != 0;
    detail["Judgment"] = VideoAnalyse::indexToText(VideoAnalyse::s_strJudgment, info.emJudgment);
    detail["ReportMode"] = VideoAnalyse::indexToText(VideoAnalyse::s_strReportMode, info.emReportMode);
    detail["PlateMatch"] = info.nPlateMatch;
    writePoints(detail["LeftDivisionLine"], info.stuLeftDivisionLine, info.nLeftDivisionPtNum);
    writePoints(detail["RightDivisionLine"], info.stuRightDivisionLine, info.nRightDivisionPtNum);
    VideoAnalyse::serialize(info.stuAdjustLightColor, detail["AdjustLightColor"]);
    const int spaces = bounded(info.nParkingSpaceNum, 6);
    for (int i = 0; i < spaces; ++i) writeParkingSpace(detail["ParkingSpace"].subscript(i), info.stuParkingSpaceInfo[i]);
}

} // namespace scenefields
