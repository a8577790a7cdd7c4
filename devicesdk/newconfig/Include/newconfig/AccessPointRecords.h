// The wireless access points of the "AccessPoint" configuration: up to
// three interfaces, each with up to two wireless networks (work patterns).
// Keys, passwords and PINs travel in these records; nothing here logs them.
#pragma once

#include <cstddef>
#include <cstdint>
#include "devicesdk/AccessPointRecordsSdk.h"

