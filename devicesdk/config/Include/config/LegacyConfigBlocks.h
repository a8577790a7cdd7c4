// The weekly work sheets the legacy devices keep per schedule kind, and the
// storage-station and backup-format records built on their binary blocks.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEncodeStructures.h"
#include "rpc/LegacyTimeSection.h"
#include "Utils/TimeFunctions.h"
#include "devicesdk/AtmConfigSdk.h"
#include "devicesdk/DeviceConfigSdk.h"
#include "devicesdk/EncodeConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/RecordConfigSdk.h"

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

static_assert(sizeof(QX_STORAGE_STATION_CFG) == 396 && offsetof(QX_STORAGE_STATION_CFG, nState) == 268 &&
                  offsetof(QX_STORAGE_STATION_CFG, byFlag) == 276,
              "storage station");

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

static_assert(sizeof(QXDEV_PREVIEW_CFG) == 100 && offsetof(QXDEV_PREVIEW_CFG, byPreview) == 9, "preview record");

static_assert(sizeof(QX_PLATFORM_ACCESS_11) == 724 && offsetof(QX_PLATFORM_ACCESS_11, stChannels) == 148,
              "platform access record");

static_assert(sizeof(_QX_CHANNEL_OSDSTRING) == 148, "channel OSD lines");

static_assert(sizeof(QXDEV_SNAP_CFG) == 60 && offsetof(QXDEV_SNAP_CFG, stSnapOpt) == 8, "snapshot settings");

static_assert(sizeof(QX_OLD_MAIL_CFG) == 628 && offsetof(QX_OLD_MAIL_CFG, szSenderAddr) == 20, "older mail record");

static_assert(sizeof(QX_NET_HOST) == 116, "host record");

static_assert(sizeof(QX_NET_ETHERNET) == 188, "interface entry");

const int QX_NET_INTERFACES = 10;
const int QX_NET_HOSTS = 6; // alarm, second, third, multicast, fifth, PPPoE

static_assert(sizeof(QX_NET_CFG_VIEW) == 3552 && offsetof(QX_NET_CFG_VIEW, stEtherNet) == 36 &&
                  offsetof(QX_NET_CFG_VIEW, struHosts) == 1916 && offsetof(QX_NET_CFG_VIEW, struMail) == 2924,
              "the network configuration's layout");

static_assert(sizeof(QX_NET_ETHERNET_SHORT) == 92, "short interface entry");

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

static_assert(sizeof(QXDEV_SYSLOG_REMOTE_SERVER) == 324, "syslog server");

static_assert(sizeof(QXDEV_FTP_PROTO_CFG) == 13212 && offsetof(QXDEV_FTP_PROTO_CFG, iFileLen) == 396 &&
                  offsetof(QXDEV_FTP_PROTO_CFG, protocol) == 12948,
              "upload settings");

static_assert(sizeof(QX_SNIFFER_GROUP) == 1180 && sizeof(QXDEV_SNIFFER_CFG) == 4980, "sniffer settings");

static_assert(sizeof(QXDEV_WLAN_DEVICE) == 44, "wireless network record");

static_assert(sizeof(QXDEV_WLAN_DEVICE_LIST) == 928, "wireless network list");

static_assert(offsetof(QXDEV_CDMAGPRS_CFG, dwFurther) + 4 == 1092 && sizeof(QXDEV_CDMAGPRS_CFG) == 1112,
              "mobile settings");

static_assert(sizeof(tagWORKSHEET::tsSchedule) / sizeof(tagWORKSHEET::tsSchedule[0]) == QX_WEEK_DAYS,
              "tagWORKSHEET: the exported bound");
