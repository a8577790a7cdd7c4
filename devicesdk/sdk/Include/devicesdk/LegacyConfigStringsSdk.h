/* Records of the platform family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYCONFIGSTRINGSSDK_H
#define STROVIN_DEVICESDK_LEGACYCONFIGSTRINGSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct QX_DDNS_SERVER_CFG {
    int32_t dwId;
    int32_t bEnable;
    char szServerType[32];
    char szServerIp[256];
    int32_t dwServerPort;
    char szDomainName[256];
    char szUserName[64];
    char szUserPsw[32];
    char szAlias[32];
    int32_t dwAlivePeriod;
    uint8_t bDefaultHostName;
    char szDefaultHostName[60];
    char reserved0[3]; /* keeps the e-mail address where the devices put it */
    char szEmail[64];
    char reserved[128];
} QX_DDNS_SERVER_CFG;

typedef struct QXDEV_MULTI_DDNS_CFG {
    uint32_t dwSize;
    uint32_t dwDdnsServerNum;
    QX_DDNS_SERVER_CFG struDdnsServer[10];
} QXDEV_MULTI_DDNS_CFG;

typedef struct QXDEV_URL_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    int32_t nField1;
    char szField2[16];
    uint16_t wField3;
    int32_t nField4;
    char szField5[128];
    char szField6[128];
    char szField9[48];
} QXDEV_URL_CFG;

typedef struct QXDEV_TRANSFER_STRATEGY_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    int32_t iStrategy; /* 0 image quality first, 1 fluency first, 2 automatic */
} QXDEV_TRANSFER_STRATEGY_CFG;

typedef struct QXDEV_DOWNLOAD_STRATEGY_CFG {
    uint32_t dwSize;
    int32_t bEnable;
} QXDEV_DOWNLOAD_STRATEGY_CFG;

#endif /* STROVIN_DEVICESDK_LEGACYCONFIGSTRINGSSDK_H */
