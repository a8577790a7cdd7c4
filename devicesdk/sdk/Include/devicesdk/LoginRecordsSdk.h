/* The records of a device login: what the caller learns of the device, and
 * the size-versioned records of the policy login. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LOGINRECORDSSDK_H
#define STROVIN_DEVICESDK_LOGINRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct NET_DEVICEINFO {
    uint8_t sSerialNumber[48];
    uint8_t byAlarmInPortNum;
    uint8_t byAlarmOutPortNum;
    uint8_t byDiskNum;
    uint8_t byDVRType;
    uint8_t byChanNum;
} NET_DEVICEINFO;

typedef struct NET_DEVICEINFO_Ex {
    uint8_t sSerialNumber[48];
    int nAlarmInPortNum;
    int nAlarmOutPortNum;
    int nDiskNum;
    int nDVRType;
    int nChanNum;
    uint8_t byLimitLoginTimes;
    uint8_t byLeftLogTimes;
    uint8_t bReserved[2];
    int nLockLeftTime;
    char Reserved[24];
} NET_DEVICEINFO_Ex;

typedef struct tagNET_IN_LOGIN_POLICY_PARAM {
    uint32_t dwSize;
    int nDevPort;
    const char* szDevIp;
    const char* szUserName;
    const char* szPassword;
    int emSpecCap;
    void* pCapParam;
    int nLoginPolicy; /* bit 0: no device-information queries */
    int nPolicyValue;
} tagNET_IN_LOGIN_POLICY_PARAM;

typedef struct tagNET_OUT_LOGIN_POLICY_PARAM {
    uint32_t dwSize;
    NET_DEVICEINFO_Ex stuDeviceInfo;
} tagNET_OUT_LOGIN_POLICY_PARAM;

#endif /* STROVIN_DEVICESDK_LOGINRECORDSSDK_H */
