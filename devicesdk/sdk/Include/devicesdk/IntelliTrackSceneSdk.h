/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_INTELLITRACKSCENESDK_H
#define STROVIN_DEVICESDK_INTELLITRACKSCENESDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_SINGLESCENE {
    unsigned int dwSize;
    int nSingleAlarmDelay;
    int nSinglePresetID;
} tagCFG_SINGLESCENE;

typedef struct tagCFG_TOURPATH {
    unsigned int dwSize;
    int nMultiPresetID;
    int nMultiDuration;
} tagCFG_TOURPATH;

typedef struct tagCFG_FULLSCENE {
    unsigned int dwSize;
    int nFullAlarmDelay;
    int nFullPresetID;
    int nFullDuration;
} tagCFG_FULLSCENE;

typedef struct tag_CFG_POSITION_LIMIT {
    unsigned int dwSize;
    int bEnable;
    int nType;
    int nTop;
    int nBottom;
    int nLeft;
    int nRight;
} tag_CFG_POSITION_LIMIT;

typedef struct tagCFG_MULTISCENE {
    unsigned int dwSize;
    int nMultiAlarmDelay;
    int nTourPathNum;
    tagCFG_TOURPATH stuMultiTourPath[10];
    int emPriorMode; /* EM_TRACK_PRIOR_MODE */
} tagCFG_MULTISCENE;

typedef struct tagCFG_SCENE {
    unsigned int dwSize;
    int nScenePresetID;
    char szSceneName[128];
    int nSceneDuration;
    double dSceneMaxZoom;
    tag_CFG_POSITION_LIMIT stuPositionLimit;
    int nRegression;
    int emDirection; /* EM_TRACKSCENE_DIRECTION */
} tagCFG_SCENE;

typedef struct tagCFG_INTELLITRACKSCENE_INFO {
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
    int emTrackMode; /* EM_TRACK_MODE */
} tagCFG_INTELLITRACKSCENE_INFO;

#endif /* STROVIN_DEVICESDK_INTELLITRACKSCENESDK_H */
