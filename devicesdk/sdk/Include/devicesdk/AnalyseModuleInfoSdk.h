/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_ANALYSEMODULEINFOSDK_H
#define STROVIN_DEVICESDK_ANALYSEMODULEINFOSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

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

#endif /* STROVIN_DEVICESDK_ANALYSEMODULEINFOSDK_H */
