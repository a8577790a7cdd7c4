/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_SCADAALARMRECORDSSDK_H
#define STROVIN_DEVICESDK_SCADAALARMRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_SCADA_NOTIFY_POINT_ALARM_INFO {
    uint32_t dwSize;
    char szDeviceID[16];
    char szID[128];
    int bAlarmFlag;
    NET_TIME stuAlarmTime;
    int nAlarmLevel;
    int nSerialNo;
    char szAlarmDesc[128];
} tagNET_SCADA_NOTIFY_POINT_ALARM_INFO;
/* The alarms of one push, up to 256. */
typedef struct tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST {
    uint32_t dwSize;
    int nAlarmNum;
    tagNET_SCADA_NOTIFY_POINT_ALARM_INFO stuAlarms[256];
} tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST;

/* The list is valid only during the call. */
typedef void (*fSCADAAlarmAttachInfoCallBack)(LLONG lAttachHandle, tagNET_SCADA_NOTIFY_POINT_ALARM_INFO_LIST* pInfo,
                                              int nInfoLen, LLONG dwUser);

/* The input of CLIENT_SCADAAlarmAttachInfo. */
typedef struct tagNET_IN_SCADA_ALARM_ATTACH_INFO {
    uint32_t dwSize;
    fSCADAAlarmAttachInfoCallBack cbAlarm;
    int64_t dwUser;
} tagNET_IN_SCADA_ALARM_ATTACH_INFO;

/* Accepted and not used. */
typedef struct tagNET_OUT_SCADA_ALARM_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_SCADA_ALARM_ATTACH_INFO;

/* Alarm 0x31A2 of the message callback: a telemetry point of a SCADA
 * device changed its alarm state. */
typedef struct tagALARM_SCADA_DEV_INFO {
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    char szDevName[64];
    char szDesc[256];
    int nAction; /* the action, -1 for "State" */
    char szID[32];
    char szDeviceID[32];
    char szFSUID[32];
    char szPointName[64];
    int nAlarmFlag;
} tagALARM_SCADA_DEV_INFO;

#endif /* STROVIN_DEVICESDK_SCADAALARMRECORDSSDK_H */
