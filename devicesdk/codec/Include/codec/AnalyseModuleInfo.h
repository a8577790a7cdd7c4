// One channel's "VideoAnalyseModule" configuration: up to 16 detection
// modules, each with its regions, its own size-filter members, object
// filters, special detect regions, attributes and vehicle categories.
// "Present" flags tell which members were read and are to be written.
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "codec/AnalyseRuleTypes.h"
#include "devicesdk/AnalyseConfigSdk.h"

// Fills the module from one module object; members not given keep the
// caller's values (the region counts are always set). The result carries
// nothing.
bool ParseSingleModule(const DuzADE::Json::Value& module, tagCFG_MODULE_INFO& info);

// The vehicle categories: entry 0 the empty text, 1 "Motor" .. 64.
extern const char* const szCategoryType[65];
extern const int _nTypeNumber;
// The last entry from 1 on equal to the text without regard to case; 0 for
// none and for a value that is not a text.
int ParseCategoryFromJson(const DuzADE::Json::Value& value);
