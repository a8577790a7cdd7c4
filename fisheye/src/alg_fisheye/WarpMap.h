#pragma once
// Decides which windows' maps must be rebuilt before a dewarp and builds
// them: perspective regions, panoramas and the scaled original circle.
#include "fisheye/SphereGeometry.h"
#include "fisheye_public/ParaInstance.h"

namespace fisheye {

// 0 when every map of the layout is current; a generator's negative result;
// -4 for a show mode without a layout.
int GetWarpMap(void* handle, int mode);

// The perspective maps of views 0 to 3 (those not current) into the four
// quarters of the map, in that order: 0, or the first generator failure.
// The layout's own windows are not consulted and mapsBuilt stays as it was.
int GetMapFourRegion(void* handle);

// A plain scaling map over the rectangle: entry (x + j, y + i) reads the
// source at (aspectX * j, aspectY * i) / 64 in eighths of a pixel. 0.
int SampleBlockMap(void* handle, MapRect* rect);

}  // namespace fisheye
