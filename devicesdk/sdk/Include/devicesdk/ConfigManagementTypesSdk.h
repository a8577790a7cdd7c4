/* Records of the configuration request family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_CONFIGMANAGEMENTTYPESSDK_H
#define STROVIN_DEVICESDK_CONFIGMANAGEMENTTYPESSDK_H

#include "devicesdk/SdkBase.h"

/* Configuration names separated by "&&". */
typedef struct tagNET_CTRL_RESTORE_DEFAULT {
    uint32_t dwSize; /* 16 */
    const char* szCfgNames;
} tagNET_CTRL_RESTORE_DEFAULT;

typedef struct tagNET_CTRL_RESTORE_EXCEPT {
    uint32_t dwSize; /* 132 */
    char szCfgNames[128];
} tagNET_CTRL_RESTORE_EXCEPT;

/* Called with each change notification of the watched configuration. */
typedef void (*fConfigChangeCallBack)(long lAttachHandle, const char* szName, const char* szBuffer, int nBufferSize,
                                      void* dwUser);

typedef struct tagNET_IN_ATTACH_CONFIGCHANNGE {
    uint32_t dwSize; /* 32 */
    const char* szName;
    fConfigChangeCallBack cbNotify;
    void* dwUser;
} tagNET_IN_ATTACH_CONFIGCHANNGE;

#endif /* STROVIN_DEVICESDK_CONFIGMANAGEMENTTYPESSDK_H */
