// Public structures the newer configuration writes take that no read uses.
#pragma once

#include <cstdint>
#include "devicesdk/NewConfigSdk.h"

static_assert(sizeof(_QXDEV_ENCLOSURE_CFG) == 1112, "enclosure");
