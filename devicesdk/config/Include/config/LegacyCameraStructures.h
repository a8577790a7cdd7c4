// The legacy binary record of one channel's camera picture options: by day,
// by night ("Night" fields) and its flash.
#pragma once

#include <cstddef>
#include <cstdint>
#include "devicesdk/VideoInConfigSdk.h"

static_assert(sizeof(__QXDEV_CAMERA_CFG) == 132 && offsetof(__QXDEV_CAMERA_CFG, fExposureValue1) == 16 &&
                  offsetof(__QXDEV_CAMERA_CFG, bNightSunriseHour) == 25 &&
                  offsetof(__QXDEV_CAMERA_CFG, fNightExposureValue1) == 40 &&
                  offsetof(__QXDEV_CAMERA_CFG, bNightWideDynamicRange) == 49 &&
                  offsetof(__QXDEV_CAMERA_CFG, bGainRed) == 64 && offsetof(__QXDEV_CAMERA_CFG, wExternalSync) == 72 &&
                  offsetof(__QXDEV_CAMERA_CFG, bWideDynamicRange) == 76,
              "camera options");
