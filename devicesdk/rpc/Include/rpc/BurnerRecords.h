// The records of a recorder's disc burners that callers hand to the
// device-state query and the burner requests fill: the burner list, a
// burner's tray state and its data check.
#pragma once

#include <cstdint>
#include "devicesdk/BurnSdk.h"

static_assert(sizeof(QX_BURNING_DEV_ENTRY) == 56 && sizeof(QX_BURNING_DEVINFO) == 1796, "the caller's layout");

static_assert(sizeof(tagNET_DEVSTATE_BURNERDOOR) == 24 && sizeof(tagNET_DEVSTATE_DATA_CHECK) == 152,
              "the caller's layouts");
