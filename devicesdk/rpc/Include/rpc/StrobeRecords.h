// The caller records of a traffic camera's barrier (its "strobe"), shared by
// the control dispatch and the strobe requests: forcing a breaking event on
// lanes, forbidding the opening for a time, opening and closing. The
// breaking event is an intelligent-event code; the request sends its name.
#pragma once

#include <cstdint>

struct tagNET_CTRL_FORBID_OPEN_STROBE {
    uint32_t dwSize;
    int nChannelID;
    int nTime;
};

struct tagNET_CTRL_FORCE_BREAKING {
    uint32_t dwSize;
    int nChannelID;
    int nLaneMask;
    uint32_t dwBreakingEvent;
};

struct tagNET_CTRL_OPEN_STROBE {
    uint32_t dwSize;
    int nChannelID;
    char szPlateNumber[64];
};

struct tagNET_CTRL_CLOSE_STROBE {
    uint32_t dwSize;
    int nChannelID;
};
