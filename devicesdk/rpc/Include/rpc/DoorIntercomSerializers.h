// Building-intercom and access-side requests: door bell, door, intercom,
// PSTN line, guard patrol and alarm output.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AccessControlSdk.h"

static_assert(sizeof(tagCFG_DOOR_BELLSOUND_INFO) == 72, "the bell configuration's layout");

static_assert(sizeof(tagCFG_VTO_CALL_INFO_EXTEND) == 360, "the call configuration's layout");

// A patrol notice the device takes as a pulse event.
bool serialize(const tagNET_IN_PATROL_STATUS_INFO& in, DuzADE::Json::Value& params);

bool serialize(const tagCFG_DOOR_BELLSOUND_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_DOOR_BELLSOUND_INFO& out);
bool serialize(const tagCFG_VTO_CALL_INFO_EXTEND& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_VTO_CALL_INFO_EXTEND& out);
