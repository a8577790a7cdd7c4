// One channel's "VideoAnalyseGlobal" configuration: the main scene with a
// separate area for each detail family (so one "Detail" can fill several
// through the type list), time periods, staffs, calibration areas and the
// numbered scenes.
#pragma once

#include "codec/AnalyseScenes.h"
#include "codec/CalibrateArea.h"
#include "rpc/JsonTime.h"
#include "devicesdk/AnalyseConfigSdk.h"

// The main scene's details of one family into the structure; the caller
// runs it for the scene type and for each text of the type list on the same
// "Detail". An unknown type reads nothing.
void ParseSceneInfo(const DuzADE::Json::Value& detail, const char* type, tagCFG_ANALYSEGLOBAL_INFO& info);
// An unknown type writes nothing and says so in the SDK log.
void PacketSceneInfo(DuzADE::Json::Value& detail, const char* type, const tagCFG_ANALYSEGLOBAL_INFO& info);

// The traffic fields of the main scene; both true.
bool deserialize(const DuzADE::Json::Value& detail, tagCFG_ANALYSEGLOBAL_INFO& info);
bool serialize(const tagCFG_ANALYSEGLOBAL_INFO& info, DuzADE::Json::Value& detail);

bool ParseAnalyseGlobalSceneFaceRecognition(const DuzADE::Json::Value& detail, tagCFG_ANALYSEGLOBAL_INFO& info);
bool ParseAnalyseGlobalSceneFaceDetection(const DuzADE::Json::Value& detail, tagCFG_ANALYSEGLOBAL_INFO& info);
void ParseAnalyseGlobaScenelNormal(const DuzADE::Json::Value& detail, tagCFG_ANALYSEGLOBAL_INFO& info);
