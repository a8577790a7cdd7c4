/* Storage: disks, RAID, storage groups and points, network storage and iSCSI targets. */
#ifndef STROVIN_DEVICESDK_STORAGESDK_H
#define STROVIN_DEVICESDK_STORAGESDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRulesSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/ShapesSdk.h"

// RAID arrays: 0 add, 1 remove, 2 member disks, 3 SMART values, 4 modify.
CLIENT_SDK_API BOOL CLIENT_OperateRaid(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);

// Subscriptions to what a device pushes (network-storage writes,
// configuration changes, SCADA alarms, UAV flight, video statistics, a
// transmitted text's messages): the attach handle, or 0 with the last error.
CLIENT_SDK_API LLONG CLIENT_NetStorageAttachWriteInfo(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                      int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_NetStorageDetachWriteInfo(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_NetStorageGetWriteInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);

/* One storage device's name, as CLIENT_GetStorageDeviceNames writes it. */
typedef struct tagQX_STORAGE_DEVICE_NAME {
    uint32_t dwSize;
    char szName[128];
} tagQX_STORAGE_DEVICE_NAME;
typedef struct tagQX_IN_ISCSI_TARGETS {
    uint32_t dwSize;
    /* Required. */
    const char* pszAddress;
    int nPort;
    const char* pszUserName;
    const char* pszPassword;
} tagQX_IN_ISCSI_TARGETS;
typedef struct tagQX_ISCSI_TARGET {
    uint32_t dwSize;
    char szName[128];
    char szAddress[64];
    char szUser[128];
    int nPort;
    int nStatus;
} tagQX_ISCSI_TARGET;
typedef struct tagQX_OUT_ISCSI_TARGETS {
    uint32_t dwSize;
    /* The caller's array; its stride is the size of its first element. */
    tagQX_ISCSI_TARGET* pstuTargets;
    int nMaxCount;
    int nRetCount;
} tagQX_OUT_ISCSI_TARGETS;
typedef struct tagQX_STORAGE_PARTITION {
    uint32_t dwSize;
    char szName[128];
    int64_t nTotalSpace;
    int64_t nFreeSpace;
    char szMountOn[64];
    char szFileSystem[16];
    /* 1 when the device calls it "LvAvailable". */
    int nStatus;
} tagQX_STORAGE_PARTITION;
typedef struct tagNET_RAID_MEMBER_INFO {
    uint32_t dwSize;
    uint32_t nID;
    int bSpare;
} tagNET_RAID_MEMBER_INFO;
typedef struct tagQX_STORAGE_RAID {
    uint32_t dwSize;
    int nLevel;
    uint32_t nState;
    int nMemberNum;
    char szMembers[32][128];
    float fRecoverPercent;
    float fRecoverMBps;
    float fRecoverTimeRemain;
    /* No count of its own: entries not read stay zero. */
    tagNET_RAID_MEMBER_INFO stuMemberInfos[32];
} tagQX_STORAGE_RAID;
typedef struct tagQX_STORAGE_TANK {
    uint32_t dwSize;
    int nLevel;
    int nTankNo;
    int nSlot;
} tagQX_STORAGE_TANK;
typedef struct tagQX_STORAGE_DEVICE {
    uint32_t dwSize;
    char szName[128];
    int64_t nTotalSpace;
    /* The sum of the partitions' free space. */
    int64_t nFreeSpace;
    /* 0 "DISK", 1 "CDROM", 2 "FLASH". */
    uint8_t byMedia;
    /* 0 "ATA", 1 "SATA", 2 "USB", 3 "SDIO", 4 "SCSI". */
    uint8_t byBUS;
    /* 0 "PhysicalVolume", 1 "RaidVolume", 2 "VolumeGroup", 3 "iSCSI". */
    uint8_t byVolume;
    /* The index of the state in the device-state table. */
    uint8_t byState;
    int nPhysicNo;
    int nLogicNo;
    char szParent[128];
    char szModule[128];
    char szSerial[48];
    char szFirmware[64];
    int nPartitionNum;
    tagQX_STORAGE_PARTITION stuPartitions[32];
    tagQX_STORAGE_RAID stuRaid;
    tagQX_ISCSI_TARGET stuISCSI;
    int bTank;
    tagQX_STORAGE_TANK stuTank;
} tagQX_STORAGE_DEVICE;

CLIENT_SDK_ASSERT(sizeof(tagQX_STORAGE_DEVICE_NAME) == 132, "tagQX_STORAGE_DEVICE_NAME");

CLIENT_SDK_API BOOL CLIENT_GetISCSITargets(LLONG lLoginID, const struct tagQX_IN_ISCSI_TARGETS* pInParam,
                                           struct tagQX_OUT_ISCSI_TARGETS* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetStorageDeviceInfo(LLONG lLoginID, const char* pszDevName,
                                                struct tagQX_STORAGE_DEVICE* pDevice, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetStorageDeviceNames(LLONG lLoginID, struct tagQX_STORAGE_DEVICE_NAME* pstuNames,
                                                 int nMaxCount, int* pnRetCount, int nWaitTime);

typedef struct tagCFG_NAS_SERVER_INFO {
    int bEnable;
    char szName[128];
    int emProtocol; /* tagEM_CFG_NAS_PROTOCOL */
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szDirectory[128];
    int emCharEncoding; /* tagEM_CFG_NAS_ENCODING */
    unsigned int nTimeOut;
    unsigned int nStreamID;
    tagCFG_NET_TIME_EX stuUpdateTime;
    int emCloudProtocol; /* tagEM_CFG_NAS_CLOUD */
    char szSubDirectory[256];
} tagCFG_NAS_SERVER_INFO;
typedef struct tagCFG_NAS_INFO_NEW {
    int nNasType; /* 1 list form read, 0 legacy form read */
    tagCFG_NAS_INFO stuNasOld;
    int nNasServerNum;
    tagCFG_NAS_SERVER_INFO stuNasServer[16];
} tagCFG_NAS_INFO_NEW;
typedef struct __tagCFG_METADATA_SERVER {
    unsigned int dwSize;
    int bEnable;
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szDeviceID[32];
} __tagCFG_METADATA_SERVER;
typedef struct tagCFG_REMOTE_STORAGELIMIT_ENTRY {
    char szName[128];
    int nFileLength;
    int nInterval;
    /* The caller's nMaxChnCount blocks of seven days of two sections. */
    tagCFG_TIME_SECTION* pstuChnTime;
    int nMaxChnCount;
    int nChnCount;
} tagCFG_REMOTE_STORAGELIMIT_ENTRY;
typedef struct tagCFG_REMOTE_STORAGELIMIT_GROUP {
    tagCFG_REMOTE_STORAGELIMIT_ENTRY stuRemoteStorageLimit[16];
    int nLimitCount;
} tagCFG_REMOTE_STORAGELIMIT_GROUP;
typedef struct AV_CFG_Raid {
    unsigned int nStructSize;
    char szName[64];
    int nLevel;
    int nMemberNum;
    char szMembers[32][260];
} AV_CFG_Raid;
typedef struct AV_CFG_StorageGroupChannel {
    unsigned int nStructSize;
    int nMaxPictures;
    char szPath[32];
} AV_CFG_StorageGroupChannel;
typedef struct AV_CFG_StorageGroup {
    unsigned int nStructSize;
    char szName[64];
    char szMemo[128];
    int nFileHoldTime;
    int bOverWrite;
    char szRecordPathRule[260];
    char szPicturePathRule[260];
    AV_CFG_StorageGroupChannel stuChannels[1024];
    int nChannelCount;
    char szCustomName[64];
    char szSubDevices[16][64];
    int nSubDevice;
} AV_CFG_StorageGroup;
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
typedef struct tagCFG_SPECIAL_DIR_INFO {
    char szBackgroudImageDirectory[260];
    char szWindowIconDirectory[260];
    char szEventVoiceDirectory[260];
} tagCFG_SPECIAL_DIR_INFO;
typedef struct tagCFG_CAP_FILEMANAGER {
    int nMaxUploadFileSize;
} tagCFG_CAP_FILEMANAGER;
typedef struct tagCFG_CAP_LOG {
    int nMaxSize;
    int nMaxPageSize;
    int bSupportStartNo;
    int bSupportTypeFilter;
    int bSupportTimeFilter;
} tagCFG_CAP_LOG;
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
typedef struct tagCFG_STORAGE_POINT_ENTRY {
    unsigned int dwSize;
    int emStoragePointType; /* EM_STORAGEPOINT_TYPE */
    signed char nLocal;
    char szCompressServer[256];
    char szRedundantServer[256];
    char szRemoteServer[256];
    int bAutoSync;
    unsigned int nAutoSyncRange;
    int bLocalEmergency;
    unsigned int nCompressBefore;
} tagCFG_STORAGE_POINT_ENTRY;
typedef struct tagCFG_RECORDTOSTORAGEPOINT_INFO {
    int nStoragePointNum;
    tagCFG_STORAGE_POINT_ENTRY stuStoragePoints[32];
} tagCFG_RECORDTOSTORAGEPOINT_INFO;
typedef struct tagQX_FORMAT_PATITION {
    uint32_t dwSize;
    const char* pszStorageName;
    const char* pszPatitionName;
    /* May be null. */
    const char* pszFileSystem;
} tagQX_FORMAT_PATITION;
typedef struct tagQX_EJECT_STORAGE_DEVICE {
    uint32_t dwSize;
    const char* pszStorageName;
} tagQX_EJECT_STORAGE_DEVICE;
typedef struct tagQX_LOAD_STORAGE_DEVICE {
    uint32_t dwSize;
    const char* pszStorageName;
} tagQX_LOAD_STORAGE_DEVICE;
typedef struct tagNET_IN_STORAGE_DEV_NAMES {
    uint32_t dwSize;
    int emVolumeType;
} tagNET_IN_STORAGE_DEV_NAMES;
typedef struct tagNET_IN_STORAGE_DEV_INFOS {
    uint32_t dwSize;
    int emVolumeType;
} tagNET_IN_STORAGE_DEV_INFOS;
typedef struct tagNET_OUT_STORAGE_DEV_NAMES {
    uint32_t dwSize;
    int nDevNamesNum;
    char szDevNames[128][128];
} tagNET_OUT_STORAGE_DEV_NAMES;
typedef struct tagNET_IN_HDD_TEMPERATURE {
    uint32_t dwSize;
    char szName[16];
} tagNET_IN_HDD_TEMPERATURE;

/* SMART attribute 194, the drive temperature. */
typedef struct tagNET_OUT_HDD_TEMPERATURE {
    uint32_t dwSize;
    int nID;
    char szName[64];
    int nCurrent;
    int nWorst;
    int nThreshold;
    char szRaw[32];
    int nPredict;
    int nSync;
} tagNET_OUT_HDD_TEMPERATURE;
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

/* At most 32 member disks, each a storage-device record. */
typedef struct tagNET_OUT_RAID_GET_SUBDEVICE {
    uint32_t dwSize;
    int nSubDeviceNum;
    tagQX_STORAGE_DEVICE stuSubDevices[32];
} tagNET_OUT_RAID_GET_SUBDEVICE;
typedef struct CFG_MCS_ALARM_INFO {
    int bEnable;
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
} CFG_MCS_ALARM_INFO;
typedef struct tagNET_OUT_STORAGE_DEV_INFOS {
    uint32_t dwSize;
    int nDevInfosNum;
    tagQX_STORAGE_DEVICE stuDevInfos[128];
} tagNET_OUT_STORAGE_DEV_INFOS;

#endif /* STROVIN_DEVICESDK_STORAGESDK_H */
