/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_LEGACYNETWORKSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_LEGACYNETWORKSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct QXDEV_MAIL_CFG {
    char szMailIPAddr[256];
    uint8_t reserved0[256];
    uint16_t wMailPort;
    uint8_t reserved1[4];
    char szSenderAddr[128];
    char szUserName[64];
    char szUserPsw[64];
    char szDestAddr[3][128];
    char szSubject[64];
    uint8_t bEnable;
    uint8_t bSSLEnable; /* 0 none, 1 SSL, 2 TLS */
    uint16_t wSendInterval;
    uint8_t bAnonymous;
    uint8_t bAttachEnable;
    uint8_t reserved2[154];
} QXDEV_MAIL_CFG;

/* The network parameters of legacy configuration command 91. */
typedef struct QXDEV_NETWORK_CFG {
    uint32_t dwSize;
    uint8_t reserved0[16];
    uint16_t wMaxConnections;
    uint16_t wTcpPort;
    uint16_t wUdpPort;
    uint16_t wHttpPort;
    uint8_t reserved1[2];
    uint16_t wSslPort;
    uint8_t reserved2[1592];
    uint8_t bMcastEnable;
    uint8_t reserved3;
    uint16_t wMcastPort;
    char szMcastIp[16];
    uint8_t reserved4[212];
    uint8_t bPPPoEEnable;
    uint8_t reserved5[19];
    char szPPPoEUserName[64];
    char szPPPoEPassword[32];
    uint8_t reserved6[1068];
} QXDEV_NETWORK_CFG;

/* One network interface of NET_CFG_EX. */
typedef struct NET_ETHERNET_EX {
    char sDevIPAddr[16];
    char sDevIPMask[16];
    char sGatewayIP[16];
    uint8_t reserved0[2];
    uint8_t bValid; /* bit 0 enabled, bit 1 DHCP */
    uint8_t bDefaultEth;
    uint8_t reserved1[40];
    uint8_t bMode; /* 1 load balancing, 2 no bonding, 3 active backup */
    uint8_t reserved2[31];
    char szEthernetName[64];
} NET_ETHERNET_EX;

typedef struct NET_CFG_EX {
    uint32_t dwSize;
    char sDevName[16];
    uint8_t reserved0[12];
    uint32_t dwEthernetNum;
    NET_ETHERNET_EX stEtherNet[10];
    uint8_t reserved1[1636];
} NET_CFG_EX;

typedef struct QXDEV_DNS_CFG {
    char szPrimaryIp[16];
    char szSecondaryIp[16];
    uint8_t reserved[256];
} QXDEV_DNS_CFG;

typedef struct QXDEV_RTSP_CFG {
    uint16_t wPort;
    uint8_t reserved[62];
} QXDEV_RTSP_CFG;

typedef struct QXDEV_IPIFILTER_CFG_EX {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType; /* 0 trust list, 1 banned list */
    uint32_t dwBannedIPNum;
    char szBannedIP[512][16];
    uint8_t reserved0[32];
    uint32_t dwTrustIPNum;
    char szTrustIP[512][16];
    uint8_t reserved1[288];
} QXDEV_IPIFILTER_CFG_EX;

typedef struct QXDEV_NTP_CFG {
    int32_t bEnable;
    int32_t nHostPort;
    char szHostIp[32];
    char szDomainName[128];
    int32_t nType; /* 0 IP address, 1 domain name */
    int32_t nUpdateInterval;
    int32_t nTimeZone;
    uint8_t reserved[128];
} QXDEV_NTP_CFG;

typedef struct QXDEV_SERVER_INFO {
    char szServerIp[32];
    int32_t nServerPort;
    uint8_t reserved[3];
    uint8_t byAddrType; /* 1 domain name */
    char szDomainName[60];
} QXDEV_SERVER_INFO;

typedef struct QXDEV_REGISTER_SERVER {
    uint32_t dwSize;
    uint8_t bServerNum;
    uint8_t reserved0[3];
    QXDEV_SERVER_INFO lstServer[10];
    uint8_t bEnable;
    char szDeviceID[32];
    uint8_t reserved1[95];
} QXDEV_REGISTER_SERVER;

typedef struct QXDEV_IPV6_CFG {
    char szLinkAddr[44];
    char szHostIP[40];
    uint32_t dwPreFix;
    char szGateWay[40];
    int32_t bAutoGet;
    char szPrimaryDns[40];
    char szSecondDns[40];
    uint8_t reserved[256];
} QXDEV_IPV6_CFG;

typedef struct QXDEV_WLAN_INFO {
    int32_t nEnable; /* 0: enabled */
    char szSSID[36];
    int32_t nLinkMode;
    int32_t nEncryption;
    int32_t nKeyType;
    int32_t nKeyID;
    char szKeys[4][32];
    int32_t nKeyFlag;
    uint8_t reserved[12];
} QXDEV_WLAN_INFO;

#endif /* STROVIN_DEVICESDK_LEGACYNETWORKSTRUCTURESSDK_H */
