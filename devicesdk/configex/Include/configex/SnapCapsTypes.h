// The snapshot capabilities of one channel as the caller receives them
// (no size members): resolutions as codes (height << 16 | width), frame
// rates, qualities, and masks of snapshot modes and picture formats.
#pragma once

#include <cstdint>
#include "devicesdk/DeviceSdk.h"

static_assert(sizeof(tagNET_OUT_SNAP_CFG_CAPS) == 916, "the caller's record");
