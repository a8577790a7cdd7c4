// Tables keyed by traffic event type inside the traffic global
// configuration: supported check modes, mixed-mode check rules per lane and
// violation time schedules. Each structure is a run of pairs, a present
// flag and a value per event type, in the order of the list below.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AnalyseRulesSdk.h"

constexpr int kTrafficEventTypes = 69;
constexpr int kTrafficCheckTypes = 70;

CFGCODEC_API int ParseCheckMask(const DuzADE::Json::Value& value, tagTrafficEventCheckMask* mask);
CFGCODEC_API int PacketCheckMask(DuzADE::Json::Value& value, const tagTrafficEventCheckMask* mask);
CFGCODEC_API int ParseCheckInfo(const DuzADE::Json::Value& value, tagTrafficEventCheckInfo* info);
CFGCODEC_API int PacketCheckInfo(DuzADE::Json::Value& value, const tagTrafficEventCheckInfo* info);
CFGCODEC_API int ParseMixModeConfig(const DuzADE::Json::Value& value, tagMIX_MODE_CONFIG* config);
CFGCODEC_API int PacketMixModeConfig(DuzADE::Json::Value& value, const tagMIX_MODE_CONFIG* config);
CFGCODEC_API int ParseViolationTimeSchedule(const DuzADE::Json::Value& value, tagViolationTimeSchedule* schedule);
CFGCODEC_API int PacketViolationTimeSchedule(DuzADE::Json::Value& value, const tagViolationTimeSchedule* schedule);
CFGCODEC_API int GetTrafficTimeSchedule(const DuzADE::Json::Value& value, tagTimeScheduleInfo* info);
CFGCODEC_API int SetTrafficTimeSchedule(DuzADE::Json::Value& value, const tagTimeScheduleInfo* info);
