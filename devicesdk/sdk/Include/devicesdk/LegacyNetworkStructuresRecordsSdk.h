/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYNETWORKSTRUCTURESRECORDSSDK_H
#define STROVIN_DEVICESDK_LEGACYNETWORKSTRUCTURESRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SplitWallCommonRecordsSdk.h"

/* One of the two daily entries of a channel's network-storage schedule: the
 * times and the record types (bits 0 to 2 of the legacy mask, 1 when set). */
typedef struct QXDEV_FTP_CHANNEL_TIME {
    tagQX_TSECT stTime;
    int32_t iTypeFlag0;
    int32_t iTypeFlag1;
    int32_t iTypeFlag2;
    uint8_t reserved[16];
} QXDEV_FTP_CHANNEL_TIME;

/* Network storage (FTP and friends). */
typedef struct QXDEV_FTP_PROTO_CFG_EX {
    uint32_t dwSize;
    int32_t bEnable;
    char szHostIp[16];
    uint16_t wHostPort;
    char szDirName[240];
    char szUserName[64];
    char szPassword[64];
    uint8_t reserved0[2];
    int32_t iFileLen;
    int32_t iInterval;
    QXDEV_FTP_CHANNEL_TIME stChannelTime[16][7][2];
    uint8_t protocol; /* 0 FTP, 1 SMB, 2 NFS, 3 ISCSI */
    uint8_t reserved2[263];
    char szSubDirName[128];
    uint8_t reserved3[6076];
} QXDEV_FTP_PROTO_CFG_EX;

#endif /* STROVIN_DEVICESDK_LEGACYNETWORKSTRUCTURESRECORDSSDK_H */
