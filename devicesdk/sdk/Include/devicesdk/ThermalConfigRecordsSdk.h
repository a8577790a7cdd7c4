/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_THERMALCONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_THERMALCONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/CfgShapesSdk.h"

/* "HeatImagingThermometry". */
typedef struct tagCFG_THERMOMETRY_INFO {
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
} tagCFG_THERMOMETRY_INFO;

#endif /* STROVIN_DEVICESDK_THERMALCONFIGRECORDSSDK_H */
