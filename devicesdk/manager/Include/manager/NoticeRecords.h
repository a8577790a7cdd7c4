// Records of the notice, alarm, sensor and vehicle record sets:
// announcements, alarm records, commodity and health-care notices, sensor
// records (all read by the finder) and GPS locations (only imported).
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/NoticeRecordsSdk.h"

