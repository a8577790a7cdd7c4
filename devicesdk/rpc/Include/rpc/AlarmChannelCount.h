// The caller's record of a device's alarm input and output counts, local
// and remote.
#pragma once

#include <cstdint>
#include "devicesdk/AlarmSdk.h"

static_assert(sizeof(tagNET_ALARM_CHANNEL_COUNT) == 20, "the current alarm count record");
