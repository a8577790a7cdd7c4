// A traffic device's work state ("TrafficDeviceFunc.getLocalState"): the
// records and the readers the local-state query and the remote-camera
// notices share.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/TrafficSdk.h"
#include "devicesdk/UavSdk.h"

// False for a null node (nothing filled), true otherwise.
bool ParseDeviceWorkState(const DuzADE::Json::Value& node, tagNET_WORKSTATE& state);
bool ParseStorageInfo(const DuzADE::Json::Value& node, tagNET_STORAGE_INFO& storage);
// "Local" into the work state when it is not null; always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_QUERY_WORK_STATE& state);
