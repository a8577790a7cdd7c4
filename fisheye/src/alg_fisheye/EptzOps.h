#pragma once
// The executor of the pending electronic-PTZ command, the phone view's
// controls, and the plane of the lens picture in which wall regions move.
#include "fisheye_public/ParaInstance.h"

namespace fisheye {

// Applies eptzCommand to view activeView: a zoom step once (then the word
// is cleared), a move, rotation or drift at every call until replaced.
void Eptz_Ops(void* handle);

// The phone view (show mode 48, view 0): command 33 queries, 32 sets, other
// commands do nothing (0).
int eptz_control_ceil_phone_get_set(ParaInstance* p, FISHEYE_EPtzParam* param);
int eptz_control_ceil_phone_get(ParaInstance* p, FISHEYE_EPtzParam* param);
int eptz_control_ceil_phone_set(ParaInstance* p, FISHEYE_EPtzParam* param);
// One zoom step (1 in, 2 out): the virtual radius from 2r to r, then the
// field from 127 to 58 degrees. 0, or -4 for another command.
int eptz_control_ceil_phone_zoom(ParaInstance* p, FISHEYE_EPtzCmd cmd);

// centre = (tilt, pan): the point of the lens plane (horizon at 1024) and back.
void CalcPanTilt(const int32_t centre[2], double* x, double* y);
void CalcThetaFi(int32_t centre[2], double x, double y);

// Marks a view's map stale and the parameters changed.
void InvalidateView(ParaInstance* p, int view);

}  // namespace fisheye
