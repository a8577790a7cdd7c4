/* Records of the SDK manager family that callers hand to the exports or
 * receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_RECORDSETTYPESSDK_H
#define STROVIN_DEVICESDK_RECORDSETTYPESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_CTRL_RECORDSET_INSERT_OUT {
    uint32_t dwSize;
    int nRecNo; /* the number the device gave the new record */
} tagNET_CTRL_RECORDSET_INSERT_OUT;

/* One record of a set, read, inserted or updated by number. */
typedef struct tagNET_CTRL_RECORDSET_PARAM {
    uint32_t dwSize;
    int emType; /* _EM_NET_RECORD_TYPE */
    void* pBuf;
    int nBufLen;
} tagNET_CTRL_RECORDSET_PARAM;

/* A record inserted into a set: what goes in, and the number the device gave it. */
typedef struct tagNET_CTRL_RECORDSET_INSERT_IN {
    uint32_t dwSize;
    int emType; /* _EM_NET_RECORD_TYPE */
    void* pBuf;
    int nBufLen;
} tagNET_CTRL_RECORDSET_INSERT_IN;

typedef struct tagNET_CTRL_RECORDSET_INSERT_PARAM {
    uint32_t dwSize;
    tagNET_CTRL_RECORDSET_INSERT_IN stuCtrlRecordSetInfo;
    tagNET_CTRL_RECORDSET_INSERT_OUT stuCtrlRecordSetResult;
} tagNET_CTRL_RECORDSET_INSERT_PARAM;

#endif /* STROVIN_DEVICESDK_RECORDSETTYPESSDK_H */
