/* Records of the event family that callers hand to the exports or receive
 * from them, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_RECORDINGEVENTSSDK_H
#define STROVIN_DEVICESDK_RECORDINGEVENTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_WIFI_DEV_INFO {
    char szMac[40];
    int nLinkQuality;
    NET_TIME_EX stuEnterTime;
    NET_TIME_EX stuLeaveTime;
    int nSearchedCount;
    char szSSID[24];
    NET_TIME_EX stuUTC;
    int emDevType; /* "Station" 1, "AccessPoint" 2 */
    int nChannel;
    int emAuthType;
    int emDataEncryptType;
    char szAPMac[40];
    int nAPChannel;
    char szAPSSID[24];
    int emAPEncryptType;
    int nRSSIQuality;
    uint8_t byReserved[420];
} tagNET_WIFI_DEV_INFO;

typedef struct tagNET_WIFI_VIRTUAL_INFO {
    NET_TIME_EX stuEnterTime;
    char szSrcMac[40];
    char szDstMac[40];
    int nProtocol;
    char szUrl[128];
    char szDomain[64];
    char szTitle[64];
    char szUsrName[32];
    char szPassword[32];
    char szPhoneNum[12];
    char szImei[16];
    char szImsi[16];
    char szLatitude[16];
    char szLongitude[16];
    char szSrcIp[40];
    char szDstIp[40];
    unsigned int nSrcPort;
    unsigned int nDstPort;
    char szSiteNum[16];
    char szDevNum[32];
    char szUsrID[32];
    char szIDFA[64];
    uint8_t byReserved[368];
} tagNET_WIFI_VIRTUAL_INFO;

#endif /* STROVIN_DEVICESDK_RECORDINGEVENTSSDK_H */
