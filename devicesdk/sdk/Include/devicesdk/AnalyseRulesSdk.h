/* The rules of the intelligent-analysis configuration, one record per rule type. */
#ifndef STROVIN_DEVICESDK_ANALYSERULESSDK_H
#define STROVIN_DEVICESDK_ANALYSERULESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/ShapesSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

/* The caller's rule set: `nRuleCount` records back to back in `pRuleBuf`. */
typedef struct tagCFG_ANALYSERULES_INFO {
    int nRuleCount;
    char* pRuleBuf;
    int nRuleLen;
} tagCFG_ANALYSERULES_INFO;

/* Rule id and scene class of one rule, kept in its record header. */
typedef struct tagCFG_RULE_COMM_INFO {
    unsigned char bRuleId;
    int emClassType;
    char bReserved[512];
} tagCFG_RULE_COMM_INFO;

/* One PTZ reaction: type 0 none, 1 preset, 2 tour, 3 pattern, and four
 * values carried as they are. */
typedef struct CFG_EVENT_HANDLER_PTZ_LINK {
    int emType;
    int nParam1;
    int nParam2;
    int nParam3;
    int nParam4;
} CFG_EVENT_HANDLER_PTZ_LINK;

/* Two reals: [w, h]. */
typedef struct tagCFG_SIZE {
    float nWidth;
    float nHeight;
} tagCFG_SIZE;
typedef struct CFG_EVENT_HANDLER_TITLE {
    char szText[64];
    tagCFG_POLYGON stuPoint;
    tagCFG_SIZE stuSize;
    tagQX_COLOR_RGBA stuFrontColor;
    tagQX_COLOR_RGBA stuBackColor;
} CFG_EVENT_HANDLER_TITLE;
typedef struct CFG_TALKBACK_INFO {
    int bCallEnable;
    int emCallerType; /* 0 "Device" */
    int emCallProtocol; /* 0 "Cellular" */
} CFG_TALKBACK_INFO;
typedef struct CFG_PSTN_ALARM_SERVER {
    int bNeedReport;
    int nServerCount;
    uint8_t byDestination[8];
} CFG_PSTN_ALARM_SERVER;
typedef struct tagCFG_CALIBRATEBOX_INFO {
    int nX;
    int nY;
    float fRatio;
} tagCFG_CALIBRATEBOX_INFO;
typedef struct tagCFG_SIZEFILTER_INFO {
    int nCalibrateBoxNum;
    tagCFG_CALIBRATEBOX_INFO stuCalibrateBoxs[10];
    bool bMeasureModeEnable;
    unsigned char bMeasureMode; /* 0 "Pixel", 1 "Metric", 2 "CalibratedPixel" */
    bool bFilterTypeEnable;
    unsigned char bFilterType; /* 0 "ByLength", 1 "ByArea", 2 "ByWidthHeight" */
    unsigned char bReserved[2];
    bool bFilterMinSizeEnable;
    bool bFilterMaxSizeEnable;
    tagCFG_SIZE stuFilterMinSize;
    tagCFG_SIZE stuFilterMaxSize;
    bool abByArea;
    bool abMinArea;
    bool abMaxArea;
    bool abMinAreaSize;
    bool abMaxAreaSize;
    bool bByArea;
    float nMinArea;
    float nMaxArea;
    tagCFG_SIZE stuMinAreaSize;
    tagCFG_SIZE stuMaxAreaSize;
    bool abByRatio;
    bool abMinRatio;
    bool abMaxRatio;
    bool abMinRatioSize;
    bool abMaxRatioSize;
    bool bByRatio;
    double dMinRatio;
    double dMaxRatio;
    tagCFG_SIZE stuMinRatioSize;
    tagCFG_SIZE stuMaxRatioSize;
    int nAreaCalibrateBoxNum;
    tagCFG_CALIBRATEBOX_INFO stuAreaCalibrateBox[10];
    int nRatioCalibrateBoxs;
    tagCFG_CALIBRATEBOX_INFO stuRatioCalibrateBox[10];
    bool abBySize;
    bool bBySize;
} tagCFG_SIZEFILTER_INFO;
typedef struct CFG_EVENT_HANDLER_MONITOR_TOUR {
    int bEnable;
    int emSplitType;
    int nChannels[256];
    int nChannelCount;
} CFG_EVENT_HANDLER_MONITOR_TOUR;

/* Channel masks: channel c is bit c % 32 of word c / 32 (channels 0..511). */
typedef struct tagCFG_ALARM_MSG_HANDLE {
    uint8_t abRecordMask;
    uint8_t abRecordEnable;
    uint8_t abRecordLatch;
    uint8_t abAlarmOutMask;
    uint8_t abAlarmOutEn;
    uint8_t abAlarmOutLatch;
    uint8_t abExAlarmOutMask;
    uint8_t abExAlarmOutEn;
    uint8_t abPtzLinkEn;
    uint8_t abTourMask;
    uint8_t abTourEnable;
    uint8_t abSnapshot;
    uint8_t abSnapshotEn;
    uint8_t abSnapshotPeriod;
    uint8_t abSnapshotTimes;
    uint8_t abTipEnable;
    uint8_t abMailEnable;
    uint8_t abMessageEnable;
    uint8_t abBeepEnable;
    uint8_t abVoiceEnable;
    uint8_t abMatrixMask;
    uint8_t abMatrixEnable;
    uint8_t abEventLatch;
    uint8_t abLogEnable;
    uint8_t abDelay;
    uint8_t abVideoMessageEn;
    uint8_t abMMSEnable;
    uint8_t abMessageToNetEn;
    uint8_t abTourSplit;
    uint8_t abSnapshotTitleEn;
    uint8_t abChannelCount;
    uint8_t abAlarmOutCount;
    uint8_t abPtzLinkEx;
    uint8_t abSnapshotTitle;
    uint8_t abMailDetail;
    uint8_t abVideoTitleEn;
    uint8_t abVideoTitle;
    uint8_t abTour;
    uint8_t abDBKeys;
    uint8_t abJpegSummary;
    uint8_t abFlashEn;
    uint8_t abFlashLatch;
    int nChannelCount;
    int nAlarmOutCount;
    uint32_t dwRecordMask[16];
    int bRecordEnable;
    int nRecordLatch;
    uint32_t dwAlarmOutMask[16];
    int bAlarmOutEn;
    int nAlarmOutLatch;
    uint32_t dwExAlarmOutMask[16];
    int bExAlarmOutEn;
    uint32_t dwReserved[512];
    int bPtzLinkEn;
    uint32_t dwTourMask[16];
    int bTourEnable;
    uint32_t dwSnapshot[16];
    int bSnapshotEn;
    int nSnapshotPeriod;
    int nSnapshotTimes;
    int bTipEnable;
    int bMailEnable;
    int bMessageEnable;
    int bBeepEnable;
    int bVoiceEnable;
    uint32_t dwMatrixMask[16];
    int bMatrixEnable;
    int nEventLatch;
    int bLogEnable;
    int nDelayTime;
    int bVideoMessageEn;
    int bMMSEnable;
    int bMessageToNetEn;
    int nTourSplit; /* 0 "Split1", 1 "Split8" */
    int bSnapshotTitleEn;
    int nPtzLinkExNum;
    CFG_EVENT_HANDLER_PTZ_LINK stuPtzLinkEx[256];
    int nSnapTitleNum;
    CFG_EVENT_HANDLER_TITLE stuSnapshotTitle[256];
    int emAttachmentType; /* 0 picture, 1 video */
    int nMaxSize;
    int nMaxTimeLength;
    int bVideoTitleEn;
    int nVideoTitleNum;
    CFG_EVENT_HANDLER_TITLE stuVideoTitle[256];
    int nTourNum;
    CFG_EVENT_HANDLER_MONITOR_TOUR stuTour[256];
    int nDBKeysNum;
    char szDBKeys[64][64];
    char szJpegSummary[1024];
    int bFlashEnable;
    int nFlashLatch;
    uint8_t abAudioFileName;
    uint8_t abAlarmBellEn;
    uint8_t abAccessControlEn;
    uint8_t abAccessControl;
    char szAudioFileName[260];
    int bAlarmBellEn;
    int bAccessControlEn;
    int nAccessControlNum;
    int emAccessControlType[8]; /* 0 none, 1 "Auto" .. 5 "CloseAlways" */
    uint8_t abTalkback;
    CFG_TALKBACK_INFO stuTalkback;
    uint8_t abPSTNAlarmServer;
    CFG_PSTN_ALARM_SERVER stuPSTNAlarmServer;
    tagCFG_TIME_SCHEDULE stuTimeSection;
    uint8_t abAlarmBellLatch;
    int nAlarmBellLatch;
} tagCFG_ALARM_MSG_HANDLE;
typedef struct tagCFG_CROSSLINE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nDirection; /* 0 "LeftToRight", 1 "RightToLeft", 2 "Both" */
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int bDisableTimeSection;
    int nPtzPresetId;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTriggerPosition;
    unsigned char bTriggerPosition[8];
    int nTrackDuration;
} tagCFG_CROSSLINE_INFO;

/* Fire and smoke; paste detection has the same layout. */
typedef struct tagCFG_FIRE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
    int nSensitivity;
} tagCFG_FIRE_INFO;
typedef struct tagCFG_ABNORMALRUNDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    unsigned char bSensitivity;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTriggerPosition;
    unsigned char bTriggerPosition[8];
    int nDetectType;
    unsigned char bDetectType[4]; /* 0 "FastRun", 1 "AbruptSpeedup", 2 "AbruptSlowdown" */
    int nTriggerSpeed;
    int nMinDuration;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_ABNORMALRUNDETECTION_INFO;
typedef struct tagCFG_DENSITYDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    unsigned char bUnit;
    unsigned char bSensitivity;
    unsigned char bMinAlarmDensity;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
} tagCFG_DENSITYDETECTION_INFO;
typedef struct tagCFG_FACEDETECT_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nHumanFaceTypeCount;
    char szHumanFacetype[8][128];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
    int nMinDuration;
    int nSensitivity;
    int nReportInterval;
    int bSizeFilter;
    tagCFG_SIZEFILTER_INFO stuSizeFilter;
} tagCFG_FACEDETECT_INFO;
typedef struct tagCFG_FACERECOGNITION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    unsigned char bySimilarity;
    unsigned char byAccuracy;
    unsigned char byMode; /* 0 "Normal", 1 "Area", 2 "Auto" */
    unsigned char byImportance;
    int nAreaNum;
    unsigned char byAreas[8]; /* 0 "Eyebrow", 1 "Eye", 2 "Nose", 3 "Mouth", 4 "Cheek" */
    int nMaxCandidate;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_FACERECOGNITION_INFO;
typedef struct tagCFG_FIGHT_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
    int nSensitivity;
    int emDetectMode; /* 0 none, 1 "ByVideo", 2 "ByAudio", 3 "Both", 255 unknown */
} tagCFG_FIGHT_INFO;
typedef struct tagCFG_FLOWSTAT_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nUpperLimit;
    int nPeriod;
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
} tagCFG_FLOWSTAT_INFO;

/* No object types, preset or track flag: the rule level holds only name,
 * enable flag and event handler. */
typedef struct tagCFG_IVS_AUDIO_ABNORMALDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nDecibel;
    int nFrequency;
    int nMinDuration;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_IVS_AUDIO_ABNORMALDETECTION_INFO;
typedef struct tagCFG_IVS_CLIMBDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[20];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
} tagCFG_IVS_CLIMBDETECTION_INFO;
typedef struct tagCFG_IVS_GETOUTBEDDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    unsigned int nMinDuration;
    unsigned int nReportInterval;
    int nAssisDectLinePointNum;
    tagCFG_POLYLINE stuAssisDectLine[20];
} tagCFG_IVS_GETOUTBEDDETECTION_INFO;

/* Heat map; vehicle analysis has the same layout. */
typedef struct tagCFG_IVS_HEATMAP_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
} tagCFG_IVS_HEATMAP_INFO;
typedef struct tagCFG_IVS_LEAVEDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int emMode; /* 0 none, 1 "ByPatrol", 2 "BySentry", 255 unknown */
    unsigned int nMinDuration;
    unsigned int nReportInterval;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nTriggerModeCount;
    int emTriggerMode[64]; /* 1 "NoPerson", 2 "Leave", 3 "Static", 0 other */
} tagCFG_IVS_LEAVEDETECTION_INFO;
typedef struct tagCFG_IVS_ONDUTYDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    unsigned int nMinDuration;
    unsigned int nReportInterval;
    int nTemplateRegionPointPairNum;
    unsigned int stuTemplateRegion[32][2][2]; /* two corners, x then y */
} tagCFG_IVS_ONDUTYDETECTION_INFO;
typedef struct tagCFG_IVS_PATROLDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    unsigned int nMinDuration;
    unsigned int nReportInterval;
    unsigned int nPatrolTime;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
} tagCFG_IVS_PATROLDETECTION_INFO;
typedef struct tagCFG_IVS_QUEUEDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    tagCFG_POLYLINE stuDetectLine[2];
    int nOccupyLineMargin;
    int nTriggerTime;
} tagCFG_IVS_QUEUEDETECTION_INFO;
typedef struct tagCFG_IVS_SHOOTINGSCORERECOGNITION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nRound;
    int nSensitivity;
} tagCFG_IVS_SHOOTINGSCORERECOGNITION_INFO;
typedef struct tagCFG_IVS_STANDUPDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nDirectionPoint;
    tagCFG_POLYLINE stuDirection[20];
    tagCFG_RECT stuMaxRect;
    tagCFG_RECT stuMinRect;
} tagCFG_IVS_STANDUPDETECTION_INFO;
typedef struct tagCFG_IVS_ZOTRACK_INFO {
    char szRuleName[128];
    int bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    /* Room the device's size table keeps for the rule; nothing converts it. */
    char bReserved[512];
} tagCFG_IVS_ZOTRACK_INFO;

/* Left object, taken away and parking. */
typedef struct tagCFG_LEFT_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
    int nTriggerPosition;
    unsigned char bTriggerPosition[8];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTrackDuration;
} tagCFG_LEFT_INFO;
typedef struct tagCFG_MOVE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    unsigned char bSensitivity;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
    int nTriggerSpeed;
    int nTriggerPosition;
    unsigned char bTriggerPosition[8];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nDetectType;
    unsigned char bDetectType[4]; /* 0 "FastMove", 1 "AbruptSpeedup", 2 "AbruptSlowdown" */
    int nTrackDuration;
} tagCFG_MOVE_INFO;
typedef struct tagCFG_NUMBERSTAT_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nUpperLimit;
    int nReportInterval;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
    int emType; /* 0 "Region", 1 "Entrance", 2 the empty name */
    int stDirection[2][2]; /* two points, x then y */
    int nRecordInterval;
    int nEnterThreshold;
    int nExitThreshold;
    int nInsideThreshold;
} tagCFG_NUMBERSTAT_INFO;

/* Preservation, tail and electric spark. */
typedef struct tagCFG_PRESERVATION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
} tagCFG_PRESERVATION_INFO;
typedef struct tagCFG_PRISONRISEDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[10];
    int stuDirection[2][2]; /* rising direction: two points, x then y */
    int stuBedMiddleLine[2][2]; /* two points, x then y */
    int nBedSide;
    int nMinDuration;
    int nReportInterval;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_PRISONRISEDETECTION_INFO;
typedef struct tagCFG_RETROGRADEDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    unsigned char bSensitivity;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nDirectionPoint;
    tagCFG_POLYLINE stuDirection[20];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTriggerPosition;
    unsigned char bTriggerPosition[8];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_RETROGRADEDETECTION_INFO;
typedef struct tagCFG_RIOTER_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    unsigned char bAreaPercent;
    unsigned char bSensitivity;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
    unsigned int nReportInterval;
    unsigned int stuMinDetectRect[2][2]; /* two corners, x then y */
    int nTrackDuration;
    bool bTrackEnable;
} tagCFG_RIOTER_INFO;

/* Stay and wander. */
typedef struct tagCFG_STAY_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nMinDuration;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
    int nTriggerPosition;
    unsigned char bTriggerPosition[8];
    int nTriggerTargetsNumber;
    int nReportInterval;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTrackDuration;
} tagCFG_STAY_INFO;

/* Man standing, man number, near distance and stereo number statistics. */
typedef struct tagCFG_STEREO_VISION_INFO {
    char szRuleName[128];
    int bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[20];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nThreshold;
    int nDetectType;
    int nSensitivity;
    int nMaxHeight;
    int nMinHeight;
    /* Room the device's size table keeps for the rule; nothing converts it. */
    char bReserved[512];
} tagCFG_STEREO_VISION_INFO;
typedef struct tagCFG_TRAACCIDENT_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
} tagCFG_TRAACCIDENT_INFO;
typedef struct tagCFG_TRAFFICCONTROL_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[20];
    tagCFG_TIME_SECTION stuTimeSchedule[7][6];
    int nVehicleSizeNum;
    char szVehicleSizeList[4][128];
    int nPlateTypeNum;
    char szPlateTypesList[32][128];
    int nPlateNumber; /* 0 "Odd", 1 "Even", 2 "Both" */
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId;
} tagCFG_TRAFFICCONTROL_INFO;
typedef struct tagCFG_TRAFFICGATE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nLane;
    int nDetectLinePoint1;
    tagCFG_POLYLINE stuDetectLine1[20];
    int nDetectLinePoint2;
    tagCFG_POLYLINE stuDetectLine2[20];
    int nLeftLinePoint;
    tagCFG_POLYLINE stuLeftLine[20];
    int nRightLinePoint;
    tagCFG_POLYLINE stuRightLine[20];
    int nSpeedWeight;
    double MetricDistance;
    int nSpeedUpperLimit; /* "SpeedLimit" member 1 */
    int nSpeedLowerLimit; /* "SpeedLimit" member 0 */
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDirection;
    int nTriggerModeNum;
    char szTriggerMode[32][128];
    int nPtzPresetId; /* Room the device's size table keeps for the rule; nothing converts it. */
    char bReserved[8];
} tagCFG_TRAFFICGATE_INFO;

/* Traffic jam and traffic idle. */
typedef struct tagCFG_TRAFFICJAM_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    unsigned char bJamLineMargin;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nLaneNumber;
    int nDelay;
    int nIntervalTime;
    int nReportTimes;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
} tagCFG_TRAFFICJAM_INFO;
typedef struct tagCFG_TRAFFICTOLLGATE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    unsigned int nLaneNumber;
    int nDetectLinePoint;
    tagCFG_POLYLINE stuDetectLine[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_TRAFFICTOLLGATE_INFO;

/* Driver smoking and driver calling. */
typedef struct tagCFG_TRAFFIC_DRIVER_SMOKING {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nLaneNumber;
} tagCFG_TRAFFIC_DRIVER_SMOKING;

/* Over speed and under speed. */
typedef struct tagCFG_TRAFFIC_OVERSPEED_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nLaneNumber;
    unsigned int nMaxSpeed; /* "SpeedLimit" member 1 */
    unsigned int nMinSpeed; /* "SpeedLimit" member 0 */
    int nMinDuration;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_TRAFFIC_OVERSPEED_INFO;
typedef struct tagCFG_TRAFFIC_OVERYELLOWLINE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nLaneNumber;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
} tagCFG_TRAFFIC_OVERYELLOWLINE_INFO;
typedef struct tagCFG_TRAFFIC_PARKINGONYELLOWBOX_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nLaneNumber;
    int nInterval1;
    int nInterval2;
    int nFollowTime;
} tagCFG_TRAFFIC_PARKINGONYELLOWBOX_INFO;
typedef struct tagCFG_TRAFFIC_PARKINGSPACEOVERLINE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bAllowParkingSpaceParkingSnap;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nLaneNumber;
} tagCFG_TRAFFIC_PARKINGSPACEOVERLINE_INFO;

/* Parking in a space; parking where no space is has the same layout. */
typedef struct tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nLaneNumber;
    int nDelay;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
} tagCFG_TRAFFIC_PARKINGSPACEPARKING_INFO;
typedef struct tagCFG_TRAFFIC_PARKING_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    unsigned char bSensitivity;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nLaneNumber;
    int nDelay;
    int nParkingAllowedTime;
    int nReportTimes;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
} tagCFG_TRAFFIC_PARKING_INFO;
typedef struct tagCFG_TRAFFIC_PASSNOTINORDER_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nLaneNumber;
    int nFollowTime;
} tagCFG_TRAFFIC_PASSNOTINORDER_INFO;
typedef struct tagCFG_TRAFFIC_PEDESTRAINPRIORITY_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nLaneNumber;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_TRAFFIC_PEDESTRAINPRIORITY_INFO;

/* Pedestrian and throwing from a vehicle. */
typedef struct tagCFG_TRAFFIC_PEDESTRAIN_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nLaneNumber;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nMinDuration;
} tagCFG_TRAFFIC_PEDESTRAIN_INFO;
typedef struct tagCFG_TRAFFIC_RETROGRADE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    unsigned int nLaneNumber;
    int bLegal;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nDirectionPoint;
    tagCFG_POLYLINE stuDirection[20];
    int nMinDuration;
} tagCFG_TRAFFIC_RETROGRADE_INFO;

/* Run red light and pedestrian run red light. */
typedef struct tagCFG_TRAFFIC_RUNREDLIGHT_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nLaneNumber;
    int nDirection;
    int nPreLinePoint;
    tagCFG_POLYLINE stuPreLine[20];
    int nMiddleLinePoint;
    tagCFG_POLYLINE stuMiddleLine[20];
    int nPostLinePoint;
    tagCFG_POLYLINE stuPostLine[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_TRAFFIC_RUNREDLIGHT_INFO;
typedef struct tagCFG_TRAFFIC_UTURN_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nLaneNumber;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nTriggerAngle;
    int abSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
} tagCFG_TRAFFIC_UTURN_INFO;
typedef struct tagCFG_TRAFFIC_VEHICLEINBUSROUTE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    unsigned char bCarType;
    unsigned char bSensitivity;
    unsigned char bEnclosure;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nLaneNumber;
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
} tagCFG_TRAFFIC_VEHICLEINBUSROUTE_INFO;
typedef struct tagCFG_TRAFFIC_WITHOUT_SAFEBELT {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nLaneNumber;
    int nSeatNum;
    int emSeatType[8]; /* 0 other, 1 "MainSeat", 2 "SlaveSeat" */
} tagCFG_TRAFFIC_WITHOUT_SAFEBELT;

/* Wrong route and its seven sisters (cross lane, over line, turns, yellow
 * plate in lane, vehicle in route, backing). */
typedef struct tagCFG_TRAFFIC_WRONGROUTE_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    unsigned char bSensitivity;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nLaneNumber;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nDirectionPoint;
    tagCFG_POLYLINE stuDirection[20];
} tagCFG_TRAFFIC_WRONGROUTE_INFO;
typedef struct tagCFG_TRAJUNCTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nLane;
    int nDirection;
    int nPreLinePoint;
    tagCFG_POLYLINE stuPreLine[20];
    int nMiddleLinePoint;
    tagCFG_POLYLINE stuMiddleLine[20];
    int nPostLinePoint;
    tagCFG_POLYLINE stuPostLine[20];
    int nFlowLimit;
    int nSpeedDownLimit; /* "SpeedLimit" member 0 */
    int nSpeedUpLimit; /* "SpeedLimit" member 1 */
    int nTriggerModeNum;
    char szTriggerMode[32][128];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nPtzPresetId; /* Room the device's size table keeps for the rule; nothing converts it. */
    char bReserved[4];
} tagCFG_TRAJUNCTION_INFO;
typedef struct tagCFG_VIDEOABNORMALDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    unsigned char bSensitivity;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nDetectType;
    unsigned char bDetectType[32];
    int nMinDuration;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    int nThresholdNum;
    int nThreshold[32];
} tagCFG_VIDEOABNORMALDETECTION_INFO;
typedef struct tagTimeScheduleInfo {
    int bEnable;
    tagCFG_TIME_SECTION stTimeSection[7][6];
} tagTimeScheduleInfo;

/* The event types of the check masks and schedules, in structure order. */
#define CFG_TRAFFIC_EVENT_TYPES(X)                                                                                 \
    X(TrafficGate) X(TrafficJunction) X(TrafficTollGate) X(TrafficRunRedLight) X(TrafficRunYellowLight)            \
    X(TrafficOverLine) X(TrafficOverYellowLine) X(TrafficRetrograde) X(TrafficTurnLeft) X(TrafficTurnRight)        \
    X(TrafficU_Turn) X(TrafficCrossLane) X(TrafficParking) X(TrafficJam) X(TrafficIdle) X(TrafficWaitingArea)      \
    X(TrafficUnderSpeed) X(TrafficOverSpeed) X(TrafficWrongRoute) X(TrafficYellowInRoute)                          \
    X(TrafficVehicleInRoute) X(TrafficControl) X(TrafficObjectAlarm) X(TrafficAccident) X(TrafficStay)             \
    X(TrafficPedestrainPriority) X(TrafficPedestrain) X(TrafficThrow) X(TrafficVehicleInBusRoute)                  \
    X(TrafficBacking) X(TrafficOverStopLine) X(TrafficParkingOnYellowBox) X(TrafficParkingSpaceParking)            \
    X(TrafficParkingSpaceNoParking) X(TrafficParkingSpaceOverLine) X(ParkingSpaceDetection)                       \
    X(TrafficRestrictedPlate) X(TrafficWithoutSafeBelt) X(TrafficNoPassing) X(VehicleAnalyse)                      \
    X(CrossLineDetection) X(CrossFenceDetection) X(CrossRegionDetection) X(PasteDetection) X(LeftDetection)       \
    X(Preservation) X(TakenAwayDetection) X(StayDetection) X(ParkingDetection) X(WanderDetection)                  \
    X(MoveDetection) X(TailDetection) X(RioterDetection) X(FightDetection) X(RetrogradeDetection)                 \
    X(FireDetection) X(SmokeDetection) X(NumberStat) X(VideoAbnormalDetection) X(PrisonerRiseDetection)           \
    X(FaceDetection) X(FaceRecognition) X(DensityDetection) X(QueueDetection) X(ClimbDetection)                   \
    X(LeaveDetection) X(VehicleOnPoliceCar) X(VehicleOnBus) X(VehicleOnSchoolBus)

/* The check rules know one more type after those. */
#define CFG_TRAFFIC_CHECK_TYPES(X) CFG_TRAFFIC_EVENT_TYPES(X) X(StandUpDetection)

/* A mask of supported check modes per event type. */
typedef struct tagTrafficEventCheckMask {
#define CFG_TRAFFIC_MASK_PAIR(name) int bHas##name; int n##name;
    CFG_TRAFFIC_EVENT_TYPES(CFG_TRAFFIC_MASK_PAIR)
#undef CFG_TRAFFIC_MASK_PAIR
} tagTrafficEventCheckMask;

/* Check values: 0 none, 1 the device's 0, 2 the device's 1. */
typedef struct tagTrafficEventCheckInfo {
#define CFG_TRAFFIC_CHECK_PAIR(name) int bHas##name; int em##name;
    CFG_TRAFFIC_CHECK_TYPES(CFG_TRAFFIC_CHECK_PAIR)
#undef CFG_TRAFFIC_CHECK_PAIR
} tagTrafficEventCheckInfo;
typedef struct tagViolationTimeSchedule {
#define CFG_TRAFFIC_SCHEDULE_PAIR(name) int bHas##name; tagTimeScheduleInfo st##name;
    CFG_TRAFFIC_EVENT_TYPES(CFG_TRAFFIC_SCHEDULE_PAIR)
#undef CFG_TRAFFIC_SCHEDULE_PAIR
} tagViolationTimeSchedule;
typedef struct tagMIX_MODE_CONFIG {
    int bLaneDiffEnable;
    int nLaneNum; /* as received; only 32 lanes are held */
    tagTrafficEventCheckInfo stLaneCheckInfo[32];
    tagTrafficEventCheckInfo stCheckInfo;
} tagMIX_MODE_CONFIG;

/* The fixed head of every record of the rule buffer; the rule structure of
 * `nRuleStructSize` bytes follows it directly. dwRuleType is an EVENT_IVS_*
 * type (SdkCodes.h), whose comment names its rule structure. */
typedef struct tagCFG_RULE_INFO {
    uint32_t dwRuleType;
    int nRuleStructSize;
    tagCFG_RULE_COMM_INFO stuRuleCommInfo;
} tagCFG_RULE_INFO;

/* The members every rule carries, as parsed from one rule object. */
typedef struct tagCFG_RULE_GENERAL_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    bool bTrackEnable;
} tagCFG_RULE_GENERAL_INFO;
typedef struct tagCFG_CROSSFENCEDETECTION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nPtzPresetId;
    int nDirection; /* 0 "LeftToRight", 1 "RightToLeft", 2 "Both" */
    int nUpstairsLinePointNumber;
    tagCFG_POLYLINE stuUpstairsLine[20];
    int nDownstairsLinePointNumber;
    tagCFG_POLYLINE stuDownstairsLine[20];
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nTriggerPosition;
    unsigned char bTriggerPosition[8];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int nTrackDuration;
} tagCFG_CROSSFENCEDETECTION_INFO;
typedef struct tagCFG_CROSSREGION_INFO {
    char szRuleName[128];
    bool bRuleEnable;
    bool bTrackEnable;
    int nObjectTypeNum;
    char szObjectTypes[16][128];
    int nDirection; /* 0 "Enter", 1 "Leave", 2 "Both" */
    int nDetectRegionPoint;
    tagCFG_POLYGON stuDetectRegion[20];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_TIME_SECTION stuTimeSection[7][10];
    int bDisableTimeSection;
    int nPtzPresetId;
    int bSizeFileter;
    tagCFG_SIZEFILTER_INFO stuSizeFileter;
    int nActionType;
    unsigned char bActionType[4]; /* 0 "Appear", 1 "Disappear", 2 "Inside", 3 "Cross" */
    int nMinTargets;
    int nMaxTargets;
    int nMinDuration;
    int nReportInterval;
    int nTrackDuration;
} tagCFG_CROSSREGION_INFO;

#endif /* STROVIN_DEVICESDK_ANALYSERULESSDK_H */
