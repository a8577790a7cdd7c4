/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_CAMERAEXPOSURERECORDSSDK_H
#define STROVIN_DEVICESDK_CAMERAEXPOSURERECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

typedef struct tagCFG_VIDEOIN_EXPOSURE_INFO {
    int bSlowShutter;
    unsigned char byMode;
    unsigned char byAntiFlicker;
    unsigned char byCompensation;
    unsigned char byAutoGainMax;
    unsigned char byGain;
    unsigned char bySlowAutoExposure;
    int nSpeed;
    unsigned char bySlowSpeed;
    unsigned char byIris;
    unsigned char byBacklight;
    unsigned char byWideDynamicRange;
    unsigned char byWideDynamicRangeMode;
    unsigned char byGlareInhibition;
    unsigned char byDoubleExposure;
    int nRecoveryTime;
    float fValue1;
    float fValue2;
    tagCFG_RECT stuBacklightRegion;
    unsigned char byIrisMin;
    unsigned char byIrisMax;
    unsigned char byGainMin;
    unsigned char byGainMax;
} tagCFG_VIDEOIN_EXPOSURE_INFO;

/* The caller's array of nMaxExposureNum entries; the parser sets
 * nRetExposureNum, the caller sets it before packing. */
typedef struct tagCFG_VIDEOIN_EXPOSURE_LIST {
    unsigned int nMaxExposureNum;
    unsigned int nRetExposureNum;
    tagCFG_VIDEOIN_EXPOSURE_INFO* pstuExposure;
} tagCFG_VIDEOIN_EXPOSURE_LIST;

/* A channel's unit is three of these. */
typedef struct tagCFG_VIDEOIN_BACKLIGHT_INFO {
    int emMode;          /* "", "Off", "Backlight", "GlareInhibition", "WideDynamic", "SSA" */
    int emBacklightMode; /* "", "Default", "Region" */
    tagCFG_RECT stuBacklightRegion;
    int nWideDynamicRange;
    int nGlareInhibition;
    int emIntensityMode; /* "", "Disable", "AutoIntensity", "ManualIntensity" */
    int nIntensity;
} tagCFG_VIDEOIN_BACKLIGHT_INFO;

#endif /* STROVIN_DEVICESDK_CAMERAEXPOSURERECORDSSDK_H */
