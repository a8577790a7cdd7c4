/* Measurements: the measuring instruments' data and their subscriptions. */
#ifndef STROVIN_DEVICESDK_MEASUREMENTSDK_H
#define STROVIN_DEVICESDK_MEASUREMENTSDK_H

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

CLIENT_SDK_API BOOL CLIENT_GetAtomsphData(LLONG lLoginID, const struct tagNET_IN_GET_ATOMSPHDATA* pInBuf,
                                          struct tagNET_OUT_GET_ATOMSPHDATA* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetLaserDistance(LLONG lLoginID, const struct tagNET_IN_GET_LASER_DISTANCE* pInBuf,
                                            struct tagNET_OUT_GET_LASER_DISTANCE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StartLaser(LLONG lLoginID, const struct tagLASER_IN_INFO* pLaserDataIn,
                                      struct tagLaser_OUT_INFO* pLaserDataOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopLaser(LLONG lLoginID, const struct tagLASER_IN_INFO* pLaserDataIn,
                                     struct tagLaser_OUT_INFO* pLaserDataOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StartEIS(LLONG lLoginID, const struct tagEIS_IN_INFO* pEISDataIn,
                                    struct tagEIS_OUT_INFO* pEISDataOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopEIS(LLONG lLoginID, const struct tagEIS_IN_INFO* pEISDataIn,
                                   struct tagEIS_OUT_INFO* pEISDataOut, int nWaitTime);

#endif /* STROVIN_DEVICESDK_MEASUREMENTSDK_H */
