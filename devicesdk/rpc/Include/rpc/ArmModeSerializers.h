// The arm-mode requests of an alarm service's typed request table: setting
// a channel's defence mode (the password only as its digest), and reading
// the defence modes of channels and the states of the sub-systems.
#pragma once

#include <cstdint>

#include "rpc/ReqRes.h"
#include "devicesdk/AlarmSdk.h"

template <>
struct reqres_reply<tagNET_OUT_SET_DEFENCEMODE> {
    static constexpr ReplyKind kind = ReplyKind::None;
};
template <>
struct reqres_params<tagNET_IN_GET_SUBSYSTEMMODE> {
    static constexpr ParamsKind kind = ParamsKind::None;
};

// "pwd", "channel" and "mode" ("mode" left out outside 1 and 2); always true.
bool serialize(const tagNET_IN_SET_DEFENCEMODE& in, DuzADE::Json::Value& params);
// "channel": the first channels up to 128; nothing for a count below 1.
bool serialize(const tagNET_IN_GET_DEFENCEMODE& in, DuzADE::Json::Value& params);
// The words of "State", at most 128; always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_DEFENCEMODE& out);
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_GET_SUBSYSTEMMODE& out);
