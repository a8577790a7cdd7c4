// Records of the access-control record sets: the cards a device accepts
// and its users' door passwords. Fingerprint bytes travel outside the JSON
// text; only their lengths and counts are members here.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/AccessControlRecordsSdk.h"

