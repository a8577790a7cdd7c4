// The records of video diagnosis: what a caller hands in to subscribe to
// real-time results, to search stored ones and to run a real-time project,
// and the detection results a pushed or found result is made of.
#pragma once

#include <cstdint>

#include "rpc/Request.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"

static_assert(sizeof(tagNET_DIAGNOSIS_PTZ_MOVING_RESULT) == 28, "the largest detection result");

static_assert(sizeof(tagNET_DIAGNOSIS_DETAIL_HEADER) == 268, "the detail header");
