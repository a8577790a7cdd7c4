// The legacy binary record of one channel's camera picture options: by day,
// by night ("Night" fields) and its flash.
#pragma once

#include <cstddef>
#include <cstdint>

struct __QXDEV_CAMERA_CFG {
    uint32_t dwSize; // 132
    uint8_t bExposure;
    uint8_t bBacklight;
    uint8_t reserved0;
    uint8_t bMirror;
    uint8_t bFlip;
    uint8_t reserved1;
    uint8_t bIrisAuto;
    uint8_t bWhiteBalance;
    uint8_t bSignalFormat;
    uint8_t bRotate90;
    uint8_t reserved2[2];
    float fExposureValue1;
    float fExposureValue2;
    uint8_t reserved3;
    uint8_t bNightSunriseHour;
    uint8_t bNightSunriseMinute;
    uint8_t bNightSunriseSecond;
    uint8_t bNightSunsetHour;
    uint8_t bNightSunsetMinute;
    uint8_t bNightSunsetSecond;
    uint8_t bNightWhiteBalance;
    uint8_t bNightGainRed;
    uint8_t bNightGainBlue;
    uint8_t bNightGainGreen;
    uint8_t bNightGain;
    uint8_t bNightGainAuto;
    uint8_t bNightBrightnessThreshold;
    uint8_t bNightReferenceLevel;
    uint8_t bNightExposure;
    float fNightExposureValue1;
    float fNightExposureValue2;
    uint8_t reserved4;
    uint8_t bNightWideDynamicRange;
    uint8_t reserved5[14];
    uint8_t bGainRed;
    uint8_t bGainBlue;
    uint8_t bGainGreen;
    uint8_t bFlashMode;
    uint8_t bFlashValue;
    uint8_t bFlashPole;
    uint8_t bExternalSyncPhase;
    uint8_t bFlashPreValue;
    uint16_t wExternalSync;
    uint8_t reserved6[2];
    uint8_t bWideDynamicRange;
    uint8_t reserved7[55];
};
static_assert(sizeof(__QXDEV_CAMERA_CFG) == 132 && offsetof(__QXDEV_CAMERA_CFG, fExposureValue1) == 16 &&
                  offsetof(__QXDEV_CAMERA_CFG, bNightSunriseHour) == 25 &&
                  offsetof(__QXDEV_CAMERA_CFG, fNightExposureValue1) == 40 &&
                  offsetof(__QXDEV_CAMERA_CFG, bNightWideDynamicRange) == 49 &&
                  offsetof(__QXDEV_CAMERA_CFG, bGainRed) == 64 && offsetof(__QXDEV_CAMERA_CFG, wExternalSync) == 72 &&
                  offsetof(__QXDEV_CAMERA_CFG, bWideDynamicRange) == 76,
              "camera options");
