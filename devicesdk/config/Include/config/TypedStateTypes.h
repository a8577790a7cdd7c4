// Public records of the device states read with one typed JSON-RPC call:
// the road list (0x1576), the low-rate wireless devices (0x1579) and the
// redundant power supplies (0x157A). Each starts with its size field.
#pragma once

#include <cstdint>

#include "manager/DeviceStateRecords.h"
#include "devicesdk/TypedStateTypesSdk.h"

