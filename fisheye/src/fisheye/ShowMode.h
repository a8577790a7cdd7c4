#pragma once
// The library's internal layout number for a calibrate mode and a mount.
#include "fisheye.h"

namespace fisheye {

// 0 with *showMode set, or -4 when the mount has no layout of that mode.
int Fisheye_showMode(const FISHEYE_OptParam* opt, int* showMode);

// Show modes that also fill the second (floating) output picture.
bool HasSecondPicture(int showMode);

}  // namespace fisheye
