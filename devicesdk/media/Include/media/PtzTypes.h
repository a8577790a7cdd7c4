// Caller structures of the PTZ commands that travel as JSON-RPC requests.
#pragma once

#include <cstdint>
#include "devicesdk/PtzTypesSdk.h"
#include "devicesdk/CameraStateRecordsSdk.h"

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

static_assert(sizeof(QX_PTZ_LOCATION_INFO) == 1028, "the state query's record is 1028 bytes");

// Area scans: the channel and scan index travel inside each structure.
struct tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
    char szLimitMode[16];
    uint32_t dwZoom;
};

struct tagPTZ_CONTROL_DEL_AREA_SCAN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
};

struct tagPTZ_CONTROL_GET_AREA_SCAN_IN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwAreaScanSize;
};

struct tagPTZ_AREA_SCAN_VALID {
    int bValid;
    char reserved[128];
};

const unsigned int kMaxAreaScans = 32;

struct tagPTZ_CONTROL_GET_AREA_SCAN_OUT {
    uint32_t dwSize;
    uint32_t dwNum;
    tagPTZ_AREA_SCAN_VALID stuAreaScan[kMaxAreaScans];
};
static_assert(sizeof(tagPTZ_CONTROL_GET_AREA_SCAN_OUT) == 4232, "the area-scan list is 4232 bytes");

struct tagPTZ_CONTROL_START_AREA_SCAN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
    uint32_t dwSpeed;
    uint32_t dwTiltAngle;
};

struct tagPTZ_CONTROL_STOP_AREA_SCAN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
};

struct tagPTZ_TRACKMOVE_POSITION {
    int nPositionX;
    int nPositionY;
    int nZoom;
    char reserved[32];
};

struct tagPTZ_TRACKMOVE_SPEED {
    int nSpeedX;
    int nSpeedY;
    char reserved[32];
};

struct tagPTZ_CONTROL_INTELLI_TRACKMOVE {
    uint32_t dwSize;
    int nChannel;
    int nFlag;
    tagPTZ_TRACKMOVE_POSITION stuPosition;
    tagPTZ_TRACKMOVE_SPEED stuSpeed;
};

// An auxiliary function (a wiper, a light) named by the device.
struct tagPTZ_CONTROL_AUXILIARY {
    uint32_t dwSize;
    char szFunction[32];
};

// The horizontal view direction to set: azimuth 0 to 3600.
struct tagPTZ_VIEW_RANGE_INFO {
    uint32_t dwSize;
    int nAzimuthH;
};

