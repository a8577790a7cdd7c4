// The caller's video-input structures of `CLIENT_GetConfig` and
// `CLIENT_SetConfig` beyond the shared value structures: switching mode,
// colour, image, iris, enhancement, exposure, lighting, defog, focus,
// day/night, sharpness and noise reduction. Each starts with its `dwSize`;
// most carry the period (`emCfgType`: 0 day, 1 night, 2 normal) next.
#pragma once

#include <cstddef>
#include <cstdint>

#include "newconfig/VideoInValues.h"

// `emSwitchMode` 0 always day, 2 by sunrise and sunset, 3 always night, 4
// always the normal set.
struct tagNET_VIDEOIN_SWITCH_MODE_INFO {
    uint32_t dwSize;
    int emSwitchMode;
    int nSunriseHour;
    int nSunriseMinute;
    int nSunriseSecond;
    int nSunsetHour;
    int nSunsetMinute;
    int nSunsetSecond;
};
static_assert(sizeof(tagNET_VIDEOIN_SWITCH_MODE_INFO) == 32, "switch mode");

struct tagNET_VIDEOIN_COLOR_INFO {
    uint32_t dwSize;
    int emCfgType;
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nGamma;
};
static_assert(sizeof(tagNET_VIDEOIN_COLOR_INFO) == 24, "colour");

struct tagNET_VIDEOIN_IMAGE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int bMirror;
    int bFlip;
    int nRotate90;
};

struct tagNET_VIDEOIN_IRISAUTO_INFO {
    uint32_t dwSize;
    int emCfgType;
    int bIrisAuto;
};

struct tagNET_VIDEOIN_IMAGEENHANCEMENT_INFO {
    uint32_t dwSize;
    int bEnable;
    int nLevel;
};

struct tagNET_VIDEOIN_EXPOSURE_OTHER_INFO {
    uint32_t dwSize;
    int emCfgType;
    int bSlowShutter;
    int nSlowSpeed;
    int nSlowAutoExposure;
    int nRecoveryTime;
    int nIrisMin;
    int nIrisMax;
};

struct tagNET_VIDEOIN_EXPOSURE_SHUTTER_INFO {
    uint32_t dwSize;
    int bAutoSyncPhase;
    float fShutter;
    int nPhase;
};

// `emIntensityMode` 1 "Disable", 2 "AutoIntensity", 3 "ManualIntensity".
struct tagNET_VIDEOIN_INTENSITY_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emIntensityMode;
    int nIntensity;
};

// Always the first set: no period field.
struct tagNET_VIDEOIN_LIGHTING_INFO {
    uint32_t dwSize;
    int emLightingMode;
    int nCorrection;
    int nSensitive;
    int nNearLight;
    int nFarLight;
};

struct tagNET_VIDEOIN_DEFOG_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emDefogMode;
    int nIntensity;
    int emLightIntensityMode;
    int nLightIntensityLevel;
    int bCamDefogEnable;
};

struct tagNET_VIDEOIN_FOCUSMODE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emFocusMode;
};

struct tagNET_VIDEOIN_FOCUSVALUE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int nSensitivity;
    int nIRCorrection;
    int emFocusLimitSelectMode;
    int nFocusLimit;
    int bAutoFocusTrace;
};

// `emDayNightColor` 0 "Color", 1 "Brightness", 2 "BlackWhite".
struct tagNET_VIDEOIN_DAYNIGHT_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emDayNightColor;
    int nDayNightSensitivity;
    int nDayNightSwitchDelay;
};

struct tagNET_VIDEOIN_DAYNIGHT_ICR_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emICRType;
};

struct tagNET_VIDEOIN_SHARPNESS_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emSharpnessMode;
    int nSharpness;
    int nLevel;
};

struct tagNET_VIDEOIN_DENOISE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int b2DEnable;
    int n2DLevel;
    int emAlgorithmType;
    int nTnfLevel;
    int nSnfLevel;
    unsigned char byReserved[256];
};
static_assert(sizeof(tagNET_VIDEOIN_DENOISE_INFO) == 284, "denoise");

// `emDenoiseMode` 1 off, 2 on (automatic).
struct tagNET_VIDEOIN_3D_DENOISE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emDenoiseMode;
    int nDenoiseLevel;
};
