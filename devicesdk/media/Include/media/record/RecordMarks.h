// The caller's structures of record marking: files a device spares from
// overwriting, chosen by name or by channel and time window, and how much
// of its storage is marked.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/PoliceSdk.h"

static_assert(sizeof(tagNET_IN_SET_MARK_FILE) == 344, "caller's structure");

static_assert(sizeof(tagNET_IN_SET_MARK_FILE_BY_TIME) == 84, "caller's structure");

// Bits `low`-1 to `high`-1 of `value`, shifted down; false (result untouched)
// unless 1 <= low <= high <= 8.
bool GetSpecialBitsValue(uint8_t value, int low, int high, uint8_t* result);
