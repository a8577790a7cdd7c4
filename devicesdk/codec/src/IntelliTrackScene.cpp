#include "codec/IntelliTrackScene.h"

#include <algorithm>
#include <cstring>

#include "BoundedText.h"
#include "ConfigText.h"
#include "WordTables.h"
#include "codec/ParamConvert.h"
#include "rpc/JsonRead.h"
#include "CheckedJson.h"

using DuzADE::Json::Value;
using configtext::present;
using configtext::readInt;
using paramconvert::Member;
using paramconvert::MemberTable;
using wordtables::writeKnownWord;

namespace {

const char* const kTrackModes[] = {"", "InDoor", "OutDoor", "Classroom"};
const char* const kPriorModes[] = {"", "Detect", "Switch"};
const char* const kDirections[] = {"",           "Approach",   "Leave",        "Both",       "EastToWest",
                                   "WestToEast", "SouthToNorth", "NorthToSouth", "Other"};

// Exact texts; anything else (or no text) is 0.
template <size_t N>
int exactTextIndex(const char* const (&words)[N], const Value& value)
{
    if (!value.isString()) return 0;
    for (size_t i = 1; i < N; ++i)
        if (CheckedJson::TextOr(value) == words[i]) return static_cast<int>(i);
    return 0;
}

#define MEMBER(Type, member, kind, ...) PARAMCONVERT_MEMBER(Type, member, kind, ##__VA_ARGS__)
#define TABLE(name, members) const MemberTable name{members, sizeof members / sizeof members[0]}
const Member singleMembers[] = {MEMBER(tagCFG_SINGLESCENE, nSingleAlarmDelay, Plain),
                                MEMBER(tagCFG_SINGLESCENE, nSinglePresetID, Plain)};
TABLE(kSingle, singleMembers);
const Member tourMembers[] = {MEMBER(tagCFG_TOURPATH, nMultiPresetID, Plain), MEMBER(tagCFG_TOURPATH, nMultiDuration, Plain)};
TABLE(kTour, tourMembers);
const Member multiMembers[] = {MEMBER(tagCFG_MULTISCENE, nMultiAlarmDelay, Plain),
                               MEMBER(tagCFG_MULTISCENE, nTourPathNum, Plain),
                               MEMBER(tagCFG_MULTISCENE, stuMultiTourPath, NestedArray, &kTour, 10),
                               MEMBER(tagCFG_MULTISCENE, emPriorMode, Plain)};
TABLE(kMulti, multiMembers);
const Member fullMembers[] = {MEMBER(tagCFG_FULLSCENE, nFullAlarmDelay, Plain), MEMBER(tagCFG_FULLSCENE, nFullPresetID, Plain),
                              MEMBER(tagCFG_FULLSCENE, nFullDuration, Plain)};
TABLE(kFull, fullMembers);
const Member limitMembers[] = {MEMBER(tag_CFG_POSITION_LIMIT, bEnable, Plain), MEMBER(tag_CFG_POSITION_LIMIT, nType, Plain),
                               MEMBER(tag_CFG_POSITION_LIMIT, nTop, Plain),    MEMBER(tag_CFG_POSITION_LIMIT, nBottom, Plain),
                               MEMBER(tag_CFG_POSITION_LIMIT, nLeft, Plain),   MEMBER(tag_CFG_POSITION_LIMIT, nRight, Plain)};
TABLE(kLimit, limitMembers);
const Member sceneMembers[] = {MEMBER(tagCFG_SCENE, nScenePresetID, Plain), MEMBER(tagCFG_SCENE, szSceneName, String),
                               MEMBER(tagCFG_SCENE, nSceneDuration, Plain), MEMBER(tagCFG_SCENE, dSceneMaxZoom, Plain),
                               MEMBER(tagCFG_SCENE, stuPositionLimit, Nested, &kLimit),
                               MEMBER(tagCFG_SCENE, nRegression, Plain),    MEMBER(tagCFG_SCENE, emDirection, Plain)};
TABLE(kScene, sceneMembers);
const Member trackMembers[] = {
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, bEnableTrack, Plain),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, nTrackType, Plain),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, dbMaxZoom, Plain),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, szCategory, String),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, stuSingleScene, Nested, &kSingle),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, stuMultiScene, Nested, &kMulti),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, stuFullScene, Nested, &kFull),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, nSceneCount, Plain),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, stuScenes, NestedArray, &kScene, 10),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, dbCameraHeight, Plain),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, nIdleDelay, Plain),
    MEMBER(tagCFG_INTELLITRACKSCENE_INFO, emTrackMode, Plain),
};
TABLE(kTrack, trackMembers);
#undef TABLE
#undef MEMBER

// Our complete record, cleared, with every size member set.
void blank(tagCFG_INTELLITRACKSCENE_INFO& info)
{
    memset(&info, 0, sizeof info);
    info.dwSize = sizeof info;
    info.stuSingleScene.dwSize = sizeof info.stuSingleScene;
    info.stuMultiScene.dwSize = sizeof info.stuMultiScene;
    for (tagCFG_TOURPATH& tour : info.stuMultiScene.stuMultiTourPath) tour.dwSize = sizeof tour;
    info.stuFullScene.dwSize = sizeof info.stuFullScene;
    for (tagCFG_SCENE& scene : info.stuScenes) {
        scene.dwSize = sizeof scene;
        scene.stuPositionLimit.dwSize = sizeof scene.stuPositionLimit;
    }
}

void readDouble(const Value& object, const char* name, double& field)
{
    if (present(object, name)) field = CheckedJson::DoubleOr(CheckedJson::Member(object, name));
}

void readTrackTable(const Value& table, tagCFG_INTELLITRACKSCENE_INFO& info)
{
    if (present(table, "Enable")) info.bEnableTrack = jsonread::truthy(CheckedJson::Member(table, "Enable")) ? 1 : 0;
    readInt(table, "Type", info.nTrackType);
    readDouble(table, "MaxZoom", info.dbMaxZoom);
    configtext::readPresent(table, "Category", info.szCategory);
    info.dbCameraHeight = CheckedJson::DoubleOr(CheckedJson::Member(table, "CameraHeight"));
    info.nIdleDelay = CheckedJson::IntOr(CheckedJson::Member(table, "IdleDelay"));
    info.emTrackMode = static_cast<EM_TRACK_MODE>(exactTextIndex(kTrackModes, CheckedJson::Member(table, "TrackMode")));

    const Value& single = CheckedJson::Member(table, "SingleScene");
    readInt(single, "AlarmDelay", info.stuSingleScene.nSingleAlarmDelay);
    readInt(single, "PresetID", info.stuSingleScene.nSinglePresetID);

    const Value& multi = CheckedJson::Member(table, "MultiScene");
    if (!multi.isNull()) {
        info.stuMultiScene.emPriorMode = static_cast<EM_TRACK_PRIOR_MODE>(exactTextIndex(kPriorModes, CheckedJson::Member(multi, "PriorMode")));
        readInt(multi, "AlarmDelay", info.stuMultiScene.nMultiAlarmDelay);
        const Value& tours = CheckedJson::Member(multi, "TourPath");
        if (!tours.isNull()) {
            info.stuMultiScene.nTourPathNum = tours.isArray() ? static_cast<int>(std::min(tours.size(), 10u)) : 0;
            for (int i = 0; i < info.stuMultiScene.nTourPathNum; ++i) {
                readInt(tours[i], "PresetID", info.stuMultiScene.stuMultiTourPath[i].nMultiPresetID);
                readInt(tours[i], "Duration", info.stuMultiScene.stuMultiTourPath[i].nMultiDuration);
            }
        }
    }

    const Value& full = CheckedJson::Member(table, "FullScene");
    readInt(full, "PresetID", info.stuFullScene.nFullPresetID);
    readInt(full, "AlarmDelay", info.stuFullScene.nFullAlarmDelay);
    readInt(full, "Duration", info.stuFullScene.nFullDuration);

    const Value& scenes = CheckedJson::Member(table, "Scene");
    if (scenes.isNull()) return;
    info.nSceneCount = scenes.isArray() ? static_cast<int>(std::min(scenes.size(), 10u)) : 0;
    for (int i = 0; i < info.nSceneCount; ++i) {
        const Value& entry = scenes[i];
        if (entry.isNull()) continue;
        tagCFG_SCENE& scene = info.stuScenes[i];
        scene.emDirection = static_cast<EM_TRACKSCENE_DIRECTION>(exactTextIndex(kDirections, CheckedJson::Member(entry, "Direction")));
        readInt(entry, "PresetID", scene.nScenePresetID);
        configtext::readPresent(entry, "Name", scene.szSceneName);
        readInt(entry, "Duration", scene.nSceneDuration);
        readDouble(entry, "MaxZoom", scene.dSceneMaxZoom);
        const Value& limit = CheckedJson::Member(entry, "PositionLimit");
        if (present(limit, "Enable")) scene.stuPositionLimit.bEnable = jsonread::truthy(CheckedJson::Member(limit, "Enable")) ? 1 : 0;
        readInt(limit, "Type", scene.stuPositionLimit.nType);
        readInt(limit, "Top", scene.stuPositionLimit.nTop);
        readInt(limit, "Bottom", scene.stuPositionLimit.nBottom);
        readInt(limit, "Left", scene.stuPositionLimit.nLeft);
        readInt(limit, "Right", scene.stuPositionLimit.nRight);
        readInt(entry, "Regression", scene.nRegression);
    }
}

void writeTrackTable(const tagCFG_INTELLITRACKSCENE_INFO& info, Value& root)
{
    root["Enable"] = info.bEnableTrack == 1;
    root["Type"] = info.nTrackType;
    root["MaxZoom"] = info.dbMaxZoom;
    root["CameraHeight"] = info.dbCameraHeight;
    root["IdleDelay"] = info.nIdleDelay;
    writeKnownWord(root, "TrackMode", kTrackModes, info.emTrackMode);
    setText(root["Category"], info.szCategory);

    root["SingleScene"]["AlarmDelay"] = info.stuSingleScene.nSingleAlarmDelay;
    root["SingleScene"]["PresetID"] = info.stuSingleScene.nSinglePresetID;
    Value& multi = root["MultiScene"];
    multi["AlarmDelay"] = info.stuMultiScene.nMultiAlarmDelay;
    writeKnownWord(multi, "PriorMode", kPriorModes, info.stuMultiScene.emPriorMode);
    multi["TourPath"] = Value(DuzADE::Json::arrayValue);
    const int tours = configtext::bounded(info.stuMultiScene.nTourPathNum, 10);
    for (int i = 0; i < tours; ++i) {
        Value& tour = multi["TourPath"].subscript(i);
        tour["PresetID"] = info.stuMultiScene.stuMultiTourPath[i].nMultiPresetID;
        tour["Duration"] = info.stuMultiScene.stuMultiTourPath[i].nMultiDuration;
    }
    root["FullScene"]["PresetID"] = info.stuFullScene.nFullPresetID;
    root["FullScene"]["AlarmDelay"] = info.stuFullScene.nFullAlarmDelay;
    root["FullScene"]["Duration"] = info.stuFullScene.nFullDuration;

    root["Scene"] = Value(DuzADE::Json::arrayValue);
    const int scenes = configtext::bounded(info.nSceneCount, 10);
    for (int i = 0; i < scenes; ++i) {
        const tagCFG_SCENE& scene = info.stuScenes[i];
        Value& entry = root["Scene"].subscript(i);
        writeKnownWord(entry, "Direction", kDirections, scene.emDirection);
        entry["PresetID"] = scene.nScenePresetID;
        setText(entry["Name"], scene.szSceneName);
        entry["Duration"] = scene.nSceneDuration;
        entry["MaxZoom"] = scene.dSceneMaxZoom;
        Value& limit = entry["PositionLimit"];
        limit["Enable"] = scene.stuPositionLimit.bEnable == 1;
        limit["Type"] = scene.stuPositionLimit.nType;
        limit["Top"] = scene.stuPositionLimit.nTop;
        limit["Bottom"] = scene.stuPositionLimit.nBottom;
        limit["Left"] = scene.stuPositionLimit.nLeft;
        limit["Right"] = scene.stuPositionLimit.nRight;
        entry["Regression"] = scene.nRegression;
    }
}

} // namespace

void InterfaceParamConvert(const tagCFG_INTELLITRACKSCENE_INFO* src, tagCFG_INTELLITRACKSCENE_INFO* dst)
{
    paramconvert::convertRecord(kTrack, src, dst);
}

int Intelligent_SceneTrack_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen)
{
    if (!json || !out || outSize < sizeof(tagCFG_INTELLITRACKSCENE_INFO)) return 0;
    Value root;
    if (!DuzADE::Json::ReadText(json, strlen(json), root)) return 0;
    tagCFG_INTELLITRACKSCENE_INFO own;
    blank(own);
    const Value& table = codecframe::table(root);
    if (!table.isNull()) readTrackTable(table, own);
    if (retLen) *retLen = sizeof own;
    paramconvert::convert(kTrack, reinterpret_cast<const unsigned char*>(&own), sizeof own,
                          static_cast<unsigned char*>(out), paramconvert::declaredSizeWithin(out, outSize));
    return 1;
}

int Intelligent_SceneTrack_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize)
{
    if (!in || !json || inSize < sizeof(tagCFG_INTELLITRACKSCENE_INFO)) return 0;
    memset(json, 0, outSize);
    tagCFG_INTELLITRACKSCENE_INFO own;
    blank(own);
    paramconvert::convert(kTrack, static_cast<const unsigned char*>(in), paramconvert::declaredSizeWithin(in, inSize),
                          reinterpret_cast<unsigned char*>(&own), sizeof own);
    Value root;
    writeTrackTable(own, root);
    return configtext::finish(root, json, outSize);
}
