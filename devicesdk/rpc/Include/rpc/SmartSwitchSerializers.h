// A smart switch behind a device, addressed by its serial number: its
// on/off state and energy readings ("Switcher.getSwitchInfo"), and
// switching it on or off after a delay ("Switcher.control").
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/ReqRes.h"
#include "devicesdk/DeviceSdk.h"

const int kSmartSwitchMonthDays = 31;

template <>
struct reqres_reply<tagNET_OUT_CONTROL_SMART_SWITCH> {
    static constexpr ReplyKind kind = ReplyKind::None;
};

bool serialize(const tagNET_IN_SMART_SWITCH_INFO& in, DuzADE::Json::Value& params);
// False when the reply holds no "info".
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SMART_SWITCH_INFO& out);
bool serialize(const tagNET_IN_CONTROL_SMART_SWITCH& in, DuzADE::Json::Value& params);
