/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_DEVICEHEALTHEVENTSSDK_H
#define STROVIN_DEVICESDK_DEVICEHEALTHEVENTSSDK_H

#include "devicesdk/SdkBase.h"

/* "CommPortInfo"."UPSInfo" of 0x2177. */
typedef struct tagNET_UPS_INFO {
    int dwSize;
    float fInputVoltage;
    float fInputAbnormalVoltage;
    float fOutputVoltage;
    float fOutputCurrent;
    float fInputFrequency;
    float fVoltage;
    float fTemperature;
    uint8_t byStatus[8]; /* the "Status" digits, the first in the last byte */
    uint8_t byReserved[64];
    char szVersion[64];
} tagNET_UPS_INFO;

typedef struct tagALARM_BATTERYLOWPOWER_INFO { /* 0x2134 */
    int dwSize;
    int bStopped;
    int nPercent;
    NET_TIME stuTime;
} tagALARM_BATTERYLOWPOWER_INFO;

typedef struct tagALARM_TEMPERATURE_INFO { /* 0x2135 */
    int dwSize;
    char szSensorName[64];
    int nReserved;
    int bStopped;
    float fTemperature;
    uint8_t byReserved[1024];
} tagALARM_TEMPERATURE_INFO;

typedef struct tagALARM_FAN_SPEED_INFO { /* 0x2162 */
    int dwSize;
    int bStopped;
    int nChannelID;
    char szName[64];
    uint8_t byReserved[64];
    unsigned int nCurrent;
} tagALARM_FAN_SPEED_INFO;

typedef struct tagALARM_RECORD_FAILED_INFO { /* 0x2164 */
    int dwSize;
    int bStopped;
    int nChannelID;
} tagALARM_RECORD_FAILED_INFO;

typedef struct tagALARM_STORAGE_BREAKDOWN_INFO { /* 0x2165 */
    int dwSize;
    int bStopped;
} tagALARM_STORAGE_BREAKDOWN_INFO;

typedef struct tagALARM_VIDEO_ININVALID_INFO { /* 0x2166 */
    int dwSize;
    int nChannelID;
} tagALARM_VIDEO_ININVALID_INFO;

typedef struct tagALARM_VIDEO_TIMING_INFO { /* 0x2176 */
    int dwSize;
    int nAction;
    int nChannelID;
} tagALARM_VIDEO_TIMING_INFO;

typedef struct tagALARM_COMM_PORT_EVENT_INFO { /* 0x2177 "UPSInfoReport" */
    int dwSize;
    int nAction;
    tagNET_UPS_INFO stuUPSInfo;
} tagALARM_COMM_PORT_EVENT_INFO;

typedef struct tagALARM_AUDIO_ANOMALY_INFO { /* 0x2178 */
    int dwSize;
    int bStopped; /* 1 for "Stop" */
    int nChannelID;
    int nDecibel;
    int nFrequency;
} tagALARM_AUDIO_ANOMALY_INFO;

typedef struct tagALARM_AUDIO_MUTATION_INFO { /* 0x2179 */
    int dwSize;
    int bStopped;
    int nChannelID;
} tagALARM_AUDIO_MUTATION_INFO;

typedef struct tagALARM_FALLING_INFO { /* 0x2184 */
    int dwSize;
    uint8_t bEventAction;
} tagALARM_FALLING_INFO;

typedef struct tagALARM_HOTPLUG_INFO { /* 0x2191 */
    int bStopped;
    int emAction; /* "Add" 1, "Remove" 2 */
    char szDevice[128];
    char szMedia[32];
    char szBUS[32];
    char szMountOn[128];
    int nPhysicNo;
    int nLogicNo;
    uint8_t byReserved[1024];
} tagALARM_HOTPLUG_INFO;

typedef struct tagALARM_STORAGE_NOT_EXIST_INFO { /* 0x3167 */
    int dwSize;
    int bStopped;
    char szGroup[128];
    NET_TIME stuTime;
} tagALARM_STORAGE_NOT_EXIST_INFO;

typedef struct tagALARM_POWERFAULT_INFO { /* 0x3172 */
    int dwSize;
    int emPowerType; /* "Main" 0, "Backup" 1 */
    int emPowerFaultEvent; /* "Lost" 0 */
    NET_TIME stuTime;
    int bStopped;
} tagALARM_POWERFAULT_INFO;

typedef struct tagALARM_BATTERYPOWER_INFO { /* 0x3190 */
    int dwSize;
    int nReserved;
    NET_TIME stuTime;
    int nPercent;
    float fVoltage;
    int bCharging;
} tagALARM_BATTERYPOWER_INFO;

typedef struct tagALARM_LOGIN_FAILIUR_INFO { /* 0x3194 */
    int dwSize;
    int bStopped;
    int nReserved;
    char szName[128];
    char szType[128];
    char szAddr[128];
    int nError;
} tagALARM_LOGIN_FAILIUR_INFO;

typedef struct tagALARM_PSTN_BREAK_LINE_INFO { /* 0x3196 */
    int dwSize;
    int nChannelID;
    int bStopped;
    NET_TIME stuTime;
} tagALARM_PSTN_BREAK_LINE_INFO;

typedef struct tagALARM_VIDEO_STATIC_INFO { /* 0x319F */
    int dwSize;
    int bStopped;
    int emSceneType; /* "Indoor" 1, "Outdoor" 2 */
    int nChannelID;
} tagALARM_VIDEO_STATIC_INFO;

typedef struct tagALARM_REGISTER_REONLINE_INFO { /* 0x31A0 */
    int dwSize;
} tagALARM_REGISTER_REONLINE_INFO;

typedef struct tagALARM_ISCSI_STATUS_INFO { /* 0x31A1 */
    int dwSize;
    int nChannelID;
    char szAddress[32];
    char szName[64];
    char szUserName[64];
    int emStatus; /* "Connected" 1 .. "NotExist" 6 */
} tagALARM_ISCSI_STATUS_INFO;

typedef struct tagALARM_STORAGE_LOW_SPACE_INFO { /* 0x2145 */
    int dwSize;
    int bStopped;
    char szName[128];
    char szDevice[128];
    char szGroup[128];
    int64_t nTotalSpace;
    int64_t nFreeSpace;
    int nPercent;
} tagALARM_STORAGE_LOW_SPACE_INFO;

typedef struct tagALARM_STORAGE_FAILURE_EX_INFO { /* 0x2163 */
    int dwSize;
    int bStopped;
    char szName[128];
    char szDevice[128];
    char szGroup[128];
    char szPath[260];
    int emError;
    int nPhysicNo;
} tagALARM_STORAGE_FAILURE_EX_INFO;

#endif /* STROVIN_DEVICESDK_DEVICEHEALTHEVENTSSDK_H */
