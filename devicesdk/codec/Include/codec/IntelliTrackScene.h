// Scene tracking of a tracking dome: single scene, multi-scene tour, full
// scene and up to ten scenes. Every record begins with its size, so callers
// built against an older layout convert as far as their sizes reach.
#pragma once

#include "codec/CodecExport.h"
#include "devicesdk/AnalyseConfigSdk.h"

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

static_assert(sizeof(EM_TRACK_PRIOR_MODE) == sizeof(int),
              "tagCFG_MULTISCENE: its int members hold these enums");

static_assert(sizeof(EM_TRACKSCENE_DIRECTION) == sizeof(int),
              "tagCFG_SCENE: its int members hold these enums");

static_assert(sizeof(EM_TRACK_MODE) == sizeof(int),
              "tagCFG_INTELLITRACKSCENE_INFO: its int members hold these enums");

// Copies as far as both records' sizes, and each nested record's, reach.
CFGCODEC_API void InterfaceParamConvert(const tagCFG_INTELLITRACKSCENE_INFO* src, tagCFG_INTELLITRACKSCENE_INFO* dst);

extern "C" {
CFGCODEC_API int Intelligent_SceneTrack_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Intelligent_SceneTrack_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
}
