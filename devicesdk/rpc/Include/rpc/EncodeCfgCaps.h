// The encoder capability records of one channel (capability type 2): the
// caller's question and, per main, extra and snapshot format, the audio and
// video compressions, resolutions, frame rates, bit rates and H.264
// profiles. Shared by the JSON query and the older protocols' fallbacks.
#pragma once

#include <cstdint>

#include "devicesdk/EncodeConfigSdk.h"

static_assert(sizeof(tagNET_STREAM_CFG_CAPS) == 4976 && sizeof(tagNET_OUT_ENCODE_CFG_CAPS) == 39824,
              "encode capabilities");

// Size-tolerant copies between a caller's version and the current one.
bool InterfaceParamConvert(const tagNET_IN_ENCODE_CFG_CAPS* source, tagNET_IN_ENCODE_CFG_CAPS* destination);
bool InterfaceParamConvert(const tagNET_STREAM_CFG_CAPS* source, tagNET_STREAM_CFG_CAPS* destination);
bool InterfaceParamConvert(const tagNET_OUT_ENCODE_CFG_CAPS* source, tagNET_OUT_ENCODE_CFG_CAPS* destination);
