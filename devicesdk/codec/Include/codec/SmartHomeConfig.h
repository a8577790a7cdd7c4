// The smart-home configuration tables: lights, curtains, fresh-air units,
// floor heating and scene modes, each entry with its bus addresses.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"
#include "devicesdk/DeviceConfigSdk.h"

const int kCommAddressMax = 16;
const int kSceneProfilesMax = 54;

bool serialize(const tagCFG_LIGHT_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_LIGHT_INFO& out);
bool serialize(const tagCFG_CURTAIN_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_CURTAIN_INFO& out);
bool serialize(const tagCFG_FRESH_AIR_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_FRESH_AIR_INFO& out);
bool serialize(const tagCFG_GROUND_HEAT_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_GROUND_HEAT_INFO& out);
bool serialize(const tagCFG_SCENE_MODE_INFO& in, DuzADE::Json::Value& target);
bool deserialize(const DuzADE::Json::Value& element, tagCFG_SCENE_MODE_INFO& out);
