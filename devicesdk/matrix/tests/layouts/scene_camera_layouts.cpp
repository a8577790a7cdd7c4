// The scene, camera and window-source records as the library
// compiles them, for pahole to read.
#include "display/MatrixRecords.h"
#include "display/MonitorWallRecords.h"
#include "display/SplitMultiWindowSource.h"

tagQX_MONITORWALL_BLOCK layout_block;
tagQX_SPLIT_WND_SOURCE layout_window_source;
tagQX_SPLIT_WINDOW layout_window;
tagQX_SPLIT_SCENE layout_split_scene;
tagQX_MONITORWALL_SCENE layout_scene;
tagQX_OUT_MONITORWALL_GET_SCENE layout_get_scene;
tagQX_IN_MONITORWALL_SET_SCENE layout_set_scene;
tagQX_MATRIX_CAMERA_INFO layout_camera;
tagQX_OUT_MATRIX_GET_CAMERAS layout_get_cameras;
tagQX_IN_MATRIX_SET_CAMERAS layout_set_cameras;
tagNET_IN_SET_SPLIT_SOURCE layout_set_source;
tagNET_SET_SPLIT_SOURCE_RESULT layout_source_result;
tagNET_OUT_SET_SPLIT_SOURCE layout_set_source_out;
tagNET_IN_SPLIT_SET_MULTI_SOURCE layout_multi_source;
