/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOINPUTCAPSSDK_H
#define STROVIN_DEVICESDK_VIDEOINPUTCAPSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_OUT_VIDEOIN_FISHEYE_CAPS {
    uint32_t dwSize;
    int nMountModeNum;
    int emMountMode[4];       /* 1 ceiling, 2 wall, 3 floor */
    int nCalibrateModeNum;
    int emCalibrateMode[16];
    int nEPtzCmdNum;
    int emEPtzCmd[64];
    int emType;               /* 1 chip, 2 plugin, 3 both */
} tagNET_OUT_VIDEOIN_FISHEYE_CAPS;

typedef struct tagNET_OUT_VIDEO_IMAGECONTROL_CAPS {
    uint32_t dwSize;
    int bSupport;
    int bMirror;
    int bFlip;
    int bRotate90;
    int bFreeze;
    int nStable;
} tagNET_OUT_VIDEO_IMAGECONTROL_CAPS;

typedef struct tagNET_VIDEOIN_EXPOSURE_SPEED {
    int nManualNum;
    int anManual[16];
    int nManual50HzNum;
    int anManual50Hz[16];
    int nManual60HzNum;
    int anManual60Hz[16];
    int nShutterPALNum;
    int anShutterPAL[16];
    int nShutterNTSCNum;
    int anShutterNTSC[16];
    char byReserved[128];
} tagNET_VIDEOIN_EXPOSURE_SPEED;

typedef struct tagNET_VIDEOIN_EXPOSURE_SLOWSPEED {
    int nPalNum;
    int anPal[16];
    int nNtscNum;
    int anNtsc[16];
    char byReserved[128];
} tagNET_VIDEOIN_EXPOSURE_SLOWSPEED;

typedef struct tagNET_OUT_VIDEOIN_EXPOSURE_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nModeNum;
    int emModes[8];
    int bAntiFlickerSupport;
    int nAntiFlickerNum;
    int emAntiFlicker[8];
    int nCompensationMin;
    int nCompensationMax;
    int bSupportGainUpperLimit;
    int nGainMin;
    int nGainMax;
    int bSupportSlowAutoExposure;
    int nSlowAutoExposureMin;
    int nSlowAutoExposureMax;
    int bSlowShutter;
    float fValue1Min;
    float fValue1Max;
    float fValue2Min;
    float fValue2Max;
    tagNET_VIDEOIN_EXPOSURE_SPEED stuSpeed;
    tagNET_VIDEOIN_EXPOSURE_SLOWSPEED stuSlowSpeed;
    int bIrisAuto;
    int nIrisMin;
    int nIrisMax;
    int bSupportIrisRange;
    int bDoubleExposure;
    int bRecoveryTime;
} tagNET_OUT_VIDEOIN_EXPOSURE_CAPS;

typedef struct tagNET_VIDEOIN_DENOISE_2D {
    int bSupport;
    int nLevelMin;
    int nLevelMax;
    int nMaxRAWLevel;
    char byReserved[128];
} tagNET_VIDEOIN_DENOISE_2D;

typedef struct tagNET_VIDEOIN_DENOISE_GROUP {
    int nValueNum;
    int anValue[8];
} tagNET_VIDEOIN_DENOISE_GROUP;

typedef struct tagNET_VIDEOIN_DENOISE_3D {
    int bSupport;
    int nSupportTypeNum;
    int emSupportTypes[8];    /* 1 off, 2 auto, 3 manual */
    int nLevelMin;
    int nLevelMax;
    int nAutoLevelMin;
    int nAutoLevelMax;
    char byReserved[144];
    int nDenoiseGroupNum;
    tagNET_VIDEOIN_DENOISE_GROUP stuDenoiseGroup[2];
    int nDenoiseScheme;
    char byReserved2[128];
} tagNET_VIDEOIN_DENOISE_3D;

typedef struct tagNET_OUT_VIDEOIN_DENOISE_CAPS {
    uint32_t dwSize;
    int bSupport;
    tagNET_VIDEOIN_DENOISE_2D stu2D;
    tagNET_VIDEOIN_DENOISE_3D stu3D;
    int bAlgorithm1Support;
    int nTnfLevelMin;
    int nTnfLevelMax;
    int nSnfLevelMin;
    int nSnfLevelMax;
    int nAlgorithm1TypeNum;
    int emAlgorithm1Types[8];
} tagNET_OUT_VIDEOIN_DENOISE_CAPS;

typedef struct tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nModeNum;
    int emModes[8];
    int nBacklightModeNum;
    int emBacklightMode[8];
    int nWideDynamicRange;
    int nSSAIntensityNum;
    int emSSAIntensity[8];
    /* No count: entries past the reply's list stay 0. */
    int emGlareInhibition[8];
} tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS;

typedef struct tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nModeNum;
    int emModes[16];
} tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS;

typedef struct tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nTypeNum;
    int emTypes[8];
    int nModeNum;
    int emModes[8];
    int nSensitivityMin;
    int nSensitivityMax;
    int nDelayMin;
    int nDelayMax;
} tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS;

typedef struct tagNET_OUT_VIDEOIN_ZOOM_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nSpeedMin;
    int nSpeedMax;
    int bDigitalZoomSupport;
    int nZoomLimitMin;
    int nZoomLimitMax;
} tagNET_OUT_VIDEOIN_ZOOM_CAPS;

typedef struct tagNET_OUT_VIDEOIN_FOCUS_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nModeNum;
    int emModes[8];
    int nLimitModeNum;
    int emLimitModes[8];
    int bSupportFocusRegion;
    int bSensitivity;
    int bIRCorrection;
    int bFocusLimit;
    int nFocusTypeNum;
    int emFocusTypes[8];
} tagNET_OUT_VIDEOIN_FOCUS_CAPS;

typedef struct tagNET_OUT_VIDEOIN_SHARPNESS_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nModeNum;
    int emModes[8];
    int nSharpnessMin;
    int nSharpnessMax;
    int bRestrainSupport;
    int nRestrainLevelMin;
    int nRestrainLevelMax;
} tagNET_OUT_VIDEOIN_SHARPNESS_CAPS;

typedef struct tagNET_VIDEOIN_COLOR_STYLE {
    int bSupport;
    int nSupportListNum;
    int emSupportList[8];     /* 1 gentle, 2 standard, 3 flamboyant */
    char byReserved[128];
} tagNET_VIDEOIN_COLOR_STYLE;

typedef struct tagNET_VIDEOIN_GRAYSCALE_RANGE {
    int nMin;
    int nMax;
} tagNET_VIDEOIN_GRAYSCALE_RANGE;

typedef struct tagNET_VIDEOIN_COLOR_GRAYSCALE {
    int bSupport;
    int nValueNum;
    tagNET_VIDEOIN_GRAYSCALE_RANGE stuValue[8];
    char byReserved[128];
} tagNET_VIDEOIN_COLOR_GRAYSCALE;

typedef struct tagNET_OUT_VIDEOIN_COLOR_CAPS {
    uint32_t dwSize;
    int bSupport;
    int bBrightness;
    int bContrast;
    int bSaturation;
    int bHue;
    int bGamma;
    int bChromaSuppress;
    tagNET_VIDEOIN_COLOR_STYLE stuStyle;
    tagNET_VIDEOIN_COLOR_GRAYSCALE stuGrayScale;
} tagNET_OUT_VIDEOIN_COLOR_CAPS;

#endif /* STROVIN_DEVICESDK_VIDEOINPUTCAPSSDK_H */
