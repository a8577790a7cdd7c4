// Records of the event stream's later recording, storage, upload,
// device-state, nearby Wi-Fi, storage-cluster, log and upgrade events. Part
// of the SDK's function interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/RecordingEventsSdk.h"

