// The configuration codec's exported records as the library compiles them,
// for pahole to read.
#include "codec/RecordConfig.h"

tagCFG_RECORD_INFO layout_record;
tagCFG_VIDEOINDEV_GROUP layout_video_in_devices;
tagCFG_DEVRECORD_GROUP layout_device_records;
tagCFG_JUDICATURE_INFO layout_judicature;
tagCFG_HOLIDAY_SCHEDULE layout_holiday;
tagCFG_CAP_RECORD_INFO layout_record_caps;
