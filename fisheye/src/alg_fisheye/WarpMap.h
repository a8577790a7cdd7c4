#pragma once
// Decides which windows' maps must be rebuilt before a dewarp and builds
// them: perspective regions, panoramas and the scaled original circle.
#include "fisheye/SphereGeometry.h"
#include "fisheye_public/ParaInstance.h"

namespace fisheye {

// 0 when every map of the layout is current; a generator's negative result;
// -4 for a show mode without a layout.
int GetWarpMap(void* handle, int mode);

}  // namespace fisheye
