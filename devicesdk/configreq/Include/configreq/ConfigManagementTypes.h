// The caller's records of the configuration management requests: the change
// subscription and the two restores.
#pragma once

#include <cstdint>
#include "devicesdk/ConfigSdk.h"

static_assert(sizeof(tagNET_IN_ATTACH_CONFIGCHANNGE) == 32, "the subscription record");

static_assert(sizeof(tagNET_CTRL_RESTORE_DEFAULT) == 16 && sizeof(tagNET_CTRL_RESTORE_EXCEPT) == 132,
              "the restore records");
