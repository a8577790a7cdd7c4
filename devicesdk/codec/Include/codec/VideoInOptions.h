// "VideoInOptions": the image and sensor settings of a camera channel, with
// its night and normal profiles, flash, snapshot exposure and fisheye lens;
// fixed form, one record or an array. Also the white-balance, signal-format
// and fisheye calibration-mode word tables other camera codecs share.
#pragma once

#include <string>

#include "codec/CfgStructures.h"
#include "codec/CodecExport.h"
#include "devicesdk/VideoInOptionsSdk.h"

struct tagCFG_NIGHT_OPTIONS {
    unsigned char bySwitchMode; // a copy the parser fills; packing reads the record's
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
};

struct tagCFG_NORMAL_OPTIONS {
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
    float fExternalSyncPhase; // packed, never read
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
};

struct tagCFG_VIDEO_IN_OPTIONS {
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
    unsigned char bySwitchMode; // "NightOptions"."SwitchMode"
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
};

// Words to values: exact, case-sensitive, the first equal entry; an unknown
// word gives 0. Values to words: outside the table, the first entry's word
// ("Disable", "Inside", the empty text).
unsigned char ConvertWhiteBalanceToByte(const std::string& text);
std::string ConvertWhiteBalanceToString(unsigned char value);
unsigned char ConvertSignalFormatToByte(const std::string& text);
std::string ConvertSignalFormatToString(unsigned char value);
int ConvertCalibrateModeStrToInt(const std::string& text);
std::string ConvertCalibrateModeIntToStr(int value);

extern "C" {
CFGCODEC_API int Camera_VideoInOptions_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Below two records one object; from two records on an array of whole ones.
CFGCODEC_API int Camera_VideoInOptions_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
