// Records of the event stream's later access-control, lock, alarm-panel,
// intercom and wireless-peripheral events. Part of the SDK's function
// interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "events/EventStreamBlocks.h"
#include "rpc/PersonReaders.h"
#include "devicesdk/AccessPanelEventsSdk.h"

struct tagALARM_ALARMBOX_INFO { // 0x3206
    tagEVENT_STREAM_HEAD_A stuHead; // its channel left 0
    unsigned int nAlarmBoxIndex;
    unsigned int nAlarmIndex;
    uint8_t byReserved[1024];
};

struct tagALARM_DOOR_CLOSED_INFO { // 0x3207 "DoorClosedManually", 0x3208 "DoorNotClosedLongTime"
    tagEVENT_STREAM_HEAD_B stuHead;
    char szName[128];
    uint8_t byReserved[1024];
};

struct tagALARM_VOLTAGE_INFO { // 0x3209 "UnderVoltage", 0x320A "OverVoltage"
    tagEVENT_STREAM_HEAD_A stuHead;
    uint8_t byReserved[512];
};

struct tagALARM_MALICIOUS_ACCESS_INFO { // 0x3215
    tagEVENT_STREAM_HEAD_D stuHead;
    int emOpenMethod; // "Card" 1, "PWD" 2, "FingerPrint" 3
    char szSN[32];
    uint8_t byReserved[1024];
};

struct tagALARM_USERID_REGISTER_INFO { // 0x3216
    tagEVENT_STREAM_HEAD_D stuHead;
    char szUserID[32];
    unsigned int nUserType;
    char szSN[32];
    uint8_t byReserved[1024];
};

struct tagALARM_REVERSE_LOCK_INFO { // 0x3217
    tagEVENT_STREAM_HEAD_D stuHead;
    int bState;
    unsigned int nLockType;
    char szSN[32];
    uint8_t byReserved[1024];
};

struct tagALARM_USERID_DELETE_INFO { // 0x3218
    tagEVENT_STREAM_HEAD_D stuHead;
    unsigned int nUserType;
    char szSN[32];
    uint8_t byReserved[1024];
};

struct tagALARM_WIRELESS_NOT_CONNECTED_INFO { // 0x321E
    tagEVENT_STREAM_HEAD_D stuHead;
    uint8_t byReserved[1024];
};

struct tagALARM_CABINET_INFO { // 0x321F
    tagEVENT_STREAM_HEAD_D stuHead;
    int emDoorState; // "Open" 1, "Close" 2
    char szSerialNo[32];
    int nLinkChannelNum;
    int nLinkChannel[16];
    uint8_t byReserved[1024];
};
