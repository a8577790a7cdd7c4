// Building-intercom and access-side requests: door bell, door, intercom,
// PSTN line, guard patrol and alarm output.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"

struct tagNET_IN_PATROL_STATUS_INFO {
    uint32_t dwSize;
    int emPatrolStatus; // 1 "Start", 2 "End", 3 "Fail"
};
struct tagNET_OUT_PATROL_STATUS_INFO {
    uint32_t dwSize;
};

// A patrol notice the device takes as a pulse event.
bool serialize(const tagNET_IN_PATROL_STATUS_INFO& in, DuzADE::Json::Value& params);
