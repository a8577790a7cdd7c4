// The intelligent-event records of behaviour tied to a rule line or region:
// crossing, pasting, leaving things, staying, wandering, moving, tailing,
// rioting, fire, smoke and fighting. Part of the SDK's function interface:
// field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/IntelliCommonInfo.h"
#include "devicesdk/BehaviourEventRecordsSdk.h"



