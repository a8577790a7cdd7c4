// The binary capture, snapshot-switch and OSD title records as the library
// compiles them, for pahole to read.
#include "newconfig/CaptureRecords.h"

NEW_CONFIG_CAPTURE layout_capture;
NEW_CONFIG_SNAP_SWITCH layout_snap_switch;
tagCONFIG_VIDEOOSD layout_video_osd;
