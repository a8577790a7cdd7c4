// The display family's caller records as the library compiles them, for
// pahole to read.
#include "display/DecoderDisplay.h"
#include "display/MonitorWallManager.h"
#include "display/SplitOsd.h"
#include "display/SplitWindowNames.h"
#include "display/VideoJoin.h"

// Defines one object for each listed record type, which gives the compiler a reason to describe
// the full type in the debug information that pahole reads; there is no code to run, only sizes,
// member offsets and padding to inspect.
tagQX_VIDEO_INPUTS layout_video_inputs;
tagQX_REMOTE_DEVICE layout_remote_device;
tagQX_VIDEO_OUT_WINDOW layout_video_out_window;
tagQX_WND_ZORDER layout_zorder;
tagQX_MONITORWALL_OUTPUT layout_wall_output;
tagQX_MONITORWALL layout_wall;
tagNET_MONITORWALL_ENABLE_INFO layout_enable_info;
tagNET_IN_MONITORWALL_REMOVE layout_remove;
tagNET_OUT_COMPOSITE_CAPS layout_composite_caps;
tagNET_OUT_VIDEOJOIN_GET_STATUS layout_join_status;
tagNET_SPLIT_OSD layout_split_osd;
#include "configreq/SplitSourceConverters.h"
tagQX_SPLIT_SOURCE layout_split_source;
