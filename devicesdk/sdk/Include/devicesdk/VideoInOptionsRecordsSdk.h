/* Records that the exports of the configuration codec family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOINOPTIONSRECORDSSDK_H
#define STROVIN_DEVICESDK_VIDEOINOPTIONSRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"
#include "devicesdk/VideoInOptionsSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagCFG_NIGHT_OPTIONS {
    unsigned char bySwitchMode; /* a copy the parser fills; packing reads the record's */
    unsigned char byProfile;
    unsigned char byBrightnessThreshold;
    unsigned char bySunriseHour;
    unsigned char bySunriseMinute;
    unsigned char bySunriseSecond;
    unsigned char bySunsetHour;
    unsigned char bySunsetMinute;
    unsigned char bySunsetSecond;
    unsigned char byGainRed;
    unsigned char byGainBlue;
    unsigned char byGainGreen;
    unsigned char byExposureSpeed;
    float fExposureValue1;
    float fExposureValue2;
    unsigned char byWhiteBalance;
    unsigned char byGain;
    bool bGainAuto;
    bool bIrisAuto;
    float fExternalSyncPhase;
    unsigned char byGainMin;
    unsigned char byGainMax;
    unsigned char byBacklight;
    unsigned char byAntiFlicker;
    unsigned char byDayNightColor;
    unsigned char byExposureMode;
    unsigned char byRotate90;
    bool bMirror;
    unsigned char byWideDynamicRange;
    unsigned char byGlareInhibition;
    tagCFG_RECT stuBacklightRegion;
    unsigned char byFocusMode;
    bool bFlip;
    unsigned char byReserved[74];
} tagCFG_NIGHT_OPTIONS;

typedef struct tagCFG_NORMAL_OPTIONS {
    unsigned char byGainRed;
    unsigned char byGainBlue;
    unsigned char byGainGreen;
    unsigned char byExposureSpeed;
    float fExposureValue1;
    float fExposureValue2;
    unsigned char byWhiteBalance;
    unsigned char byGain;
    bool bGainAuto;
    bool bIrisAuto;
    float fExternalSyncPhase; /* packed, never read */
    unsigned char byGainMin;
    unsigned char byGainMax;
    unsigned char byBacklight;
    unsigned char byAntiFlicker;
    unsigned char byDayNightColor;
    unsigned char byExposureMode;
    unsigned char byRotate90;
    bool bMirror;
    unsigned char byWideDynamicRange;
    unsigned char byGlareInhibition;
    tagCFG_RECT stuBacklightRegion;
    unsigned char byFocusMode;
    bool bFlip;
    unsigned char byReserved[74];
} tagCFG_NORMAL_OPTIONS;

typedef struct tagCFG_VIDEO_IN_OPTIONS {
    unsigned char byBacklight;
    unsigned char byDayNightColor;
    unsigned char byWhiteBalance;
    unsigned char byColorTemperatureLevel;
    bool bMirror;
    bool bFlip;
    bool bIrisAuto;
    bool bInfraRed;
    unsigned char byGainRed;
    unsigned char byGainBlue;
    unsigned char byGainGreen;
    unsigned char byExposureSpeed;
    float fExposureValue1;
    float fExposureValue2;
    bool bGainAuto;
    unsigned char byGain;
    unsigned char bySignalFormat;
    unsigned char byRotate90;
    float fExternalSyncPhase;
    unsigned char byExternalSync;
    unsigned char bySwitchMode; /* "NightOptions"."SwitchMode" */
    unsigned char byDoubleExposure;
    unsigned char byWideDynamicRange;
    tagCFG_NIGHT_OPTIONS stuNightOptions;
    tagCFG_FLASH_CONTROL stuFlash;
    tagCFG_SNAPSHOT_OPTIONS stuSnapshot;
    tagCFG_VIDEO_IN_FISHEYE stuFishEye;
    unsigned char byFocusMode;
    unsigned char byReserved[28];
    unsigned char byGainMin;
    unsigned char byGainMax;
    unsigned char byAntiFlicker;
    unsigned char byExposureMode;
    unsigned char byGlareInhibition;
    tagCFG_RECT stuBacklightRegion;
    tagCFG_NORMAL_OPTIONS stuNormalOptions;
} tagCFG_VIDEO_IN_OPTIONS;

#endif /* STROVIN_DEVICESDK_VIDEOINOPTIONSRECORDSSDK_H */
