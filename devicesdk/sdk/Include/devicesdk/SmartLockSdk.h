/* The records of a smart lock paired with a device: naming one of its users
 * and reading its users' registration records 32 at a time. Each begins
 * with its dwSize; the library copies the members both sizes cover, and the
 * output back only when the device answered. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_SMARTLOCKSDK_H
#define STROVIN_DEVICESDK_SMARTLOCKSDK_H

#ifndef STROVIN_CLIENT_SDK_INTERNAL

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

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SET_SMART_LOCK_USERNAME) == 88, "tagNET_IN_SET_SMART_LOCK_USERNAME");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SET_SMART_LOCK_USERNAME) == 4, "tagNET_OUT_SET_SMART_LOCK_USERNAME");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_SMART_LOCK_REGISTER_INFO) == 40, "tagNET_IN_GET_SMART_LOCK_REGISTER_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_SMART_LOCK_REGISTER_INFO) == 564, "tagNET_SMART_LOCK_REGISTER_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO) == 18060, "tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO");

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#endif /* STROVIN_DEVICESDK_SMARTLOCKSDK_H */
