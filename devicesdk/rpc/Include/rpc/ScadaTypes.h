// The callers' records of the SCADA queries that carry an array of their
// own, as the exported records define them.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

static_assert(sizeof(tagNET_SCADA_DEVICE_ID_INFO) == 1152, "SCADA device");
