// "VideoAnalyseModule": the detection modules of one channel to and from
// tagCFG_ANALYSEMODULES_INFO, and the vehicle categories a module names.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AnalyseModuleInfo.h"
#include "codec/CodecExport.h"

extern "C" {
// The output is cleared first, also when the parse then fails. A reply
// without "result" is accepted.
CFGCODEC_API int VideoAnalyse_Module_Parse(const char* text, void* out, unsigned int outSize, unsigned int* retLen);
// Writes the bare module array; FALSE for more than 16 modules.
CFGCODEC_API int VideoAnalyse_Module_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}

// At most 16 modules, each at its JSON index; always TRUE.
CFGCODEC_API int ParseAnalyseModules(const DuzADE::Json::Value& modules, tagCFG_ANALYSEMODULES_INFO& info);
CFGCODEC_API int PacketAnalyseModules(DuzADE::Json::Value& modules, const tagCFG_ANALYSEMODULES_INFO& info);
// The category's text; an index outside the table leaves the value. Always TRUE.
CFGCODEC_API int PacketCategoryToJson(int category, DuzADE::Json::Value& value);
