/* Records of the typed configuration family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOINRECORDSSDK_H
#define STROVIN_DEVICESDK_VIDEOINRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* `emSwitchMode` 0 always day, 2 by sunrise and sunset, 3 always night, 4
 * always the normal set. */
typedef struct tagNET_VIDEOIN_SWITCH_MODE_INFO {
    uint32_t dwSize;
    int emSwitchMode;
    int nSunriseHour;
    int nSunriseMinute;
    int nSunriseSecond;
    int nSunsetHour;
    int nSunsetMinute;
    int nSunsetSecond;
} tagNET_VIDEOIN_SWITCH_MODE_INFO;

typedef struct tagNET_VIDEOIN_COLOR_INFO {
    uint32_t dwSize;
    int emCfgType;
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nGamma;
} tagNET_VIDEOIN_COLOR_INFO;

typedef struct tagNET_VIDEOIN_IMAGE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int bMirror;
    int bFlip;
    int nRotate90;
} tagNET_VIDEOIN_IMAGE_INFO;

typedef struct tagNET_VIDEOIN_IRISAUTO_INFO {
    uint32_t dwSize;
    int emCfgType;
    int bIrisAuto;
} tagNET_VIDEOIN_IRISAUTO_INFO;

typedef struct tagNET_VIDEOIN_IMAGEENHANCEMENT_INFO {
    uint32_t dwSize;
    int bEnable;
    int nLevel;
} tagNET_VIDEOIN_IMAGEENHANCEMENT_INFO;

typedef struct tagNET_VIDEOIN_EXPOSURE_OTHER_INFO {
    uint32_t dwSize;
    int emCfgType;
    int bSlowShutter;
    int nSlowSpeed;
    int nSlowAutoExposure;
    int nRecoveryTime;
    int nIrisMin;
    int nIrisMax;
} tagNET_VIDEOIN_EXPOSURE_OTHER_INFO;

typedef struct tagNET_VIDEOIN_EXPOSURE_SHUTTER_INFO {
    uint32_t dwSize;
    int bAutoSyncPhase;
    float fShutter;
    int nPhase;
} tagNET_VIDEOIN_EXPOSURE_SHUTTER_INFO;

/* `emIntensityMode` 1 "Disable", 2 "AutoIntensity", 3 "ManualIntensity". */
typedef struct tagNET_VIDEOIN_INTENSITY_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emIntensityMode;
    int nIntensity;
} tagNET_VIDEOIN_INTENSITY_INFO;

/* Always the first set: no period field. */
typedef struct tagNET_VIDEOIN_LIGHTING_INFO {
    uint32_t dwSize;
    int emLightingMode;
    int nCorrection;
    int nSensitive;
    int nNearLight;
    int nFarLight;
} tagNET_VIDEOIN_LIGHTING_INFO;

typedef struct tagNET_VIDEOIN_DEFOG_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emDefogMode;
    int nIntensity;
    int emLightIntensityMode;
    int nLightIntensityLevel;
    int bCamDefogEnable;
} tagNET_VIDEOIN_DEFOG_INFO;

typedef struct tagNET_VIDEOIN_FOCUSMODE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emFocusMode;
} tagNET_VIDEOIN_FOCUSMODE_INFO;

typedef struct tagNET_VIDEOIN_FOCUSVALUE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int nSensitivity;
    int nIRCorrection;
    int emFocusLimitSelectMode;
    int nFocusLimit;
    int bAutoFocusTrace;
} tagNET_VIDEOIN_FOCUSVALUE_INFO;

/* `emDayNightColor` 0 "Color", 1 "Brightness", 2 "BlackWhite". */
typedef struct tagNET_VIDEOIN_DAYNIGHT_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emDayNightColor;
    int nDayNightSensitivity;
    int nDayNightSwitchDelay;
} tagNET_VIDEOIN_DAYNIGHT_INFO;

typedef struct tagNET_VIDEOIN_DAYNIGHT_ICR_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emICRType;
} tagNET_VIDEOIN_DAYNIGHT_ICR_INFO;

typedef struct tagNET_VIDEOIN_SHARPNESS_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emSharpnessMode;
    int nSharpness;
    int nLevel;
} tagNET_VIDEOIN_SHARPNESS_INFO;

typedef struct tagNET_VIDEOIN_DENOISE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int b2DEnable;
    int n2DLevel;
    int emAlgorithmType;
    int nTnfLevel;
    int nSnfLevel;
    unsigned char byReserved[256];
} tagNET_VIDEOIN_DENOISE_INFO;

/* `emDenoiseMode` 1 off, 2 on (automatic). */
typedef struct tagNET_VIDEOIN_3D_DENOISE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emDenoiseMode;
    int nDenoiseLevel;
} tagNET_VIDEOIN_3D_DENOISE_INFO;

#endif /* STROVIN_DEVICESDK_VIDEOINRECORDSSDK_H */
