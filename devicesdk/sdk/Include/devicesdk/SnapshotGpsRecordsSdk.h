/* The records of SnapshotGpsSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_SNAPSHOTGPSRECORDSSDK_H
#define STROVIN_DEVICESDK_SNAPSHOTGPSRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* The snapshot request, sent to the device as it is. A mode of 0xFFFFFFFF
 * stops a timed capture. */
typedef struct _snap_param {
    uint32_t Channel;
    uint32_t Quality;
    uint32_t ImageSize;
    uint32_t mode;
    uint32_t InterSnap;
    uint32_t CmdSerial;
    uint32_t Reserved[4];
} _snap_param;
typedef struct tagNET_IN_SNAP_PIC_TO_FILE_PARAM {
    uint32_t dwSize;
    _snap_param stuParam;
    char szFilePath[260];
} tagNET_IN_SNAP_PIC_TO_FILE_PARAM;
typedef struct tagNET_OUT_SNAP_PIC_TO_FILE_PARAM {
    uint32_t dwSize;
    char* szPicBuf;
    int32_t dwPicBufLen;
    int32_t dwPicBufRetLen;
} tagNET_OUT_SNAP_PIC_TO_FILE_PARAM;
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
typedef struct ALARM_STATE_INFO {
    int nAlarmCount;
    int nAlarmState[160];
} ALARM_STATE_INFO;
typedef struct _GPS_TEMP_HUMIDITY_INFO {
    double dTemperature;
    double dHumidity;
    double dReserved[16];
} _GPS_TEMP_HUMIDITY_INFO;
/* One channel of a batch start, and what the device answered for it. */
typedef struct QXDEV_IN_MULTIPLAY_PARAM {
    int nChannel;
    int nPlayType;
    unsigned char reserved[32];
} QXDEV_IN_MULTIPLAY_PARAM;
typedef struct QXDEV_OUT_MULTIPLAY_PARAM {
    int nChannel;
    LLONG lRealHandle;
    unsigned char reserved[32];
} QXDEV_OUT_MULTIPLAY_PARAM;

#endif /* STROVIN_DEVICESDK_SNAPSHOTGPSRECORDSSDK_H */
