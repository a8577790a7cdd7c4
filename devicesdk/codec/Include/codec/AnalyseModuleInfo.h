// One channel's "VideoAnalyseModule" configuration: up to 16 detection
// modules, each with its regions, its own size-filter members, object
// filters, special detect regions, attributes and vehicle categories.
// "Present" flags tell which members were read and are to be written.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AnalyseRuleTypes.h"

struct tagCFG_REGION {
    int nPointNum;
    tagCFG_POLYLINE stuPolygon[20];
};

struct tagCFG_OBJECT_SIZEFILTER_INFO {
    char szObjectType[128];
    tagCFG_SIZEFILTER_INFO stSizeFilter;
};

// A region watched for a kind of light (EM_SPECIAL_DETECT_PROPERTY).
struct tagCFG_SPECIALDETECT_INFO {
    int nDetectNum;
    tagCFG_POLYGON stDetectRegion[20];
    int nPropertyNum;
    int nPropertys[4];
};

struct tagCFG_MODULE_INFO {
    char szObjectType[128];
    bool bSnapShot;
    unsigned char bSensitivity;
    bool bMeasureModeEnable;
    unsigned char bMeasureMode;  // 0 "Pixel", 1 "Metric", 2 "CalibratedPixel"
    int nDetectRegionPoint;
    tagCFG_POLYLINE stuDetectRegion[20];
    int nTrackRegionPoint;
    tagCFG_POLYLINE stuTrackRegion[20];
    bool bFilterTypeEnable;
    unsigned char nFilterType;  // 0 "ByLength", 1 "ByArea", 2 "ByWidthHeight", 3 "ByRatio"
    bool bBackgroudEnable;
    unsigned char bBackgroud;  // 0 "Normal", 1 "Highlight"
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
    // The by-ratio group holds the area sizes, the by-area group the ratio
    // sizes.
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
    int emCategoryType[128];  // index into szCategoryType
    char szModuleType[16];
};

struct tagCFG_ANALYSEMODULES_INFO {
    int nMoudlesNum;
    tagCFG_MODULE_INFO stuModuleInfo[16];
};

// Fills the module from one module object; members not given keep the
// caller's values (the region counts are always set). The result carries
// nothing.
bool ParseSingleModule(const DuzADE::Json::Value& module, tagCFG_MODULE_INFO& info);

// The vehicle categories: entry 0 the empty text, 1 "Motor" .. 64.
extern const char* const szCategoryType[65];
extern const int _nTypeNumber;
// The last entry from 1 on equal to the text without regard to case; 0 for
// none and for a value that is not a text.
int ParseCategoryFromJson(const DuzADE::Json::Value& value);
