// Records of the event stream's device-health events: batteries and power,
// temperature and fans, storage, recording and video-input failures, audio
// anomalies, hot-plugged media, UPS reports, logins, telephone lines, iSCSI
// targets and telemetry points. Part of the SDK's function interface: field
// order and widths are fixed.
#pragma once

#include <cstdint>

#include "rpc/JsonTime.h"
#include "devicesdk/DeviceHealthEventsSdk.h"

struct tagALARM_BATTERYLOWPOWER_INFO { // 0x2134
    int dwSize;
    int bStopped;
    int nPercent;
    NET_TIME stuTime;
};

struct tagALARM_TEMPERATURE_INFO { // 0x2135
    int dwSize;
    char szSensorName[64];
    int nReserved;
    int bStopped;
    float fTemperature;
    uint8_t byReserved[1024];
};

struct tagALARM_STORAGE_LOW_SPACE_INFO { // 0x2145
    int dwSize;
    int bStopped;
    char szName[128];
    char szDevice[128];
    char szGroup[128];
    int64_t nTotalSpace;
    int64_t nFreeSpace;
    int nPercent;
};

struct tagALARM_FAN_SPEED_INFO { // 0x2162
    int dwSize;
    int bStopped;
    int nChannelID;
    char szName[64];
    uint8_t byReserved[64];
    unsigned int nCurrent;
};

struct tagALARM_STORAGE_FAILURE_EX_INFO { // 0x2163
    int dwSize;
    int bStopped;
    char szName[128];
    char szDevice[128];
    char szGroup[128];
    char szPath[260];
    int emError;
    int nPhysicNo;
};

struct tagALARM_RECORD_FAILED_INFO { // 0x2164
    int dwSize;
    int bStopped;
    int nChannelID;
};

struct tagALARM_STORAGE_BREAKDOWN_INFO { // 0x2165
    int dwSize;
    int bStopped;
};

struct tagALARM_VIDEO_ININVALID_INFO { // 0x2166
    int dwSize;
    int nChannelID;
};

struct tagALARM_VIDEO_TIMING_INFO { // 0x2176
    int dwSize;
    int nAction;
    int nChannelID;
};

struct tagALARM_COMM_PORT_EVENT_INFO { // 0x2177 "UPSInfoReport"
    int dwSize;
    int nAction;
    tagNET_UPS_INFO stuUPSInfo;
};

struct tagALARM_AUDIO_ANOMALY_INFO { // 0x2178
    int dwSize;
    int bStopped; // 1 for "Stop"
    int nChannelID;
    int nDecibel;
    int nFrequency;
};

struct tagALARM_AUDIO_MUTATION_INFO { // 0x2179
    int dwSize;
    int bStopped;
    int nChannelID;
};

struct tagALARM_FALLING_INFO { // 0x2184
    int dwSize;
    uint8_t bEventAction;
};

struct tagALARM_HOTPLUG_INFO { // 0x2191
    int bStopped;
    int emAction; // "Add" 1, "Remove" 2
    char szDevice[128];
    char szMedia[32];
    char szBUS[32];
    char szMountOn[128];
    int nPhysicNo;
    int nLogicNo;
    uint8_t byReserved[1024];
};

struct tagALARM_STORAGE_NOT_EXIST_INFO { // 0x3167
    int dwSize;
    int bStopped;
    char szGroup[128];
    NET_TIME stuTime;
};

struct tagALARM_POWERFAULT_INFO { // 0x3172
    int dwSize;
    int emPowerType; // "Main" 0, "Backup" 1
    int emPowerFaultEvent; // "Lost" 0
    NET_TIME stuTime;
    int bStopped;
};

struct tagALARM_BATTERYPOWER_INFO { // 0x3190
    int dwSize;
    int nReserved;
    NET_TIME stuTime;
    int nPercent;
    float fVoltage;
    int bCharging;
};

struct tagALARM_LOGIN_FAILIUR_INFO { // 0x3194
    int dwSize;
    int bStopped;
    int nReserved;
    char szName[128];
    char szType[128];
    char szAddr[128];
    int nError;
};

struct tagALARM_PSTN_BREAK_LINE_INFO { // 0x3196
    int dwSize;
    int nChannelID;
    int bStopped;
    NET_TIME stuTime;
};

struct tagALARM_VIDEO_STATIC_INFO { // 0x319F
    int dwSize;
    int bStopped;
    int emSceneType; // "Indoor" 1, "Outdoor" 2
    int nChannelID;
};

struct tagALARM_REGISTER_REONLINE_INFO { // 0x31A0
    int dwSize;
};

struct tagALARM_ISCSI_STATUS_INFO { // 0x31A1
    int dwSize;
    int nChannelID;
    char szAddress[32];
    char szName[64];
    char szUserName[64];
    int emStatus; // "Connected" 1 .. "NotExist" 6
};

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
