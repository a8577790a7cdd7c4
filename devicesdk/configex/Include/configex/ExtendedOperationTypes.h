// Public structures of the extended JSON-RPC operations: the configuration
// file deletion, the view range set by an object, the scenic-spot points and
// capabilities and the backup sources of a video-wall window. Each begins
// with the size its caller knows.
#pragma once

#include <cstdint>
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

static_assert(sizeof(NET_SCENICSPOT_POINT_INFO) == 128, "one point");

const int kMaxScenicSpotPoints = 256;

static_assert(sizeof(tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO::stuPointInfos) ==
                  sizeof(tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO::stuPointInfos[0]) * kMaxScenicSpotPoints,
              "tagNET_OUT_SCENICSPOT_GETPOINTINFOS_INFO::stuPointInfos holds kMaxScenicSpotPoints");

struct tagQX_SPLIT_SOURCE;
