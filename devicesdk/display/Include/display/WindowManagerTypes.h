// The caller's records of the window-manager operations of a split screen:
// each input starts with the output channel and a composite channel id that
// selects the window manager instead of the channel when not empty.
#pragma once

#include <cstdint>

#include "display/SplitWindowNames.h"
#include "devicesdk/MatrixSdk.h"

const int kFishEyeRegions = 16;
const int kFishEyeRegionsSent = 9;
static_assert(sizeof(tagNET_FISH_EYE_INIT_PARAM::stuRegions) ==
                  sizeof(tagNET_FISH_EYE_INIT_PARAM::stuRegions[0]) * kFishEyeRegions,
              "tagNET_FISH_EYE_INIT_PARAM::stuRegions holds kFishEyeRegions");
