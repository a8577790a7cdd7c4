// The control module's caller records as the library compiles them, for
// pahole to read.
#include "control/GpsTypes.h"

_GPS_Info layout_gps;
ALARM_STATE_INFO layout_alarm_state;
_GPS_TEMP_HUMIDITY_INFO layout_climate;
tagNET_IN_SET_DEVICE_POSITION layout_set_position;
tagNET_OUT_GET_DEVICE_POSITION layout_get_position;
