// Timed snapshots, intercom stations, scene-moved detection, the floodlight
// and air-fan modes and the global light switches: one plain structure each.
#pragma once

#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "rpc/JsonSchedule.h"
#include "devicesdk/VideoInConfigSdk.h"

// The station type's word ("" outside 1-2) and the number of a word (exact
// case; 0 for any other).
CFGCODEC_API const char* ConvertVTOType(int type);
CFGCODEC_API int ConvertVTOType(const char* text);

extern "C" {
CFGCODEC_API int SnapParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int SnapPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VTOParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VTOPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int Scene_MoveDetect_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Scene_MoveDetect_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int AtmController_Floodlight_Parse(const char* json, void* out, unsigned int outSize,
                                                unsigned int* retLen);
CFGCODEC_API int AtmController_Floodlight_Packet(const void* in, unsigned int inSize, char* json,
                                                 unsigned int outSize);
CFGCODEC_API int AtmController_AirFan_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AtmController_AirFan_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int Light_Global_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Light_Global_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
}
