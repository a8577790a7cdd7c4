// The configuration codec's exported records as the library compiles them,
// for pahole to read.
#include "codec/DeviceStatusConfig.h"
#include "codec/RecordConfig.h"
#include "codec/VideoInOptions.h"

tagCFG_RECORD_INFO layout_record;
tagCFG_VIDEOINDEV_GROUP layout_video_in_devices;
tagCFG_DEVRECORD_GROUP layout_device_records;
tagCFG_JUDICATURE_INFO layout_judicature;
tagCFG_HOLIDAY_SCHEDULE layout_holiday;
tagCFG_CAP_RECORD_INFO layout_record_caps;
tagCFG_DEVSTATUS_INFO layout_device_status;
tagCFG_ACTIVEALLUSER_INFO layout_active_users;
tagCFG_CFG_VIDEOSATA_SUMMARY_INFO layout_video_stat_summary;
tagCFG_NETCOLLECTION_INFO layout_net_collection;
tagCFG_ALARMSLOTBOND_INFO layout_alarm_slot_bond;
tagCFG_VIDEO_IN_OPTIONS layout_video_in_options;
