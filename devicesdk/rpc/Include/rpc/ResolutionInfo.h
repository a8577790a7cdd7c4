// A picture size in pixels, shared by the event records and the encode
// capabilities; 0 x 0 means no resolution.
#pragma once

#include <cstdint>
#include "devicesdk/ResolutionInfoSdk.h"

