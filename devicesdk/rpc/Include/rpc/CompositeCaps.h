// What composite screens a set of output channels can form: asked by the
// extended configuration, answered by the wall manager's request.
#pragma once

#include <cstdint>
#include "devicesdk/CompositeCapsSdk.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

