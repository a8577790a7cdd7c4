// The caller structures of a traffic camera's barrier (its "strobe"): the
// forced breaking event, the opening ban, opening and closing, and the
// asynchronous open whose outcome comes back through a callback.
#pragma once

#include <cstdint>

struct tagNET_CTRL_FORCE_BREAKING {
    uint32_t dwSize;
    int nChannelID;
    int emBreakingType;
    unsigned int nLaneMask;
};

struct tagNET_CTRL_FORBID_OPEN_STROBE {
    uint32_t dwSize;
    int nChannelID;
    int nTime;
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

// What the asynchronous open hands back: the caller's value, channel and
// plate number (at most 63 characters).
struct tagNET_OPEN_STROBE_INFO {
    unsigned int nValue;
    int nChannelID;
    char szPlateNumber[64];
};

// The outcome of an asynchronous open, on the SDK's response thread: 0 done,
// 2 no answer in time, 3 refused or unreadable, 4 an empty answer, -1 a
// broken delivery.
using fOpenStrobeCallBack = void (*)(long lRequestHandle, int nResult, tagNET_OPEN_STROBE_INFO info, int64_t dwUser);

struct tagNET_CTRL_OPEN_STROBE_ASYN {
    uint32_t dwSize;
    // Must not be 0: it tells the caller's opens apart.
    unsigned int nValue;
    int nChannelID;
    char szPlateNumber[64];
    fOpenStrobeCallBack cbOpenStrobe;
    int64_t dwUser;
};
