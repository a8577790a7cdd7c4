// A camera's metering regions, exposure entries, fisheye dewarp windows,
// defog and backlight settings, and its input capability and focus-status
// replies (parse only).
#pragma once

#include <cstdint>
#include <string>

#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "codec/CodecExport.h"
#include "devicesdk/VideoInConfigSdk.h"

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
