// The callers' records of a JSON-RPC text carried to the device as it was
// written: through the web transmit (the extended form) and directly, with
// binary data after the text.
#pragma once

#include <cstdint>
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/FilesSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/PosSdk.h"
#include "devicesdk/TrafficSdk.h"

static_assert(sizeof(tagNET_IN_TRANSMIT_DIRECTLY) == 56 && sizeof(tagNET_OUT_TRANSMIT_DIRECTLY) == 24,
              "the direct transmission's current versions");
