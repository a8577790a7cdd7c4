// Who a device is: its class and identity as the configuration entry points
// read them, and the selection of locks a remote upgrade is for. (Hardware
// version, extension modules and the lift status have headers of their own.)
#pragma once

#include <cstdint>
#include <string>

#include "Jsoncpp/DuzADEJson.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/DeviceSearchSdk.h"

static_assert(sizeof(tagCFG_DEVICE_CLASS_INFO) == 8, "the device class reply's layout");

static_assert(sizeof(tagCFG_DEVICE_INFO) == 160, "the device information's layout");

// "type": the class text's position in the class table.
bool deserialize(const DuzADE::Json::Value& value, tagCFG_DEVICE_CLASS_INFO& out);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_DEVICE_INFO& out);
// "channel": the first 32 locks at most; no member without locks.
bool serialize(const tagNET_IN_SELECT_UPDATE_LOCK_INFO& in, DuzADE::Json::Value& params);

// The class of the text, 0 for one the table does not list.
int DeviceClassOf(const std::string& text);
