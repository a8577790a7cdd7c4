// Traffic radar and parking-space indicator configurations. (The per-space
// light plan request is in LegacyOperationTypes.h.)
#pragma once

#include "Jsoncpp/DuzADEJson.h"

struct tagCFG_VELKOR_RADAR {
    int nAngle;
    int bLowSpeed;        // the lower bounds travel only with it
    int bSpeedForSize;    // the medium and big car bounds travel only with it
    int nSmallTriggerLow; // [0] of the pairs below, [1] the upper value
    int nSmallTriggerUp;
    int nSmallLimitLow;
    int nSmallLimitUp;
    int nMediumTriggerLow; // never carried
    int nMediumTriggerUp;
    int nMediumLimitLow;
    int nMediumLimitUp;
    int nBigTriggerLow; // never carried
    int nBigTriggerUp;
    int nBigLimitLow;
    int nBigLimitUp;
    char szName[256];
    int nSensitivity;
    int nDetectMode; // -1 not given
};
static_assert(sizeof(tagCFG_VELKOR_RADAR) == 324, "the radar configuration's layout");

// Red, yellow, blue, green, purple, white, and two states not carried.
struct tagCFG_PARK_SPACE_LIGHT_STATE {
    int nState[8];
};
struct tagCFG_PARK_SPACE_OUT_LIGHT_INFO {
    tagCFG_PARK_SPACE_LIGHT_STATE stuNormalFree;
    tagCFG_PARK_SPACE_LIGHT_STATE stuNormalFull;
    tagCFG_PARK_SPACE_LIGHT_STATE stuNormalOrder;
    tagCFG_PARK_SPACE_LIGHT_STATE stuSpecialFree;
    tagCFG_PARK_SPACE_LIGHT_STATE stuSpecialFull;
    tagCFG_PARK_SPACE_LIGHT_STATE stuSpecialOrder;
};
static_assert(sizeof(tagCFG_PARK_SPACE_OUT_LIGHT_INFO) == 192, "the space light configuration's layout");

bool serialize(const tagCFG_VELKOR_RADAR& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_VELKOR_RADAR& out);
bool serialize(const tagCFG_PARK_SPACE_OUT_LIGHT_INFO& in, DuzADE::Json::Value& value);
bool deserialize(const DuzADE::Json::Value& value, tagCFG_PARK_SPACE_OUT_LIGHT_INFO& out);
