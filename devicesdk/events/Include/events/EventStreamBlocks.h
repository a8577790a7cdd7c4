// The heads the event stream's later records (codes from 0x31A5 on) begin
// with. Part of the SDK's function interface: field order and widths fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"

// The first field holds the action or the stop flag, as the record says.
struct tagEVENT_STREAM_HEAD_A {
    int nAction;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
};

// Head A with channel and event ID exchanged.
struct tagEVENT_STREAM_HEAD_B {
    int nAction;
    int nEventID;
    double PTS;
    NET_TIME_EX UTC;
    int nChannelID;
};

struct tagEVENT_STREAM_HEAD_D {
    int nAction;
    NET_TIME_EX UTC;
};

// The records that are head A alone (with the action or the stop flag first).
struct tagALARM_HEAD_A_INFO {
    tagEVENT_STREAM_HEAD_A stuHead;
    uint8_t byReserved[1024];
};
