/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOINOPTIONSSDK_H
#define STROVIN_DEVICESDK_VIDEOINOPTIONSSDK_H

#include "devicesdk/SdkBase.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagCFG_FLASH_CONTROL {
    unsigned char byMode; /* 0-2 are packed; a larger mode leaves the flash out */
    unsigned char byValue;
    unsigned char byPole;
    unsigned char byPreValue;
    unsigned char byDutyCycle;
    unsigned char byFrequencyMultiple;
    unsigned char byReserved[122];
} tagCFG_FLASH_CONTROL;

typedef struct tagCFG_SNAPSHOT_OPTIONS {
    unsigned char byGainRed;
    unsigned char byGainBlue;
    unsigned char byGainGreen;
    unsigned char byExposureSpeed;
    float fExposureValue1;
    float fExposureValue2;
    unsigned char byWhiteBalance;
    unsigned char byColorTemperatureLevel;
    bool bGainAuto;
    unsigned char byGain;
    unsigned char byReserved[112];
} tagCFG_SNAPSHOT_OPTIONS;

typedef struct tagCFG_VIDEO_IN_FISHEYE {
    int nCenterX;
    int nCenterY;
    unsigned int nRadius;
    float fDirection;
    unsigned char byPlaceHolder;
    unsigned char byCalibrateMode;
    unsigned char byReserved[34];
} tagCFG_VIDEO_IN_FISHEYE;

#endif /* STROVIN_DEVICESDK_VIDEOINOPTIONSSDK_H */
