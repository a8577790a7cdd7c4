// The drone commands a caller names and the parameters it gives them, the
// decoded form of a COMMAND_LONG payload, and the flight modes of the
// three vehicle kinds folded into one value.
#pragma once

#include <cstdint>
#include "devicesdk/UavRecordsSdk.h"

enum tagENUM_UAVCMD_TYPE : int {
    ENUM_UAVCMD_NAV_TAKEOFF = 0,
    ENUM_UAVCMD_NAV_LOITER_UNLIM,
    ENUM_UAVCMD_NAV_RETURN_TO_LAUNCH,
    ENUM_UAVCMD_NAV_LAND,
    ENUM_UAVCMD_CONDITION_YAW,
    ENUM_UAVCMD_DO_CHANGE_SPEED,
    ENUM_UAVCMD_DO_SET_HOME,
    ENUM_UAVCMD_DO_FLIGHTTERMINATION,
    ENUM_UAVCMD_MISSION_START,
    ENUM_UAVCMD_COMPONENT_ARM_DISARM,
    ENUM_UAVCMD_PREFLIGHT_REBOOT_SHUTDOWN,
    ENUM_UAVCMD_DO_SET_RELAY,
    ENUM_UAVCMD_DO_REPEAT_RELAY,
    ENUM_UAVCMD_DO_FENCE_ENABLE,
    ENUM_UAVCMD_MOUNT_CONFIGURE,
    ENUM_UAVCMD_GET_HOME_POSITION,
    ENUM_UAVCMD_IMAGE_START_CAPTURE,
    ENUM_UAVCMD_IMAGE_STOP_CAPTURE,
    ENUM_UAVCMD_VIDEO_START_CAPTURE,
    ENUM_UAVCMD_VIDEO_STOP_CAPTURE,
    ENUM_UAVCMD_NAV_WAYPOINT,
    ENUM_UAVCMD_NAV_LOITER_TURNS,
    ENUM_UAVCMD_NAV_LOITER_TIME,
    ENUM_UAVCMD_NAV_SPLINE_WAYPOINT,
    ENUM_UAVCMD_NAV_GUIDED_ENABLE,
    ENUM_UAVCMD_DO_JUMP,
    ENUM_UAVCMD_DO_GUIDED_LIMITS,
    ENUM_UAVCMD_CONDITION_DELAY,
    ENUM_UAVCMD_CONDITION_DISTANCE,
    ENUM_UAVCMD_DO_SET_ROI,
    ENUM_UAVCMD_DO_DIGICAM_CONTROL,
    ENUM_UAVCMD_MOUNT_CONTROL,
    ENUM_UAVCMD_DO_SET_CAM_TRIGG_DIST,
    ENUM_UAVCMD_SET_MODE,
    ENUM_UAVCMD_NAV_GUIDED,
};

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
