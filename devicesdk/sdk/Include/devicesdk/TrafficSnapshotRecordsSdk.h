/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICSNAPSHOTRECORDSSDK_H
#define STROVIN_DEVICESDK_TRAFFICSNAPSHOTRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/CfgStructuresSdk.h"
#include "devicesdk/TrafficSnapshotSdk.h"

/* The overlay of a snapshot picture ("OSD") or of the merged picture ("MergeOSD"). */
typedef struct tagOSD_INFO {
    int nOSDBlackRegionHeight;
    int emOSDBlackRegionPosition; /* EM_OSD_POSITION */
    int emOSDAttrScheme;          /* EM_OSD_ATTR_SCHEME */
    int bPositionAsBlackRegion;
    tagCFG_RECT stuPosition;
    int bNewLine;
    int bLoneVehicle;
    OSD_CUSTOMSORT_INFO stuOSDCustomSorts[8];
    int nOSDCustomSortNum;       /* 0..8 */
    int emRedLightTimeDisplay;   /* EM_REDLIGHT_TIME_DISPLAY */
    char cSeperater;             /* the separator character; 0 none */
    char szOSDOrder[256];
    int emOSDContentScheme;      /* EM_OSD_CONTENT_SCHEME */
    int bOSDCustomGeneral[8];
    int nOSDCustomGeneralNum;    /* 0..8 */
} tagOSD_INFO;

typedef struct tagCFG_TRAFFICSNAPSHOT_INFO {
    char szDeviceAddress[256];
    uint32_t nVideoTitleMask;
    int nRedLightMargin;
    float fLongVehicleLengthLevel;
    float arfLargeVehicleLengthLevel[2];
    float arfMediumVehicleLengthLevel[2];
    float arfSmallVehicleLengthLevel[2];
    float fMotoVehicleLengthLevel;
    tagBREAKINGSNAPTIMES_INFO stBreakingSnapTimes;
    tagDETECTOR_INFO arstDetector[6];
    int nCarType;
    int nMaxSpeed;
    int nFrameMode;
    int arnAdaptiveSpeed[2];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    /* Set by the reader while no detector carries its own schemes: the
     * writer then gives every detector the first detector's schemes. */
    int abSchemeRange;
    uint32_t nVideoTitleMask1;
    uint32_t nMergeVideoTitleMask;
    uint32_t nMergeVideoTitleMask1;
    int nTriggerSource;
    int nSnapMode;
    int nWorkMode;
    int nCarThreShold;
    int nSnapType;
    int nCustomFrameInterval[3];
    int nKeepAlive;
    tagOSD_INFO stOSD;
    tagOSD_INFO stMergeOSD;
    /* Read and written only while its nStructSize holds its size (28). */
    tagCFG_NET_TIME stValidUntilTime;
    tagRADAR_INFO stRadar;
    char szRoadwayCode[128];
    uint32_t nVideoTitleMask2;
    uint32_t nMergeVideoTitleMask2;
    int nParkType;
} tagCFG_TRAFFICSNAPSHOT_INFO;

/* "TrafficSnapshotNew" with a buffer of the group's size: up to eight records. */
typedef struct CFG_TRAFFICSNAPSHOT_GROUP_INFO {
    int nInfoCount; /* 0..8 */
    tagCFG_TRAFFICSNAPSHOT_INFO stInfo[8];
} CFG_TRAFFICSNAPSHOT_GROUP_INFO;

/* "TrafficSnapshotNew" with a buffer of exactly 16 bytes: the caller's array. */
typedef struct CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO {
    tagCFG_TRAFFICSNAPSHOT_INFO* pstInfo;
    int nMaxInfoNum; /* records in the array: the capacity, or the number to write */
    int nRetInfoNum; /* records the parser filled */
} CFG_TRAFFICSNAPSHOT_GROUP_EX_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICSNAPSHOTRECORDSSDK_H */
