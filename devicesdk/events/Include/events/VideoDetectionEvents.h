// Records of the event stream's video-detection events: tripwire, region,
// left-object, face, taken-away, video-abnormality, motion, loitering, fence,
// parking and crowd detections and the camera alarm input. Part of the SDK's
// function interface: field order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/VideoDetectionEventsSdk.h"

// The detection records begin with size, channel, PTS, event time, event ID
// and action; the records without a size begin with action and channel.

