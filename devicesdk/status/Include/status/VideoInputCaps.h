// The capability records of a video input: the basic capabilities and the
// eleven named blocks of the extended query, each with its size-tolerant
// copy. Lists hold a count and table values; a range is minimum then maximum.
#pragma once

#include <cstdint>
#include "devicesdk/VideoInCapsRecordsSdk.h"

// The input of every extended capability type: the video input channel.
#define QX_VIDEOIN_CAPS_INPUT(name) \
    struct name {                   \
        uint32_t dwSize;            \
        int nChannel;               \
    }
// Each use expands to a struct holding just dwSize and nChannel. The eleven inputs share one
// layout yet stay distinct types, which is what lets InterfaceParamConvert be overloaded on them.
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_FISHEYE_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEO_IMAGECONTROL_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_EXPOSURE_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_DENOISE_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_BACKLIGHT_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_WHITEBALANCE_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_DAYNIGHT_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_ZOOM_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_FOCUS_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_SHARPNESS_CAPS);
QX_VIDEOIN_CAPS_INPUT(tagNET_IN_VIDEOIN_COLOR_CAPS);
#undef QX_VIDEOIN_CAPS_INPUT

// As in the other output records here, dwSize comes first. CReqDevVideoInGetCapsEx::GetCaps relies
// on that when it returns a block as void*, since the size is the one field readable before the
// type is known.
struct tagNET_OUT_VIDEOIN_FISHEYE_CAPS {
    uint32_t dwSize;
    // Number of used entries in emMountMode, so it must stay within 0 to 4. A device offering
    // ceiling and floor would give 2 with {1, 3, 0, 0}; the entries past the count carry no
    // meaning.
    int nMountModeNum;
    int emMountMode[4];       // 1 ceiling, 2 wall, 3 floor
    int nCalibrateModeNum;
    int emCalibrateMode[16];
    int nEPtzCmdNum;
    int emEPtzCmd[64];
    int emType;               // 1 chip, 2 plugin, 3 both
};

struct tagNET_OUT_VIDEO_IMAGECONTROL_CAPS {
    uint32_t dwSize;
    int bSupport;
    int bMirror;
    int bFlip;
    int bRotate90;
    int bFreeze;
    int nStable;
};

// Five independent tables, each with its own count of at most 16. There is no dwSize because the
// record is embedded by value in the exposure capabilities and cannot be sized separately.
struct tagNET_VIDEOIN_EXPOSURE_SPEED {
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
    // Room for later fields. A new field has to be taken out of these bytes, because growing the
    // record would shift everything that follows it in the enclosing exposure record.
    char byReserved[128];
};

struct tagNET_VIDEOIN_EXPOSURE_SLOWSPEED {
    int nPalNum;
    int anPal[16];
    int nNtscNum;
    int anNtsc[16];
    char byReserved[128];
};

struct tagNET_OUT_VIDEOIN_EXPOSURE_CAPS {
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
    // With a 4-byte int this takes 5 * 17 * 4 + 128 = 468 bytes, and stuSlowSpeed takes 2 * 17 * 4
    // + 128 = 264. The iris fields and the rest lie behind both, so a change in either size moves
    // them for callers built against the old layout, and dwSize cannot make up for that.
    tagNET_VIDEOIN_EXPOSURE_SPEED stuSpeed;
    tagNET_VIDEOIN_EXPOSURE_SLOWSPEED stuSlowSpeed;
    int bIrisAuto;
    int nIrisMin;
    int nIrisMax;
    int bSupportIrisRange;
    int bDoubleExposure;
    int bRecoveryTime;
};

struct tagNET_VIDEOIN_DENOISE_2D {
    int bSupport;
    int nLevelMin;
    int nLevelMax;
    int nMaxRAWLevel;
    char byReserved[128];
};

struct tagNET_VIDEOIN_DENOISE_GROUP {
    int nValueNum;
    int anValue[8];
};

struct tagNET_VIDEOIN_DENOISE_3D {
    int bSupport;
    int nSupportTypeNum;
    int emSupportTypes[8];    // 1 off, 2 auto, 3 manual
    int nLevelMin;
    int nLevelMax;
    int nAutoLevelMin;
    int nAutoLevelMax;
    char byReserved[144];
    // Bounds stuDenoiseGroup, at most 2. Each group then has its own nValueNum of at most 8, so a
    // reader needs both counts: the outer one for the groups and the inner one for the values.
    int nDenoiseGroupNum;
    tagNET_VIDEOIN_DENOISE_GROUP stuDenoiseGroup[2];
    int nDenoiseScheme;
    char byReserved2[128];
};

// Support is flagged at four places: for the block as a whole, in stu2D, in stu3D and in
// bAlgorithm1Support. The nested flags have to be read as well as bSupport.
struct tagNET_OUT_VIDEOIN_DENOISE_CAPS {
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
};

struct tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nModeNum;
    int emModes[8];
    int nBacklightModeNum;
    int emBacklightMode[8];
    int nWideDynamicRange;
    int nSSAIntensityNum;
    int emSSAIntensity[8];
    // No count: entries past the reply's list stay 0.
    int emGlareInhibition[8];
};

struct tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nModeNum;
    // Sixteen entries, where emModes in the other records has eight, so a loop that fills it
    // should take its bound from this array and not from a shared constant.
    int emModes[16];
};

struct tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS {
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
};

struct tagNET_OUT_VIDEOIN_ZOOM_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nSpeedMin;
    int nSpeedMax;
    int bDigitalZoomSupport;
    int nZoomLimitMin;
    int nZoomLimitMax;
};

struct tagNET_OUT_VIDEOIN_FOCUS_CAPS {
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
};

struct tagNET_OUT_VIDEOIN_SHARPNESS_CAPS {
    uint32_t dwSize;
    int bSupport;
    int nModeNum;
    int emModes[8];
    int nSharpnessMin;
    int nSharpnessMax;
    int bRestrainSupport;
    int nRestrainLevelMin;
    int nRestrainLevelMax;
};

struct tagNET_VIDEOIN_COLOR_STYLE {
    int bSupport;
    int nSupportListNum;
    int emSupportList[8];     // 1 gentle, 2 standard, 3 flamboyant
    char byReserved[128];
};

struct tagNET_VIDEOIN_GRAYSCALE_RANGE {
    int nMin;
    int nMax;
};

struct tagNET_VIDEOIN_COLOR_GRAYSCALE {
    int bSupport;
    // Counts ranges and not single integers: 2 means that stuValue[0] and stuValue[1] are used,
    // which is four numbers.
    int nValueNum;
    tagNET_VIDEOIN_GRAYSCALE_RANGE stuValue[8];
    char byReserved[128];
};

struct tagNET_OUT_VIDEOIN_COLOR_CAPS {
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
};

// Each use declares one overload whose source and destination have the same record type, so mixing
// two different records does not compile. The copies work by size, so dwSize has to be set in both
// records before the call.
#define QX_VIDEOIN_CAPS_CONVERT(type) bool InterfaceParamConvert(const type* source, type* destination)
QX_VIDEOIN_CAPS_CONVERT(tagQX_IN_GET_VIDEO_IN_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagQX_VIDEO_IN_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagQX_OUT_GET_VIDEO_IN_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_FISHEYE_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEO_IMAGECONTROL_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_EXPOSURE_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_DENOISE_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_BACKLIGHT_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_WHITEBALANCE_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_DAYNIGHT_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_ZOOM_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_FOCUS_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_SHARPNESS_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_IN_VIDEOIN_COLOR_CAPS);
// These eleven pair up with the eleven extended inputs above. A further block needs an input and
// an output record, both conversions, and a member and parser in CReqDevVideoInGetCapsEx.
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_FISHEYE_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEO_IMAGECONTROL_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_EXPOSURE_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_DENOISE_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_BACKLIGHT_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_WHITEBALANCE_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_DAYNIGHT_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_ZOOM_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_FOCUS_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_SHARPNESS_CAPS);
QX_VIDEOIN_CAPS_CONVERT(tagNET_OUT_VIDEOIN_COLOR_CAPS);
#undef QX_VIDEOIN_CAPS_CONVERT
