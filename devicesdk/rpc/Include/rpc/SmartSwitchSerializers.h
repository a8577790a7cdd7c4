// A smart switch behind a device, addressed by its serial number: its
// on/off state and energy readings ("Switcher.getSwitchInfo"), and
// switching it on or off after a delay ("Switcher.control").
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "rpc/ReqRes.h"

struct tagNET_IN_SMART_SWITCH_INFO {
    uint32_t dwSize;
    char szSN[32];
};

const int kSmartSwitchMonthDays = 31;

struct tagNET_OUT_SMART_SWITCH_INFO {
    uint32_t dwSize;
    int bOnOrOff;
    double dPower;
    double dEQTotal;
    double dEQToday;
    double adEQMonth[kSmartSwitchMonthDays];
};

struct tagNET_IN_CONTROL_SMART_SWITCH {
    uint32_t dwSize;
    char szSN[32];
    int bOn;
    int nDelay;
};
// The control's reply carries nothing.
struct tagNET_OUT_CONTROL_SMART_SWITCH {
    uint32_t dwSize;
};
template <>
struct reqres_reply<tagNET_OUT_CONTROL_SMART_SWITCH> {
    static constexpr ReplyKind kind = ReplyKind::None;
};

bool serialize(const tagNET_IN_SMART_SWITCH_INFO& in, DuzADE::Json::Value& params);
// False when the reply holds no "info".
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_SMART_SWITCH_INFO& out);
bool serialize(const tagNET_IN_CONTROL_SMART_SWITCH& in, DuzADE::Json::Value& params);
