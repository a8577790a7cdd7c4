// Records of the event stream's later thermal, fire, audio and
// video-analysis events. Part of the SDK's function interface: field order
// and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/RadiometrySdk.h"
#include "rpc/DetectedObjects.h"
#include "rpc/JsonShapes.h"
#include "rpc/LegacyEventHandler.h"
