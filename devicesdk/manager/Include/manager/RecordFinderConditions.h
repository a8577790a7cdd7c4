// The find call's input and output and the search condition of each
// record-set type, as the exported records define them.
#pragma once

#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "manager/RecordSetTypes.h"
#include "devicesdk/RecordSearchSdk.h"
