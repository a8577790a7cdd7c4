#pragma once
// The default views of each layout (written into the preset table), their
// recalculation when only the output size changed, and the step that makes
// the presets the live views and sizes the maps.
#include "fisheye_public/ParaInstance.h"

namespace fisheye {

// A panorama's extent on either side of its centre, fine angle (55 degrees).
constexpr int32_t kPanoExtentFine = 901120;

// 0, or -4 for a show mode without defaults or an empty reference window
// (what was written before stays).
int AllParamInit(ParaInstance* p);
// Keeps the steered views, adapting their fields to the new windows.
int AllParamReCalc(ParaInstance* p);
// The (tilt, pan) of a wall region re-centred inside the wall hemisphere.
void calcWallDewarpCenter(const RegionView* view, int32_t out[2], int32_t hfov);
// Presets to live views, map and grid sizes of the show mode: 0 or -4.
int Set_Default_Para(void* handle);

}  // namespace fisheye
