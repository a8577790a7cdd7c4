// "VideoInOptions": the image and sensor settings of a camera channel, with
// its night and normal profiles, flash, snapshot exposure and fisheye lens;
// fixed form, one record or an array. Also the white-balance, signal-format
// and fisheye calibration-mode word tables other camera codecs share.
#pragma once

#include <string>

#include <cstdint>
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "devicesdk/VideoInConfigSdk.h"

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
