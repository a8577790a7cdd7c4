// The thermal camera's configuration tables: thermometry rules, temperature
// statistics, heat-imaging thermometry and the thermography options of each
// gain mode, between their structures and JSON.
#pragma once

#include <cstdint>

#include "rpc/JsonSchedule.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "rpc/JsonShapes.h"
#include "rpc/ThermographyRequests.h"
#include "devicesdk/RadiometrySdk.h"

// The rule and statistics tables must be arrays (false otherwise); counts
// are cut to what the structures hold.
bool deserialize(const DuzADE::Json::Value& value, tagCFG_RADIOMETRY_RULE_INFO& info);
bool serialize(const tagCFG_RADIOMETRY_RULE_INFO& info, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_TEMP_STATISTICS_INFO& info);
bool serialize(const tagCFG_TEMP_STATISTICS_INFO& info, DuzADE::Json::Value& value);
// The isotherm rectangle is read but never written back.
bool deserialize(const DuzADE::Json::Value& value, tagCFG_THERMOMETRY_INFO& info);
bool serialize(const tagCFG_THERMOMETRY_INFO& info, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_THERMOGRAPHY_INFO& info);
bool serialize(const tagCFG_THERMOGRAPHY_INFO& info, DuzADE::Json::Value& value);
