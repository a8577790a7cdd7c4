// Public structures of the newer configurations read as one binary block of
// the legacy transaction. Most carry the device's own bytes, which the SDK
// does not interpret; the others are converted member by member.
#pragma once

#include <cstddef>
#include <cstdint>

#include "config/LegacyEventHandler.h"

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
struct tagQXDEV_SNAP_UPLOAD_CFG {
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
    uint8_t reserved[127];
};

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
