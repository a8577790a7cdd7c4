/* Records of the extended configuration family that callers hand to the
 * exports or receive from them, with the records they hold. The library
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_NEWCONFIGTEXTSTRUCTURESSDK_H
#define STROVIN_DEVICESDK_NEWCONFIGTEXTSTRUCTURESSDK_H

#include "devicesdk/SdkBase.h"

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

/* Command 48: the ATM sniffer of one group, its six frames and their rules. */
typedef struct QX_SNIFFER_FRAMEID {
    int32_t nOffset;
    int32_t nLength;
    char szKey[16];
} QX_SNIFFER_FRAMEID;

typedef struct QX_SNIFFER_CONTENT {
    int32_t nOffset;
    int32_t nOffset2;
    int32_t nLength;
    int32_t nLength2;
    char szKeyTitle[12];
    uint8_t reserved[12];
} QX_SNIFFER_CONTENT;

typedef struct QX_SNIFFER_FRAME_EX {
    QX_SNIFFER_FRAMEID snifferFrameId;
    QX_SNIFFER_CONTENT snifferContent[8];
} QX_SNIFFER_FRAME_EX;

typedef struct QX_ATM_SNIFFER_CFG_EX {
    char szSrcIP[16];
    int32_t nSrcPort;
    char szDestIP[16];
    int32_t nDestPort;
    QX_SNIFFER_FRAME_EX stuFrame[6];
    int32_t nDisplayPosition;
    int32_t nChannelMask;
    int32_t bDateScopeEnable;
    int32_t bProtocolEnable;
    char szProtocolName[20];
    int32_t nSnifferMode;
    int32_t nChannelMask1;
    uint8_t reserved[252];
} QX_ATM_SNIFFER_CFG_EX;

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

/* Commands 71 and 122: the vehicle's Wi-Fi access points. */
typedef struct QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG {
    int32_t bIsScan;
    char szSSID[128];
    int32_t nSafeType;   /* index of the safe-type names */
    int32_t nEncryption; /* index of the encryption names */
    char szKey[128];
    int32_t nStrength;
    int32_t nMaxBitRate;
    int32_t bIsConnected;
    int32_t bIsSaved;
    int32_t nPriority;
    char szHostIP[128];
    char szHostNetmask[128];
    char szHostGateway[128];
    int32_t nWifiFreq;
    int32_t bDhcp;
    uint8_t byWepIndex;
    uint8_t reserved[1051];
} QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG;

typedef struct QXDEV_VEHICLE_WIFI_AP_CFG {
    uint32_t bEnable;
    int32_t nCount;
    QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG stuWifiAp[64];
} QXDEV_VEHICLE_WIFI_AP_CFG;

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

/* The caller's own record array of `nMaxCount` access points. */
typedef struct QXDEV_VEHICLE_WIFI_AP_CFG_EX {
    uint32_t bEnable;
    int32_t nCount;
    int32_t nMaxCount;
    QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* pWifiAp;
    uint8_t reserved[2048];
} QXDEV_VEHICLE_WIFI_AP_CFG_EX;

#endif /* STROVIN_DEVICESDK_NEWCONFIGTEXTSTRUCTURESSDK_H */
