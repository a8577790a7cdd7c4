/* The records of SmartLockSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_SMARTLOCKRECORDSSDK_H
#define STROVIN_DEVICESDK_SMARTLOCKRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* User types 1, 2 and 3; any other value sends no type. */
typedef struct tagNET_IN_SET_SMART_LOCK_USERNAME {
    uint32_t dwSize;
    int emType;
    char szSN[32]; /* the lock's serial number */
    char szUserID[16];
    char szName[32];
} tagNET_IN_SET_SMART_LOCK_USERNAME;
typedef struct tagNET_OUT_SET_SMART_LOCK_USERNAME {
    uint32_t dwSize;
} tagNET_OUT_SET_SMART_LOCK_USERNAME;
/* A page always asks for 32 records from nOffset on. */
typedef struct tagNET_IN_GET_SMART_LOCK_REGISTER_INFO {
    uint32_t dwSize;
    char szSN[32];
    int nOffset;
} tagNET_IN_GET_SMART_LOCK_REGISTER_INFO;
typedef struct tagNET_SMART_LOCK_REGISTER_INFO {
    int emType; /* 1, 2, 3, or 0 for anything else */
    char szUserID[16];
    char szName[32];
    char byReserved[512];
} tagNET_SMART_LOCK_REGISTER_INFO;
typedef struct tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO {
    uint32_t dwSize;
    int nTotal;     /* records on the lock */
    int nReturnNum; /* records of this page, at most 32 */
    tagNET_SMART_LOCK_REGISTER_INFO stuRegisterInfo[32];
} tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO;

#endif /* STROVIN_DEVICESDK_SMARTLOCKRECORDSSDK_H */
