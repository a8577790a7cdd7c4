/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYCAMERASTRUCTURESSDK_H
#define STROVIN_DEVICESDK_LEGACYCAMERASTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct __QXDEV_CAMERA_CFG {
    uint32_t dwSize; /* 132 */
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
} __QXDEV_CAMERA_CFG;

#endif /* STROVIN_DEVICESDK_LEGACYCAMERASTRUCTURESSDK_H */
