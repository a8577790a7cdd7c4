// "VideoAnalyseGlobal": one channel's analysis global configuration to and
// from tagCFG_ANALYSEGLOBAL_INFO. The parse never clears the structure: the
// caller's capacities and arrays behind the numbered "TimePeriod%d" and
// "CalibrateArea%d" members reach it that way, and every field the text
// does not set keeps the caller's value.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AnalyseGlobalInfo.h"
#include "codec/CodecExport.h"

extern "C" {
// A reply without "result" is accepted; "table" is one configuration.
CFGCODEC_API int VideoAnalyse_Global_Parse(const char* text, void* out, unsigned int outSize, unsigned int* retLen);
// Writes the bare configuration object (no envelope).
CFGCODEC_API int VideoAnalyse_Global_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}

// Always TRUE.
CFGCODEC_API int ParseAnalyseGlobal(const DuzADE::Json::Value& table, tagCFG_ANALYSEGLOBAL_INFO& info);
CFGCODEC_API int PacketAnalyseGlobal(DuzADE::Json::Value& table, const tagCFG_ANALYSEGLOBAL_INFO& info);
