// The extension modules on an alarm host's field buses ("alarm",
// "getExModule"): the typed request's records and the reader of its reply.
#pragma once

#include <cstdint>

#include "rpc/ReqRes.h"
#include "devicesdk/AlarmSdk.h"

static_assert(sizeof(tagNET_EXMODULE_INFO) == 2060, "one extension module");
static_assert(sizeof(tagNET_OUT_EXMODULE_INFO_ALL) == 32968, "the extension modules");

// The request carries no parameters; its reply is read.
template <>
struct reqres_params<tagNET_IN_EXMODULE_INFO> {
    static constexpr ParamsKind kind = ParamsKind::None;
};

// At most 16 modules of at most 256 addresses each; always true.
bool deserialize(const DuzADE::Json::Value& params, tagNET_OUT_EXMODULE_INFO_ALL& out);
