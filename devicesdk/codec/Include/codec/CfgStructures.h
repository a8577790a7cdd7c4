// The small records the configuration codecs share, with their JSON forms:
// rectangles and points as arrays, time sections as "mask hh:mm:ss-hh:mm:ss",
// times as "YYYY-MM-DD hh:mm:ss". Records whose first member is nStructSize
// are size-versioned (see ParamConvert.h).
#pragma once

#include <cstdint>

#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AlarmSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/VideoSynopsisSdk.h"

static_assert(sizeof(AV_CFG_ChannelName) == 264, "exported layout");
