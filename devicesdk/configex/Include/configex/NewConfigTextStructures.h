// Public structures of the newer network configurations a device answers
// over its text protocol: address filters, message lists, the ATM sniffer,
// the SIP account, the vehicle's Wi-Fi access points and the MAC filters.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Utils/TimeFunctions.h"
#include "devicesdk/AtmConfigSdk.h"
#include "devicesdk/NetworkConfigSdk.h"
#include "devicesdk/VehicleConfigSdk.h"

static_assert(sizeof(QXDEV_IPIFILTER_CFG) == 6740 && offsetof(QXDEV_IPIFILTER_CFG, dwTrustIPNum) == 3248,
              "access filter record");

static_assert(sizeof(QXDEV_MMS_CFG) == 3468, "message receivers");

static_assert(sizeof(QXDEV_SMSACTIVATION_CFG) == 3468, "message activation");

static_assert(sizeof(QXDEV_DIALINACTIVATION_CFG) == 3468, "call activation");

static_assert(sizeof(QX_SNIFFER_FRAMEID) == 24, "sniffer frame header");

static_assert(sizeof(QX_SNIFFER_CONTENT) == 40, "sniffer content item");

const int QX_SNIFFER_FRAMES = 6;
const int QX_SNIFFER_CONTENTS = 8;

static_assert(sizeof(QX_ATM_SNIFFER_CFG_EX) == 2400 && offsetof(QX_ATM_SNIFFER_CFG_EX, stuFrame) == 40,
              "sniffer group");

static_assert(sizeof(NET_TIME) == 24 && sizeof(_QXDEV_SIP_CFG) == 1560, "SIP account");

static_assert(sizeof(QXDEV_VEHICLE_SINGLE_WIFI_AP_CFG) == 1732, "access point");

const int QX_VEHICLE_WIFI_APS = 64;

static_assert(sizeof(QXDEV_VEHICLE_WIFI_AP_CFG) == 110856, "access points");

static_assert(sizeof(QXDEV_VEHICLE_WIFI_AP_CFG_EX) == 2072, "caller's access points");

static_assert(sizeof(MACFILTER_INFO) == 20488, "MAC list");

static_assert(sizeof(MACIP_INFO) == 60, "MAC and address pair");

static_assert(offsetof(QXDEV_MACIPFILTER_CFG, stuBannedMacIp) == 16, "MAC and address filter");

// Copies as far as both size members reach (nothing when either is 0 or a
// pointer is null); the lists follow each other by their own sizes.
void InterfaceParamConvert(const MACFILTER_INFO* from, MACFILTER_INFO* to);
void InterfaceParamConvert(const QXDEV_MACFILTER_CFG* from, QXDEV_MACFILTER_CFG* to);
void InterfaceParamConvert(const MACIP_INFO* from, MACIP_INFO* to);
void InterfaceParamConvert(const QXDEV_MACIPFILTER_CFG* from, QXDEV_MACIPFILTER_CFG* to);

static_assert(sizeof(QXDEV_VEHICLE_WIFI_AP_CFG::stuWifiAp) / sizeof(QXDEV_VEHICLE_WIFI_AP_CFG::stuWifiAp[0]) == QX_VEHICLE_WIFI_APS,
              "QXDEV_VEHICLE_WIFI_AP_CFG: the exported bound");
static_assert(sizeof(QX_SNIFFER_FRAME_EX::snifferContent) / sizeof(QX_SNIFFER_FRAME_EX::snifferContent[0]) == QX_SNIFFER_CONTENTS,
              "QX_SNIFFER_FRAME_EX: the exported bound");
static_assert(sizeof(QX_ATM_SNIFFER_CFG_EX::stuFrame) / sizeof(QX_ATM_SNIFFER_CFG_EX::stuFrame[0]) == QX_SNIFFER_FRAMES,
              "QX_ATM_SNIFFER_CFG_EX: the exported bound");
