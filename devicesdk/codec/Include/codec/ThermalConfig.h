// The thermal camera's configuration tables: thermometry rules, temperature
// statistics, heat-imaging thermometry and the thermography options of each
// gain mode, between their structures and JSON.
#pragma once

#include <cstdint>

#include "codec/CfgStructures.h"
#include "rpc/JsonShapes.h"
#include "rpc/ThermographyRequests.h"

struct tagCFG_RADIOMETRY_POINT {
    uint32_t nX;
    uint32_t nY;
};
// Result and condition hold positions in the result-type and
// alarm-condition tables.
struct tagCFG_RADIOMETRY_ALARMSETTING {
    int nId;
    int bEnable;
    int nResultType;
    int nAlarmCondition;
    float fThreshold;
    float fHysteresis;
    int nDuration;
};
struct tagCFG_RADIOMETRY_LOCALPARAM {
    int bEnable;
    float fObjectEmissivity;
    int nObjectDistance;
    int nRefalectedTemp;
};
struct tagCFG_RADIOMETRY_RULE {
    int bEnable;
    int nPresetId;
    int nRuleId;
    char szName[128];
    int nMeterType;
    tagCFG_RADIOMETRY_POINT stCoordinates[64];
    int nCoordinateCnt;
    int nSamplePeriod; // "T"
    tagCFG_RADIOMETRY_ALARMSETTING stAlarmSetting[64];
    int nAlarmSettingCnt;
    tagCFG_RADIOMETRY_LOCALPARAM stLocalParameters;
};
// "ThermometryRule": one channel's rules.
struct tagCFG_RADIOMETRY_RULE_INFO {
    int nCount;
    tagCFG_RADIOMETRY_RULE stRule[512];
};

struct tagCFG_TEMP_STATISTICS {
    int bEnable;
    char szName[128];
    int nMeterType;
    int nPeriod;
};
// "TemperatureStatistics": one channel's entries.
struct tagCFG_TEMP_STATISTICS_INFO {
    int nCount;
    tagCFG_TEMP_STATISTICS stStatistics[64];
};

// "HeatImagingThermometry".
struct tagCFG_THERMOMETRY_INFO {
    int nRelativeHumidity;
    float fAtmosphericTemperature;
    float fObjectEmissivity;
    int nObjectDistance;
    float fReflectedTemperature;
    int nTemperatureUnit;
    int bIsothermEnable;
    int nMinLimitTemp;
    int nMediumTemp;
    int nMaxLimitTemp;
    int nSaturationTemp;
    tagCFG_RECT stIsothermRect;
    int bColorBarDisplay;
    int bHotSpotFollow;
    int bTemperEnable;
    tagCFG_RGBA stHighCTMakerColor;
    tagCFG_RGBA stLowCTMakerColor;
};

struct tagCFG_THERMO_AUTO_GAIN {
    int nLowToHigh;
    int nLHROI;
    int nHighToLow;
    int nHLROI;
};
struct tagCFG_THERMOGRAPHY_OPTION {
    int nEZoom;
    int nThermographyGamma;
    int nColorization;
    int nSmartOptimizer;
    tagNET_THERMO_GRAPHY_OPT_REGION stOptimizedRegion;
    int nAgc;
    int nAgcMaxGain;
    int nAgcPlateau;
    int nGainMode; // gain-mode table
    tagCFG_THERMO_AUTO_GAIN stAutoGainInfo;
};
// "ThermographyOptions": one channel's modes.
struct tagCFG_THERMOGRAPHY_INFO {
    int nModeCount;
    tagCFG_THERMOGRAPHY_OPTION stOptions[16];
};

// The rule and statistics tables must be arrays (false otherwise); counts
// are cut to what the structures hold.
bool deserialize(const DuzADE::Json::Value& value, tagCFG_RADIOMETRY_RULE_INFO& info);
bool serialize(const tagCFG_RADIOMETRY_RULE_INFO& info, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_TEMP_STATISTICS_INFO& info);
bool serialize(const tagCFG_TEMP_STATISTICS_INFO& info, DuzADE::Json::Value& value);
// The isotherm rectangle is read but never written back.
bool deserialize(const DuzADE::Json::Value& value, tagCFG_THERMOMETRY_INFO& info);
bool serialize(const tagCFG_THERMOMETRY_INFO& info, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_THERMOGRAPHY_INFO& info);
bool serialize(const tagCFG_THERMOGRAPHY_INFO& info, DuzADE::Json::Value& value);
