/* The records of AlarmHostStateSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_ALARMHOSTSTATERECORDSSDK_H
#define STROVIN_DEVICESDK_ALARMHOSTSTATERECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_ALARM_SUBSYSTEM_STATE {
    uint32_t dwSize;
    int nStateNum;
    int emStates[256];
} tagNET_ALARM_SUBSYSTEM_STATE;
typedef struct tagNET_IN_ALARM_FAULT_STATE {
    uint32_t dwSize;
    int nValue;
} tagNET_IN_ALARM_FAULT_STATE;
typedef struct tagNET_OUT_ALARM_FAULT_STATE {
    uint32_t dwSize;
    int nState;
    int nListNum1;
    int anList1[4];
    int nListNum2;
    int anList2[256];
    int nListNum3;
    int anList3[256];
    int nListNum4;
    int anList4[128];
    int nListNum5;
    int anList5[128];
} tagNET_OUT_ALARM_FAULT_STATE;
typedef struct tagNET_ALARM_FAULT_STATE_INFO {
    uint32_t dwSize;
    tagNET_IN_ALARM_FAULT_STATE stuIn;
    tagNET_OUT_ALARM_FAULT_STATE stuOut;
} tagNET_ALARM_FAULT_STATE_INFO;
typedef struct tagNET_IN_DEFENCE_STATE_INFO {
    uint32_t dwSize;
    int nChannelNum;
    int anChannels[128];
} tagNET_IN_DEFENCE_STATE_INFO;
typedef struct tagNET_OUT_DEFENCE_STATE_INFO {
    uint32_t dwSize;
    int nStateNum;
    int emStates[128];
} tagNET_OUT_DEFENCE_STATE_INFO;
typedef struct tagNET_DEFENCE_STATE_INFO {
    uint32_t dwSize;
    tagNET_IN_DEFENCE_STATE_INFO stuIn;
    tagNET_OUT_DEFENCE_STATE_INFO stuOut;
} tagNET_DEFENCE_STATE_INFO;
typedef struct tagNET_ACCESS_LOCK_VER {
    uint32_t dwSize;
    int nChannel;
    char byInReserved[128];
    char szVersion[32];
    unsigned char byVersionDetail[16];
    int anVersionValues[2];
    char byOutReserved[512];
} tagNET_ACCESS_LOCK_VER;
typedef struct tagNET_GET_REDUNDANCE_POWER_INFO {
    uint32_t dwSize;
    int nPowerNum;
    int emPowerState[16];
} tagNET_GET_REDUNDANCE_POWER_INFO;

#endif /* STROVIN_DEVICESDK_ALARMHOSTSTATERECORDSSDK_H */
