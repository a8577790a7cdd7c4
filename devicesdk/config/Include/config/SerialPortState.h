// The state of a transparent serial port as the device reports it.
#pragma once

#include <cstdint>
#include "devicesdk/DeviceSdk.h"

static_assert(sizeof(QX_COMM_STATE) == 52, "thirteen 32-bit values");
