// Small helpers of the analysis codecs: times of day as "hh:mm:ss",
// texts between JSON and char buffers with the text conversion on, and the
// over-speed levels of the traffic configuration.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "rpc/JsonTime.h"
#include "devicesdk/AnalyseConfigSdk.h"

// TRUE when all three numbers were read; those read before a mismatch stay.
CFGCODEC_API int GetCfgTimeFromStr(tagCFG_TIME& time, const char* text);
// "hh:mm:ss" cut to the buffer; FALSE only for no buffer.
CFGCODEC_API int GetStrFromCfgTime(char* out, int size, const tagCFG_TIME& time);
// A null value leaves the buffer as it was.
CFGCODEC_API void parseStrtoUtf8(const DuzADE::Json::Value& value, char* out, int size);
CFGCODEC_API int packetUtf8toStr(DuzADE::Json::Value& value, char* text, int unused);
// Writes the five levels as adjacent bands: each level's upper bound is the
// next level's lower percentage, the last written level open (-1).
CFGCODEC_API void parseSpeedingPercentage(DuzADE::Json::Value& levels, const tagOVERSPEED_INFO* first);
