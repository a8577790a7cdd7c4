// The record sets a device keeps, by the SDK's number for them: the name
// the device knows each set by, and which record-set operations carry a
// record or condition of each type.
#pragma once

#include <string>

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

namespace recordset {

// What an operation does with a record type.
enum class Use {
    No,      // the request is not sent
    Empty,   // sent without a record or condition
    Yes,     // carries the record or condition of the type
    Skipped, // the reply's records of the type are not read
    ParseOnly,
};

enum class Operation { StartFind, DoFind, InsertUpdate, Get, Import };

Use UseOf(Operation operation, int type);

// The finder's name for a record set: the updater's, except that the GPS
// locations have none and the sensor records have one.
std::string FinderNameByType(int type);
// The name the updater and the device-control module send.
std::string UpdaterNameByType(int type);

} // namespace recordset
