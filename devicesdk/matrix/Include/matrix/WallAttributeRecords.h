// The output records of the monitor-wall setters and the matrix switch: part
// of the exported signatures, neither read nor written.
#pragma once

#include <cstdint>
#include "devicesdk/SplitOperateRecordsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

