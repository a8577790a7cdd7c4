/* GPS and position: a device's GPS pushes and their temperature-humidity
 * readings, and the address a device is placed at. */
#ifndef STROVIN_DEVICESDK_GPSSDK_H
#define STROVIN_DEVICESDK_GPSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct _GPS_Info {
    int revTime_year;
    int revTime_month;
    int revTime_day;
    int revTime_hour;
    int revTime_minute;
    int revTime_second;
    char byUnfilled[56];
    double dLongitude;
    double dLatitude;
    double dAltitude;
    double dBearing;
    double dSpeed;
    uint16_t wCount;
    int bFirstFlag;
    int bSecondFlag;
} _GPS_Info;
CLIENT_SDK_ASSERT(sizeof(_GPS_Info) == 136, "_GPS_Info");
typedef struct ALARM_STATE_INFO {
    int nAlarmCount;
    int nAlarmState[160];
} ALARM_STATE_INFO;
CLIENT_SDK_ASSERT(sizeof(ALARM_STATE_INFO) == 644, "ALARM_STATE_INFO");
typedef struct _GPS_TEMP_HUMIDITY_INFO {
    double dTemperature;
    double dHumidity;
    double dReserved[16];
} _GPS_TEMP_HUMIDITY_INFO;
CLIENT_SDK_ASSERT(sizeof(_GPS_TEMP_HUMIDITY_INFO) == 144, "_GPS_TEMP_HUMIDITY_INFO");

typedef void (*fGPSRev)(LLONG lLoginID, _GPS_Info GpsInfo, LLONG dwUserData);
typedef void (*fGPSRevEx)(LLONG lLoginID, _GPS_Info GpsInfo, ALARM_STATE_INFO stAlarmInfo, LLONG dwUserData,
                          void* reserved);
typedef void (*fGPSTempHumidityRev)(LLONG lLoginID, _GPS_TEMP_HUMIDITY_INFO Epidemic, LLONG dwUserData);

/* Three separate callback slots; setting one leaves the others. */
CLIENT_SDK_API void CLIENT_SetSubcribeGPSCallBack(fGPSRev OnGPSMessage, LLONG dwUser);
CLIENT_SDK_API void CLIENT_SetSubcribeGPSCallBackEX(fGPSRevEx OnGPSMessage, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SubcribeGPS(LLONG lLoginID, BOOL bStart, int KeepTime, int InterTime);
CLIENT_SDK_API void CLIENT_SetSubcribeGPSTHCallBack(fGPSTempHumidityRev OnGPSMessage, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SubcribeGPSTempHumidity(LLONG lLoginID, BOOL bStart, int InterTime, void* Reserved);

typedef struct tagNET_IN_SET_DEVICE_POSITION {
    uint32_t dwSize;
    char szAddress[512];
} tagNET_IN_SET_DEVICE_POSITION;
typedef struct tagNET_OUT_SET_DEVICE_POSITION {
    uint32_t dwSize;
} tagNET_OUT_SET_DEVICE_POSITION;
typedef struct tagNET_IN_GET_DEVICE_POSITION {
    uint32_t dwSize;
} tagNET_IN_GET_DEVICE_POSITION;
typedef struct tagNET_OUT_GET_DEVICE_POSITION {
    uint32_t dwSize;
    char szAddress[512];
} tagNET_OUT_GET_DEVICE_POSITION;

CLIENT_SDK_API BOOL CLIENT_SetDevicePosition(LLONG lLoginID, const struct tagNET_IN_SET_DEVICE_POSITION* pInParam,
                                             struct tagNET_OUT_SET_DEVICE_POSITION* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDevicePosition(LLONG lLoginID, const struct tagNET_IN_GET_DEVICE_POSITION* pInParam,
                                             struct tagNET_OUT_GET_DEVICE_POSITION* pOutParam, int nWaitTime);

#endif /* STROVIN_DEVICESDK_GPSSDK_H */
