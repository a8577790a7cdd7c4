// The traffic-camera state subscription: its callback and the caller's
// records (the output record carries nothing back).
#pragma once

#include <cstdint>
#include "devicesdk/PointStateRecordsSdk.h"

struct tagNET_REMOTECAMERA_NOTIFY_INFO;

