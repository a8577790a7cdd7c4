// Public records of the POS query (state type 0x1575): every point-of-sale
// terminal of a device with its serial framing and linked channels, and its
// event linkage in an array the caller provides.
#pragma once

#include <cstdint>

#include "config/LegacyTimeSection.h"
#include "rpc/PosRecords.h"
#include "devicesdk/PosSdk.h"
