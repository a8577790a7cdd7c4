/* Records of the configurations "HardDiskTank", "RaidGroup",
 * "StoragePoolGroup", "StoragePositionGroup", which CLIENT_ParseData fills
 * and CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_STORAGELISTSSDK_H
#define STROVIN_DEVICESDK_STORAGELISTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_TANK_DISK {
    int nChannel;
    int nCapacity;
    unsigned char byStatus;
    unsigned char byUsedStatus;
    unsigned char byHotBack;
    char szRaidName[128];
    char szType[32];
    int nTank;
    int nRemainSpace;
} tagCFG_TANK_DISK;

typedef struct tagCFG_DISK_TANK {
    char szName[128];
    int nDiskNum; /* disks whose "Chan" was given */
    tagCFG_TANK_DISK stuDisks[32];
} tagCFG_DISK_TANK;

typedef struct tagCFG_DISK_TANK_LIST {
    int nTankNum; /* tanks whose "Name" was given */
    tagCFG_DISK_TANK stuTanks[16];
} tagCFG_DISK_TANK_LIST;

typedef struct tagCFG_RAID_GROUP_ENTRY {
    char szName[128];
    unsigned char byType;
    unsigned char byStatus;
    unsigned char byStatusNum;
    int nMember[256];
    int nMemberNum;
    int nCapacity;
    int nTank;
    int nRemainSpace;
    unsigned char byStatusGroup[16];
} tagCFG_RAID_GROUP_ENTRY;

typedef struct tagCFG_RAID_GROUP_LIST {
    int nRaidNum;
    tagCFG_RAID_GROUP_ENTRY stuRaids[16];
} tagCFG_RAID_GROUP_LIST;

typedef struct tagCFG_STORAGE_POOL_ENTRY {
    char szName[128];
    int nMemberNum;
    char szMember[16][128];
    int nUsed;
    int nCapacity;
    int nStatus;
    int nTank;
} tagCFG_STORAGE_POOL_ENTRY;

typedef struct tagCFG_STORAGE_POOL_LIST {
    int nPoolNum;
    tagCFG_STORAGE_POOL_ENTRY stuPools[16];
} tagCFG_STORAGE_POOL_LIST;

typedef struct tagCFG_STORAGE_POSITION_ENTRY {
    char szName[128];
    char szStoragePoolName[128];
    int nUsed;
    int nCapacity;
    unsigned char byStatus;
} tagCFG_STORAGE_POSITION_ENTRY;

typedef struct tagCFG_STORAGE_POSITION_LIST {
    int nPositionNum;
    tagCFG_STORAGE_POSITION_ENTRY stuPositions[16];
} tagCFG_STORAGE_POSITION_LIST;

#endif /* STROVIN_DEVICESDK_STORAGELISTSSDK_H */
