// A record of the red and black vehicle lists: read by the record finder and
// carried by the event stream's suspicious-car event.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/RecordSearchSdk.h"
#include "devicesdk/TrafficSdk.h"

static_assert(sizeof(tagNET_AUTHORITY_TYPE) == 12, "an authority entry's layout");

const int kMaxAuthorityTypes = 16;

static_assert(sizeof(tagNET_TRAFFIC_LIST_RECORD::stuAuthorityTypes) ==
                  sizeof(tagNET_TRAFFIC_LIST_RECORD::stuAuthorityTypes[0]) * kMaxAuthorityTypes,
              "tagNET_TRAFFIC_LIST_RECORD::stuAuthorityTypes holds kMaxAuthorityTypes");
