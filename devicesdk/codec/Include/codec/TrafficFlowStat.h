// Traffic flow statistics: per statistics channel an upper and a lower flow
// alarm, a detect region and a detect line; channels past the eighth go to
// the caller's extra array.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AlarmEventHandler.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"

struct CFG_TRAFFIC_FLOWSTAT_ALARM_INFO {
    bool bEnable;
    int nPeriod;
    int nLimit;
    int nRestore;
    int nDelay;
    int nInterval;
    int nReportTimes;
    tagCFG_TIME_SECTION stCurrentTimeSection[7][10];
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
};

struct tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL {
    bool abEnable; // "Enable" was given; the channel is written only then
    bool bEnable;
    CFG_TRAFFIC_FLOWSTAT_ALARM_INFO stuAlarmUpperInfo;
    CFG_TRAFFIC_FLOWSTAT_ALARM_INFO stuAlarmLowInfo;
    int nDetectRegionPoint;
    tagCFG_POLYLINE stuDetectRegion[20];
    char szName[128];
    int nPresetID;
    int abDetectLine;
    tagCFG_POLYLINE stuDetectLine[2];
};

struct tagCFG_TRAFFIC_FLOWSTAT_INFO {
    bool abPeriod;
    int nPeriod;
    int nTrafficFlowStatNum;
    tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL stuTrafficFlowChnl[8];
    int nMaxExtraChnl;  // records in pstuExtraChnl, set by the caller
    int nRetExtraChnl;  // records filled
    tagCFG_TRAFFIC_FLOWSTAT_INFO_CHNL* pstuExtraChnl; // "Config" elements from the ninth on
};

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
