// The records of the raw heat-map stream subscription.
#pragma once

#include <cstdint>

#include "rpc/HeatMapRawStream.h"
#include "devicesdk/PointStateRecordsSdk.h"

