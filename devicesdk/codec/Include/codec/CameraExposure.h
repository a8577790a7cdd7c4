// A camera's metering regions, exposure entries, fisheye dewarp windows,
// defog and backlight settings, and its input capability and focus-status
// replies (parse only).
#pragma once

#include <cstdint>
#include <string>

#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"
#include "devicesdk/CameraExposureSdk.h"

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
