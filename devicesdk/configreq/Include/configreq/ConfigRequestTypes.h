// The caller's records of the general configuration requests: deleting a
// configuration, reading its member names, and the multicast table.
#pragma once

#include <cstdint>

#include "codec/NetworkConfig.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/ConfigSdk.h"

static_assert(sizeof(tagNET_IN_DELETECFG) == 16 && sizeof(tagNET_OUT_DELETECFG) == 16 &&
                  sizeof(tagNET_ARRAY_NAME) == 24 && sizeof(tagNET_OUT_MEMBERNAME) == 32,
              "the caller's records");

// The multicast records are the configuration codec's (one definition for both).

