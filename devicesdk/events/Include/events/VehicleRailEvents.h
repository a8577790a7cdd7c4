// Records of the event stream's later vehicle, bus, traffic, radar and
// metro-train events. Part of the SDK's function interface: field order and
// widths are fixed.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"
#include "events/EventStreamBlocks.h"
#include "events/IntelliCommonInfo.h"
#include "rpc/DetectedObjects.h"
#include "rpc/PersonReaders.h"
#include "rpc/TrafficListRecord.h"
#include "devicesdk/VehicleRailEventsSdk.h"

struct tagALARM_BUS_DRIVING_INFO { // 0x31AC to 0x31AF, the bus's sharp movements
    int dwSize;
    _NET_GPS_STATUS_INFO stuGPS;
};

struct tagALARM_TRAFFIC_SPEED_INFO { // 0x31F0 "TrafficOverSpeed", 0x31F1 "TrafficUnderSpeed"
    tagEVENT_STREAM_HEAD_A stuHead;
    int nSpeed;
    int nSpeedUpperLimit; // "SpeedLimit"[1]
    int nSpeedLowerLimit; // "SpeedLimit"[0]
    uint8_t byReserved[1024];
};

struct tagALARM_SUBWAY_DOOR_STATE_INFO { // 0x31FF
    tagEVENT_STREAM_HEAD_B stuHead;
    int emDoorState; // "Lost" 1 .. "Normal" 4
    unsigned int nCarriageNumber;
    uint8_t byReserved[1024];
};

struct tagALARM_SUBWAY_SWITCH_INFO { // 0x3200 "SubWayPECESwitch", 0x3205 "SubWayPECUCall"
    tagEVENT_STREAM_HEAD_B stuHead;
    int nState;
    unsigned int nCarriageNumber;
    uint8_t byReserved[1024];
};

struct tagALARM_SUBWAY_FIRE_INFO { // 0x3201
    tagEVENT_STREAM_HEAD_B stuHead;
    int bState;
    uint8_t byReserved[1024];
};

// The reader of the vehicle-list record, which the record-search family
// registers at initialisation; until then the car record stays zero.
struct TrafficListRecordReader {
    bool (*Parse)(const DuzADE::Json::Value& record, tagNET_TRAFFIC_LIST_RECORD& out, int type);
};
extern TrafficListRecordReader g_TrafficListRecordReader;
