/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYOPERATIONTYPESSDK_H
#define STROVIN_DEVICESDK_LEGACYOPERATIONTYPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_REST_WEB_PWD {
    uint32_t dwSize;
    char szUserName[128];
    char szPwd[128];
} tagNET_IN_REST_WEB_PWD;

typedef struct tagNET_OUT_REST_WEB_PWD {
    uint32_t dwSize;
} tagNET_OUT_REST_WEB_PWD;

#endif /* STROVIN_DEVICESDK_LEGACYOPERATIONTYPESSDK_H */
