// Public records of the alarm I/O operations, the device attribute record
// and the device work state of the legacy module.
#pragma once

#include <cstddef>
#include <cstdint>
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/DeviceSdk.h"
#include "devicesdk/RecordSearchSdk.h"

// What an I/O read or write addresses.
enum _IOTYPE {
    QX_ALARMINPUT = 1,
    QX_ALARMOUTPUT = 2,
    QX_DECODER_ALARMOUT = 3,
    QX_ALARMOUTPUT_EXT = 5, // alarm outputs addressed with output code 0x65
    QX_ALARM_TRIGGER_MODE = 7,
};

// One alarm input or output (types 1, 2, 5): written 0 off, anything else on.
struct ALARM_CONTROL {
    uint16_t index;
    uint16_t state;
};
static_assert(sizeof(ALARM_CONTROL) == 4, "the state entry");

// One decoder alarm output (type 3); the state's low byte is sent.
struct DECODER_ALARM_CONTROL {
    int decoderNo;
    uint16_t alarmChn;
    uint16_t alarmState;
};
static_assert(sizeof(DECODER_ALARM_CONTROL) == 8, "the decoder alarm entry");

// The trigger mode of one alarm output (type 7): 0, 1 or 2; outputs 0-15.
struct TRIGGER_MODE_CONTROL {
    uint16_t index;
    uint16_t mode;
    uint8_t bReserved[28];
};
static_assert(sizeof(TRIGGER_MODE_CONTROL) == 32, "the trigger-mode entry");

// The device attribute record the device object keeps once it was read.
struct tagafk_dev_attribute_s {
    int bValid;
    int nInterface;     // 1: the device lists its network interfaces
    int nAlarmInCount;
    int nAlarmOutCount;
    uint8_t byAttribute26; // attribute block bytes 26 and 27
    uint8_t byAttribute27;
    uint8_t byReserved[10];
};
static_assert(sizeof(tagafk_dev_attribute_s) == 28, "the record the device object holds");

static_assert(sizeof(NET_DEV_DISKSTATE) == 12, "one disk");

static_assert(sizeof(NET_DEV_CHANNELSTATE) == 36, "one channel");

static_assert(sizeof(NET_DEV_WORKSTATE) == 3848, "the work-state record");
static_assert(offsetof(NET_DEV_WORKSTATE, stChanStatic) == 3076, "channel entries");
static_assert(offsetof(NET_DEV_WORKSTATE, byAlarmInStatic) == 3652, "first state list");
static_assert(offsetof(NET_DEV_WORKSTATE, dwLocalDisplay) == 3844, "last field");
