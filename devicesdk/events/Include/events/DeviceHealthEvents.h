// Records of the event stream's device-health events: batteries and power,
// temperature and fans, storage, recording and video-input failures, audio
// anomalies, hot-plugged media, UPS reports, logins, telephone lines, iSCSI
// targets and telemetry points. Part of the SDK's function interface: field
// order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/DeviceHealthEventsSdk.h"

struct tagALARM_SCADA_DEV_INFO { // 0x31A2
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    char szDevName[64];
    char szDesc[256];
    int nAction; // the action, -1 for "State"
    char szID[32];
    char szDeviceID[32];
    char szFSUID[32];
    char szPointName[64];
    int nAlarmFlag;
};
