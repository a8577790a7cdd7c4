// The docking recorder's map of police officer numbers, a configuration
// entry. (Its slot, officer-number and evidence requests are in
// LegacyOperationTypes.h.)
#pragma once

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/PoliceSdk.h"

static_assert(sizeof(tagCFG_POLICEID_MAP_INFO) == 2052, "the police map's layout");

// The value is an array of officer-number texts.
bool serialize(const tagCFG_POLICEID_MAP_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_POLICEID_MAP_INFO& out);
