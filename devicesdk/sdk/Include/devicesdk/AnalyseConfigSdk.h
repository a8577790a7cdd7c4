/* The intelligent-analysis configurations: analysed scenes, global and module settings, sources,
 * calibration and capabilities. */
#ifndef STROVIN_DEVICESDK_ANALYSECONFIGSDK_H
#define STROVIN_DEVICESDK_ANALYSECONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRulesSdk.h"
#include "devicesdk/PtzSdk.h"
#include "devicesdk/ShapesSdk.h"
#include "devicesdk/VideoInConfigSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* Day and night of one time period, with the switch mode (1 "ByColor",
 * 2 "ByBrightness", 3 "ByPos") and the camera's position. */
typedef struct tagCFG_TIME_PERIOD_INFO {
    tagCFG_TIME stuDayTimeBegin;
    tagCFG_TIME stuDayTimeEnd;
    tagCFG_TIME stuNightTimeBegin;
    tagCFG_TIME stuNightTimeEnd;
    int emSwitchMode;
    int nLongitude;
    int nLatitude;
} tagCFG_TIME_PERIOD_INFO;
typedef struct CFG_LIGHT_ATTRIBUTE_INFO {
    int bEnable;
    int nTypeNum;
    char szLightType[8][128];
    int nDirectionNum;
    char szDirection[8][128];
    int nYellowTime;
} CFG_LIGHT_ATTRIBUTE_INFO;
typedef struct CFG_TRAFFIC_PATROL_INFO {
    int nPlateHintNum;
    char szPlateHints[8][128];
} CFG_TRAFFIC_PATROL_INFO;
typedef struct CFG_DEV_SERVICE_LIST_INFO {
    int nServiceNum;
    char szService[128][128];
} CFG_DEV_SERVICE_LIST_INFO;
typedef struct CFG_EVENTHANDLER_CAPS_INFO {
    int bTimeSectionEnable;
    int bRecordEnable;
    int bAlarmOutEnable;
    int bPtzLinkEnable;
    int bSnapshotEnable;
    int bMailEnable;
    int bBeepEnable;
    int bDejitterEnable;
    int bTipEnable;
    int bMonitorTourEnable;
} CFG_EVENTHANDLER_CAPS_INFO;
typedef struct CFG_AUDIOANALYSE_CAPS_INFO {
    int nSupportedRulesNum;
    uint32_t dwSupportedRules[128];
} CFG_AUDIOANALYSE_CAPS_INFO;
typedef struct AV_CFG_RemoteDeviceVideoIn {
    int bEnable;
    char szName[64];
    char szControlID[128];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nServiceType; /* -1 "AUTO", 0 "TCP", 1 "UDP", 2 "MCAST" */
} AV_CFG_RemoteDeviceVideoIn;
typedef struct AV_CFG_RemoteDevice {
    int nStructSize;
    int bEnable;
    char szID[64];
    char szIP[32];
    int nPort;
    char szProtocol[32];
    char szUser[64];
    char szPassword[64];
    char szSerial[32];
    char szDevClass[16];
    char szDevType[32];
    char szName[128];
    char szAddress[128];
    char szGroup[64];
    int nDefinition; /* 0 standard, 1 high */
    int nVideoChannel;
    int nAudioChannel;
    int nRtspPort;
    char szVendor[260];
    AV_CFG_RemoteDeviceVideoIn* pVideoInputs;
    int nMaxVideoInputs;
    int nRetVideoInputs;
    int nHttpPort;
    int bGB28181;
    int nGB28181Port;
    char szDeviceNo[32];
} AV_CFG_RemoteDevice;
typedef struct CFG_ANALYSESOURCE_INFO {
    bool bEnable;
    int nChannelID;
    int nStreamType;  /* EM_ANALYSE_STREAM_TYPE */
    char szRemoteDevice[128];
    int abDeviceInfo;
    /* The caller sets its video-input list and capacity before parsing. */
    AV_CFG_RemoteDevice stuDeviceInfo;
    int emSourceType;  /* EM_ANALYSE_SOURCE_TYPE */
    char szFilePath[260];
    int emFileStreamType;  /* EM_FILE_STREAM_TYPE */
} CFG_ANALYSESOURCE_INFO;
typedef struct CFG_RAINBRUSH_INFO {
    bool bEnable;
    uint8_t bSpeedRate;
    tagCFG_TIME_SECTION stuTimeSchedule[7][6];
} CFG_RAINBRUSH_INFO;
typedef struct CFG_ANALYSEDEVICE_CHANNELS_INFO {
    int nCount;
} CFG_ANALYSEDEVICE_CHANNELS_INFO;
typedef struct CFG_SNAPSOURCE_CHANNEL_INFO {
    bool bEnable;
    char szReserved1[3];
    char szDeviceID[64];
    int nChannel;
    int nLinkVideoChannel;
    char szReserved[512];
} CFG_SNAPSOURCE_CHANNEL_INFO;
typedef struct CFG_SNAPSOURCE_INFO {
    int nCount;
    CFG_SNAPSOURCE_CHANNEL_INFO stuSnapSource[256];
} CFG_SNAPSOURCE_INFO;
typedef struct CFG_REMOTEDEVICE_STATUS {
    char szDeviceID[32];
    bool bOnline;
    char szReserved[63];
} CFG_REMOTEDEVICE_STATUS;
typedef struct CFG_REMOTEDEVICE_STATUS_INFO {
    CFG_REMOTEDEVICE_STATUS stuStatus[256];
    int nCount;
    char szReserved[1024];
} CFG_REMOTEDEVICE_STATUS_INFO;

/* One over-speed band; a traffic configuration holds five. */
typedef struct tagOVERSPEED_INFO {
    int nSpeedingPercentage[2];
    char szCode[16];
    char szDescription[64];
} tagOVERSPEED_INFO;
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
typedef struct CFG_SUPPORT_COMP_INFO {
    int nSupportCompositeNum;
    char szSupportComposites[8][16];
} CFG_SUPPORT_COMP_INFO;
typedef struct CFG_SUPPORT_CALIBRATE_INFO {
    int emType;  /* EM_CALIBRATE_TYPE */
    uint8_t byHorizontalStaffSecond;
    uint8_t byHorizontalStaffFirst;
    uint8_t byVerticalStaffSecond;
    uint8_t byVerticalStaffFirst;
} CFG_SUPPORT_CALIBRATE_INFO;
typedef struct SCENE_SUPPORT_RULE {
    uint32_t dwSupportedRule;
    int nSupportedObjectTypeNum;
    char szObjectTypeName[16][128];
    int nSupportedActionsNum;
    char szSupportedActions[16][128];
    int nSupportedDetectTypeNum;
    char szSupportedDetectTypes[16][128];
    int nSupportFaceTypeNum;
    char szSupportFaceTypes[8][128];
    int bTriggerPosition;
    int bTriggerTrack;
} SCENE_SUPPORT_RULE;
typedef struct SCENE_SUPPORT_RULE_EX {
    uint32_t dwSupportedRule;
    int nSupportedObjectTypeNum;
    int emObjectType[16];
    int nSupportedActionsNum;
    int emSupportedAction[16];
    int nSupportedDetectTypeNum;
    int emSupportedDetectType[16];
    int nSupportFaceTypeNum;
    int emSupportFaceType[8];
    int bTriggerPosition;
    int bTriggerTrack;
} SCENE_SUPPORT_RULE_EX;

/* The plain and the Ex records differ only in their rule type. */
#define CFG_SUPPORT_SCENE_FIELDS(Rule)         \
    char szSceneName[260];                     \
    int nSupportedObjectTypeNum;               \
    char szObjectTypeName[16][128];            \
    int nSupportRules;                         \
    Rule stSpportRules[128];                   \
    bool bSupportedDisturbance;                \
    bool bSupportedAntiDisturbance;            \
    bool bSupportedBacklight;                  \
    bool bSupportedShadow;                     \
    bool bSupportedAccuracy;                   \
    bool bSupportedMovingStep;                 \
    bool bSupportedScalingFactor;              \
    bool bSupportedThresholdY;                 \
    bool bSupportedThresholdUV;                \
    bool bSupportedThresholdEdge;              \
    bool bSupportedDetectBalance;              \
    bool bSupportedAlgorithmIndex;             \
    bool bSupportedHighlight;                  \
    bool bSupportedSnapshot;                   \
    bool bSupportedDetectRegion;               \
    bool bSupportedExcludeRegion;              \
    bool bSupportedContourAssistantTrack;      \
    bool bSupportedCameraAspect;               \
    bool bSupportedJitter;                     \
    bool bSupportedDejitter;                   \
    uint32_t nMaxCalibrateAreaNum;             \
    int nCalibrateAreaNum;                     \
    CFG_SUPPORT_CALIBRATE_INFO stCalibrateAreaInfo[4]; \
    bool bPixel;                               \
    bool bMetric;                              \
    bool bCalibratedPixel;                     \
    char szSubType[32][64];                    \
    int nSubTypeNum;                           \
    int nMaxRules;                             \
    int bSupportedSetModule;

typedef struct CFG_SUPPORT_SCENE_INFO {
    CFG_SUPPORT_SCENE_FIELDS(SCENE_SUPPORT_RULE)
} CFG_SUPPORT_SCENE_INFO;
typedef struct CFG_SUPPORT_SCENE_EX_INFO {
    CFG_SUPPORT_SCENE_FIELDS(SCENE_SUPPORT_RULE_EX)
} CFG_SUPPORT_SCENE_EX_INFO;
#undef CFG_SUPPORT_SCENE_FIELDS
#define CFG_VIDEOANALYSE_CAPS_FIELDS(Scene) \
    int nSupportedSceneNum;                 \
    char szSceneName[32][128];              \
    int nMaxMoudles;                        \
    int nSupportedObjectTypeNum;            \
    char szObjectTypeName[16][128];         \
    int nMaxRules;                          \
    int nSupportedRulesNum;                 \
    uint32_t dwRulesType[128];              \
    int nMaxStaffs;                         \
    int nMaxPointOfLine;                    \
    int nMaxPointOfRegion;                  \
    int nMaxInternalOptions;                \
    bool bComplexSizeFilter;                \
    bool bSpecifiedObjectFilter;            \
    int nMaxExcludeRegionNum;               \
    int nMaxExcludeRegionSecond;            \
    int nMaxExcludeRegionFirst;             \
    int nMaxSpecialDetectRegions;           \
    int nSupportedTimeSectionNum;           \
    int nSpecialDetectPropertyNum;          \
    int nSupportedSpecialDetectPropertys[4]; \
    uint32_t nSupportedVideoChannelType;    \
    bool bSupportMultiSceneSwitch;          \
    int nSupportScenes;                     \
    Scene stScene[32];                      \
    int nSupportCompositeNum;               \
    CFG_SUPPORT_COMP_INFO stSupportComposites[4]; \
    uint8_t byFilterMask;                   \
    int emDisCameraAngle;

typedef struct CFG_VIDEOANALYSE_CAPS_INFO {
    CFG_VIDEOANALYSE_CAPS_FIELDS(CFG_SUPPORT_SCENE_INFO)
} CFG_VIDEOANALYSE_CAPS_INFO;
typedef struct CFG_VIDEOANALYSE_CAPS_EX_INFO {
    CFG_VIDEOANALYSE_CAPS_FIELDS(CFG_SUPPORT_SCENE_EX_INFO)
} CFG_VIDEOANALYSE_CAPS_EX_INFO;
#undef CFG_VIDEOANALYSE_CAPS_FIELDS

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
typedef struct CFG_TASK_VIDEO_INPUT {
    int bEnable;
    char szName[64];
    char szControlID[128];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nServiceType; /* -1 "AUTO", 0 "TCP", 1 "UDP", 2 "MCAST" */
} CFG_TASK_VIDEO_INPUT;
typedef struct tagCFG_TASK_REMOTEDEVICE {
    char szAddress[260];
    int nPort;
    char szUserName[260];
    char szPassword[260];
    char szProtocolType[260];
    CFG_TASK_VIDEO_INPUT* pstVideoInputs;
    int nMaxVideoInputs;
    int nRetVideoInputs;
} tagCFG_TASK_REMOTEDEVICE;
typedef struct CFG_DIAGNOSIS_TASK_SOURCE {
    uint8_t byHasDevice;
    uint8_t byHasDeviceInfo;
    char szDeviceID[260];
    tagCFG_TASK_REMOTEDEVICE stDeviceInfo;
    int nVideoChannel;
    int emVideoStream; /* CFG_EM_STREAM_TYPE */
    int nDuration;
    int bHasStartTime;
    tagCFG_NET_TIME stStartTime; /* read and written only with nStructSize 28 */
} CFG_DIAGNOSIS_TASK_SOURCE;
typedef struct tagCFG_DIAGNOSIS_TASK {
    char szTaskName[260];
    char szProfileName[260];
    int nTotalSourceNum;
    int nReturnSourceNum;
    CFG_DIAGNOSIS_TASK_SOURCE* pstSources;
} tagCFG_DIAGNOSIS_TASK;
typedef struct CFG_VIDEODIAGNOSIS_TASK_INFO {
    int nTotalTaskNum;
    int nReturnTaskNum;
    tagCFG_DIAGNOSIS_TASK* pstTasks;
} CFG_VIDEODIAGNOSIS_TASK_INFO;
typedef struct CFG_VIDEODIAGNOSIS_REALPROJECT {
    char szProjectName[260];
    tagCFG_DIAGNOSIS_TASK stTask;
} CFG_VIDEODIAGNOSIS_REALPROJECT;
typedef struct CFG_VIDEODIAGNOSIS_REALPROJECT_INFO {
    unsigned int nProjectNum;
    CFG_VIDEODIAGNOSIS_REALPROJECT* pstProjects;
} CFG_VIDEODIAGNOSIS_REALPROJECT_INFO;
typedef struct tagNET_VA_POINT {
    int16_t nx;
    int16_t ny;
} tagNET_VA_POINT;

/* Type: 0 "Horizontal", 1 "Vertical". */
typedef struct tagNET_IN_CALIBRATE_BY_POINTS {
    uint32_t dwSize;
    tagNET_VA_POINT stuStartPoint;
    tagNET_VA_POINT stuEndPoint;
    int emType;
} tagNET_IN_CALIBRATE_BY_POINTS;
typedef struct tagNET_OUT_CALIBRATE_BY_POINTS {
    uint32_t dwSize;
    double dlength;
} tagNET_OUT_CALIBRATE_BY_POINTS;
typedef struct tagNET_IN_CALIBRATE_BY_LENGTH {
    uint32_t dwSize;
    double nLength;
    tagNET_VA_POINT stuStartPoint;
    tagNET_VA_POINT stuDirection;
    int emType;
} tagNET_IN_CALIBRATE_BY_LENGTH;
typedef struct tagNET_OUT_CALIBRATE_BY_LENGTH {
    uint32_t dwSize;
    tagNET_VA_POINT stuEndPoint;
} tagNET_OUT_CALIBRATE_BY_LENGTH;
typedef struct tagNET_INTERNAL_OPTION {
    uint32_t dwSize;
    int nIndex;
    int nKeyLength; /* at most 24 in the first element */
    int nReserved;
    char* pszKey;   /* the caller's buffer */
    uint32_t nKeyBufSize;
    int nReserved2;
    int nValue;
    int nMinValue;
    int nMaxValue;
} tagNET_INTERNAL_OPTION;
CLIENT_SDK_ASSERT(sizeof(tagNET_INTERNAL_OPTION) == 48, "tagNET_INTERNAL_OPTION");
typedef struct tagNET_IN_GET_INTERNAL_OPTIONS {
    uint32_t dwSize;
} tagNET_IN_GET_INTERNAL_OPTIONS;

/* On entry nRetOptionNum is the capacity of the caller's option array (the
 * record has no other bound for it); on return the number written. */
typedef struct tagNET_OUT_GET_INTERNAL_OPTIONS {
    uint32_t dwSize;
    int nReserved;
    int nRetOptionNum;
    tagNET_INTERNAL_OPTION* pstuOption;
} tagNET_OUT_GET_INTERNAL_OPTIONS;
typedef struct tagNET_IN_TUNE_INTERNAL_OPTIONS {
    uint32_t dwSize;
    int nOptionCount;
    tagNET_INTERNAL_OPTION* pstuOption;
} tagNET_IN_TUNE_INTERNAL_OPTIONS;
typedef struct tagNET_OUT_TUNE_INTERNAL_OPTIONS {
    uint32_t dwSize;
} tagNET_OUT_TUNE_INTERNAL_OPTIONS;
typedef struct tagNET_IN_RESET_INTERNAL_OPTIONS {
    uint32_t dwSize;
} tagNET_IN_RESET_INTERNAL_OPTIONS;
typedef struct tagNET_OUT_RESET_INTERNAL_OPTIONS {
    uint32_t dwSize;
} tagNET_OUT_RESET_INTERNAL_OPTIONS;
typedef struct tagNET_IN_SET_MODULESTATE {
    uint32_t dwSize;
    int nState;
    int nIndex;
} tagNET_IN_SET_MODULESTATE;
typedef struct tagNET_OUT_SET_MODULESTATE {
    uint32_t dwSize;
} tagNET_OUT_SET_MODULESTATE;

/* The status record is the PTZ family's own, the one its status query fills. */
typedef struct tagNET_IN_SET_PTZ_PRESET_STATUS {
    uint32_t dwSize;
    QX_PTZ_LOCATION_INFO stuPTZPresetStatus;
} tagNET_IN_SET_PTZ_PRESET_STATUS;
typedef struct tagNET_OUT_SET_PTZ_PRESET_STATUS {
    uint32_t dwSize;
} tagNET_OUT_SET_PTZ_PRESET_STATUS;
typedef struct tagNET_CTRL_START_VIDEO_ANALYSE {
    uint32_t dwSize;
    int nChannelId;
} tagNET_CTRL_START_VIDEO_ANALYSE;
typedef struct tagNET_CTRL_STOP_VIDEO_ANALYSE {
    uint32_t dwSize;
    int nChannelId;
} tagNET_CTRL_STOP_VIDEO_ANALYSE;
typedef struct CFG_LANE_INFO {
    int nLaneId;
    int nDirection;
    tagCFG_POLYLINE stuLeftLine[20];
    int nLeftLineNum;
    tagCFG_POLYLINE stuRightLine[20];
    int nRightLineNum;
    int nLeftLineType;   /* EM_LANE_LINE_TYPE */
    int nRightLineType;  /* EM_LANE_LINE_TYPE */
    int bDirectionStr;
    int nDirectionNum;
    char szDirection[8][128];
    int nStopLineNum;
    tagCFG_POLYLINE stuStopLine[20];
    int nTrafficLightNumber;
    bool abDetectLine;
    bool abPreLine;
    bool abPostLine;
    int nDetectLine;
    tagCFG_POLYLINE stuDetectLine[20];
    int nPreLine;
    tagCFG_POLYLINE stuPreLine[20];
    int nPostLine;
    tagCFG_POLYLINE stuPostLine[20];
    int emDriveDirection;  /* EM_DRIVING_DIRECTION */
    char szDriveDirectionFirst[16];
    char szDriveDirectionSecond[16];
    int emRank;  /* EM_ROAD_RANK */
} CFG_LANE_INFO;
typedef struct CFG_LIGHT_GROUP_INFO {
    int nLightGroupNo;
    tagCFG_RECT stuLightLocation;
    int emLightDirection;  /* EM_LIGHT_GROUP_DIRECTION */
    int bExternalDetection;
    int bSwingDetection;
    int nLightNum;
    CFG_LIGHT_ATTRIBUTE_INFO stuLightAtrributes[8];
} CFG_LIGHT_GROUP_INFO;
typedef struct CFG_SHIELD_AREA_INFO {
    int nPointNum;
    tagCFG_POLYGON stuPoints[20];
} CFG_SHIELD_AREA_INFO;
typedef struct CFG_PARKING_SPACE_INFO {
    int nNumber;
    int nAreaPointNum;
    tagCFG_POLYGON stuArea[20];
    int nShieldAreaNum;
    CFG_SHIELD_AREA_INFO stuShieldArea[16];
} CFG_PARKING_SPACE_INFO;
typedef struct CFG_FACE_SCENE_INFO {
    double dbCameraHeight;
    double dbCameraDistance;
    int nMainDirection;
    tagCFG_POLYLINE stuMainDirection[20];
    int8_t bFaceAngleDown;
    int8_t bFaceAngleUp;
    int8_t bFaceAngleLeft;
    int8_t bFaceAngleRight;
    int emDetectType;  /* EM_FACE_DETECT_TYPE */
} CFG_FACE_SCENE_INFO;
typedef struct CFG_NORMAL_SCENE_INFO {
    float fCameraHeight;
    float fCameraAngle;
    float fCameraDistance;
    tagCFG_POLYGON stuLandLineStart;
    tagCFG_POLYGON stuLandLineEnd;
} CFG_NORMAL_SCENE_INFO;
typedef struct tagCFG_TRAFFIC_SCENE_INFO {
    int abCompatibleMode;
    int nCompatibleMode;  /* EM_TRAFFIC_RULE_MODE */
    float fCameraHeight;
    float fCameraDistance;
    char szSubType[128];
    tagCFG_POLYGON stuNearDetectPoint;
    tagCFG_POLYGON stuFarDetectPoint;
    int nNearDistance;
    int nFarDistance;
    int nPlateHintNum;
    char szPlateHints[8][128];
    int nLaneNum;
    CFG_LANE_INFO stuLanes[8];
    int nLightGroupNum;
    CFG_LIGHT_GROUP_INFO stLightGroups[8];
    int bHangingWordPlate;
    int bNonStdPolicePlate;
    int bYellowPlateLetter;
    int emReportMode;  /* VideoAnalyse::s_strReportMode */
    int nPlateMatch;
    int emJudgment;  /* VideoAnalyse::s_strJudgment */
    int nLeftDivisionPtNum;
    tagCFG_POLYLINE stuLeftDivisionLine[20];
    int nRightDivisionPtNum;
    tagCFG_POLYLINE stuRightDivisionLine[20];
    tagCFG_ADJUST_LIGHT_COLOR stuAdjustLightColor;
    int nParkingSpaceNum;
    CFG_PARKING_SPACE_INFO stuParkingSpaceInfo[6];
} tagCFG_TRAFFIC_SCENE_INFO;
typedef struct tagCFG_INTELLI_UNIFORM_SCENE {
    char szSceneType[128];
    int nPlateHintsNum;
    char szPlateHints[8][128];
    int nLaneNum;
    CFG_LANE_INFO stuLanes[8];
} tagCFG_INTELLI_UNIFORM_SCENE;
typedef struct tagCFG_ANALYSEGLOBAL_SCENE {
    char szSceneType[128];
    /* One family's details, chosen by the scene type. */
    union {
        CFG_FACE_SCENE_INFO stuFaceDetectionScene;
        CFG_TRAFFIC_PATROL_INFO stuTrafficPatrolScene;
        CFG_NORMAL_SCENE_INFO stuNormalScene;
        tagCFG_TRAFFIC_SCENE_INFO stuTrafficScene;
    };
    int emDepthType;  /* EM_SCENE_DEPTH */
    int nPtzPresetId;
    int nSceneListCount;
    char szSceneTypeList[8][16];
    tagCFG_INTELLI_UNIFORM_SCENE stuUniformScene;
} tagCFG_ANALYSEGLOBAL_SCENE;
typedef struct tagCFG_CALIBRATEAREA_GROUP_INFO {
    unsigned int nCalibrateAreaNum;
    tagCFG_CALIBRATEAREA_INFO stuCalibrateArea[10];
} tagCFG_CALIBRATEAREA_GROUP_INFO;
typedef struct tagCFG_ANALYSEGLOBAL_INFO {
    char szSceneType[128];
    double CameraHeight;
    double CameraDistance;
    /* The traffic family, with the members of a numbered scene's traffic
     * details under the same names. */
    tagCFG_POLYGON stuNearDetectPoint;
    tagCFG_POLYGON stuFarDetectPoint;
    int nNearDistance;
    int nFarDistance;
    char szSubType[128];
    int nLaneNum;
    CFG_LANE_INFO stuLanes[8];
    int nPlateHintNum;  /* shared by the traffic-patrol family */
    char szPlateHints[8][128];
    int nLightGroupNum;
    CFG_LIGHT_GROUP_INFO stLightGroups[8];
    int bHangingWordPlate;
    int bNonStdPolicePlate;
    int bYellowPlateLetter;
    int emReportMode;
    int nPlateMatch;
    int emJudgment;
    int nLeftDivisionPtNum;
    tagCFG_POLYLINE stuLeftDivisionLine[20];
    int nRightDivisionPtNum;
    tagCFG_POLYLINE stuRightDivisionLine[20];
    tagCFG_ADJUST_LIGHT_COLOR stuAdjustLightColor;
    int nParkingSpaceNum;
    CFG_PARKING_SPACE_INFO stuParkingSpaceInfo[6];

    int nStaffCount;
    tagCFG_STAFF stuStaffs[20];
    unsigned int nCalibrateAreaNum;
    tagCFG_CALIBRATEAREA_INFO stuCalibrateArea[10];
    int bFaceRecognition;
    CFG_FACE_SCENE_INFO stuFaceRecognitionScene;
    bool abJitter;
    bool abDejitter;
    int nJitter;
    int bDejitter;
    int abCompatibleMode;
    int nCompatibleMode;
    int nCustomDataLen;
    unsigned char byCustomData[1024];
    double CameraAngle;
    tagCFG_POLYGON stuLandLineStart;
    tagCFG_POLYGON stuLandLineEnd;
    int bFaceDetection;
    CFG_FACE_SCENE_INFO stuFaceDetectionScene;
    tagCFG_TIME stuDayTimeBegin;
    tagCFG_TIME stuDayTimeEnd;
    tagCFG_TIME stuNightTimeBegin;
    tagCFG_TIME stuNightTimeEnd;
    /* The caller's arrays behind the numbered members, with their capacities. */
    unsigned int nTimePeriodNum;
    unsigned int nRetTimePeriodNum;
    tagCFG_TIME_PERIOD_INFO* pstuTimePeriod;
    unsigned int nCalibrateAreaGroupNum;
    unsigned int nRetCalibrateAreaGroupNum;
    tagCFG_CALIBRATEAREA_GROUP_INFO* pstuCalibrateAreaGroup;
    int emSwitchMode;
    int nSceneNum;
    tagCFG_ANALYSEGLOBAL_SCENE stuMultiScene[32];
    int nSceneCount;
    char szSceneTypeList[8][16];
    int emDepthType;
    int nPtzPresetId;
    int nLongitude;
    int nLatitude;
} tagCFG_ANALYSEGLOBAL_INFO;
typedef struct tagCFG_REGION {
    int nPointNum;
    tagCFG_POLYLINE stuPolygon[20];
} tagCFG_REGION;
typedef struct tagCFG_OBJECT_SIZEFILTER_INFO {
    char szObjectType[128];
    tagCFG_SIZEFILTER_INFO stSizeFilter;
} tagCFG_OBJECT_SIZEFILTER_INFO;

/* A region watched for a kind of light (EM_SPECIAL_DETECT_PROPERTY). */
typedef struct tagCFG_SPECIALDETECT_INFO {
    int nDetectNum;
    tagCFG_POLYGON stDetectRegion[20];
    int nPropertyNum;
    int nPropertys[4];
} tagCFG_SPECIALDETECT_INFO;
typedef struct tagCFG_MODULE_INFO {
    char szObjectType[128];
    bool bSnapShot;
    unsigned char bSensitivity;
    bool bMeasureModeEnable;
    unsigned char bMeasureMode;  /* 0 "Pixel", 1 "Metric", 2 "CalibratedPixel" */
    int nDetectRegionPoint;
    tagCFG_POLYLINE stuDetectRegion[20];
    int nTrackRegionPoint;
    tagCFG_POLYLINE stuTrackRegion[20];
    bool bFilterTypeEnable;
    unsigned char nFilterType;  /* 0 "ByLength", 1 "ByArea", 2 "ByWidthHeight", 3 "ByRatio" */
    bool bBackgroudEnable;
    unsigned char bBackgroud;  /* 0 "Normal", 1 "Highlight" */
    bool abBySize;
    bool bBySize;
    bool bFilterMinSizeEnable;
    bool bFilterMaxSizeEnable;
    tagCFG_SIZE stuFilterMinSize;
    tagCFG_SIZE stuFilterMaxSize;
    int nExcludeRegionNum;
    tagCFG_REGION stuExcludeRegion[10];
    int nCalibrateBoxNum;
    tagCFG_CALIBRATEBOX_INFO stuCalibrateBoxs[10];
    bool bAccuracy;
    unsigned char byAccuracy;
    bool bMovingStep;
    unsigned char byMovingStep;
    bool bScalingFactor;
    unsigned char byScalingFactor;
    unsigned char byReserved2;
    bool abDetectBalance;
    int nDetectBalance;
    /* The by-ratio group holds the area sizes, the by-area group the ratio
     * sizes. */
    bool abByRatio;
    bool abMinRatio;
    bool abMaxRatio;
    bool abMinAreaSize;
    bool abMaxAreaSize;
    bool bByRatio;
    double dMinRatio;
    double dMaxRatio;
    tagCFG_SIZE stuMinAreaSize;
    tagCFG_SIZE stuMaxAreaSize;
    bool abByArea;
    bool abMinArea;
    bool abMaxArea;
    bool abMinRatioSize;
    bool abMaxRatioSize;
    bool bByArea;
    float nMinArea;
    float nMaxArea;
    tagCFG_SIZE stuMinRatioSize;
    tagCFG_SIZE stuMaxRatioSize;
    int nAreaCalibrateBoxNum;
    tagCFG_CALIBRATEBOX_INFO stuAreaCalibrateBox[10];
    int nRatioCalibrateBoxs;
    tagCFG_CALIBRATEBOX_INFO stuRatioCalibrateBoxs[10];
    bool bAntiDisturbance;
    bool bBacklight;
    bool bShadow;
    bool bContourAssistantTrack;
    int nPtzPresetId;
    int nObjectFilterNum;
    tagCFG_OBJECT_SIZEFILTER_INFO stObjectFilter[16];
    int bObjectImageSize;
    tagCFG_SIZE stObjectImageSize;
    int nSpecailDetectNum;
    tagCFG_SPECIALDETECT_INFO stSpecialDetectRegions[10];
    int nAttributeNum;
    char szAttributes[16][128];
    int abPlateAnalyseMode;
    int nPlateAnalyseMode;
    int nCategoryNum;
    int emCategoryType[128];  /* index into szCategoryType */
    char szModuleType[16];
} tagCFG_MODULE_INFO;
typedef struct tagCFG_ANALYSEMODULES_INFO {
    int nMoudlesNum;
    tagCFG_MODULE_INFO stuModuleInfo[16];
} tagCFG_ANALYSEMODULES_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSECONFIGSDK_H */
