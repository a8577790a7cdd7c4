// The caller's video-input structures of `CLIENT_GetConfig` and
// `CLIENT_SetConfig` beyond the shared value structures: switching mode,
// colour, image, iris, enhancement, exposure, lighting, defog, focus,
// day/night, sharpness and noise reduction. Each starts with its `dwSize`;
// most carry the period (`emCfgType`: 0 day, 1 night, 2 normal) next.
#pragma once

#include <cstddef>
#include <cstdint>

#include "newconfig/VideoInValues.h"
#include "devicesdk/VideoInConfigSdk.h"

static_assert(sizeof(tagNET_VIDEOIN_SWITCH_MODE_INFO) == 32, "switch mode");

static_assert(sizeof(tagNET_VIDEOIN_COLOR_INFO) == 24, "colour");

static_assert(sizeof(tagNET_VIDEOIN_DENOISE_INFO) == 284, "denoise");
