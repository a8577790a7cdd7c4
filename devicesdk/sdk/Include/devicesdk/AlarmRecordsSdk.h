/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_ALARMRECORDSSDK_H
#define STROVIN_DEVICESDK_ALARMRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Confirming (clearing) an alarm; a password switches to the confirmation by password. */
typedef struct tagNET_CTRL_CLEAR_ALARM {
    uint32_t dwSize;
    int nChannelID;
    int emAlarmType;
    const char* szDevPwd;
    int bEventType;
    uint32_t nEventType;
} tagNET_CTRL_CLEAR_ALARM;

#endif /* STROVIN_DEVICESDK_ALARMRECORDSSDK_H */
