// Public structures of the newer configurations read as one binary block of
// the legacy transaction. Most carry the device's own bytes, which the SDK
// does not interpret; the others are converted member by member.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEventHandler.h"
#include "devicesdk/NewConfigBlockStructuresSdk.h"

// Command 85 (and 117 for its time form): the stream encryption settings.
struct _QXEDV_STREAM_ENCRYPT {
    uint8_t byData[2560];
};

// Command 118: the bit-rate limit in kbit/s.
struct _QXDEV_BIT_RATE {
    uint32_t nExpectCodeRate;
    uint8_t reserved[64];
};
static_assert(sizeof(_QXDEV_BIT_RATE) == 68, "bit-rate limit");

// Command 87: the device's custom settings.
struct _QXDEV_CUSTOM_CFG {
    uint8_t byData[4096];
};

// Command 96: the snapshot switches (32 bytes the device fills).
struct _config_snap_control {
    uint8_t bySnapState[32];
    uint8_t reserved[480];
};
static_assert(sizeof(_config_snap_control) == 512, "snapshot control");

// Commands 97, 98, 99: GPS mode, snapshot upload and speed limit.
struct tagQXDEV_GPS_MODE_CFG {
    uint8_t byData[256];
};
struct tagQXDEV_SPEED_LIMIT_CFG {
    uint8_t byData[128];
};

// Command 103: the version of one component of the enclosure (the first
// member names the component).
struct _QXDEV_ENCLOSURE_VERSION_CFG {
    int32_t nComponent;
    uint8_t byData[132];
};
static_assert(sizeof(_QXDEV_ENCLOSURE_VERSION_CFG) == 136, "enclosure version");

// Command 92: up to 64 lights on serial lines.
struct QX_LIGHTCONTROL_ITEM {
    uint8_t byDataBit;
    uint8_t byStopBit;
    uint8_t byParity;
    uint8_t byBaudRate; // the serial baud-rate code
    uint8_t byData[32];
    uint8_t byAddress;
    uint8_t byState;
    uint8_t reserved[6];
};
static_assert(sizeof(QX_LIGHTCONTROL_ITEM) == 44, "light");

struct __QXDEV_LIGHTCONTROL_CFG {
    QX_LIGHTCONTROL_ITEM stuLights[64];
    uint8_t byLightNum;
    uint8_t reserved[1023];
};
static_assert(sizeof(__QXDEV_LIGHTCONTROL_CFG) == 3840, "lights");

// Commands 78 and 79: a COM card's signal link and its alarm handler.
struct __COM_CARD_SIGNAL_LINK_CFG {
    uint8_t byLink[96];
    QX_MSG_HANDLE stuHandle;
    uint8_t reserved[24];
};
static_assert(sizeof(__COM_CARD_SIGNAL_LINK_CFG) == 460, "COM card link");

// Commands 112 and 113: emergency recording and elevator attributes, read
// from key lines; both versioned by their size member.
struct __DEV_URGENCY_RECORD_CFG {
    uint32_t dwSize;
    int32_t bEnable;
    int32_t nMaxRecordTime;
};

struct __DEV_ELEVATOR_ATTRI_CFG {
    uint32_t dwSize;
    int32_t nMAXFloorNum;
    int32_t nMAXFloorDelayTime;
    int32_t nMAXIntervalTime;
};

// Command 83: the network cards, as the device lists them.
struct QXDEV_NETCARD_CFG {
    uint32_t dwNetCardNum; // at most 128
    uint8_t stuNetCard[128][32];
    uint8_t reserved[32];
};
static_assert(sizeof(QXDEV_NETCARD_CFG) == 4132, "network cards");

// Command 88: the wireless networks in reach.
struct QXDEV_WLAN_DEVICE_EX2 {
    char szSSID[36];
    char szMacAddr[18];
    uint8_t byApConnected;
    uint8_t byLinkMode;
    int32_t nRSSIQuality;
    uint32_t dwApMaxBitRate;
    uint8_t byAuthMode;
    uint8_t byEncrAlgr; // the SDK's security code: the device's n as n + 3, 0 none
    uint8_t byLinkQuality;
    uint8_t reserved[61];
};
static_assert(sizeof(QXDEV_WLAN_DEVICE_EX2) == 128, "wireless network in reach");

struct QXDEV_WLAN_DEVICE_LIST_EX {
    uint32_t dwSize;
    uint32_t bWlanDevCount; // at most 32
    QXDEV_WLAN_DEVICE_EX2 lstWlanDev[32];
    uint8_t reserved[256];
};

// Command 101: the wireless router mode.
struct QXDEV_WIRELESS_ROUTING_CFG {
    int32_t bEnable;
    char szSSID[36];
    int32_t bHideSSID;
    char szHostIP[16];
    char szSubMark[16];
    char szGateWay[16];
    char szCountry[32];
    int32_t nSafeType;   // 0 OPEN, 1 WEP, 2 WPA-PSK, 3 WPA2-PSK
    int32_t nEncryption; // 0 AUTO, 1 OPEN, 2 SHARED, 3 TKIP, 4 AES
    char szKey[32];
    int32_t nChannel;
    int32_t bAutoChannelSelect;
};
static_assert(sizeof(QXDEV_WIRELESS_ROUTING_CFG) == 172, "wireless router");
