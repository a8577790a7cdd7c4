// The intelligent-event blocks and the event-service records as the library
// compiles them, for pahole to read.
#include "events/AlarmHostRequests.h"
#include "events/AlarmServiceRequests.h"
#include "events/AnalogAlarmRequests.h"
#include "events/EventManagerRequests.h"
#include "events/ExternalSensorRequests.h"
#include "events/IntelliCommonInfo.h"
#include "events/ReqAttachVideoAnalyse.h"
#include "events/ReqEventLink.h"
#include "events/ReqIntelliTracker.h"
#include "events/ReqListenPosition.h"
#include "rpc/ArmModeSerializers.h"

tagEVENT_COMM_INFO layout_comm_info;
tagEVENT_INTELLI_COMM_INFO layout_intelli_comm_info;
tagNET_PLATE_INFO layout_plate;
tagPARAM_EX layout_paths;
ALARM_SPEED_LIMIT layout_speed_limit;
ALARM_DRIVER_CHECK_INFO layout_driver_check;
ALARM_ENCLOSURE_INFO layout_enclosure;
tagNET_IN_CONTROL_INTELLITRACKER layout_tracker_in;
tagNET_INTELLITRACKER_SCENE_LIMIT_PARAM layout_tracker_limit;
tagNET_INTELLITRACKER_TRACK_OBJECT_PARAM layout_tracker_object;
tagNET_VIDEOANALYSE_STATE layout_video_analyse_state;
__NET_IN_ATTACH_VIDEOANALYSE_STATE layout_video_analyse_in;
tagNET_IN_STARTFIND_EXTERNALSENSOR layout_sensor_start;
tagNET_EXTERNALSENSOR_INFO layout_sensor_info;
tagNET_OUT_DOFIND_EXTERNALSENSOR layout_sensor_page;
tagNET_IN_SET_DEFENCEMODE layout_set_defence;
tagNET_OUT_GET_SUBSYSTEMMODE layout_subsystem_modes;
tagNET_ALARM_IN_CHANNEL layout_alarm_in_channel;
tagNET_SENSOR_LIST layout_sensor_list;
tagNET_CTRL_ALARM_ACK layout_alarm_ack;
tagNET_IN_EVENT_LINK layout_event_link_in;
tagNET_OUT_EVENT_LINK layout_event_link_out;
_ALARMCTRL_PARAM layout_alarm_out;
