// A drone mission item as MAVLink carries it; the caller's mission and
// parameter records are the exported ones.
#pragma once

#include <cstdint>

#include "mavlink/UAVCommandTypes.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/UavSdk.h"

// A MISSION_ITEM payload decoded, every field widened to 32 bits.
struct tagUAVMissionItem {
    float fParam[4];
    float fX;
    float fY;
    float fZ;
    int nSeq;
    int nCommand;
    int nTargetSystem;
    int nTargetComponent;
    int nFrame;
    int nCurrent;
    int nAutoContinue;
};
