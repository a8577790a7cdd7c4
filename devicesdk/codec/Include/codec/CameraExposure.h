// A camera's metering regions, exposure entries, fisheye dewarp windows,
// defog and backlight settings, and its input capability and focus-status
// replies (parse only).
#pragma once

#include <cstdint>
#include <string>

#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"

struct tagCFG_VIDEOIN_METERING_INFO {
    bool bRegionValid;
    bool bModeValid;
    int nRegionNum; // at most 8
    uint32_t dwRegions[8][4];
    unsigned char byMode; // 0 average, 1 partial
    unsigned char byReserved[35];
};

struct tagCFG_VIDEOIN_METERING_LIST {
    int nCount; // at most 256
    tagCFG_VIDEOIN_METERING_INFO stuMetering[256];
};

struct tagCFG_VIDEOINPUT_CAPS {
    int nMeteringRegionCount;
    int nFishEye;
    int nElectricFocus;
    int nExposureMode;
    int nWideDynamicRange;
    int nGlareInhibition;
};

struct tagCFG_VIDEOINPUT_CAPS_EX {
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
};

struct tagCFG_VIDEOIN_FOCUS_STATUS {
    int nAutofocusPeak;
    double dFocus;
    double dZoom;
    int emStatus; // 1 "Autofocus", otherwise 0
};

struct tagCFG_VIDEOIN_EXPOSURE_INFO {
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
};

// The caller's array of nMaxExposureNum entries; the parser sets
// nRetExposureNum, the caller sets it before packing.
struct tagCFG_VIDEOIN_EXPOSURE_LIST {
    unsigned int nMaxExposureNum;
    unsigned int nRetExposureNum;
    tagCFG_VIDEOIN_EXPOSURE_INFO* pstuExposure;
};

struct tagCFG_FISHEYE_WINDOW {
    int nWinID;
    int nX;
    int nY;
    int nHorizontalAngle;
    int nVerticalAngle;
};

struct tagCFG_FISHEYE_POSITION {
    int emCalibrateMode;
    int nWindowNum; // at most 8
    tagCFG_FISHEYE_WINDOW stuWindows[8];
};

struct tagCFG_FISHEYE_DETAIL_INFO {
    int nPositionNum; // at most 8
    tagCFG_FISHEYE_POSITION stuPosition[8];
};

struct tagCFG_VIDEOINDEFOG_INFO {
    int emDefogMode; // "", "Off", "Auto", "Manul"
    int nIntensity;
    int emLightIntensityMode; // "", "Auto", "Manul"
    int nLightIntensityLevel;
    int bCamDefogEnable;
};

struct tagCFG_VIDEOINDEFOG_LIST {
    int nDefogNum; // at most 3
    tagCFG_VIDEOINDEFOG_INFO stuDefog[3];
};

// A channel's unit is three of these.
struct tagCFG_VIDEOIN_BACKLIGHT_INFO {
    int emMode;          // "", "Off", "Backlight", "GlareInhibition", "WideDynamic", "SSA"
    int emBacklightMode; // "", "Default", "Region"
    tagCFG_RECT stuBacklightRegion;
    int nWideDynamicRange;
    int nGlareInhibition;
    int emIntensityMode; // "", "Disable", "AutoIntensity", "ManualIntensity"
    int nIntensity;
};

// Values outside the tables give the empty text.
std::string ConvertDefogModeIntToStr(int value);
std::string ConvertLightIntensityModeIntToStr(int value);

extern "C" {
CFGCODEC_API int Camera_VideoInMetering_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Camera_VideoInMetering_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Camera_VideoInPut_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Camera_VideoInPutEx_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Camera_FocusState_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Fills at most the caller's capacity, never through a null array.
CFGCODEC_API int Camera_VideoInExposure_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Camera_VideoInExposure_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
// Reports one record's size however many records were filled.
CFGCODEC_API int Camera_FishEye_Detail_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// The first record only.
CFGCODEC_API int Camera_FishEye_Detail_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Video_In_Defog_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Video_In_Defog_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Video_In_BackLight_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Video_In_BackLight_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
