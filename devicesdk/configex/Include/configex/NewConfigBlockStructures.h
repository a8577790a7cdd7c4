// Public structures of the newer configurations read as one binary block of
// the legacy transaction. Most carry the device's own bytes, which the SDK
// does not interpret; the others are converted member by member.
#pragma once

#include <cstddef>
#include <cstdint>

#include "rpc/LegacyEventHandler.h"
#include "devicesdk/NewConfigSdk.h"

// Command 85 (and 117 for its time form): the stream encryption settings.
struct _QXEDV_STREAM_ENCRYPT {
    uint8_t byData[2560];
};

static_assert(sizeof(_QXDEV_BIT_RATE) == 68, "bit-rate limit");

// Command 96: the snapshot switches (32 bytes the device fills).
struct _config_snap_control {
    uint8_t bySnapState[32];
    uint8_t reserved[480];
};
static_assert(sizeof(_config_snap_control) == 512, "snapshot control");

static_assert(sizeof(_QXDEV_ENCLOSURE_VERSION_CFG) == 136, "enclosure version");

static_assert(sizeof(QX_LIGHTCONTROL_ITEM) == 44, "light");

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

static_assert(sizeof(QXDEV_NETCARD_CFG) == 4132, "network cards");

static_assert(sizeof(QXDEV_WLAN_DEVICE_EX2) == 128, "wireless network in reach");

static_assert(sizeof(QXDEV_WIRELESS_ROUTING_CFG) == 172, "wireless router");
