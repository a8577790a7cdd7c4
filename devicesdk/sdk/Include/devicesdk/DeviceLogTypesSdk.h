/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVICELOGTYPESSDK_H
#define STROVIN_DEVICESDK_DEVICELOGTYPESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/TimeFunctionsSdk.h"

typedef struct QX_DEVLOG_ENTRY {
    int nLogType;
    _QXDEVTIME stuOperateTime;
    char szOperator[16];
    uint8_t reserved[3];
    /* 0 from a text reply, 1 from a binary reply. */
    uint8_t bySource;
    /* The context text, or the device's 16-byte record and 48 spare bytes. */
    char szContext[64];
    uint8_t reserved2[16];
} QX_DEVLOG_ENTRY;

typedef struct QX_DEVLOG_DETAIL_ENTRY {
    int nLogType;
    _QXDEVTIME stuOperateTime;
    char szOperator[16];
    uint8_t reserved[3];
    uint8_t bySource;
    char szContext[64];
    char szOperation[32];
    char szDetailContext[4096];
} QX_DEVLOG_DETAIL_ENTRY;

#endif /* STROVIN_DEVICESDK_DEVICELOGTYPESSDK_H */
