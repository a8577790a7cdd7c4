/* Logins and logouts, synchronous and asynchronous, and what a login reports of its device. */
#ifndef STROVIN_DEVICESDK_LOGINSDK_H
#define STROVIN_DEVICESDK_LOGINSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SdkCodes.h"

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

/* The asynchronous login of the AV network library (absent on this platform). */
typedef struct tagNET_IN_STARTLOGINEX {
    uint32_t dwSize;
    const char* szIp;
    unsigned int nPort;
    const char* szName;
    const char* szPwd;
    /* The login's outcome, once (an fHaveLogin), and its user value. */
    void (*cbLogin)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, unsigned int bOnline, NET_DEVICEINFO_Ex stuDeviceInfo,
                    int nError, LLONG dwUser, void* reserved);
    LLONG dwUser;
} tagNET_IN_STARTLOGINEX;
typedef struct tagNET_OUT_STARTLOGINEX {
    uint32_t dwSize;
} tagNET_OUT_STARTLOGINEX;

CLIENT_SDK_ASSERT(sizeof(NET_DEVICEINFO) == 53, "NET_DEVICEINFO");
CLIENT_SDK_ASSERT(sizeof(NET_DEVICEINFO_Ex) == 100, "NET_DEVICEINFO_Ex");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_LOGIN_POLICY_PARAM) == 56, "tagNET_IN_LOGIN_POLICY_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_LOGIN_POLICY_PARAM) == 104, "tagNET_OUT_LOGIN_POLICY_PARAM");

/* Process-wide callbacks. */
typedef void (*fDisConnect)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, LDWORD dwUser);
typedef void (*fHaveReConnect)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, LDWORD dwUser);
typedef void (*fSubDisConnect)(int emInterfaceType, int bOnline, LLONG lOperateHandle, LLONG lLoginID,
                               LDWORD dwUser);

/* The outcome of CLIENT_StartLogin, once, on the SDK's login thread. */
typedef void (*fHaveLogin)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, unsigned int bOnline,
                           NET_DEVICEINFO_Ex stuDeviceInfo, int nError, LLONG dwUser, void* reserved);

CLIENT_SDK_API LLONG CLIENT_Login(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                  const char* pchPassword, NET_DEVICEINFO* lpDeviceInfo, int* error);
CLIENT_SDK_API LLONG CLIENT_LoginEx(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                    const char* pchPassword, int nSpecCap, void* pCapParam,
                                    NET_DEVICEINFO* lpDeviceInfo, int* error);
CLIENT_SDK_API LLONG CLIENT_LoginEx2(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                     const char* pchPassword, int emSpecCap, void* pCapParam,
                                     NET_DEVICEINFO_Ex* lpDeviceInfo, int* error);
CLIENT_SDK_API LLONG CLIENT_LoginWithPolicy(const tagNET_IN_LOGIN_POLICY_PARAM* pstInParam,
                                            tagNET_OUT_LOGIN_POLICY_PARAM* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_StartLogin(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                       const char* pchPassword, int emSpecCap, void* pCapParam,
                                       fHaveLogin cbLogin, LLONG dwUser);
CLIENT_SDK_API LLONG CLIENT_StartLoginEx(const tagNET_IN_STARTLOGINEX* pInParam, tagNET_OUT_STARTLOGINEX* pOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLogin(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StopLoginEx(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_Logout(LLONG lLoginID);

#endif /* STROVIN_DEVICESDK_LOGINSDK_H */
