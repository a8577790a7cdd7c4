// Records of the door and building record sets: card swipes and door
// openings, the door schedules' holidays, residents and door QR codes.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/DoorRecordsSdk.h"

