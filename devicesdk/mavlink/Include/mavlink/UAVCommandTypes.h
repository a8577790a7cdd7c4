// The drone commands a caller names and the parameters it gives them (the
// exported records), the decoded form of a COMMAND_LONG payload, and the
// flight modes of the three vehicle kinds folded into one value.
#pragma once

#include <cstdint>
#include "devicesdk/UavRecordsSdk.h"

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

// Fixed-wing modes are their custom mode 0-15, multicopter modes 100 plus
// theirs (100-117), ground-rover modes 200 plus theirs (200-216).
typedef int tagENUM_UAV_MODE;

// The custom mode a folded flight mode stands for; 0 outside the three ranges.
int UAVModeToCustomMode(tagENUM_UAV_MODE mode);
