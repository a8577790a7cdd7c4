/* The network configurations: interfaces, wireless, network applications and services. */
#ifndef STROVIN_DEVICESDK_NETWORKCONFIGSDK_H
#define STROVIN_DEVICESDK_NETWORKCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/ShapesSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

typedef struct tagCFG_NAS_INFO {
    unsigned int dwEnable;
    int nVersion;
    int nProtocol;
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szDirectory[256];
    int nFileLen;
    int nInterval;
    tagCFG_TIME_SECTION stuChnTime[256][7][2];
    /* Sections read when parsing; channels to write when packing. */
    int nChnTimeCount;
} tagCFG_NAS_INFO;
typedef struct tagCFG_MOBILE_INFO {
    int bEnable;
    int emMsgType; /* tagEM_CFG_MSG_TYPE */
    char szTitle[128];
    int nReceiverNum;
    char szReceivers[100][32];
} tagCFG_MOBILE_INFO;
typedef struct tagCFG_STP_INFO {
    int bEnable;
} tagCFG_STP_INFO;
typedef struct tagCFG_EMAIL_INFO {
    int bEnable;
    int bSslEnable;
    int bTlsEnable;
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    int bAnonymous;
    char szSendAddress[256];
    int nRetReceiversNum;
    char szReceivers[100][256];
    char szTitle[256];
    int bOnlyAttachment;
    int bAttachEnable;
    int nSendInterv;
    bool abHealthReport;
    int bHealthReport;
    int nHealthInterval;
} tagCFG_EMAIL_INFO;
typedef struct tagCFG_AIO_APP_CONFIG_INFO {
    char szAddress[16];
} tagCFG_AIO_APP_CONFIG_INFO;
typedef struct tagCFG_LOWRATEWPAN_CAPS_INFO {
    int nMaxPageSize;
} tagCFG_LOWRATEWPAN_CAPS_INFO;
typedef struct tagCFG_NETWORK_INTERFACE {
    char szName[128];
    char szIP[256];
    char szSubnetMask[256];
    char szDefGateway[256];
    int bDhcpEnable;
    int bDnsAutoGet;
    char szDnsServers[2][256];
    int nMTU;
    char szMacAddress[256];
    int bEnable;
    int bReservedIP;
    int emNetMode; /* tagEM_CFG_NETWORK_NETMODE */
    int emNetType; /* tagEM_CFG_NETWORK_TYPE */
    int nBonding;  /* -1 not reported */
} tagCFG_NETWORK_INTERFACE;
typedef struct tagCFG_NETWORK_INFO {
    char szHostName[128];
    char szDomain[128];
    char szDefInterface[128];
    int nInterfaceNum;
    tagCFG_NETWORK_INTERFACE stuInterfaces[32];
} tagCFG_NETWORK_INFO;
typedef struct tagCFG_SERVER_INFO {
    int nPort;
    char szAddress[256];
} tagCFG_SERVER_INFO;
typedef struct tagCFG_REGISTER_SERVER_INFO {
    int bEnable;
    char szDeviceID[256];
    int nServersNum;
    tagCFG_SERVER_INFO stuServers[10];
} tagCFG_REGISTER_SERVER_INFO;
typedef struct tagCFG_DVRIP_INFO {
    int nTcpPort;
    int nSSLPort;
    int nUDPPort;
    int nMaxConnections;
    int bMCASTEnable;
    int nMCASTPort;
    char szMCASTAddress[256];
    int nRegistersNum;
    tagCFG_REGISTER_SERVER_INFO stuRegisters[10];
    int emStreamPolicy; /* tagSTREAM_POLICY */
} tagCFG_DVRIP_INFO;
typedef struct tagCFG_RTSP_INFO_IN {
    int dwSize;
    int bEnable;
    int nPort;
    int nRtpStartPort;
    int nRtpEndPort;
    int bHttpEnable;
    int nHttpPort;
} tagCFG_RTSP_INFO_IN;
typedef struct tagCFG_RTSP_INFO_OUT {
    int dwSize;
    int bEnable;
    int nPort;
    int nRtpStartPort;
    int nRtpEndPort;
    int bHttpEnable;
    int nHttpPort;
} tagCFG_RTSP_INFO_OUT;
typedef struct tagCFG_MULTICAST_INFO {
    int nStructSize;
    unsigned char bReserved;
    unsigned char byReserved[3];
    int bEnable;
    char szMulticastAddr[256];
    int nPort;
    char szLocalAddr[256];
    int nChannelID;
    int nStreamType;
} tagCFG_MULTICAST_INFO;
typedef struct tagCFG_MULTICASTS_INFO {
    int nStructSize;
    tagCFG_MULTICAST_INFO stuMultiInfo[256];
    int nCount;
} tagCFG_MULTICASTS_INFO;
typedef struct tagCFG_MULTICASTS_INFO_OUT {
    int dwSize;
    tagCFG_MULTICASTS_INFO stuTSMulticast;
    tagCFG_MULTICASTS_INFO stuRTPMulticast;
    tagCFG_MULTICASTS_INFO stuVAVUMulticast;
    tagCFG_MULTICASTS_INFO stuRTPAudioMulticast;
} tagCFG_MULTICASTS_INFO_OUT;
typedef struct tagCFG_MULTICASTS_INFO_IN {
    int dwSize;
    tagCFG_MULTICAST_INFO* pTSMulticast;
    int nTSCount;
    tagCFG_MULTICAST_INFO* pRTPMulticast;
    int nRTPCount;
    tagCFG_MULTICAST_INFO* pVAVUMulticast;
    int nVAVUCount;
    tagCFG_MULTICAST_INFO* pRTPAudioMulticast;
    int nRTPAudioCount;
} tagCFG_MULTICASTS_INFO_IN;
typedef struct tagCFG_HTTPS_INFO {
    int bEnable;
    int nPort;
    char szRootCertificatePath[128];
    char szCountry[8];
    char szState[64];
    char szLocatity[64];
    char szOrganization[64];
    char szOrganizationUnit[64];
    char szCommonName[128];
    char szEmail[128];
    char szName[128];
    char szPath[128];
    int nUsefulLife;
} tagCFG_HTTPS_INFO;
typedef struct tagCFG_WLAN_INFO {
    char szWlanName[32];
    int bEnable;
    char szSSID[36];
    int bConnectEnable;
    int bLinkEnable;
    int nLinkMode; /* 0 "Auto", 1 "Ad-hoc", 2 "Infrastructure"; 3 unknown */
    int nEncryption; /* 0 "Off" .. 11 "WPA2-PSK-AES"; 12 unknown */
    int emAuthentication; /* 1 "OPEN" .. 12; 0 unknown */
    int emDataEncryption; /* 1 "NONE" .. 5 "TKIP+AES"; 0 unknown */
    int nKeyType; /* 0 "Hex", 1 "ASCII"; 2 unknown */
    int nKeyID;
    char szKeys[4][32];
    int bKeyFlag;
    int emEapMethod; /* 1 "PEAP", 2 "TLS", 3 "TTLS" */
    int emEapAuthType; /* 1 "NONE" .. 5 "GTC" */
    char szIdentity[64];
    char szAnonymousID[64];
    char szPassword[64];
    char szCaCert[512];
    char szUserCert[512];
    char szIPAddress[40];
    char szSubnetMask[40];
    char szDefaultGateway[40];
    int bDhcpEnable;
    char szDnsServers[2][40];
} tagCFG_WLAN_INFO;
typedef struct tagCFG_NETAPP_WLAN {
    int nNum; /* entries in use, at most 8 */
    tagCFG_WLAN_INFO stuWlanInfo[8];
} tagCFG_NETAPP_WLAN;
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
typedef struct tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT {
    uint32_t dwSize;
} tagNET_IN_NETAPP_GET_NET_RESOURCE_STAT;

/* How much of the device's network capacity is in use. */
typedef struct tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT {
    uint32_t dwSize;
    int nIPChanneIn;
    int nNetRemain;
    int nNetCapability;
    int nRemotePreview;
    int nRemotePlayAndDownload;
    int nRemoteSendRemain;
    int nRemoteSendCapability;
} tagNET_OUT_NETAPP_GET_NET_RESOURCE_STAT;

/* Versioned by its size field; callers pass arrays stepped by their record's size. */
typedef struct tagQXDEV_NETINTERFACE_INFO {
    uint32_t dwSize;
    int bValid;
    int bVirtual;
    int nSpeed;
    int nDHCPState; /* 0 "Disable", 1 "Working", 2 "Success", -1 anything else */
    char szName[260];
    char szType[260];
    char szMAC[40];
    char szSSID[36];
    char szConnStatus[260];
    int nSupportedModeNum;
    char szSupportedModes[64][64];
} tagQXDEV_NETINTERFACE_INFO;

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

#endif /* STROVIN_DEVICESDK_NETWORKCONFIGSDK_H */
