/* The records of RegistrationSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_REGISTRATIONRECORDSSDK_H
#define STROVIN_DEVICESDK_REGISTRATIONRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* One registration server of a device; nState 1 registered, 0 not, 2 its
 * connection failed. */
typedef struct DEV_SERVER_AUTOREGISTER_ENTRY {
    int nConnectionID;
    char szServerIp[16];
    int nServerPort;
    int nState;
    char reserved[16];
} DEV_SERVER_AUTOREGISTER_ENTRY;
typedef struct __DEV_SERVER_AUTOREGISTER {
    int dwReserved;
    int nRegisterServerCount;
    DEV_SERVER_AUTOREGISTER_ENTRY stuServerInfo[100];
    char reserved[256];
} __DEV_SERVER_AUTOREGISTER;
typedef struct tagNET_IN_REGISTER_INFO {
    uint32_t dwSize;
    char szAddress[40];
    int nPort;
} tagNET_IN_REGISTER_INFO;
typedef struct tagNET_OUT_REGISTER_INFO {
    uint32_t dwSize;
} tagNET_OUT_REGISTER_INFO;
/* What the device is asked to send its cloud service; the members after
 * the size go to the device as they lie. */
typedef struct tagCLOUDSERVICE_CONNECT_PARAM {
    uint32_t dwSize;
    char szText[128];
    int nValue1;
    int nValue2;
    unsigned char byBlock[260];
} tagCLOUDSERVICE_CONNECT_PARAM;
/* The device's answer: nResult 1 when it connected, and its message. */
typedef struct tagCLOUDSERVICE_CONNECT_RESULT {
    uint32_t dwSize;
    int nResult;
    char szMessage[128];
} tagCLOUDSERVICE_CONNECT_RESULT;

/* On the response thread: request handle, the answer (valid during the
 * call only), null, user value. */
typedef void (*fCloudServiceConnectCallBack)(LLONG lHandle, tagCLOUDSERVICE_CONNECT_RESULT* pResult, void* pReserved,
                                             LLONG dwUser);

#endif /* STROVIN_DEVICESDK_REGISTRATIONRECORDSSDK_H */
