// The records of a device's video-analysis service: the seven named
// operations' inputs and outputs and the start and stop controls, with the
// template images' records.
#pragma once

#include <cstdint>

#include "devicesdk/AnalyseConfigSdk.h"
#include "devicesdk/StatisticsSdk.h"
#include "media/PtzTypes.h"

static_assert(sizeof(tagNET_INTERNAL_OPTION) == 48, "one analysis option");

static_assert(sizeof(tagNET_IN_CALIBRATE_BY_POINTS) == 16 && sizeof(tagNET_OUT_CALIBRATE_BY_POINTS) == 16, "");
static_assert(sizeof(tagNET_IN_CALIBRATE_BY_LENGTH) == 32 && sizeof(tagNET_OUT_CALIBRATE_BY_LENGTH) == 8, "");
static_assert(sizeof(tagNET_OUT_GET_INTERNAL_OPTIONS) == 24 && sizeof(tagNET_IN_TUNE_INTERNAL_OPTIONS) == 16, "");
static_assert(sizeof(tagNET_IN_SET_MODULESTATE) == 12 && sizeof(tagNET_IN_SET_PTZ_PRESET_STATUS) == 1032, "");
