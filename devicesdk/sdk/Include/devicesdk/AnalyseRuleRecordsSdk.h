/* The records of AnalyseRuleSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_ANALYSERULERECORDSSDK_H
#define STROVIN_DEVICESDK_ANALYSERULERECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"
#include <stdbool.h>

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
typedef struct tagCFG_RECT {
    int nLeft;
    int nTop;
    int nRight;
    int nBottom;
} tagCFG_RECT;

#endif /* STROVIN_DEVICESDK_ANALYSERULERECORDSSDK_H */
