/* Records of the configurations "ThermographyOptions", "ThermometryRule",
 * "TemperatureStatistics", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_THERMALCONFIGSDK_H
#define STROVIN_DEVICESDK_THERMALCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ThermographyRequestsSdk.h"

typedef struct tagCFG_RADIOMETRY_POINT {
    uint32_t nX;
    uint32_t nY;
} tagCFG_RADIOMETRY_POINT;

/* Result and condition hold positions in the result-type and
 * alarm-condition tables. */
typedef struct tagCFG_RADIOMETRY_ALARMSETTING {
    int nId;
    int bEnable;
    int nResultType;
    int nAlarmCondition;
    float fThreshold;
    float fHysteresis;
    int nDuration;
} tagCFG_RADIOMETRY_ALARMSETTING;

typedef struct tagCFG_RADIOMETRY_LOCALPARAM {
    int bEnable;
    float fObjectEmissivity;
    int nObjectDistance;
    int nRefalectedTemp;
} tagCFG_RADIOMETRY_LOCALPARAM;

typedef struct tagCFG_RADIOMETRY_RULE {
    int bEnable;
    int nPresetId;
    int nRuleId;
    char szName[128];
    int nMeterType;
    tagCFG_RADIOMETRY_POINT stCoordinates[64];
    int nCoordinateCnt;
    int nSamplePeriod; /* "T" */
    tagCFG_RADIOMETRY_ALARMSETTING stAlarmSetting[64];
    int nAlarmSettingCnt;
    tagCFG_RADIOMETRY_LOCALPARAM stLocalParameters;
} tagCFG_RADIOMETRY_RULE;

/* "ThermometryRule": one channel's rules. */
typedef struct tagCFG_RADIOMETRY_RULE_INFO {
    int nCount;
    tagCFG_RADIOMETRY_RULE stRule[512];
} tagCFG_RADIOMETRY_RULE_INFO;

typedef struct tagCFG_TEMP_STATISTICS {
    int bEnable;
    char szName[128];
    int nMeterType;
    int nPeriod;
} tagCFG_TEMP_STATISTICS;

/* "TemperatureStatistics": one channel's entries. */
typedef struct tagCFG_TEMP_STATISTICS_INFO {
    int nCount;
    tagCFG_TEMP_STATISTICS stStatistics[64];
} tagCFG_TEMP_STATISTICS_INFO;

typedef struct tagCFG_THERMO_AUTO_GAIN {
    int nLowToHigh;
    int nLHROI;
    int nHighToLow;
    int nHLROI;
} tagCFG_THERMO_AUTO_GAIN;

typedef struct tagCFG_THERMOGRAPHY_OPTION {
    int nEZoom;
    int nThermographyGamma;
    int nColorization;
    int nSmartOptimizer;
    tagNET_THERMO_GRAPHY_OPT_REGION stOptimizedRegion;
    int nAgc;
    int nAgcMaxGain;
    int nAgcPlateau;
    int nGainMode; /* gain-mode table */
    tagCFG_THERMO_AUTO_GAIN stAutoGainInfo;
} tagCFG_THERMOGRAPHY_OPTION;

/* "ThermographyOptions": one channel's modes. */
typedef struct tagCFG_THERMOGRAPHY_INFO {
    int nModeCount;
    tagCFG_THERMOGRAPHY_OPTION stOptions[16];
} tagCFG_THERMOGRAPHY_INFO;

#endif /* STROVIN_DEVICESDK_THERMALCONFIGSDK_H */
