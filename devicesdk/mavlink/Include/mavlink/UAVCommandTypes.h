// The drone commands a caller names and the parameters it gives them (the
// exported records), the decoded form of a COMMAND_LONG payload, and the
// flight modes of the three vehicle kinds folded into one value.
#pragma once

#include <cstdint>
#include "devicesdk/UavSdk.h"

static_assert(sizeof(tagNET_UAVCMD_PARAM_BUFFER) == 44, "11 consecutive 32-bit fields");

// A COMMAND_LONG payload decoded: 16 bits of the command id and one byte of
// each head field travel.
struct tagUAVCommandLong {
    float fParam[7];
    int nCommand;
    int nTargetSystem;
    int nTargetComponent;
    int nConfirmation;
};

// The custom mode a folded flight mode stands for; 0 outside the three ranges.
int UAVModeToCustomMode(tagENUM_UAV_MODE mode);
