/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_RAIDREQUESTSSDK_H
#define STROVIN_DEVICESDK_RAIDREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_RAID_INFO {
    uint32_t dwSize;
    char szName[64];
    char szLevel[16];
    int nMemberNum;
    char szMembers[32][64];
} tagNET_RAID_INFO;

typedef struct tagNET_IN_RAID_ADD {
    uint32_t dwSize;
    int nRaidNum;
    tagNET_RAID_INFO stuRaids[16];
} tagNET_IN_RAID_ADD;

typedef struct tagNET_IN_RAID_MODIFY {
    uint32_t dwSize;
    int nRaidNum;
    tagNET_RAID_INFO stuRaids[16];
} tagNET_IN_RAID_MODIFY;

typedef struct tagNET_IN_RAID_REMOVE {
    uint32_t dwSize;
    int nRaidNum;
    char szNames[16][64];
} tagNET_IN_RAID_REMOVE;

typedef struct tagNET_RAID_ADD_RESULT {
    uint32_t dwSize;
    int bResult;
    uint32_t dwErrorCode; /* 0xFFFFFFFF for a device code without an SDK one */
    char szName[64];
} tagNET_RAID_ADD_RESULT;

typedef struct tagNET_RAID_REMOVE_RESULT {
    uint32_t dwSize;
    int bResult;
    uint32_t dwErrorCode;
} tagNET_RAID_REMOVE_RESULT;

typedef struct tagNET_RAID_MODIFY_RESULT {
    uint32_t dwSize;
    int bResult;
    uint32_t dwErrorCode;
} tagNET_RAID_MODIFY_RESULT;

typedef struct tagNET_OUT_RAID_ADD {
    uint32_t dwSize;
    int nResultNum;
    tagNET_RAID_ADD_RESULT stuResults[16];
} tagNET_OUT_RAID_ADD;

typedef struct tagNET_OUT_RAID_REMOVE {
    uint32_t dwSize;
    int nResultNum;
    tagNET_RAID_REMOVE_RESULT stuResults[16];
} tagNET_OUT_RAID_REMOVE;

typedef struct tagNET_OUT_RAID_MODIFY {
    uint32_t dwSize;
    int nResultNum;
    tagNET_RAID_MODIFY_RESULT stuResults[16];
} tagNET_OUT_RAID_MODIFY;

/* The member-disk and SMART queries name one array or disk. */
typedef struct tagNET_IN_RAID_GET_SUBDEVICE {
    uint32_t dwSize;
    const char* szRaidName;
} tagNET_IN_RAID_GET_SUBDEVICE;

typedef struct tagNET_IN_RAID_GET_SUBSMART {
    uint32_t dwSize;
    const char* szSubDeviceName;
} tagNET_IN_RAID_GET_SUBSMART;

/* One SMART attribute of a disk. */
typedef struct tagNET_RAID_SMART_INFO {
    uint32_t dwSize;
    uint32_t dwID;
    char szName[64];
    int nCurrent;
    int nWorst;
    int nThreshold;
    int nPredict;
    char szRaw[16];
} tagNET_RAID_SMART_INFO;

typedef struct tagNET_OUT_RAID_GET_SUBSMART {
    uint32_t dwSize;
    int nSmartNum; /* at most 30 */
    tagNET_RAID_SMART_INFO stuSmartInfos[30];
} tagNET_OUT_RAID_GET_SUBSMART;

#endif /* STROVIN_DEVICESDK_RAIDREQUESTSSDK_H */
