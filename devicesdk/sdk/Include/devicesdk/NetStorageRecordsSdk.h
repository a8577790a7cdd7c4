/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_NETSTORAGERECORDSSDK_H
#define STROVIN_DEVICESDK_NETSTORAGERECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_STORAGE_BLOCK {
    uint32_t dwSize;
    uint32_t nID;
    uint32_t nStreamID;
    uint32_t nRecycleTimestamp;
    uint32_t nBeginTimestamp;
    uint32_t nEndTimestamp;
    uint32_t nLockCount;
    char szDiskUUID[64];
} tagNET_STORAGE_BLOCK;

typedef struct tagNET_IN_STORAGE_GET_WRITE_INFO {
    uint32_t dwSize;
    const char* szName;
} tagNET_IN_STORAGE_GET_WRITE_INFO;

typedef struct tagNET_OUT_STORAGE_GET_WRITE_INFO {
    uint32_t dwSize;
    int nBlockCount;
    tagNET_STORAGE_BLOCK stuBlocks[64];
} tagNET_OUT_STORAGE_GET_WRITE_INFO;

/* Accepted and not used. */
typedef struct tagNET_OUT_STORAGE_ATTACH_WRITE_INFO {
    uint32_t dwSize;
} tagNET_OUT_STORAGE_ATTACH_WRITE_INFO;

typedef struct tagNET_STORAGE_WRITE_INFO {
    uint32_t dwSize;
    int emWriteState;
    int nBlockCount;
    tagNET_STORAGE_BLOCK stuBlocks[64];
} tagNET_STORAGE_WRITE_INFO;

/* The notice is valid only during the call. */
typedef void (*fNetStorageAttachWriteInfoCB)(long lAttachHandle, tagNET_STORAGE_WRITE_INFO* pBuf, int nBufLen,
                                             long dwUser);

typedef struct tagNET_IN_STORAGE_ATTACH_WRITE_INFO {
    uint32_t dwSize;
    const char* szName;
    fNetStorageAttachWriteInfoCB cbNotify;
    int64_t dwUser;
} tagNET_IN_STORAGE_ATTACH_WRITE_INFO;

#endif /* STROVIN_DEVICESDK_NETSTORAGERECORDSSDK_H */
