// The alarm, serial, wireless-alarm, daylight-saving, maintenance and matrix
// records as the library compiles them, for pahole to read.
#include "config/LegacyAlarmSchedule.h"
#include "config/LegacyPeripheralStructures.h"
#include "config/LegacySystemStructures.h"

tagEVENT_HANDLER layout_event_handler;
QXDEV_ALARM_SCHEDULE layout_alarm_schedule;
QX_AUDIO_DETECT_CFG layout_audio_detect;
QXDEV_COMM_CFG layout_comm;
PTZ_OPT_ATTR layout_ptz_attributes;
QX_INFRARED_CFG layout_infrared;
QXDEV_DST_CFG layout_dst;
QXDEV_AUTOMT_CFG layout_maintenance;
QXDEV_VIDEO_MATRIX_CFG layout_matrix;
