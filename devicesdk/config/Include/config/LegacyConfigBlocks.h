// The weekly work sheets the legacy devices keep per schedule kind, and the
// storage-station and backup-format records built on their binary blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/LegacyEncodeStructures.h"
#include "config/LegacyTimeSection.h"
#include "Utils/TimeFunctions.h"

// One schedule as the device keeps it (the block of configuration type 125).
struct tagWORKSHEET {
    int iChannel; // counted from 0
    tagQX_TSECT tsSchedule[QX_WEEK_DAYS][QX_DAY_SECTIONS];
};
static_assert(sizeof(tagWORKSHEET) == 1180, "the work sheet's wire size");

// Which schedule a work sheet is: per channel, single (index 0) or chosen by index.
enum _config_wsheet_typt_t {
    WSHEET_RECORD = 1,
    WSHEET_LOCAL_ALARM = 2,
    WSHEET_NET_ALARM = 3,
    WSHEET_MOTION = 4,
    WSHEET_BLIND = 5,
    WSHEET_LOSS = 6,
    WSHEET_SINGLE_FIRST = 7,
    WSHEET_SINGLE_LAST = 10,
    WSHEET_DECODER_ALARM = 11,
    WSHEET_INFRARED = 13,
    WSHEET_PANORAMA_SWITCH = 14,
    WSHEET_LOST_FOCUS = 15,
    WSHEET_STATIC_DETECT = 18,
};

// One channel's storage station; the device's record carries everything
// but the reserved tail, and the state only from the device to the caller.
struct QX_STORAGE_STATION_CFG {
    uint32_t dwSize;
    uint8_t byAddress[16];
    int32_t nValue1;
    int32_t nValue2;
    uint8_t byStationData[240];
    int32_t nState;
    int32_t nValue3;
    uint8_t byFlag;
    uint8_t reserved[119];
};
static_assert(sizeof(QX_STORAGE_STATION_CFG) == 396 && offsetof(QX_STORAGE_STATION_CFG, nState) == 268 &&
                  offsetof(QX_STORAGE_STATION_CFG, byFlag) == 276,
              "storage station");

// The backup video format: its first seven bytes are the device's.
#pragma pack(push, 1)
struct QXDEV_BACKUP_VIDEO_FORMAT {
    uint8_t byFormat;
    uint32_t dwValue;
    uint16_t wValue;
    uint8_t reserved[505];
};
#pragma pack(pop)
static_assert(sizeof(QXDEV_BACKUP_VIDEO_FORMAT) == 512, "backup video format");

// The reported part of the system attributes, laid over the first 198
// bytes of QXDEV_SYSTEM_ATTR_CFG (whose writable settings follow it).
#pragma pack(push, 1)
struct QX_SYSTEM_ATTR_REPORT {
    uint32_t dwSize;
    uint32_t dwSoftwareVersion; // major * 65536 + minor
    uint32_t dwBuildDate;       // year * 65536 + month * 256 + day
    uint32_t dwVersionWords[6];
    uint32_t dwVersionWord9;
    uint32_t dwVersionWord10;
    uint32_t dwVideoStandardMask; // bit 0 PAL, bit 1 NTSC
    uint32_t dwEncodeCaps1;
    uint32_t dwEncodeCaps2;
    uint32_t dwStreamCaps;
    uint32_t dwAssistStreamMasks[8];
    int32_t nEncodeLimit;
    uint16_t wChannelLimitA;
    uint16_t wChannelLimitB;
    char szSerialNo[48];
    uint8_t byDevType;
    char szDevType[32];
    uint8_t byAttributes[17];
};
#pragma pack(pop)
static_assert(sizeof(QX_SYSTEM_ATTR_REPORT) == 198 && offsetof(QX_SYSTEM_ATTR_REPORT, szSerialNo) == 100 &&
                  offsetof(QX_SYSTEM_ATTR_REPORT, byAttributes) == 181,
              "the reported system attributes");

// QXDEV_CHANNEL_CFG begins with a 16-bit size, the stream option and
// capability bytes and the channel name, and ends with the cover and the
// volume; these records name the bytes its header leaves reserved.
struct QX_CHANNEL_CFG_HEAD {
    uint16_t wSize; // 408
    uint8_t byStreamOption;
    uint8_t byStreamCaps; // read only
    char szChannelName[32];
};
static_assert(sizeof(QX_CHANNEL_CFG_HEAD) == 36, "channel record head");

#pragma pack(push, 4)
struct QX_CHANNEL_CFG_TAIL {
    uint8_t rgbaFrontground[4];
    uint8_t rgbaBackground[4];
    int64_t rcCover[4]; // the cover's rectangle: left, top, right, bottom
    uint8_t reserved0[8];
    uint8_t byCoverEnable;
    uint8_t byBlindMask; // read only: 2, plus 1 where the device covers by blocks
    uint8_t byVolume;
    uint8_t byVolumeEnable;
    uint8_t reserved1[4];
};
#pragma pack(pop)
static_assert(sizeof(QX_CHANNEL_CFG_TAIL) == 56 && offsetof(QX_CHANNEL_CFG_TAIL, byCoverEnable) == 48,
              "channel record tail");

// The preview setting: only the low seven bits of its byte travel.
struct QXDEV_PREVIEW_CFG {
    uint32_t dwSize; // 100
    uint8_t reserved0[5];
    uint8_t byPreview;
    uint8_t reserved1[90];
};
static_assert(sizeof(QXDEV_PREVIEW_CFG) == 100 && offsetof(QXDEV_PREVIEW_CFG, byPreview) == 9, "preview record");

// One channel of the platform-access protocol 11.
struct QX_PLATFORM_CHANNEL {
    int32_t nValue;
    char szText[32];
};

// Platform access over protocol 11 (the other protocols' blocks travel whole).
struct QX_PLATFORM_ACCESS_11 {
    uint32_t dwSize; // 724
    int32_t nValueA;
    int32_t nValueB;
    int32_t nValueC;
    char szServerIp[16]; // dotted IPv4
    uint16_t wServerPort;
    char szText1[16];
    char szText2[32];
    char szText3[32];
    char szText4[32];
    QX_PLATFORM_CHANNEL stChannels[16];
};
static_assert(sizeof(QX_PLATFORM_ACCESS_11) == 724 && offsetof(QX_PLATFORM_ACCESS_11, stChannels) == 148,
              "platform access record");

// The six text lines a channel shows, each at its own position.
struct _QX_CHANNEL_OSDSTRING {
    int32_t bEnable;
    int32_t dwPosition[6];
    char szStrings[6][20];
};
static_assert(sizeof(_QX_CHANNEL_OSDSTRING) == 148, "channel OSD lines");

// The snapshot settings of one channel as callers of the older command see
// them: the leading part of QXDEV_SNAP_CFG_EX, as far as the device carries it.
struct QXDEV_SNAP_CFG {
    uint32_t dwSize;
    uint8_t bySnapEnable;
    uint8_t bySnapByteA;
    uint16_t wSnapValue;
    QX_VIDEOENC_OPT stSnapOpt[QX_SNAP_FORMATS];
    uint32_t dwSnapWord;
};
static_assert(sizeof(QXDEV_SNAP_CFG) == 60 && offsetof(QXDEV_SNAP_CFG, stSnapOpt) == 8, "snapshot settings");

// The older, shorter mail record the network configuration carries, with
// the older mail text's field widths.
struct QX_OLD_MAIL_CFG {
    char szMailIPAddr[16];
    uint16_t wMailPort;
    uint16_t wSkipWrite; // 1: the network writer leaves the mail text alone
    char szSenderAddr[128];
    char szUserName[16];
    char szUserPsw[16];
    char szDestAddr[3][128];
    char szSubject[64];
};
static_assert(sizeof(QX_OLD_MAIL_CFG) == 628 && offsetof(QX_OLD_MAIL_CFG, szSenderAddr) == 20, "older mail record");

// One host of the network configuration; the DDNS host keeps its server
// address and port here.
struct QX_NET_HOST {
    uint8_t byEnable;
    uint8_t byInterface; // PPPoE: which cached interface (0 or 1) it dials on
    uint16_t wHostPort;
    char sHostIPAddr[16];
    char sHostUser[64];
    char sHostPassword[32];
};
static_assert(sizeof(QX_NET_HOST) == 116, "host record");

// Every field of one interface entry of NET_CFG_EX.
struct QX_NET_ETHERNET {
    char sDevIPAddr[16];
    char sDevIPMask[16];
    char sGatewayIP[16];
    uint8_t bySpeedDuplex; // 1-3 10 Mbit/s full, auto, half; 4-6 the same at 100 Mbit/s; 7 automatic
    uint8_t byKind;        // 0: the basic block carries its addresses
    uint8_t bValid;        // bit 0 enabled, bit 1 DHCP enabled, bit 2 DHCP supported
    uint8_t bDefaultEth;
    char byMACAddr[40];
    uint8_t bMode; // 0 bond, 1 balance, 2 multi, 3 fault-toerant
    uint8_t reserved[31];
    char szEthernetName[64];
};
static_assert(sizeof(QX_NET_ETHERNET) == 188, "interface entry");

const int QX_NET_INTERFACES = 10;
const int QX_NET_HOSTS = 6; // alarm, second, third, multicast, fifth, PPPoE

// NET_CFG_EX with every field named; the same bytes.
struct QX_NET_CFG_VIEW {
    uint32_t dwSize;
    char sDevName[16];
    uint16_t wPorts[6]; // maximum connections, TCP, UDP, HTTP, further, SSL
    int32_t dwEthernetNum;
    QX_NET_ETHERNET stEtherNet[QX_NET_INTERFACES];
    QX_NET_HOST struHosts[QX_NET_HOSTS];
    char sPppoeIP[16];
    QX_NET_HOST struDdns;
    char sDdnsHostName[64];
    QX_NET_HOST struEighth;
    QX_OLD_MAIL_CFG struMail;
};
static_assert(sizeof(QX_NET_CFG_VIEW) == 3552 && offsetof(QX_NET_CFG_VIEW, stEtherNet) == 36 &&
                  offsetof(QX_NET_CFG_VIEW, struHosts) == 1916 && offsetof(QX_NET_CFG_VIEW, struMail) == 2924,
              "the network configuration's layout");

// The older network structure of command 2: two interfaces without count,
// bonding or name; the hosts and mail as in NET_CFG_EX.
struct QX_NET_ETHERNET_SHORT {
    char sDevIPAddr[16];
    char sDevIPMask[16];
    char sGatewayIP[16];
    uint8_t bySpeedDuplex;
    uint8_t byKind;
    uint8_t bValid;
    uint8_t bDefaultEth;
    char byMACAddr[40];
};
static_assert(sizeof(QX_NET_ETHERNET_SHORT) == 92, "short interface entry");

struct QXDEV_NET_CFG {
    uint32_t dwSize;
    char sDevName[16];
    uint16_t wPorts[6];
    QX_NET_ETHERNET_SHORT stEtherNet[2];
    QX_NET_HOST struHosts[QX_NET_HOSTS];
    char sPppoeIP[16];
    QX_NET_HOST struDdns;
    char sDdnsHostName[64];
    QX_NET_HOST struNinth;
    QX_OLD_MAIL_CFG struMail;
};
static_assert(sizeof(QXDEV_NET_CFG) == 1852 && offsetof(QXDEV_NET_CFG, struHosts) == 216, "older network structure");

// The SDK's working record of one interface.
struct CONFIG_ETHERNET {
    char szName[64];
    char szIP[16];
    char szMask[16];
    char szGateWay[16];
    char szMac[40];
    char szMode[16];   // "bond", "balance", "multi", "fault-toerant"
    char szDuplex[16]; // "Full", "Half", "Auto"
    char szSpeed[16];  // "10Mbps", "100Mbps", "Auto"
    uint8_t byKind;
    uint8_t bValid;
    uint8_t bDefaultEth;
    uint8_t bDhcpEnable;
    uint8_t bDhcpSupport;
    uint8_t reserved[3];
};
static_assert(sizeof(CONFIG_ETHERNET) == 208, "interface working record");

// The remote syslog server (the 1068-byte block of configuration type 58
// carries the switch, the address and the value).
struct QXDEV_SYSLOG_REMOTE_SERVER {
    char szServerAddr[64];
    int32_t nValue;
    uint8_t bySwitch;
    uint8_t reserved[255];
};
static_assert(sizeof(QXDEV_SYSLOG_REMOTE_SERVER) == 324, "syslog server");

// One upload period: value 0 is the caller's own, 1-6 and 7-9 travel.
struct QX_FTP_PERIOD {
    int32_t nValues[14];
};

// The network-storage upload settings of command 15.
struct QXDEV_FTP_PROTO_CFG {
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
    uint8_t protocol; // 0 FTP, 1 SMB, 2 NFS, 3 ISCSI
    uint8_t byFurther;
    uint32_t dwStorePositions;
    uint8_t byFurtherValue;
    uint8_t reserved[255];
};
static_assert(sizeof(QXDEV_FTP_PROTO_CFG) == 13212 && offsetof(QXDEV_FTP_PROTO_CFG, iFileLen) == 396 &&
                  offsetof(QXDEV_FTP_PROTO_CFG, protocol) == 12948,
              "upload settings");

// A sniffer content item: numbers and two texts of 12 characters, which
// need not be terminated.
struct QX_SNIFFER_ITEM {
    uint8_t byNumbers[16];
    char szText1[12];
    char szText2[12];
};

struct QX_SNIFFER_FRAME {
    uint8_t byHeader[24];
    QX_SNIFFER_ITEM stItems[4];
};

struct QX_SNIFFER_GROUP {
    char szSrcIp[16];
    int32_t nSrcPort;
    char szDstIp[16];
    int32_t nDstPort;
    uint8_t reserved[28];
    QX_SNIFFER_FRAME stFrames[6];
    int32_t nSetting1;
    int32_t nSetting2;
};

struct QXDEV_SNIFFER_CFG {
    uint32_t dwSize;
    QX_SNIFFER_GROUP stGroups[4];
    uint8_t reserved[256];
};
static_assert(sizeof(QX_SNIFFER_GROUP) == 1180 && sizeof(QXDEV_SNIFFER_CFG) == 4980, "sniffer settings");

// A wireless network the device sees, and the one it should join.
struct QXDEV_WLAN_DEVICE {
    char szSSID[36];
    int32_t nLinkMode;
    int32_t nEncryption;
};
static_assert(sizeof(QXDEV_WLAN_DEVICE) == 44, "wireless network record");

struct QXDEV_WLAN_DEVICE_EX {
    char szSSID[36];
    int32_t nLinkMode;
    int32_t nEncryption;
    uint8_t reserved[48];
};

struct QXDEV_WLAN_DEVICE_LIST {
    uint32_t dwSize;
    uint8_t bWlanDevCount; // at most 10
    uint8_t reserved0[3];
    QXDEV_WLAN_DEVICE_EX lstWLANDevice[10];
};
static_assert(sizeof(QXDEV_WLAN_DEVICE_LIST) == 928, "wireless network list");

// Mobile data settings; versioned by dwSize (callers of the older form stop
// after dwFurther, at 1092 bytes).
struct QXDEV_CDMAGPRS_CFG {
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
};
static_assert(offsetof(QXDEV_CDMAGPRS_CFG, dwFurther) + 4 == 1092 && sizeof(QXDEV_CDMAGPRS_CFG) == 1112,
              "mobile settings");
