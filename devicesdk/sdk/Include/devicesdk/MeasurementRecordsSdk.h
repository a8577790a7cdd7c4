/* The records of MeasurementSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_MEASUREMENTRECORDSSDK_H
#define STROVIN_DEVICESDK_MEASUREMENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_GET_ATOMSPHDATA {
    uint32_t dwSize;
} tagNET_IN_GET_ATOMSPHDATA;
typedef struct tagNET_OUT_GET_ATOMSPHDATA {
    uint32_t dwSize;
    float fWindSpeed;
    float fWindDirection;
    float fHumidity;
    float fTemperature;
    float fAirPressure;
    float fSunshine;
} tagNET_OUT_GET_ATOMSPHDATA;
typedef struct tagNET_IN_GET_LASER_DISTANCE {
    uint32_t dwSize;
    uint32_t nChannel;
} tagNET_IN_GET_LASER_DISTANCE;
typedef struct tagNET_OUT_GET_LASER_DISTANCE {
    uint32_t dwSize;
    uint32_t nDistance;
} tagNET_OUT_GET_LASER_DISTANCE;
typedef struct tagLASER_IN_INFO {
    uint32_t dwSize;
    uint32_t nChannel;
} tagLASER_IN_INFO;
typedef struct tagLaser_OUT_INFO {
    uint32_t dwSize;
} tagLaser_OUT_INFO;
typedef struct tagEIS_IN_INFO {
    uint32_t dwSize;
    uint32_t nChannel;
} tagEIS_IN_INFO;
typedef struct tagEIS_OUT_INFO {
    uint32_t dwSize;
} tagEIS_OUT_INFO;

#endif /* STROVIN_DEVICESDK_MEASUREMENTRECORDSSDK_H */
