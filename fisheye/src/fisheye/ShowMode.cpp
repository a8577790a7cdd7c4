/*
 * Turns a calibrate mode and a mount into the internal layout number by looking them up in one
 * table. A combination without a layout is refused and the caller's output stays as it was. The
 * second-picture test works on the numbers this lookup gives.
 */
#include "fisheye/ShowMode.h"

namespace fisheye {

namespace {

struct ShowModeRow {
    int calibrate;
    int ceiling, wall, floor;  // 0: no layout for that mount
};

const ShowModeRow kShowModes[] = {
    {FISHEYE_CALIB_1O, 9, 9, 9},          {FISHEYE_CALIB_1P, 2, 1, 4},     {FISHEYE_CALIB_1P_1R, 17, 0, 31},
    {FISHEYE_CALIB_2P, 3, 0, 5},          {FISHEYE_CALIB_1O_3R, 16, 14, 30}, {FISHEYE_CALIB_1P_3R, 0, 43, 0},
    {FISHEYE_CALIB_1O_2R, 21, 0, 35},     {FISHEYE_CALIB_1O_4R, 20, 0, 34}, {FISHEYE_CALIB_1P_4R, 0, 44, 0},
    {FISHEYE_CALIB_1P_6R, 18, 0, 32},     {FISHEYE_CALIB_1O_8R, 19, 0, 33}, {FISHEYE_CALIB_1P_8R, 0, 45, 0},
    {FISHEYE_CALIB_1F_2R, 26, 0, 40},     {FISHEYE_CALIB_1F_4R, 27, 0, 41}, {FISHEYE_CALIB_1PF_4R, 0, 47, 0},
    {FISHEYE_CALIB_2R, 23, 0, 37},        {FISHEYE_CALIB_RESERVED, 7, 10, 12}, {FISHEYE_CALIB_4R, 24, 46, 38},
    {FISHEYE_CALIB_PHONE, 48, 0, 0},      {FISHEYE_CALIB_1O_1R, 15, 0, 29}, {FISHEYE_CALIB_1R, 22, 0, 36},
};

}  // namespace

int Fisheye_showMode(const FISHEYE_OptParam* opt, int* showMode)
{
    if (opt == nullptr || showMode == nullptr) return FISHEYE_ERR_NULL;
    for (const ShowModeRow& row : kShowModes) {
        if (row.calibrate != opt->calibrateMode) continue;
        // A mount outside the three known ones gives 0 and is refused like an empty table cell.
        const int mode = opt->mountMode == FISHEYE_MOUNT_CEIL    ? row.ceiling
                         : opt->mountMode == FISHEYE_MOUNT_WALL  ? row.wall
                         : opt->mountMode == FISHEYE_MOUNT_FLOOR ? row.floor
                                                                 : 0;
        if (mode == 0) return FISHEYE_ERR_PARAM;
        *showMode = mode;
        return 0;
    }
    return FISHEYE_ERR_PARAM;
}

bool HasSecondPicture(int showMode)
{
    // These are the numbers of the 1F_2R, 1F_4R and 1PF_4R rows; a new layout with a floating
    // picture has to be added here as well as to the table.
    return showMode == 26 || showMode == 27 || showMode == 40 || showMode == 41 || showMode == 47;
}

}  // namespace fisheye
