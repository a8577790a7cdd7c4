// The matrix operations' caller records as the library compiles them, for
// pahole to read.
#include "configreq/RemoteDeviceRecords.h"
#include "display/SplitRequests.h"
#include "display/SplitWindows.h"

tagQX_SPLIT_MODE_INFO layout_split_mode;
tagQX_COMPOSITE_CHANNEL layout_composite;
tagQX_IN_SPLIT_OPEN_WINDOW layout_open_window;
tagQX_IN_SPLIT_CLOSE_WINDOW layout_close_window;
tagQX_IN_SET_DEC_POLICY layout_set_policy;
tagQX_OUT_GET_AUDIO_OUTPUT layout_audio_output;
