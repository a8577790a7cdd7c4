// The output records of the monitor-wall setters and the matrix switch: part
// of the exported signatures, neither read nor written.
#pragma once

#include <cstdint>

struct tagQX_OUT_MONITORWALL_SET_ATTR {
    uint32_t dwSize;
};
struct tagQX_OUT_MONITORWALL_SET_BACK_LIGHT {
    uint32_t dwSize;
};
struct tagNET_OUT_MATRIX_SWITCH {
    uint32_t dwSize;
};
struct tagNET_OUT_MW_SET_POWER_SCHEDULE {
    uint32_t dwSize;
};
struct tagNET_OUT_MW_SET_SCRN_CTRL_PARAM {
    uint32_t dwSize;
};
struct tagNET_OUT_MW_SWITCH_DISPLAY_SIGNAL {
    uint32_t dwSize;
};
struct tagNET_OUT_MONITORWALL_RENAME {
    uint32_t dwSize;
};
