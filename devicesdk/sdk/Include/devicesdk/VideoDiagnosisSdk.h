/* Records of the configurations "videoDiagnosisServer.getCaps",
 * "VideoDiagnosisProfile", "VideoDiagnosisProject", "VideoDiagnosisGlobal",
 * "videoDiagnosisServer.factory.getCollect",
 * "videoDiagnosisServer.getState", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEODIAGNOSISSDK_H
#define STROVIN_DEVICESDK_VIDEODIAGNOSISSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_VIDEODIAGNOSIS_CAPS_INFO {
    int nTypeCount;
    char szSupportedType[11][260];
    int nMaxProfiles;
    int nMaxTasks;
    int nMaxSourcesOfTask;
    int nMaxProjects;
} CFG_VIDEODIAGNOSIS_CAPS_INFO;

typedef struct CFG_DIAGNOSIS_THRESHOLD_DETECTION {
    int bEnable;
    int nMinDuration;
    uint8_t byThreshold1;
    uint8_t byThreshold2;
} CFG_DIAGNOSIS_THRESHOLD_DETECTION;

typedef struct CFG_DIAGNOSIS_STRIATION_DETECTION {
    int bEnable;
    int nMinDuration;
    uint8_t byThreshold1;
    uint8_t byThreshold2;
    int bUVDetection;
} CFG_DIAGNOSIS_STRIATION_DETECTION;

typedef struct CFG_DIAGNOSIS_RANGE_DETECTION {
    int bEnable;
    int nMinDuration;
    uint8_t byLowerThreshold1;
    uint8_t byLowerThreshold2;
    uint8_t byUpperThreshold1;
    uint8_t byUpperThreshold2;
} CFG_DIAGNOSIS_RANGE_DETECTION;

typedef struct CFG_DIAGNOSIS_DURATION_DETECTION {
    int bEnable;
    int nMinDuration;
} CFG_DIAGNOSIS_DURATION_DETECTION;

typedef struct CFG_DIAGNOSIS_SWITCH_DETECTION {
    int bEnable;
} CFG_DIAGNOSIS_SWITCH_DETECTION;

/* Each detection points at a record of the caller's; null: not wanted. */
typedef struct CFG_VIDEODIAGNOSIS_PROFILE {
    char szProfileName[260];
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstDither;
    CFG_DIAGNOSIS_STRIATION_DETECTION* pstStriation;
    CFG_DIAGNOSIS_DURATION_DETECTION* pstLoss;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstCover;
    CFG_DIAGNOSIS_DURATION_DETECTION* pstFrozen;
    CFG_DIAGNOSIS_RANGE_DETECTION* pstBrightness;
    CFG_DIAGNOSIS_RANGE_DETECTION* pstContrast;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstUnbalance;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstNoise;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstBlur;
    CFG_DIAGNOSIS_THRESHOLD_DETECTION* pstSceneChange;
    CFG_DIAGNOSIS_SWITCH_DETECTION* pstVideoDelay;
    CFG_DIAGNOSIS_SWITCH_DETECTION* pstPTZMoving;
} CFG_VIDEODIAGNOSIS_PROFILE;

typedef struct CFG_VIDEODIAGNOSIS_PROFILE_INFO {
    int nTotalProfileNum;
    int nReturnProfileNum;
    CFG_VIDEODIAGNOSIS_PROFILE* pstProfiles;
} CFG_VIDEODIAGNOSIS_PROFILE_INFO;

typedef struct CFG_PROJECT_TASK {
    int bEnable;
    char szTaskName[260];
    tagCFG_TIME_SECTION stTimeSection[7][6];
    int bIsCycle;
} CFG_PROJECT_TASK;

typedef struct CFG_VIDEODIAGNOSIS_PROJECT {
    char szProjectName[260];
    int nTotalTaskNum;
    int nReturnTaskNum;
    CFG_PROJECT_TASK* pstTasks;
} CFG_VIDEODIAGNOSIS_PROJECT;

typedef struct CFG_VIDEODIAGNOSIS_PROJECT_INFO {
    int nTotalProjectNum;
    int nReturnProjectNum;
    CFG_VIDEODIAGNOSIS_PROJECT* pstProjects;
} CFG_VIDEODIAGNOSIS_PROJECT_INFO;

typedef struct CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL {
    int bTourProject;
    char szTourProject[260];
    int bRealTimeProject;
    char szRealTimeProject[260];
} CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL;

typedef struct CFG_VIDEODIAGNOSIS_GLOBAL_INFO {
    int nTotalChannelNum;
    int nReturnChannelNum;
    CFG_VIDEODIAGNOSIS_GLOBAL_CHANNEL* pstChannels;
} CFG_VIDEODIAGNOSIS_GLOBAL_INFO;

typedef struct CFG_VIDEODIAGNOSIS_COLLECT_INFO {
    int nChannelCount;
} CFG_VIDEODIAGNOSIS_COLLECT_INFO;

typedef struct tagCFG_VIDEODIAGNOSIS_STATE_INFO {
    int bEnable;
    int bRunning;
    char szCurrentProject[260];
    char szCurrentTask[260];
    char szCurrentProfile[260];
    int nCurrentSourceCount;
    int nCurrentSourceIndex;
    tagCFG_TIME_SECTION stCurrentTimeSection;
    int nCurrentTaskCount;
    int nCurrentTaskIndex;
} tagCFG_VIDEODIAGNOSIS_STATE_INFO;

#endif /* STROVIN_DEVICESDK_VIDEODIAGNOSISSDK_H */
