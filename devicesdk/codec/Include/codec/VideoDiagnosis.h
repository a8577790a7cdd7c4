// The video diagnosis service: its capabilities, detection profiles,
// projects (week schedules of tasks), the projects run per channel, the
// collected channel count and the running state.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AnalyseConfigSdk.h"

namespace videodiagnosis {
// The reply's result: "result" by its boolean value, true when absent.
bool resultFlag(const DuzADE::Json::Value& root);
// A time section read whole, or left as it was.
void readSection(const DuzADE::Json::Value& value, tagCFG_TIME_SECTION& section);
} // namespace videodiagnosis

CFGCODEC_API void ParseVideoDiagnosisState(DuzADE::Json::Value& node, tagCFG_VIDEODIAGNOSIS_STATE_INFO* out);

extern "C" {
CFGCODEC_API int VideoDiagnosis_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_Caps_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_Profile_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_Profile_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_Project_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_Project_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_Global_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_Global_Packet(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int VideoDiagnosis_GetCollect_Parse(const char* json, void* out, unsigned int outSize,
                                                 unsigned int* retLen);
CFGCODEC_API int VideoDiagnosis_GetState_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
