// The legacy binary configuration records of the network and service
// settings, as the legacy configuration commands read and write them. Only
// the fields somebody converts carry names; the rest is kept as reserved
// bytes so that sizes and offsets stay those the devices exchange.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/LegacyConfigStrings.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/NetworkConfigSdk.h"

// Holds the network and service records to their exchanged byte layout at compile time. Total
// sizes catch a field added or removed, while the offset checks also catch two changes that cancel
// out in the total. The constants are the bounds of the network-storage schedule.
static_assert(sizeof(QXDEV_FTP_CHANNEL_TIME) == 56, "network-storage schedule entry");

const int QX_FTP_CHANNELS = 16;
const int QX_FTP_DAY_ENTRIES = 2;

static_assert(sizeof(QXDEV_FTP_PROTO_CFG_EX) == 19416, "NAS record");
// The schedule fills the space from stChannelTime to protocol exactly: 16 channels * 7 days * 2
// entries * 56 bytes = 12544, and 404 + 12544 = 12948. Changing a bound or the entry size shifts
// everything behind it.
static_assert(offsetof(QXDEV_FTP_PROTO_CFG_EX, iFileLen) == 396 &&
                  offsetof(QXDEV_FTP_PROTO_CFG_EX, stChannelTime) == 404 && offsetof(QXDEV_FTP_PROTO_CFG_EX, protocol) == 12948 &&
                  offsetof(QXDEV_FTP_PROTO_CFG_EX, szSubDirName) == 13212,
              "NAS offsets");

// 1382 is not a multiple of 4, so the record's alignment can be 2 at most; a member aligned to 4
// would round the size up and fail here.
static_assert(sizeof(QXDEV_MAIL_CFG) == 1382, "mail record");
static_assert(offsetof(QXDEV_MAIL_CFG, wMailPort) == 512 && offsetof(QXDEV_MAIL_CFG, szSenderAddr) == 518 &&
                  offsetof(QXDEV_MAIL_CFG, szDestAddr) == 774 && offsetof(QXDEV_MAIL_CFG, bEnable) == 1222 &&
                  offsetof(QXDEV_MAIL_CFG, wSendInterval) == 1224 && offsetof(QXDEV_MAIL_CFG, bAttachEnable) == 1227,
              "mail offsets");

static_assert(sizeof(QXDEV_NETWORK_CFG) == 3040, "network record");
// The checked fields are spread over the record, so a failing condition narrows down where a shift
// began: ports near the start, multicast from 1624, PPPoE from 1856.
static_assert(offsetof(QXDEV_NETWORK_CFG, wHttpPort) == 26 && offsetof(QXDEV_NETWORK_CFG, wSslPort) == 30 &&
                  offsetof(QXDEV_NETWORK_CFG, bMcastEnable) == 1624 && offsetof(QXDEV_NETWORK_CFG, szMcastIp) == 1628 &&
                  offsetof(QXDEV_NETWORK_CFG, bPPPoEEnable) == 1856 &&
                  offsetof(QXDEV_NETWORK_CFG, szPPPoEUserName) == 1876 &&
                  offsetof(QXDEV_NETWORK_CFG, szPPPoEPassword) == 1940,
              "network offsets");

// The host name starts at the odd offset 689, so it can only be a byte-aligned field; widening
// anything before it would move it.
static_assert(offsetof(QX_DDNS_SERVER_CFG, szUserPsw) == 620 && offsetof(QX_DDNS_SERVER_CFG, dwAlivePeriod) == 684 &&
                  offsetof(QX_DDNS_SERVER_CFG, szDefaultHostName) == 689 &&
                  offsetof(QX_DDNS_SERVER_CFG, szEmail) == 752 && sizeof(QX_DDNS_SERVER_CFG) == 944,
              "DDNS server offsets");

static_assert(sizeof(NET_ETHERNET_EX) == 188, "interface entry");

static_assert(sizeof(NET_CFG_EX) == 3552, "interface record");
// Each sum adds a field's place within an entry to the place where the entries start, giving its
// position in the whole record for the first entry. Later entries follow in steps of 188, the
// entry size checked above.
static_assert(offsetof(NET_CFG_EX, stEtherNet) + offsetof(NET_ETHERNET_EX, bValid) == 86 &&
                  offsetof(NET_CFG_EX, stEtherNet) + offsetof(NET_ETHERNET_EX, bMode) == 128 &&
                  offsetof(NET_CFG_EX, stEtherNet) + offsetof(NET_ETHERNET_EX, szEthernetName) == 160,
              "interface offsets");

static_assert(sizeof(QXDEV_DNS_CFG) == 288, "DNS record");

static_assert(sizeof(QXDEV_RTSP_CFG) == 64, "RTSP record");

static_assert(sizeof(QXDEV_IPIFILTER_CFG_EX) == 16724, "access filter record");
// The count of trusted addresses takes the four bytes directly before the addresses themselves.
static_assert(offsetof(QXDEV_IPIFILTER_CFG_EX, dwTrustIPNum) == 8240 &&
                  offsetof(QXDEV_IPIFILTER_CFG_EX, szTrustIP) == 8244,
              "access filter offsets");

static_assert(sizeof(ALARMCENTER_UP_CFG) == 1232 && offsetof(ALARMCENTER_UP_CFG, nUploadHour) == 28,
              "alarm server record");

static_assert(sizeof(QXDEV_NTP_CFG) == 308 && offsetof(QXDEV_NTP_CFG, nType) == 168 &&
                  offsetof(QXDEV_NTP_CFG, nTimeZone) == 176,
              "NTP record");

static_assert(sizeof(QXDEV_SERVER_INFO) == 100, "registration server entry");

static_assert(sizeof(QXDEV_REGISTER_SERVER) == 1136 && offsetof(QXDEV_REGISTER_SERVER, bEnable) == 1008,
              "registration record");

static_assert(sizeof(QXDEV_TRANSFER_STRATEGY_CFG) == 12, "stream policy record");

static_assert(sizeof(QXDEV_IPV6_CFG) == 468 && offsetof(QXDEV_IPV6_CFG, bAutoGet) == 128 &&
                  offsetof(QXDEV_IPV6_CFG, szSecondDns) == 172,
              "IPv6 record");

static_assert(sizeof(QXDEV_WLAN_INFO) == 200 && offsetof(QXDEV_WLAN_INFO, nKeyFlag) == 184, "wireless record");

static_assert(sizeof(DEV_ENCODER_INFO) == 248, "remote device entry");

// 7956 bytes are 32 entries of 248 bytes and 20 more, so one byte added to the entry changes this
// total by far more than one.
static_assert(sizeof(__DEV_ENCODER_CFG) == 7956, "remote device record");
static_assert(offsetof(__DEV_ENCODER_CFG, stuDevInfo) + offsetof(DEV_ENCODER_INFO, bDevEnable) == 22 &&
                  offsetof(__DEV_ENCODER_CFG, stuDevInfo) + offsetof(DEV_ENCODER_INFO, nDevType) == 68 &&
                  offsetof(__DEV_ENCODER_CFG, stuDevInfo) + offsetof(DEV_ENCODER_INFO, szDevIp) == 137 &&
                  offsetof(__DEV_ENCODER_CFG, stuDevInfo) + offsetof(DEV_ENCODER_INFO, byDevClass) == 203,
              "remote device offsets");
