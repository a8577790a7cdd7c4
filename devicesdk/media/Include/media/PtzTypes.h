// Caller structures of the PTZ commands that travel as JSON-RPC requests.
#pragma once

#include <cstdint>

struct tagPTZ_Control_Absolutely {
    int nPositionX;
    int nPositionY;
    int nZoom;
    unsigned char reserved1[4];
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
    unsigned char reserved2[4];
};

struct tagPTZ_Control_Continuously {
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
    unsigned char reserved[4];
    int nTimeOut;
};

struct tagPTZ_Focus_Absolutely {
    uint32_t dwValue;
    uint32_t dwSpeed;
};

struct tagPTZ_Control_GotoPreset {
    int nPresetIndex;
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
};

struct tagPTZ_Control_RemovePreset {
    int nPresetIndex;
};

struct tagPTZ_Control_GotoPresetSnap {
    int nPresetIndex;
    int nChannel;
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
};

struct tagNET_PTZ_PRESET {
    int nIndex;
    char szName[64];
    char reserved[64];
};

struct tagNET_PTZ_PRESET_LIST {
    uint32_t dwSize;
    uint32_t dwMaxPresetNum;
    uint32_t dwRetPresetNum;
    tagNET_PTZ_PRESET* pstuPresets;
};

struct tagNET_PTZ_INSTANCE_INFO {
    uint32_t dwSize;
    int nChannel;
};

struct tagPTZ_CONTROL_PAUSE_LINE_SCAN {
    uint32_t dwSize;
    uint32_t nChannel;
};

struct tagPTZ_CONTROL_SET_TRACK_CONTROL {
    uint32_t dwSize;
    uint32_t dwChannel;
    int emCode;
    uint32_t dwArg1;
    uint32_t dwArg2;
    uint32_t dwArg3;
};

struct tagPTZ_CONTROL_SET_FOCUS_REGION {
    uint32_t dwSize;
    uint32_t emMode;
    int rect[4];
};
