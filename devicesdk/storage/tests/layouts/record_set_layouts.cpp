// The record finder's call records, the record-set records and the record
// updater's parameter and notification records as the library compiles them,
// for pahole to read.
#include "storage/BurnStructs.h"
#include "storage/ReqFindDBRecord.h"
#include "storage/ReqFindNextDBRecord.h"
#include "storage/ReqRecordUpdater.h"
#include "storage/ReqRecordUpdaterAttach.h"

_NET_IN_FIND_RECORD_PARAM layout_find_in;
_NET_OUT_FIND_RECORD_PARAM layout_find_out;
_NET_OUT_FIND_NEXT_RECORD_PARAM layout_next_out;
_NET_IN_FIND_NEXT_RECORD_PARAM layout_next_in;
tagFIND_RECORD_SENSORRECORD_CONDITION layout_sensor_condition;
tagNET_AUTHORITY_TYPE layout_authority;
tagNET_TRAFFIC_LIST_RECORD layout_traffic_list;
tagNET_RECORD_ELECTRONICSTAG_INFO layout_tag;
tagNET_RECORD_SENSOR_RECORD layout_sensor;
tagNET_RECORD_GPS_LOCATION_INFO layout_gps;
tagNET_BURN_CASE_INFO layout_burn_case;
tagNET_CTRL_RECORDSET_PARAM layout_recordset_param;
tagNET_CTRL_RECORDSET_INSERT_PARAM layout_recordset_insert;
tagNET_IN_RECORDUPDATER_DATA layout_updater_in;
tagNET_RECORDUPDATER_INFO layout_updater_info;
