/* Measuring peripherals: a sensor board's atmosphere data, a laser
 * rangefinder's distance, and a PTZ peripheral's laser and electronic image
 * stabilisation switched on and off. Records begin with their dwSize.
 * Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_MEASUREMENTSDK_H
#define STROVIN_DEVICESDK_MEASUREMENTSDK_H

#include "devicesdk/MeasurementRecordsSdk.h"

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

#endif
