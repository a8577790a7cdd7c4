/* The records of MasterSlaveGroupSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_MASTERSLAVEGROUPRECORDSSDK_H
#define STROVIN_DEVICESDK_MASTERSLAVEGROUPRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ObjectAnalysisRecordsSdk.h"

/* The leading word is never filled; a push of another kind arrives as a
 * record of zeros. */
typedef struct tagNET_MSGROUP_NOTIFY_INFO {
    int nLeading;
    int nSlave;
    char szClass[16];
    uint32_t nObjectID;
    tagNET_RECT stuBoundingBox;
    char byReserved[512];
} tagNET_MSGROUP_NOTIFY_INFO;
typedef struct tagNET_OUT_MSGROUP_ATTACH_INFO {
    uint32_t dwSize;
} tagNET_OUT_MSGROUP_ATTACH_INFO;

/* (attach handle, the pushed object, the record's size, the caller's
 * value), on the SDK thread that receives the push; the record lives only
 * during the call. */
typedef void (*fMSGroupNotifyCallBack)(LLONG lAttachHandle, tagNET_MSGROUP_NOTIFY_INFO* pstuNotifyInfo,
                                       unsigned int nBufLen, LDWORD dwUser);
typedef struct tagNET_IN_MSGROUP_ATTACH_INFO {
    uint32_t dwSize;
    int nGroupID;
    fMSGroupNotifyCallBack cbNotify;
    LDWORD dwUser;
} tagNET_IN_MSGROUP_ATTACH_INFO;

#endif /* STROVIN_DEVICESDK_MASTERSLAVEGROUPRECORDSSDK_H */
