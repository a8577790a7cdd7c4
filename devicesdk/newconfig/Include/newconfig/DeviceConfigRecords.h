// The caller's structures of the snapshot mode, vehicle numbers,
// supplementary lighting schedule, media packing, stereo calibration,
// calibration matrices, statistics plans, radar and intercom user of
// `CLIENT_GetConfig` and `CLIENT_SetConfig` (each starts with its `dwSize`;
// the matrix elements and plan records are plain records inside them).
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/LegacyTimeSection.h"
#include "rpc/JsonShapes.h"
#include "rpc/JsonValueTables.h"
#include "devicesdk/DeviceConfigSdk.h"

static_assert(sizeof(tagNET_YUEQING_SUPPLYLIGHTING_INFO) == 12 + 48 * 28, "supplementary lighting");

static_assert(offsetof(tagNET_MEDIA_GLOBAL_INFO, nPacketSize) == 12 && sizeof(tagNET_MEDIA_GLOBAL_INFO) == 28,
              "media global");
