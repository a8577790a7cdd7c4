// Public structures of the newer network configurations a device answers
// over its text protocol: address filters, message lists, the ATM sniffer,
// the SIP account, the vehicle's Wi-Fi access points and the MAC filters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/TimeFunctions.h"

// Command 37: the address filter with 200 entries per list (86 has 512).
struct QXDEV_IPIFILTER_CFG {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType; // 0 trust list, 1 banned list
    uint32_t dwBannedIPNum;
    char szBannedIP[200][16];
    uint8_t reserved0[32];
    uint32_t dwTrustIPNum;
    char szTrustIP[200][16];
    uint8_t reserved1[288];
};
static_assert(sizeof(QXDEV_IPIFILTER_CFG) == 6740 && offsetof(QXDEV_IPIFILTER_CFG, dwTrustIPNum) == 3248,
              "access filter record");

// Command 40: who receives event messages; entries are not always terminated.
struct QXDEV_MMS_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    uint32_t dwReceiverNum;
    char SZReceiver[100][32];
    uint8_t byType;
    char SZTitle[32];
    uint8_t reserved[223];
};
static_assert(sizeof(QXDEV_MMS_CFG) == 3468, "message receivers");

// Commands 41 and 42: who may wake the device by message or by a call.
struct QXDEV_SMSACTIVATION_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    uint32_t dwSendorNum;
    char SZSendorNumber[100][32];
    uint8_t reserved[256];
};
static_assert(sizeof(QXDEV_SMSACTIVATION_CFG) == 3468, "message activation");

struct QXDEV_DIALINACTIVATION_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    uint32_t dwCallerNum;
    char SZCallerNumber[100][32];
    uint8_t reserved[256];
};
static_assert(sizeof(QXDEV_DIALINACTIVATION_CFG) == 3468, "call activation");

// Command 48: the ATM sniffer of one group, its six frames and their rules.
struct QX_SNIFFER_FRAMEID {
    int32_t nOffset;
    int32_t nLength;
    char szKey[16];
};
static_assert(sizeof(QX_SNIFFER_FRAMEID) == 24, "sniffer frame header");

struct QX_SNIFFER_CONTENT {
    int32_t nOffset;
    int32_t nOffset2;
    int32_t nLength;
    int32_t nLength2;
    char szKeyTitle[12];
    uint8_t reserved[12];
};
static_assert(sizeof(QX_SNIFFER_CONTENT) == 40, "sniffer content item");

const int QX_SNIFFER_FRAMES = 6;
const int QX_SNIFFER_CONTENTS = 8;

struct QX_SNIFFER_FRAME_EX {
    QX_SNIFFER_FRAMEID snifferFrameId;
    QX_SNIFFER_CONTENT snifferContent[QX_SNIFFER_CONTENTS];
};

struct QX_ATM_SNIFFER_CFG_EX {
    char szSrcIP[16];
    int32_t nSrcPort;
    char szDestIP[16];
    int32_t nDestPort;
    QX_SNIFFER_FRAME_EX stuFrame[QX_SNIFFER_FRAMES];
    int32_t nDisplayPosition;
    int32_t nChannelMask;
    int32_t bDateScopeEnable;
    int32_t bProtocolEnable;
    char szProtocolName[20];
    int32_t nSnifferMode;
    int32_t nChannelMask1;
    uint8_t reserved[252];
};
static_assert(sizeof(QX_ATM_SNIFFER_CFG_EX) == 2400 && offsetof(QX_ATM_SNIFFER_CFG_EX, stuFrame) == 40,
              "sniffer group");

// Command 70: the SIP account of one channel.
struct _QXDEV_SIP_CFG {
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
};
static_assert(sizeof(NET_TIME) == 24 && sizeof(_QXDEV_SIP_CFG) == 1560, "SIP account");

// Commands 71 and 122: the vehicle's Wi-Fi access points.
struct QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG {
    int32_t bIsScan;
    char szSSID[128];
    int32_t nSafeType;   // index of the safe-type names
    int32_t nEncryption; // index of the encryption names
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
};
static_assert(sizeof(QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG) == 1732, "access point");

const int QX_VEHICLE_WIFI_APS = 64;

struct QXDEV_VEHICLE_WIFI_AP_CFG {
    uint32_t bEnable;
    int32_t nCount;
    QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG stuWifiAp[QX_VEHICLE_WIFI_APS];
};
static_assert(sizeof(QXDEV_VEHICLE_WIFI_AP_CFG) == 110856, "access points");

// The caller's own record array of `nMaxCount` access points.
struct QXDEV_VEHICLE_WIFI_AP_CFG_EX {
    uint32_t bEnable;
    int32_t nCount;
    int32_t nMaxCount;
    QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG* pWifiAp;
    uint8_t reserved[2048];
};
static_assert(sizeof(QXDEV_VEHICLE_WIFI_AP_CFG_EX) == 2072, "caller's access points");

// The MAC filters, which devices are not asked for: their structures carry
// their sizes so that callers' versions convert.
struct MACFILTER_INFO {
    uint32_t dwSize;
    uint32_t dwMacNum;
    char szMac[512][40];
};
static_assert(sizeof(MACFILTER_INFO) == 20488, "MAC list");

struct QXDEV_MACFILTER_CFG {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType;
    MACFILTER_INFO stuBannedMac;
    MACFILTER_INFO stuTrustMac;
};

struct MACIP_INFO {
    uint32_t dwSize;
    char szMac[40];
    char szIp[16];
};
static_assert(sizeof(MACIP_INFO) == 60, "MAC and address pair");

struct QXDEV_MACIPFILTER_CFG {
    uint32_t dwSize;
    int32_t dwEnable;
    int32_t dwType;
    uint32_t dwBannedMacIpNum;
    MACIP_INFO stuBannedMacIp[512];
    uint32_t dwTrustMacIpNum;
    MACIP_INFO stuTrustMacIp[512];
};
static_assert(offsetof(QXDEV_MACIPFILTER_CFG, stuBannedMacIp) == 16, "MAC and address filter");

// Copies as far as both size members reach (nothing when either is 0 or a
// pointer is null); the lists follow each other by their own sizes.
void InterfaceParamConvert(const MACFILTER_INFO* from, MACFILTER_INFO* to);
void InterfaceParamConvert(const QXDEV_MACFILTER_CFG* from, QXDEV_MACFILTER_CFG* to);
void InterfaceParamConvert(const MACIP_INFO* from, MACIP_INFO* to);
void InterfaceParamConvert(const QXDEV_MACIPFILTER_CFG* from, QXDEV_MACIPFILTER_CFG* to);
