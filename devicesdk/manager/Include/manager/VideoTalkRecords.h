// Records of the building intercom record sets: the contact book, the call
// log and the registration state of the monitors and door stations.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/VideoTalkRecordsSdk.h"

