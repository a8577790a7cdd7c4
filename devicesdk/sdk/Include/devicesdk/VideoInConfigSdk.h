/* The video-input configurations: camera options, exposure, colour, light and wiper settings,
 * and the camera's input capabilities. */
#ifndef STROVIN_DEVICESDK_VIDEOINCONFIGSDK_H
#define STROVIN_DEVICESDK_VIDEOINCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRulesSdk.h"
#include "devicesdk/ShapesSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct CFG_ADJUST_LIGHT_LEVEL {
    int emType;  /* VideoAnalyse::s_strAdjustLightType */
    int emTime;  /* VideoAnalyse::s_strAdjustLightTime */
    int nLevel;
} CFG_ADJUST_LIGHT_LEVEL;
typedef struct tagCFG_ADJUST_LIGHT_COLOR {
    int nMode;
    int bEnable;
    int nLevel;
    int bVideoEnable;
    CFG_ADJUST_LIGHT_LEVEL stuLevelSeparate[4];
} tagCFG_ADJUST_LIGHT_COLOR;
typedef struct tagCFG_CABINLED_TIME_SCHEDULE {
    int bEnable;
} tagCFG_CABINLED_TIME_SCHEDULE;
typedef struct CFG_TRAFFIC_TRANSFER_OFFLINE_INFO {
    int bEnable;
    int emType;  /* EM_TRANSFER_OFFLINE_TYPE */
    int nAddressNum;
    char szAddress[10][256];
    int nClientIDNum;
    char szClientID[10][256];
} CFG_TRAFFIC_TRANSFER_OFFLINE_INFO;

/* A light group: one state byte per colour; byte 7 belongs to no colour. */
typedef struct CFG_PARKINGSPACE_LIGHT_STATE_INFO {
    unsigned char stuSpaceFreeInfo[8];
    unsigned char stuSpaceFullInfo[8];
    unsigned char stuSpaceOverLineInfo[8];
    unsigned char stuSpaceOrderInfo[8];
    int nNetPortAbortNum;
    unsigned char stuNetPortAbortInfo[4][8];
    unsigned char stuSpaceSpecialInfo[8];
} CFG_PARKINGSPACE_LIGHT_STATE_INFO;
typedef struct tagCFG_VIDEOIN_METERING_INFO {
    bool bRegionValid;
    bool bModeValid;
    int nRegionNum; /* at most 8 */
    uint32_t dwRegions[8][4];
    unsigned char byMode; /* 0 average, 1 partial */
    unsigned char byReserved[35];
} tagCFG_VIDEOIN_METERING_INFO;
typedef struct tagCFG_VIDEOIN_METERING_LIST {
    int nCount; /* at most 256 */
    tagCFG_VIDEOIN_METERING_INFO stuMetering[256];
} tagCFG_VIDEOIN_METERING_LIST;
typedef struct tagCFG_VIDEOINPUT_CAPS {
    int nMeteringRegionCount;
    int nFishEye;
    int nElectricFocus;
    int nExposureMode;
    int nWideDynamicRange;
    int nGlareInhibition;
} tagCFG_VIDEOINPUT_CAPS;
typedef struct tagCFG_VIDEOINPUT_CAPS_EX {
    int bSupportDefog;
    int bSupportABFFunction;
    int bSupportImageStabilization;
    int bSupportKillShutLine;
    int nMaxKillShutLine;
    int nMinKillShutLine;
    int bSupportVideoInColor;
    int bSupportBrightness;
    int bSupportContrast;
    int bSupportSaturation;
    int bSupportHue;
    int bSupportVideoInFocus;
    int bSupportLightingControl;
    int nReserved;
} tagCFG_VIDEOINPUT_CAPS_EX;
typedef struct tagCFG_VIDEOIN_FOCUS_STATUS {
    int nAutofocusPeak;
    double dFocus;
    double dZoom;
    int emStatus; /* 1 "Autofocus", otherwise 0 */
} tagCFG_VIDEOIN_FOCUS_STATUS;
typedef struct tagCFG_FISHEYE_WINDOW {
    int nWinID;
    int nX;
    int nY;
    int nHorizontalAngle;
    int nVerticalAngle;
} tagCFG_FISHEYE_WINDOW;
typedef struct tagCFG_FISHEYE_POSITION {
    int emCalibrateMode;
    int nWindowNum; /* at most 8 */
    tagCFG_FISHEYE_WINDOW stuWindows[8];
} tagCFG_FISHEYE_POSITION;
typedef struct tagCFG_FISHEYE_DETAIL_INFO {
    int nPositionNum; /* at most 8 */
    tagCFG_FISHEYE_POSITION stuPosition[8];
} tagCFG_FISHEYE_DETAIL_INFO;
typedef struct tagCFG_VIDEOINDEFOG_INFO {
    int emDefogMode; /* "", "Off", "Auto", "Manul" */
    int nIntensity;
    int emLightIntensityMode; /* "", "Auto", "Manul" */
    int nLightIntensityLevel;
    int bCamDefogEnable;
} tagCFG_VIDEOINDEFOG_INFO;
typedef struct tagCFG_VIDEOINDEFOG_LIST {
    int nDefogNum; /* at most 3 */
    tagCFG_VIDEOINDEFOG_INFO stuDefog[3];
} tagCFG_VIDEOINDEFOG_LIST;

/* emType: 0 none, 1 "Vto", 2 "Wall". */
typedef struct tagCFG_VTO_INFO {
    int bEnable;
    char szName[64];
    char szAddress[64];
    int nPort;
    int emType;
    char szMiddleNumber[32];
    char szMachineAddress[128];
} tagCFG_VTO_INFO;
typedef struct tagCFG_VTO_INFO_ALL {
    int nVTOCount;
    tagCFG_VTO_INFO stuVTOInfo[128];
} tagCFG_VTO_INFO_ALL;

/* emMode: 0 none, 1 "Close", 2 "Open", 3 "Linkage". */
typedef struct tagCFG_ATM_CONTROLLER_INFO {
    int emMode;
} tagCFG_ATM_CONTROLLER_INFO;
typedef struct tagCFG_LIGHT_GLOBAL {
    int nCount;
    int bEnable[16];
} tagCFG_LIGHT_GLOBAL;
typedef struct tagCFG_VIDEOIN_DAYNIGHT_ENTRY {
    int emSwitchType; /* 1 "Electron", 2 "Mechanism" */
    int emMode;       /* 1 "Color" .. 7 "IO" */
    int nSensitivity;
    int nDelay;
} tagCFG_VIDEOIN_DAYNIGHT_ENTRY;
typedef struct tagCFG_VIDEOIN_DAYNIGHT_INFO {
    tagCFG_VIDEOIN_DAYNIGHT_ENTRY stuSection[3];
} tagCFG_VIDEOIN_DAYNIGHT_INFO;

/* The caller sets each capacity and hands the arrays in. */
typedef struct tagCFG_FREECOMBINATION_WINDOW {
    int nMaxCombination;
    int nRetCombination;
    int* pnCombination;
} tagCFG_FREECOMBINATION_WINDOW;
typedef struct tagCFG_FREECOMBINATION_SPLIT {
    int emSplitMode;
    int nMaxWindow;
    int nRetWindow;
    tagCFG_FREECOMBINATION_WINDOW* pstuWindow;
} tagCFG_FREECOMBINATION_SPLIT;
typedef struct tagCFG_FREECOMBINATION_INFO {
    int nMaxSplit;
    int nRetSplit;
    tagCFG_FREECOMBINATION_SPLIT* pstuSplit;
} tagCFG_FREECOMBINATION_INFO;

/* nStyle: 0 none, 1 "Gentle", 2 "Standard", 3 "Flamboyant". */
typedef struct AV_CFG_VideoColor {
    int nStructSize;
    AV_CFG_TimeSection stuTimeSection;
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nHue;
    int nGamma;
    int nChromaSuppress;
    int nStyle;
} AV_CFG_VideoColor;
typedef struct AV_CFG_ChannelVideoColor {
    int nStructSize;
    int nColorNum;
    AV_CFG_VideoColor stuColor[24];
} AV_CFG_ChannelVideoColor;
typedef struct AV_CFG_VideoWidgetChannelTitle {
    int nStructSize;
    int bEncodeBlend;
    int bEncodeBlendExtra1;
    int bEncodeBlendExtra2;
    int bEncodeBlendExtra3;
    int bEncodeBlendSnapshot;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    AV_CFG_Rect stuRect;
    int bPreviewBlend;
} AV_CFG_VideoWidgetChannelTitle;
typedef struct AV_CFG_VideoWidgetTimeTitle {
    int nStructSize;
    int bEncodeBlend;
    int bEncodeBlendExtra1;
    int bEncodeBlendExtra2;
    int bEncodeBlendExtra3;
    int bEncodeBlendSnapshot;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    AV_CFG_Rect stuRect;
    int bShowWeek;
    int bPreviewBlend;
} AV_CFG_VideoWidgetTimeTitle;
typedef struct AV_CFG_VideoWidgetCover {
    int nStructSize;
    int bEncodeBlend;
    int bEncodeBlendExtra1;
    int bEncodeBlendExtra2;
    int bEncodeBlendExtra3;
    int bEncodeBlendSnapshot;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    AV_CFG_Rect stuRect;
    int bPreviewBlend;
} AV_CFG_VideoWidgetCover;

/* emTextAlign (tagEM_TITLE_TEXT_ALIGN): 1-9 stand for the "TextAlign"
 * numbers 0, 1, 16, 17, 2, 32, 64, 128, 256; 0 for any other. */
typedef struct AV_CFG_VideoWidgetCustomTitle {
    int nStructSize;
    int bEncodeBlend;
    int bEncodeBlendExtra1;
    int bEncodeBlendExtra2;
    int bEncodeBlendExtra3;
    int bEncodeBlendSnapshot;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
    AV_CFG_Rect stuRect;
    char szText[1024];
    int bPreviewBlend;
    char szType[32];
    int emTextAlign;
} AV_CFG_VideoWidgetCustomTitle;
typedef struct AV_CFG_VideoWidgetSensorInfo_Description {
    int nStructSize;
    int nID;
    char szDevID[32];
    char szPointID[32];
    char szText[256];
} AV_CFG_VideoWidgetSensorInfo_Description;
typedef struct AV_CFG_VideoWidgetSensorInfo {
    int nStructSize;
    int bPreviewBlend;
    int bEncodeBlend;
    AV_CFG_Rect stuRect;
    int nDescriptionNum;
    AV_CFG_VideoWidgetSensorInfo_Description stuDescription[4];
} AV_CFG_VideoWidgetSensorInfo;
typedef struct AV_CFG_VideoWidget {
    int nStructSize;
    AV_CFG_VideoWidgetChannelTitle stuChannelTitle;
    AV_CFG_VideoWidgetTimeTitle stuTimeTitle;
    int nCoverNum;
    AV_CFG_VideoWidgetCover stuCovers[16];
    int nCustomTitleNum;
    AV_CFG_VideoWidgetCustomTitle stuCustomTitle[8];
    int nSensorInfoNum;
    AV_CFG_VideoWidgetSensorInfo stuSensorInfo[2];
    double dFontSizeScale;
    int nFontSize;
    int nFontSizeExtra1;
    int nFontSizeExtra2;
    int nFontSizeExtra3;
    int nFontSizeSnapshot;
    int nFontSizeMergeSnapshot;
} AV_CFG_VideoWidget;
typedef struct tagCFG_FLASH_CONTROL {
    unsigned char byMode; /* 0-2 are packed; a larger mode leaves the flash out */
    unsigned char byValue;
    unsigned char byPole;
    unsigned char byPreValue;
    unsigned char byDutyCycle;
    unsigned char byFrequencyMultiple;
    unsigned char byReserved[122];
} tagCFG_FLASH_CONTROL;
typedef struct tagCFG_SNAPSHOT_OPTIONS {
    unsigned char byGainRed;
    unsigned char byGainBlue;
    unsigned char byGainGreen;
    unsigned char byExposureSpeed;
    float fExposureValue1;
    float fExposureValue2;
    unsigned char byWhiteBalance;
    unsigned char byColorTemperatureLevel;
    bool bGainAuto;
    unsigned char byGain;
    unsigned char byReserved[112];
} tagCFG_SNAPSHOT_OPTIONS;
typedef struct tagCFG_VIDEO_IN_FISHEYE {
    int nCenterX;
    int nCenterY;
    unsigned int nRadius;
    float fDirection;
    unsigned char byPlaceHolder;
    unsigned char byCalibrateMode;
    unsigned char byReserved[34];
} tagCFG_VIDEO_IN_FISHEYE;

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
CLIENT_SDK_ASSERT(sizeof(tagNET_VIDEOIN_SWITCH_MODE_INFO) == 32, "tagNET_VIDEOIN_SWITCH_MODE_INFO");
typedef struct tagNET_VIDEOIN_COLOR_INFO {
    uint32_t dwSize;
    int emCfgType;
    int nBrightness;
    int nContrast;
    int nSaturation;
    int nGamma;
} tagNET_VIDEOIN_COLOR_INFO;
CLIENT_SDK_ASSERT(sizeof(tagNET_VIDEOIN_COLOR_INFO) == 24, "tagNET_VIDEOIN_COLOR_INFO");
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
CLIENT_SDK_ASSERT(sizeof(tagNET_VIDEOIN_DENOISE_INFO) == 284, "tagNET_VIDEOIN_DENOISE_INFO");

/* `emDenoiseMode` 1 off, 2 on (automatic). */
typedef struct tagNET_VIDEOIN_3D_DENOISE_INFO {
    uint32_t dwSize;
    int emCfgType;
    int emDenoiseMode;
    int nDenoiseLevel;
} tagNET_VIDEOIN_3D_DENOISE_INFO;
typedef struct __QXDEV_CAMERA_CFG {
    uint32_t dwSize; /* 132 */
    uint8_t bExposure;
    uint8_t bBacklight;
    uint8_t reserved0;
    uint8_t bMirror;
    uint8_t bFlip;
    uint8_t reserved1;
    uint8_t bIrisAuto;
    uint8_t bWhiteBalance;
    uint8_t bSignalFormat;
    uint8_t bRotate90;
    uint8_t reserved2[2];
    float fExposureValue1;
    float fExposureValue2;
    uint8_t reserved3;
    uint8_t bNightSunriseHour;
    uint8_t bNightSunriseMinute;
    uint8_t bNightSunriseSecond;
    uint8_t bNightSunsetHour;
    uint8_t bNightSunsetMinute;
    uint8_t bNightSunsetSecond;
    uint8_t bNightWhiteBalance;
    uint8_t bNightGainRed;
    uint8_t bNightGainBlue;
    uint8_t bNightGainGreen;
    uint8_t bNightGain;
    uint8_t bNightGainAuto;
    uint8_t bNightBrightnessThreshold;
    uint8_t bNightReferenceLevel;
    uint8_t bNightExposure;
    float fNightExposureValue1;
    float fNightExposureValue2;
    uint8_t reserved4;
    uint8_t bNightWideDynamicRange;
    uint8_t reserved5[14];
    uint8_t bGainRed;
    uint8_t bGainBlue;
    uint8_t bGainGreen;
    uint8_t bFlashMode;
    uint8_t bFlashValue;
    uint8_t bFlashPole;
    uint8_t bExternalSyncPhase;
    uint8_t bFlashPreValue;
    uint16_t wExternalSync;
    uint8_t reserved6[2];
    uint8_t bWideDynamicRange;
    uint8_t reserved7[55];
} __QXDEV_CAMERA_CFG;
typedef struct tagNET_CTRL_RAINBRUSH_MOVEONCE {
    uint32_t dwSize;
    int nChannel;
} tagNET_CTRL_RAINBRUSH_MOVEONCE;
typedef struct tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY {
    uint32_t dwSize;
    int nChannel;
    uint32_t nInterval;
} tagNET_CTRL_RAINBRUSH_MOVECONTINUOUSLY;
typedef struct tagNET_CTRL_RAINBRUSH_STOPMOVE {
    uint32_t dwSize;
    int nChannel;
} tagNET_CTRL_RAINBRUSH_STOPMOVE;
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

/* One measuring staff: a segment, its length and its orientation
 * (1 "Horizontal", 2 "Vertical", 3 "Any", 4 "Cross"). */
typedef struct tagCFG_STAFF {
    tagCFG_POLYLINE stuStartLocation;
    tagCFG_POLYLINE stuEndLocation;
    float nLenth;
    int emType;
} tagCFG_STAFF;
typedef struct tagCFG_CALIBRATEAREA_INFO {
    int nLinePoint;
    tagCFG_POLYLINE stuLine[20];
    float fLenth;
    int nAreaPoint;
    tagCFG_POLYGON stuArea[20];
    int nStaffNum;
    tagCFG_STAFF stuStaffs[20];
    int emType;    /* "Groud", "Horizontal", "Vertical", "Any" */
    int emMethod;  /* "Scene", "Lane", "Plate" */
} tagCFG_CALIBRATEAREA_INFO;
typedef struct CFG_ANALYSECALIBRATE_SCENE_INFO {
    int nSceneID;
    int nPtzPresetID;
    int bCalibrateAreaEnable;
    int nCalibrateAreaNum;
    tagCFG_CALIBRATEAREA_INFO stuCalibrateArea[10];
    int nPan;   /* 0..3600 */
    int nTilt;
    int nZoom;  /* 0..128 */
} CFG_ANALYSECALIBRATE_SCENE_INFO;

/* The caller's scene array with its capacity; the count read or to write. */
typedef struct CFG_ANALYSECALIBRATE_INFO {
    int nMaxSceneNum;
    int nRetSceneNum;
    CFG_ANALYSECALIBRATE_SCENE_INFO* pstuScene;
} CFG_ANALYSECALIBRATE_INFO;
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
typedef struct tagCFG_SCENE_MOVE_DETECT {
    int bEnable;
    int nSensitivity;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} tagCFG_SCENE_MOVE_DETECT;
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

#endif /* STROVIN_DEVICESDK_VIDEOINCONFIGSDK_H */
