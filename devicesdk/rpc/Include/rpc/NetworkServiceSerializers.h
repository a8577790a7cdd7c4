// A device's HTTPS settings (a configuration entry) and its mobile-data
// traffic counters. (The wireless scan and the storage work groups are in
// LinkWorkGroupReaders.h.)
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

static_assert(sizeof(tagCFG_HTTPS_INFO) == 916, "the HTTPS configuration's layout");

static_assert(sizeof(tagNET_SIM_CARD_DAY_FLUX) == 544, "one day's traffic");

bool serialize(const tagCFG_HTTPS_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_HTTPS_INFO& out);
bool serialize(const tagNET_IN_SIM_CARD_FLUX_INFO& in, DuzADE::Json::Value& params);
// False unless "info"."Time" holds a whole date and time.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SIM_CARD_FLUX_INFO& out);
