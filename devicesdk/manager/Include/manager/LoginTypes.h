// The records of a device login: what the caller learns of the device, and
// the size-versioned records of the policy login.
#pragma once

#include <cstdint>

struct NET_DEVICEINFO {
    uint8_t sSerialNumber[48];
    uint8_t byAlarmInPortNum;
    uint8_t byAlarmOutPortNum;
    uint8_t byDiskNum;
    uint8_t byDVRType;
    uint8_t byChanNum;
};

struct NET_DEVICEINFO_Ex {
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
};

struct tagNET_IN_LOGIN_POLICY_PARAM {
    uint32_t dwSize;
    int nDevPort;
    const char* szDevIp;
    const char* szUserName;
    const char* szPassword;
    int emSpecCap;
    void* pCapParam;
    int nLoginPolicy; // bit 0: no device-information queries
    int nPolicyValue;
};

struct tagNET_OUT_LOGIN_POLICY_PARAM {
    uint32_t dwSize;
    NET_DEVICEINFO_Ex stuDeviceInfo;
};
