/* The records of the analysis rules that CLIENT_ParseData fills and
 * CLIENT_PacketData reads for "VideoAnalyseRule": the rule set, whose buffer
 * holds one record per rule back to back (a 528-byte header: the event code
 * at byte 0, the size of the rule structure that follows at byte 4 and the
 * rule's tagCFG_RULE_COMM_INFO from byte 8; then the rule structure), the
 * event handler every rule carries, and the rules of line crossing
 * (tagCFG_CROSSLINE_INFO, code 2) and fire, smoke and paste detection
 * (tagCFG_FIRE_INFO, codes 12, 13 and 4). */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_ANALYSERULESDK_H
#define STROVIN_DEVICESDK_ANALYSERULESDK_H

#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifndef STROVIN_CLIENT_SDK_INTERNAL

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
typedef struct tagCFG_POLYLINE {
    int nX;
    int nY;
} tagCFG_POLYLINE;
/* One PTZ reaction: type 0 none, 1 preset, 2 tour, 3 pattern, and four
 * values carried as they are. */
typedef struct CFG_EVENT_HANDLER_PTZ_LINK {
    int emType;
    int nParam1;
    int nParam2;
    int nParam3;
    int nParam4;
} CFG_EVENT_HANDLER_PTZ_LINK;
/* A point of a region: x and y. */
typedef struct tagCFG_POLYGON {
    int nX;
    int nY;
} tagCFG_POLYGON;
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
typedef struct CFG_EVENT_HANDLER_MONITOR_TOUR {
    int bEnable;
    int emSplitType;
    int nChannels[256];
    int nChannelCount;
} CFG_EVENT_HANDLER_MONITOR_TOUR;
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
/* Seven day rows and a holiday row of six sections each. */
typedef struct tagCFG_TIME_SCHEDULE {
    int bEnableHoliday;
    tagCFG_TIME_SECTION stuTimeSection[8][6];
} tagCFG_TIME_SCHEDULE;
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

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_ANALYSERULESDK_H */
