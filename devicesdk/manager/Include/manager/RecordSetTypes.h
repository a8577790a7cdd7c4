// The record sets a device keeps, by the SDK's number for them.
#pragma once

#include <cstdint>
#include "devicesdk/RecordSetTypesSdk.h"

enum _EM_NET_RECORD_TYPE : int {
    EM_RECORD_UNKNOWN = 0,
    EM_RECORD_TRAFFIC_RED_LIST = 1,
    EM_RECORD_TRAFFIC_BLACK_LIST = 2,
    EM_RECORD_BURN_CASE = 3,
    EM_RECORD_ACCESS_CONTROL_CARD = 4,
    EM_RECORD_ACCESS_CONTROL_PASSWORD = 5,
    EM_RECORD_HOLIDAY = 7,
    EM_RECORD_TRAFFIC_FLOW = 8,
    EM_RECORD_VIDEO_TALK_LOG = 9,
    EM_RECORD_REGISTER_USER_STATE = 10,
    EM_RECORD_VIDEO_TALK_CONTACT = 11,
    EM_RECORD_ANNOUNCEMENT = 12,
    EM_RECORD_ALARM_RECORD = 13,
    EM_RECORD_COMMODITY_NOTICE = 14,
    EM_RECORD_HEALTH_CARE_NOTICE = 15,
    EM_RECORD_ACCESS_CONTROL_CARD_REC = 16,
    EM_RECORD_GPS_LOCATION = 17,
    EM_RECORD_RESIDENT = 18,
    EM_RECORD_SENSOR_RECORD = 19,
    EM_RECORD_ACCESS_QR_CODE = 20,
    EM_RECORD_TRAFFIC_ELE_TAG = 21,
};

static_assert(sizeof(_EM_NET_RECORD_TYPE) == sizeof(int),
              "tagNET_CTRL_RECORDSET_PARAM: its int members hold these enums");

static_assert(sizeof(_EM_NET_RECORD_TYPE) == sizeof(int),
              "tagNET_CTRL_RECORDSET_INSERT_IN: its int members hold these enums");
