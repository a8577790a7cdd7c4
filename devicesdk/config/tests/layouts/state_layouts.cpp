// The network-user, vehicle, POS and typed state records as the library
// compiles them, for pahole to read.
#include <cstdint>
#include "devicesdk/AlarmSdk.h"
#include "rpc/LegacyTimeSection.h"
#include "devicesdk/MatrixSdk.h"
#include "devicesdk/StorageSdk.h"
#include "devicesdk/PosSdk.h"
#include "manager/DeviceStateRecords.h"
#include "devicesdk/DeviceSdk.h"
#include "config/VehicleStateTypes.h"
#include "rpc/TrafficWorkState.h"

QXDEV_TOTAL_NET_STATE layout_net_state;
QXDEV_VEHICLE_INFO layout_vehicle;
tagNET_POS_ALL_INFO layout_pos;
tagNET_POS_EVENT_LINK layout_pos_link;
tagNET_ROAD_LIST_INFO layout_roads;
tagNET_GET_WIRELESS_DEVICE_STATE layout_wireless;
tagNET_WIRELESS_DEVICE_STATE layout_wireless_record;
tagNET_GET_REDUNDANCE_POWER_INFO layout_power;
tagNET_ALARM_CHANNEL_COUNT layout_alarm_counts;
tagNET_QUERY_WORK_STATE layout_work_state;
