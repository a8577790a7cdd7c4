// The binary video-input records as the library compiles them, for pahole
// to read.
#include "newconfig/VideoInBinaryRecords.h"

VIDEOIN_CAMERA_RECORD layout_camera_record;
VIDEOIN_COLOR_RECORD layout_colour_record;
