/* Records of the configuration request family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_SECURECONFIGTYPESSDK_H
#define STROVIN_DEVICESDK_SECURECONFIGTYPESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LegacyConfigStringsSdk.h"

typedef struct tagNET_NAS_INFO {
    uint32_t dwSize; /* 584 */
    int bEnable;
    char szName[128];
    char szAddress[64];
    uint16_t nPort;
    uint8_t byReserved[2];
    char szDirectory[240];
    char szUserName[64];
    char szPassword[64];
    int nInterval;
    int bAnonymity;
    int emProtocol; /* 0 none, 1 FTP, 2 SMB, 3 NFS, 4 ISCSI, 5 Cloud */
} tagNET_NAS_INFO;

typedef struct tagNET_PPPOE_INFO {
    uint32_t dwSize; /* 264 */
    int bEnable;
    char szUserName[128];
    char szPassword[128];
} tagNET_PPPOE_INFO;

typedef struct tagNET_EMAIL_INFO {
    uint32_t dwSize; /* 1776 */
    int bEnable;
    char szAddress[256];
    uint16_t nPort;
    uint8_t byReserved[2];
    char szSendAddress[128];
    char szUserName[64];
    char szPassword[64];
    char szReceiver[128];
    char szTitle[64];
    char* pszReceivers[128]; /* the caller's buffers of 128 characters */
    int nReceiverCapacity;
    int nReceiverCount;
    int bSslEnable;
    int bTlsEnable;
    uint16_t nSendInterv;
    uint8_t bAnonymous;
    uint8_t bAttachEnable;
    int bHealthReportEnable;
    int nHealthReportInterval;
} tagNET_EMAIL_INFO;

typedef struct tagNET_DDNS_INFO {
    uint32_t dwSize; /* 9448 */
    int nDDNSServerNum;
    QX_DDNS_SERVER_CFG stuDDNSServer[10];
} tagNET_DDNS_INFO;

#endif /* STROVIN_DEVICESDK_SECURECONFIGTYPESSDK_H */
