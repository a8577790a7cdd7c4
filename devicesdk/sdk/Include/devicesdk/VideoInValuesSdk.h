/* Records that the exports of the typed configuration family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOINVALUESSDK_H
#define STROVIN_DEVICESDK_VIDEOINVALUESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"

/* `emBacklightMode` 1 off, 2 compensation (`emBacklightType` 1 whole
 * picture, 2 region), 3 wide dynamic range, 4 glare inhibition, 5 second
 * wide-dynamic mode. */
typedef struct tagNET_VIDEOIN_BACKLIGHT_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emBacklightMode;
    int emBacklightType;
    tagNET_RECT stuBacklightRegion;
    int nWideDynamicRange;
    int nGlareInhibition;
} tagNET_VIDEOIN_BACKLIGHT_INFO;

/* `emCfgType`: 0 day, 1 night, 2 normal. */
typedef struct tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO {
    uint32_t dwSize;
    int emCfgType;
    int nExposureMode;
    int nAntiFlicker;
    int nCompensation;
    int nGain;
    int nGainMin;
    int nGainMax;
    int nExposureIris;
    double dbExposureValue1;
    double dbExposureValue2;
} tagNET_VIDEOIN_EXPOSURE_NORMAL_INFO;

/* `emWhiteBalance`: position in the mode table, 1 "Disable" .. 23 "StreetLamp". */
typedef struct tagNET_VIDEOIN_WHITEBALANCE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emWhiteBalance;
    int nGainRed;
    int nGainBlue;
    int nGainGreen;
    int nColorTemperatureLevel;
} tagNET_VIDEOIN_WHITEBALANCE_INFO;

/* `nStable` 0 off, otherwise the stabilisation value. */
typedef struct tagNET_VIDEOIN_STABLE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int nStable;
} tagNET_VIDEOIN_STABLE_INFO;

#endif /* STROVIN_DEVICESDK_VIDEOINVALUESSDK_H */
