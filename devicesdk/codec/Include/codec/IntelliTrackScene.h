// Scene tracking of a tracking dome: single scene, multi-scene tour, full
// scene and up to ten scenes. Every record begins with its size, so callers
// built against an older layout convert as far as their sizes reach.
#pragma once

#include "codec/CodecExport.h"
#include "devicesdk/IntelliTrackSceneSdk.h"

// 1 "InDoor", 2 "OutDoor", 3 "Classroom".
enum EM_TRACK_MODE : int { EM_TRACK_MODE_UNKNOWN = 0, EM_TRACK_MODE_INDOOR, EM_TRACK_MODE_OUTDOOR, EM_TRACK_MODE_CLASSROOM };
// 1 "Detect", 2 "Switch".
enum EM_TRACK_PRIOR_MODE : int { EM_TRACK_PRIOR_MODE_UNKNOWN = 0, EM_TRACK_PRIOR_MODE_DETECT, EM_TRACK_PRIOR_MODE_SWITCH };
// 1 "Approach" ... 8 "Other".
enum EM_TRACKSCENE_DIRECTION : int {
    EM_TRACKSCENE_DIRECTION_UNKNOWN = 0,
    EM_TRACKSCENE_DIRECTION_APPROACH,
    EM_TRACKSCENE_DIRECTION_LEAVE,
    EM_TRACKSCENE_DIRECTION_BOTH,
    EM_TRACKSCENE_DIRECTION_EAST2WEST,
    EM_TRACKSCENE_DIRECTION_WEST2EAST,
    EM_TRACKSCENE_DIRECTION_SOUTH2NORTH,
    EM_TRACKSCENE_DIRECTION_NORTH2SOUTH,
    EM_TRACKSCENE_DIRECTION_OTHER,
};

struct tagCFG_MULTISCENE {
    unsigned int dwSize;
    int nMultiAlarmDelay;
    int nTourPathNum;
    tagCFG_TOURPATH stuMultiTourPath[10];
    EM_TRACK_PRIOR_MODE emPriorMode;
};

struct tagCFG_SCENE {
    unsigned int dwSize;
    int nScenePresetID;
    char szSceneName[128];
    int nSceneDuration;
    double dSceneMaxZoom;
    tag_CFG_POSITION_LIMIT stuPositionLimit;
    int nRegression;
    EM_TRACKSCENE_DIRECTION emDirection;
};

struct tagCFG_INTELLITRACKSCENE_INFO {
    unsigned int dwSize;
    int bEnableTrack;
    int nTrackType;
    double dbMaxZoom;
    char szCategory[128];
    tagCFG_SINGLESCENE stuSingleScene;
    tagCFG_MULTISCENE stuMultiScene;
    tagCFG_FULLSCENE stuFullScene;
    int nSceneCount;
    tagCFG_SCENE stuScenes[10];
    double dbCameraHeight;
    int nIdleDelay;
    EM_TRACK_MODE emTrackMode;
};

// Copies as far as both records' sizes, and each nested record's, reach.
CFGCODEC_API void InterfaceParamConvert(const tagCFG_INTELLITRACKSCENE_INFO* src, tagCFG_INTELLITRACKSCENE_INFO* dst);

extern "C" {
CFGCODEC_API int Intelligent_SceneTrack_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Intelligent_SceneTrack_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
}
