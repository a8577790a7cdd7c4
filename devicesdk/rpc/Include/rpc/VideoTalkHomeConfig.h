// The video-talk home unit's "TSPoint" and "VTHNumberInfo" configurations:
// their records and JSON converters, shared by the status requests and the
// configuration codec.
#pragma once

#include <cstdint>

#include "Jsoncpp/DuzADEJson.h"

struct tagCFG_TS_POINT {
    uint32_t nX;
    uint32_t nY;
};

// "TSPoint": three display points and the screen points matching them.
struct tagCFG_TSPOINT_INFO {
    tagCFG_TS_POINT stuDisplay[3];
    tagCFG_TS_POINT stuScreen[3];
};
static_assert(sizeof(tagCFG_TSPOINT_INFO) == 48, "the touch-screen points' layout");

// "VTHNumberInfo": the home unit's numbers and role.
struct tagCFG_VTH_NUMBER_INFO {
    char szShortNumber[32];
    char szMiddleNumber[32];
    char szVirtualNumber[32];
    // 1 "Main", 2 "Sub".
    int emVthType;
    char szMainNumber[32];
    char szSubNumber[32];
    char szMainDeviceIP[64];
    // 1 "Common", 2 "Manager".
    int emVthAppType;
    int nLockState;
    char szUsername[64];
    char szPassword[64];
};
static_assert(sizeof(tagCFG_VTH_NUMBER_INFO) == 364, "the home unit's numbers' layout");

bool serialize(const tagCFG_TSPOINT_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_TSPOINT_INFO& out);
bool serialize(const tagCFG_VTH_NUMBER_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_VTH_NUMBER_INFO& out);
