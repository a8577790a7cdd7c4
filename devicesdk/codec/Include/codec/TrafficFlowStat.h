// Traffic flow statistics: per statistics channel an upper and a lower flow
// alarm, a detect region and a detect line; channels past the eighth go to
// the caller's extra array.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/TrafficConfigSdk.h"

// The object holding "Period" and "Config" into `info` (nothing for null).
CFGCODEC_API void ParseTrafficFlowstatRule(const DuzADE::Json::Value& value, tagCFG_TRAFFIC_FLOWSTAT_INFO* info);
CFGCODEC_API void TrafficFlowstatParse(const DuzADE::Json::Value& element, tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL& channel);
CFGCODEC_API void TrafficFlowstatPacket(DuzADE::Json::Value& root, const tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL& channel,
                                        int index);

extern "C" {
CFGCODEC_API int VideoAnalyse_TrafficFlowstat_Parse(const char* json, void* out, unsigned int outSize,
                                                    unsigned int* retLen);
CFGCODEC_API int VideoAnalyse_TrafficFlowstat_Packet(const void* in, unsigned int inSize, char* json,
                                                     unsigned int outSize);
}
