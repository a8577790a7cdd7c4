// The typed requests of a device's "PositionManager": its position as an
// address text, and the GPS status of a channel.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/GpsSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/TrafficSdk.h"

const int kGpsAlarmPointsMax = 128;

// position.Address; always true.
bool serialize(const tagNET_IN_SET_DEVICE_POSITION& in, DuzADE::Json::Value& params);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_DEVICE_POSITION& out);
// "channel"; always true.
bool serialize(const tagNET_IN_DEV_GPS_INFO& in, DuzADE::Json::Value& params);
// The "status" object; a member that is absent leaves its field alone,
// except the two flags (2) and the work status (0). Always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_DEV_GPS_INFO& out);
