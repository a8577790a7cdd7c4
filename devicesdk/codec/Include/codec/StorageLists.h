// Storage overviews of a device, each a list of up to 16 entries under a
// top-level member named like the configuration: hard-disk tanks with their
// disks, RAID groups, storage pools and storage positions.
#pragma once

#include "codec/CodecExport.h"

struct tagCFG_TANK_DISK {
    int nChannel;
    int nCapacity;
    unsigned char byStatus;
    unsigned char byUsedStatus;
    unsigned char byHotBack;
    char szRaidName[128];
    char szType[32];
    int nTank;
    int nRemainSpace;
};

struct tagCFG_DISK_TANK {
    char szName[128];
    int nDiskNum; // disks whose "Chan" was given
    tagCFG_TANK_DISK stuDisks[32];
};

struct tagCFG_DISK_TANK_LIST {
    int nTankNum; // tanks whose "Name" was given
    tagCFG_DISK_TANK stuTanks[16];
};

struct tagCFG_RAID_GROUP_ENTRY {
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
};

struct tagCFG_RAID_GROUP_LIST {
    int nRaidNum;
    tagCFG_RAID_GROUP_ENTRY stuRaids[16];
};

struct tagCFG_STORAGE_POOL_ENTRY {
    char szName[128];
    int nMemberNum;
    char szMember[16][128];
    int nUsed;
    int nCapacity;
    int nStatus;
    int nTank;
};

struct tagCFG_STORAGE_POOL_LIST {
    int nPoolNum;
    tagCFG_STORAGE_POOL_ENTRY stuPools[16];
};

struct tagCFG_STORAGE_POSITION_ENTRY {
    char szName[128];
    char szStoragePoolName[128];
    int nUsed;
    int nCapacity;
    unsigned char byStatus;
};

struct tagCFG_STORAGE_POSITION_LIST {
    int nPositionNum;
    tagCFG_STORAGE_POSITION_ENTRY stuPositions[16];
};

extern "C" {
CFGCODEC_API int Comm_HardDiskTank_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_HardDiskTank_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_Raid_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_Raid_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_StoragePool_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_StoragePosition_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
