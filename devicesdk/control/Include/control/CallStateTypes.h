// The caller structures of a video-talk phone's call-state subscription.
#pragma once

#include <cstdint>

#include "rpc/VideoTalkPhoneTypes.h"
#include "devicesdk/FieldPeripheralRecordsSdk.h"

