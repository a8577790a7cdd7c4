/* Records that the exports of the event family take or return, with the
 * records they hold. The library compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_THERMALANALYSISEVENTSSDK_H
#define STROVIN_DEVICESDK_THERMALANALYSISEVENTSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/DetectedObjectsSdk.h"
#include "devicesdk/LegacyEventHandlerSdk.h"
#include "devicesdk/EventStreamBlocksSdk.h"

typedef struct tagNET_FIREWARNING_ENTRY {
    int nPresetId;
    tagNET_RECT stuBoundingBox;
    int emTemperatureUnit;
    float fTemperature;
    unsigned int nDistance;
    unsigned int nLongitude;
    unsigned int nLatitude;
    int nPosition[3]; /* "Postion" */
    uint8_t byReserved1[32];
    float fAltitude;
    uint8_t byReserved2[208];
} tagNET_FIREWARNING_ENTRY;

typedef struct tagNET_MAN_STAND_ENTRY {
    int16_t nCenter[2];
    uint8_t byReserved[128];
} tagNET_MAN_STAND_ENTRY;

typedef struct tagNET_MAN_NUM_ENTRY {
    QX_RECT stuBoundingBox;
    int nStature;
    uint8_t byReserved[132];
} tagNET_MAN_NUM_ENTRY;

typedef struct tagALARM_AUDIO_DETECT_INFO { /* 0x31BA */
    int nAction;
    int nChannelID;
    uint8_t byReserved[512];
} tagALARM_AUDIO_DETECT_INFO;

typedef struct tagALARM_PTZ_DIAGNOSES_INFO { /* 0x31C9 */
    int nChannelID;
    NET_TIME_EX UTC;
    int emResult; /* "Normal" 1 .. "OCFailed" 4 */
    uint8_t byReserved[512];
} tagALARM_PTZ_DIAGNOSES_INFO;

typedef struct tagALARM_LIGHT_FAULT_INFO { /* 0x31CA "FlashLightFault", 0x31CB "StroboscopicLightFault" */
    double PTS;
    NET_TIME_EX UTC;
    int nAction;
    int nDevCount;
    int nDevIDs[8];
    int nLane;
    uint8_t byReserved[512];
} tagALARM_LIGHT_FAULT_INFO;

typedef struct tagALARM_NUMBER_STAT_INFO { /* 0x31CC */
    double PTS;
    NET_TIME_EX UTC;
    int nAction;
    int nNumber;
    int nEnteredNumber;
    int nExitedNumber;
    int emType; /* "EnterOver" 1, "ExitOver" 2, "InsideOver" 3 */
    uint8_t byReserved[512];
} tagALARM_NUMBER_STAT_INFO;

typedef struct tagALARM_VIDEO_UNFOCUS_INFO { /* 0x31CE */
    int nAction;
    uint8_t byReserved[64];
} tagALARM_VIDEO_UNFOCUS_INFO;

typedef struct tagALARM_RULES_TEMPER_DIFF_INFO { /* 0x31D6 */
    int bStopped;
    int nChannelID;
    int nChannel; /* "Channel" */
    int emAlarmCondition; /* "Below" 1, "Match" 2, "Above" 3 */
    int nRuleID1;
    int nRuleID2;
    float fDiffValue;
    int emTemperatureUnit; /* "Centigrade" 1, "Fahrenheit" 2 */
    unsigned int nPresetID;
    uint8_t byReserved[128];
} tagALARM_RULES_TEMPER_DIFF_INFO;

typedef struct tagALARM_SPOT_WARNING_INFO { /* 0x31D8 "HotSpotWarning", 0x31D9 "ColdSpotWarning" */
    int bStopped;
    int nChannelID;
    QX_POINT stuPoint;
    float fValue;
    int emTemperatureUnit;
} tagALARM_SPOT_WARNING_INFO;

typedef struct tagALARM_FIREWARNING_INFO_DETAIL { /* 0x31DA "FireWarningInfo" */
    int nChannelID;
    int nWarningInfoCount;
    tagNET_FIREWARNING_ENTRY stuWarningInfo[4];
    uint8_t byReserved[256];
} tagALARM_FIREWARNING_INFO_DETAIL;

typedef struct tagALARM_FACE_OVERHEATING_INFO { /* 0x31DB */
    int nRelativeID;
    int emTemperatureUnit;
    float fTemperatureValue;
    int nChannelID;
    uint8_t byReserved[124];
} tagALARM_FACE_OVERHEATING_INFO;

typedef struct tagALARM_SENSOR_ABNORMAL_INFO { /* 0x31DC */
    int bStopped;
    int nChannelID;
    NET_TIME_EX UTC;
    int emStatus; /* "Short" 1, "Break" 2, "Intruded" 3 */
    uint8_t byReserved[128];
} tagALARM_SENSOR_ABNORMAL_INFO;

typedef struct tagALARM_PATIENT_DETECTION_INFO { /* 0x31DE */
    int nAction;
    NET_TIME stuTime;
    int emBehavior; /* "Data"."Action": "CrossRegion" 1 .. "EscapeRelease" 6 */
    uint8_t byReserved[256];
} tagALARM_PATIENT_DETECTION_INFO;

typedef struct tagALARM_PASTE_DETECTION_INFO { /* 0x31E4 */
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    QX_MSG_OBJECT stuObject; /* its picture path owned by the record */
    int nDetectRegionNum;
    QX_POINT stuDetectRegion[20];
    QX_MSG_HANDLE_EX stuEventHandler;
    uint8_t bEventAction;
    uint8_t byReserved[1023];
} tagALARM_PASTE_DETECTION_INFO;

typedef struct tagALARM_SHOOTING_SCORE_INFO { /* 0x31E5 */
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    char szFilePath[260];
    int16_t nDetectRegion[2];
    unsigned int nBulletHolesNum;
    tagNET_BULLET_HOLES_INFO stuBulletHolesInfo[10];
    uint8_t byReserved[1024];
} tagALARM_SHOOTING_SCORE_INFO;

typedef struct tagALARM_SCENE_CHANGE_INFO { /* 0x31ED */
    int nChannelID;
    int nAction;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t byReserved[1024];
} tagALARM_SCENE_CHANGE_INFO;

typedef struct tagALARM_WIDE_VIEW_REGION_INFO { /* 0x320D */
    int dwSize;
    int nAction;
} tagALARM_WIDE_VIEW_REGION_INFO;

typedef struct tagALARM_CHANNEL_ACTION_TIME_INFO { /* 0x320E "FibreOpticAbort", 0x3212 "HighDecibel" */
    int nChannelID;
    int nAction;
    NET_TIME_EX UTC;
    uint8_t byReserved[1024];
} tagALARM_CHANNEL_ACTION_TIME_INFO;

typedef struct tagALARM_TUMBLE_DETECTION_INFO { /* 0x3214 */
    int nAction;
    int nChannelID;
    double PTS; /* left 0 */
    NET_TIME_EX UTC;
    int nEventID; /* left 0 */
    int nUTCMS;
    int emClassType; /* position in the event-class table */
    unsigned int nObjectID;
    char szObjectType[16];
    tagNET_RECT stuBoundingBox;
    uint8_t byReserved[1024];
} tagALARM_TUMBLE_DETECTION_INFO;

/* Head C: channel, action, event ID, PTS, event time. */
typedef struct tagALARM_HEAD_C_INFO { /* 0x3221 "NearDistanceDetection" */
    int nChannelID;
    int nAction;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    uint8_t byReserved[1024];
} tagALARM_HEAD_C_INFO;

typedef struct tagALARM_MAN_STAND_INFO { /* 0x3222 */
    int nChannelID;
    int nAction;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    int nManListCount;
    tagNET_MAN_STAND_ENTRY stuManList[64];
    uint8_t byReserved[1024];
} tagALARM_MAN_STAND_INFO;

typedef struct tagALARM_MAN_NUM_INFO { /* 0x3223 */
    int nChannelID;
    int nAction;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    int nManListCount;
    tagNET_MAN_NUM_ENTRY stuManList[64];
    uint8_t byReserved[1024];
} tagALARM_MAN_NUM_INFO;

typedef struct tagALARM_RETROGRADE_DETECTION_INFO { /* 0x31FA */
    tagEVENT_STREAM_HEAD_A stuHead;
    int nCount;
    uint8_t byReserved[1024];
} tagALARM_RETROGRADE_DETECTION_INFO;

typedef struct tagALARM_HEAD_D_INFO { /* 0x3213 "ShakeDetection" */
    tagEVENT_STREAM_HEAD_D stuHead;
    uint8_t byReserved[1024];
} tagALARM_HEAD_D_INFO;

#endif /* STROVIN_DEVICESDK_THERMALANALYSISEVENTSSDK_H */
