/* Records of the configurations "StorageDevGroup", "RecordToGroup", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_STORAGEDEVGROUPSSDK_H
#define STROVIN_DEVICESDK_STORAGEDEVGROUPSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_STORAGE_DEV_GROUP_ENTRY {
    char szGroupName[32];
    unsigned char* pMembers; /* the caller's buffer of nMaxMembers bytes */
    int nMaxMembers;
    int nMemberNum; /* may exceed nMaxMembers; only that many are stored */
    int nIndex;
} tagCFG_STORAGE_DEV_GROUP_ENTRY;

typedef struct tagCFG_RECORD_TO_GROUP_ENTRY {
    int nChannel; /* from 0; the table counts from 1 */
    int bEnable;
    char szGroupName[32];
    int nIndex;
} tagCFG_RECORD_TO_GROUP_ENTRY;

#endif /* STROVIN_DEVICESDK_STORAGEDEVGROUPSSDK_H */
