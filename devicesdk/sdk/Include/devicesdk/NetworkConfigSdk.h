/* The network configurations: interfaces, wireless and mobile networks, address filters, and
 * the network services (DDNS, NTP, mail, FTP, SIP, SNMP, syslog, RTSP, alarm centre, platform
 * access). */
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

/* Command 95: the SNMP settings, the device's own block carried unchanged. */
typedef struct QXDEV_NET_SNMP_CFG {
    uint8_t byData[332];
} QXDEV_NET_SNMP_CFG;

/* Command 83: the network cards, as the device lists them. */
typedef struct QXDEV_NETCARD_CFG {
    uint32_t dwNetCardNum; /* at most 128 */
    uint8_t stuNetCard[128][32];
    uint8_t reserved[32];
} QXDEV_NETCARD_CFG;
CLIENT_SDK_ASSERT(sizeof(QXDEV_NETCARD_CFG) == 4132, "QXDEV_NETCARD_CFG");

/* Command 88: the wireless networks in reach. */
typedef struct QXDEV_WLAN_DEVICE_EX2 {
    char szSSID[36];
    char szMacAddr[18];
    uint8_t byApConnected;
    uint8_t byLinkMode;
    int32_t nRSSIQuality;
    uint32_t dwApMaxBitRate;
    uint8_t byAuthMode;
    uint8_t byEncrAlgr; /* the SDK's security code: the device's n as n + 3, 0 none */
    uint8_t byLinkQuality;
    uint8_t reserved[61];
} QXDEV_WLAN_DEVICE_EX2;
CLIENT_SDK_ASSERT(sizeof(QXDEV_WLAN_DEVICE_EX2) == 128, "QXDEV_WLAN_DEVICE_EX2");

typedef struct QXDEV_WLAN_DEVICE_LIST_EX {
    uint32_t dwSize;
    uint32_t bWlanDevCount; /* at most 32 */
    QXDEV_WLAN_DEVICE_EX2 lstWlanDev[32];
    uint8_t reserved[256];
} QXDEV_WLAN_DEVICE_LIST_EX;

/* Command 101: the wireless router mode. */
typedef struct QXDEV_WIRELESS_ROUTING_CFG {
    int32_t bEnable;
    char szSSID[36];
    int32_t bHideSSID;
    char szHostIP[16];
    char szSubMark[16];
    char szGateWay[16];
    char szCountry[32];
    int32_t nSafeType;   /* 0 OPEN, 1 WEP, 2 WPA-PSK, 3 WPA2-PSK */
    int32_t nEncryption; /* 0 AUTO, 1 OPEN, 2 SHARED, 3 TKIP, 4 AES */
    char szKey[32];
    int32_t nChannel;
    int32_t bAutoChannelSelect;
} QXDEV_WIRELESS_ROUTING_CFG;
CLIENT_SDK_ASSERT(sizeof(QXDEV_WIRELESS_ROUTING_CFG) == 172, "QXDEV_WIRELESS_ROUTING_CFG");

/* Command 37: the address filter with 200 entries per list (86 has 512). */
typedef struct QXDEV_IPIFILTER_CFG {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType; /* 0 trust list, 1 banned list */
    uint32_t dwBannedIPNum;
    char szBannedIP[200][16];
    uint8_t reserved0[32];
    uint32_t dwTrustIPNum;
    char szTrustIP[200][16];
    uint8_t reserved1[288];
} QXDEV_IPIFILTER_CFG;

/* Command 40: who receives event messages; entries are not always terminated. */
typedef struct QXDEV_MMS_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    uint32_t dwReceiverNum;
    char SZReceiver[100][32];
    uint8_t byType;
    char SZTitle[32];
    uint8_t reserved[223];
} QXDEV_MMS_CFG;

/* Command 70: the SIP account of one channel. */
typedef struct _QXDEV_SIP_CFG {
    int32_t bUnregOnBoot;
    char szAccoutName[64];
    char szSIPServer[128];
    char szOutBoundProxy[128];
    uint32_t dwUserID;
    uint32_t dwAuthID;
    char szAuthPassword[64];
    char szSTUNServer[128];
    uint32_t dwRegExp;
    uint32_t dwLocalSIPPort;
    uint32_t dwLocalRTPPort;
    int32_t bEnable;
    char szNotifyID[128];
    NET_TIME stuRegTime;
    uint8_t reserved[868];
} _QXDEV_SIP_CFG;

/* The MAC filters, which devices are not asked for: their structures carry
 * their sizes so that callers' versions convert. */
typedef struct MACFILTER_INFO {
    uint32_t dwSize;
    uint32_t dwMacNum;
    char szMac[512][40];
} MACFILTER_INFO;

typedef struct QXDEV_MACFILTER_CFG {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType;
    MACFILTER_INFO stuBannedMac;
    MACFILTER_INFO stuTrustMac;
} QXDEV_MACFILTER_CFG;

typedef struct MACIP_INFO {
    uint32_t dwSize;
    char szMac[40];
    char szIp[16];
} MACIP_INFO;

typedef struct QXDEV_MACIPFILTER_CFG {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType;
    uint32_t dwBannedMacIpNum;
    MACIP_INFO stuBannedMacIp[512];
    uint32_t dwTrustMacIpNum;
    MACIP_INFO stuTrustMacIp[512];
} QXDEV_MACIPFILTER_CFG;

/* Commands 41 and 42: who may wake the device by message or by a call. */
typedef struct QXDEV_SMSACTIVATION_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    uint32_t dwSendorNum;
    char SZSendorNumber[100][32];
    uint8_t reserved[256];
} QXDEV_SMSACTIVATION_CFG;

typedef struct QXDEV_DIALINACTIVATION_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    uint32_t dwCallerNum;
    char SZCallerNumber[100][32];
    uint8_t reserved[256];
} QXDEV_DIALINACTIVATION_CFG;

/* The stream-media protocol a device offers: 0 none named, 1 "SIP", 2 "RTSP". */
typedef struct QX_STREAM_MEDIA_EN {
    int emProtocolType;
    char reserved[16];
} QX_STREAM_MEDIA_EN;

/* Command 91: the older network configuration, whose interface entries are
 * shorter than the current ones. */
typedef struct QXDEV_ETHERNET_OLDER {
    char sDevIPAddr[16];
    char sDevIPMask[16];
    char sGatewayIP[16];
    uint8_t byFlags[4];
    char szMac[40];
    uint8_t bMode;
    uint8_t reserved[15];
    char szEthernetName[16];
} QXDEV_ETHERNET_OLDER;

typedef struct QXDEV_NET_CFG_MULTI_ETH {
    uint32_t dwSize;
    char sDevName[16];
    uint16_t wPorts[6];
    uint32_t dwEthernetNum;
    QXDEV_ETHERNET_OLDER stEtherNet[10];
    uint8_t byHostMembers[1124];
    uint8_t reserved[640];
} QXDEV_NET_CFG_MULTI_ETH;

/* Command 93: one entry of the 3G traffic configuration. */
typedef struct QXDEV_3GFLOW_INFO_CFG {
    uint8_t bytes[96];
} QXDEV_3GFLOW_INFO_CFG;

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

typedef struct QX_3G_TIMESECT {
    uint8_t enable;
    uint8_t beginHour;
    uint8_t beginMinute;
    uint8_t beginSecond;
    uint8_t endHour;
    uint8_t endMinute;
    uint8_t endSecond;
    uint8_t reserved;
} QX_3G_TIMESECT;

/* One channel of the platform-access protocol 11. */
typedef struct QX_PLATFORM_CHANNEL {
    int32_t nValue;
    char szText[32];
} QX_PLATFORM_CHANNEL;

/* Platform access over protocol 11 (the other protocols' blocks travel whole). */
typedef struct QX_PLATFORM_ACCESS_11 {
    uint32_t dwSize; /* 724 */
    int32_t nValueA;
    int32_t nValueB;
    int32_t nValueC;
    char szServerIp[16]; /* dotted IPv4 */
    uint16_t wServerPort;
    char szText1[16];
    char szText2[32];
    char szText3[32];
    char szText4[32];
    QX_PLATFORM_CHANNEL stChannels[16];
} QX_PLATFORM_ACCESS_11;

/* The older, shorter mail record the network configuration carries, with
 * the older mail text's field widths. */
typedef struct QX_OLD_MAIL_CFG {
    char szMailIPAddr[16];
    uint16_t wMailPort;
    uint16_t wSkipWrite; /* 1: the network writer leaves the mail text alone */
    char szSenderAddr[128];
    char szUserName[16];
    char szUserPsw[16];
    char szDestAddr[3][128];
    char szSubject[64];
} QX_OLD_MAIL_CFG;

/* One host of the network configuration; the DDNS host keeps its server
 * address and port here. */
typedef struct QX_NET_HOST {
    uint8_t byEnable;
    uint8_t byInterface; /* PPPoE: which cached interface (0 or 1) it dials on */
    uint16_t wHostPort;
    char sHostIPAddr[16];
    char sHostUser[64];
    char sHostPassword[32];
} QX_NET_HOST;

/* Every field of one interface entry of NET_CFG_EX. */
typedef struct QX_NET_ETHERNET {
    char sDevIPAddr[16];
    char sDevIPMask[16];
    char sGatewayIP[16];
    uint8_t bySpeedDuplex; /* 1-3 10 Mbit/s full, auto, half; 4-6 the same at 100 Mbit/s; 7 automatic */
    uint8_t byKind;        /* 0: the basic block carries its addresses */
    uint8_t bValid;        /* bit 0 enabled, bit 1 DHCP enabled, bit 2 DHCP supported */
    uint8_t bDefaultEth;
    char byMACAddr[40];
    uint8_t bMode; /* 0 bond, 1 balance, 2 multi, 3 fault-toerant */
    uint8_t reserved[31];
    char szEthernetName[64];
} QX_NET_ETHERNET;

/* NET_CFG_EX with every field named; the same bytes. */
typedef struct QX_NET_CFG_VIEW {
    uint32_t dwSize;
    char sDevName[16];
    uint16_t wPorts[6]; /* maximum connections, TCP, UDP, HTTP, further, SSL */
    int32_t dwEthernetNum;
    QX_NET_ETHERNET stEtherNet[10];
    QX_NET_HOST struHosts[6];
    char sPppoeIP[16];
    QX_NET_HOST struDdns;
    char sDdnsHostName[64];
    QX_NET_HOST struEighth;
    QX_OLD_MAIL_CFG struMail;
} QX_NET_CFG_VIEW;

/* The older network structure of command 2: two interfaces without count,
 * bonding or name; the hosts and mail as in NET_CFG_EX. */
typedef struct QX_NET_ETHERNET_SHORT {
    char sDevIPAddr[16];
    char sDevIPMask[16];
    char sGatewayIP[16];
    uint8_t bySpeedDuplex;
    uint8_t byKind;
    uint8_t bValid;
    uint8_t bDefaultEth;
    char byMACAddr[40];
} QX_NET_ETHERNET_SHORT;

typedef struct QXDEV_NET_CFG {
    uint32_t dwSize;
    char sDevName[16];
    uint16_t wPorts[6];
    QX_NET_ETHERNET_SHORT stEtherNet[2];
    QX_NET_HOST struHosts[6];
    char sPppoeIP[16];
    QX_NET_HOST struDdns;
    char sDdnsHostName[64];
    QX_NET_HOST struNinth;
    QX_OLD_MAIL_CFG struMail;
} QXDEV_NET_CFG;

/* The remote syslog server (the 1068-byte block of configuration type 58
 * carries the switch, the address and the value). */
typedef struct QXDEV_SYSLOG_REMOTE_SERVER {
    char szServerAddr[64];
    int32_t nValue;
    uint8_t bySwitch;
    uint8_t reserved[255];
} QXDEV_SYSLOG_REMOTE_SERVER;

/* One upload period: value 0 is the caller's own, 1-6 and 7-9 travel. */
typedef struct QX_FTP_PERIOD {
    int32_t nValues[14];
} QX_FTP_PERIOD;

/* The network-storage upload settings of command 15. */
typedef struct QXDEV_FTP_PROTO_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    char szHostIp[16];
    uint16_t wHostPort;
    char szDirName[240];
    char szUserName[64];
    char szPassword[64];
    int32_t iFileLen;
    int32_t iInterval;
    QX_FTP_PERIOD stPeriods[16][7][2];
    uint8_t protocol; /* 0 FTP, 1 SMB, 2 NFS, 3 ISCSI */
    uint8_t byFurther;
    uint32_t dwStorePositions;
    uint8_t byFurtherValue;
    uint8_t reserved[255];
} QXDEV_FTP_PROTO_CFG;

/* A wireless network the device sees, and the one it should join. */
typedef struct QXDEV_WLAN_DEVICE {
    char szSSID[36];
    int32_t nLinkMode;
    int32_t nEncryption;
} QXDEV_WLAN_DEVICE;

typedef struct QXDEV_WLAN_DEVICE_EX {
    char szSSID[36];
    int32_t nLinkMode;
    int32_t nEncryption;
    uint8_t reserved[48];
} QXDEV_WLAN_DEVICE_EX;

typedef struct QXDEV_WLAN_DEVICE_LIST {
    uint32_t dwSize;
    uint8_t bWlanDevCount; /* at most 10 */
    uint8_t reserved0[3];
    QXDEV_WLAN_DEVICE_EX lstWLANDevice[10];
} QXDEV_WLAN_DEVICE_LIST;

/* Mobile data settings; versioned by dwSize (callers of the older form stop
 * after dwFurther, at 1092 bytes). */
typedef struct QXDEV_CDMAGPRS_CFG {
    uint32_t dwSize;
    int32_t nEnable;
    uint32_t dwTypeMask;
    int32_t dwNetType;
    char szAPN[128];
    char szDialNum[128];
    char szUserName[128];
    char szPWD[128];
    int32_t iAccessStat;
    char szDevIP[16];
    char szSubNetMask[16];
    char szGateWay[16];
    int32_t iKeepLive;
    QX_3G_TIMESECT stSect[7][6];
    uint8_t byActivate;
    uint8_t bySimStat;
    char szIdentify[128];
    uint8_t byPPPEnable;
    uint8_t byPPPState;
    uint8_t byModuleState;
    char szPhyCardNo[32];
    uint32_t dwFurther;
    uint8_t byPinShow;
    uint8_t byPinEnable;
    uint8_t byPinCount;
    char szPinNo[16];
} QXDEV_CDMAGPRS_CFG;

/* Command 34: the alarm centre that the device reports to, and when it uploads. */
typedef struct ALARMCENTER_UP_CFG {
    uint8_t byEnable;
    uint8_t reserved0;
    uint16_t wHostPort;
    char sHostIPAddr[16];
    int32_t nByTimeEn;
    int32_t nUploadDay; /* 0 none, 1 every day, 2..8 one week day */
    int32_t nUploadHour;
    uint8_t reserved1[1200];
} ALARMCENTER_UP_CFG;

#endif /* STROVIN_DEVICESDK_NETWORKCONFIGSDK_H */
