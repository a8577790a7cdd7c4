// The caller's records of a monitor wall and its scene: the wall with its
// blocks and their video outputs, and one split scene per block with its
// windows and their sources. Arrays are a pointer, a capacity and a count.
#pragma once

#include <cstdint>

#include "configreq/ReqCascadeSearch.h"
#include "display/SplitModeNames.h"
#include "rpc/JsonSchedule.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"

const int kPowerScheduleDays = 8;
const int kPowerScheduleSections = 6;

static_assert(sizeof(tagQX_MONITORWALL_BLOCK::stuPowerSchedule) ==
                  sizeof(tagQX_MONITORWALL_BLOCK::stuPowerSchedule[0][0]) * kPowerScheduleDays * kPowerScheduleSections,
              "tagQX_MONITORWALL_BLOCK::stuPowerSchedule holds kPowerScheduleDays x kPowerScheduleSections");
