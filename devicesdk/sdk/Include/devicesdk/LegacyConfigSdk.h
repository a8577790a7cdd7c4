/* The numbered configurations of the older configuration calls: whole blocks, strings and
 * operation types. */
#ifndef STROVIN_DEVICESDK_LEGACYCONFIGSDK_H
#define STROVIN_DEVICESDK_LEGACYCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/ShapesSdk.h"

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

/* One channel's storage station; the device's record carries everything
 * but the reserved tail, and the state only from the device to the caller. */
typedef struct QX_STORAGE_STATION_CFG {
    uint32_t dwSize;
    uint8_t byAddress[16];
    int32_t nValue1;
    int32_t nValue2;
    uint8_t byStationData[240];
    int32_t nState;
    int32_t nValue3;
    uint8_t byFlag;
    uint8_t reserved[119];
} QX_STORAGE_STATION_CFG;

/* QXDEV_CHANNEL_CFG begins with a 16-bit size, the stream option and
 * capability bytes and the channel name, and ends with the cover and the
 * volume; these records name the bytes its header leaves reserved. */
typedef struct QX_CHANNEL_CFG_HEAD {
    uint16_t wSize; /* 408 */
    uint8_t byStreamOption;
    uint8_t byStreamCaps; /* read only */
    char szChannelName[32];
} QX_CHANNEL_CFG_HEAD;

/* The preview setting: only the low seven bits of its byte travel. */
typedef struct QXDEV_PREVIEW_CFG {
    uint32_t dwSize; /* 100 */
    uint8_t reserved0[5];
    uint8_t byPreview;
    uint8_t reserved1[90];
} QXDEV_PREVIEW_CFG;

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

/* The six text lines a channel shows, each at its own position. */
typedef struct _QX_CHANNEL_OSDSTRING {
    int32_t bEnable;
    int32_t dwPosition[6];
    char szStrings[6][20];
} _QX_CHANNEL_OSDSTRING;

/* The snapshot settings of one channel as callers of the older command see
 * them: the leading part of QXDEV_SNAP_CFG_EX, as far as the device carries it. */
typedef struct QXDEV_SNAP_CFG {
    uint32_t dwSize;
    uint8_t bySnapEnable;
    uint8_t bySnapByteA;
    uint16_t wSnapValue;
    QX_VIDEOENC_OPT stSnapOpt[2];
    uint32_t dwSnapWord;
} QXDEV_SNAP_CFG;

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

/* A sniffer content item: numbers and two texts of 12 characters, which
 * need not be terminated. */
typedef struct QX_SNIFFER_ITEM {
    uint8_t byNumbers[16];
    char szText1[12];
    char szText2[12];
} QX_SNIFFER_ITEM;
typedef struct QX_SNIFFER_FRAME {
    uint8_t byHeader[24];
    QX_SNIFFER_ITEM stItems[4];
} QX_SNIFFER_FRAME;
typedef struct QX_SNIFFER_GROUP {
    char szSrcIp[16];
    int32_t nSrcPort;
    char szDstIp[16];
    int32_t nDstPort;
    uint8_t reserved[28];
    QX_SNIFFER_FRAME stFrames[6];
    int32_t nSetting1;
    int32_t nSetting2;
} QX_SNIFFER_GROUP;
typedef struct QXDEV_SNIFFER_CFG {
    uint32_t dwSize;
    QX_SNIFFER_GROUP stGroups[4];
    uint8_t reserved[256];
} QXDEV_SNIFFER_CFG;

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

/* The backup video format: its first seven bytes are the device's. */
#pragma pack(push, 1)
typedef struct QXDEV_BACKUP_VIDEO_FORMAT {
    uint8_t byFormat;
    uint32_t dwValue;
    uint16_t wValue;
    uint8_t reserved[505];
} QXDEV_BACKUP_VIDEO_FORMAT;
#pragma pack(pop)

/* One schedule as the device keeps it (the block of configuration type 125). */
typedef struct tagWORKSHEET {
    int iChannel; /* counted from 0 */
    tagQX_TSECT tsSchedule[7][6];
} tagWORKSHEET;
typedef struct tagNET_IN_REST_WEB_PWD {
    uint32_t dwSize;
    char szUserName[128];
    char szPwd[128];
} tagNET_IN_REST_WEB_PWD;
typedef struct tagNET_OUT_REST_WEB_PWD {
    uint32_t dwSize;
} tagNET_OUT_REST_WEB_PWD;

#endif /* STROVIN_DEVICESDK_LEGACYCONFIGSDK_H */
