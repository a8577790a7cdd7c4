// The caller structures of a video-talk phone's call-state subscription,
// shared by the families that subscribe and that read the phone's state.
#pragma once

#include <cstdint>
#include "devicesdk/FieldPeripheralRecordsSdk.h"

