#pragma once
// The layout catalogue: turns an output size, a mount and a calibrate mode
// into the windows of a layout (kind, mount, rectangle) and the extent they
// cover, written into the option record's output format.
#include "fisheye.h"

namespace fisheye {

// 0; -2 for an output (or floating) size that is not positive, nothing
// written; -4 for a mount or calibrate mode without a layout, or windows the
// rounding left empty (the windows already written stay).
int GetSubModeInfo(FISHEYE_OptParam* opt);

}  // namespace fisheye
