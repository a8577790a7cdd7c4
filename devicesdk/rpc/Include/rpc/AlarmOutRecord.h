// An alarm output switched on or off: the record the control dispatch and
// the alarm requests share.
#pragma once

#include <cstdint>

struct _ALARMCTRL_PARAM {
    uint32_t dwSize;
    int nAlarmNo;
    int nAction; // 1 switches on, any other value off
};
