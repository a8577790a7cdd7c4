/* Records that the exports of the live view and playback family take or
 * return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_PTZTYPESSDK_H
#define STROVIN_DEVICESDK_PTZTYPESSDK_H

#include "devicesdk/SdkBase.h"

/* A PTZ head's position and states, as the status request reads them and the
 * device-state query hands them out. Pan 0 to 3600, tilt -1800 to 1800, zoom 0
 * to 128; the one-byte states are 0 unknown, then 1 and 2 as the comments say. */
typedef struct QX_PTZ_LOCATION_INFO {
    int nChannelID;
    int nPTZPan;
    int nPTZTilt;
    int nPTZZoom;
    unsigned char bState;        /* 1 moving, 2 idle */
    unsigned char bAction;       /* 1 scan, 2 tour, 3 pattern, 4 pan */
    unsigned char bFocusState;   /* 1 focusing, 2 idle */
    unsigned char bEffectiveInTimeSection;
    int nPtzActionID;
    uint32_t dwPresetID;
    float fFocusPosition;
    unsigned char bZoomState;    /* 1 zooming, 2 idle */
    unsigned char reserved1[3];
    uint32_t dwSequence;
    uint32_t dwUTC;
    int emPresetStatus;          /* 1 reached, 2 not reached */
    int nZoomValue;
    unsigned char reserved[976];
} QX_PTZ_LOCATION_INFO;

typedef struct tagQX_OUT_PTZ_ZOOM_INFO {
    uint32_t dwSize;
    int nZoomValue;
} tagQX_OUT_PTZ_ZOOM_INFO;

typedef struct tagNET_PTZ_INSTANCE_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_PTZ_INSTANCE_INFO;

typedef struct tagNET_PTZ_PRESET {
    int nIndex;
    char szName[64];
    char reserved[64];
} tagNET_PTZ_PRESET;

typedef struct tagNET_PTZ_PRESET_LIST {
    uint32_t dwSize;
    uint32_t dwMaxPresetNum;
    uint32_t dwRetPresetNum;
    tagNET_PTZ_PRESET* pstuPresets;
} tagNET_PTZ_PRESET_LIST;

typedef struct tagPTZ_Control_Absolutely {
    int nPositionX;
    int nPositionY;
    int nZoom;
    unsigned char reserved1[4];
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
    unsigned char reserved2[4];
} tagPTZ_Control_Absolutely;

typedef struct tagPTZ_Control_Continuously {
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
    unsigned char reserved[4];
    int nTimeOut;
} tagPTZ_Control_Continuously;

typedef struct tagPTZ_Focus_Absolutely {
    uint32_t dwValue;
    uint32_t dwSpeed;
} tagPTZ_Focus_Absolutely;

typedef struct tagPTZ_Control_GotoPreset {
    int nPresetIndex;
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
} tagPTZ_Control_GotoPreset;

typedef struct tagPTZ_Control_GotoPresetSnap {
    int nPresetIndex;
    int nChannel;
    float fSpeedX;
    float fSpeedY;
    float fSpeedZoom;
} tagPTZ_Control_GotoPresetSnap;

typedef struct tagPTZ_CONTROL_PAUSE_LINE_SCAN {
    uint32_t dwSize;
    uint32_t nChannel;
} tagPTZ_CONTROL_PAUSE_LINE_SCAN;

typedef struct tagPTZ_CONTROL_SET_TRACK_CONTROL {
    uint32_t dwSize;
    uint32_t dwChannel;
    int emCode;
    uint32_t dwArg1;
    uint32_t dwArg2;
    uint32_t dwArg3;
} tagPTZ_CONTROL_SET_TRACK_CONTROL;

typedef struct tagPTZ_CONTROL_SET_FOCUS_REGION {
    uint32_t dwSize;
    uint32_t emMode;
    int rect[4];
} tagPTZ_CONTROL_SET_FOCUS_REGION;

/* Area scans: the channel and scan index travel inside each structure. */
typedef struct tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
    char szLimitMode[16];
    uint32_t dwZoom;
} tagPTZ_CONTROL_SET_AREA_SCAN_LIMIT;

typedef struct tagPTZ_CONTROL_DEL_AREA_SCAN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
} tagPTZ_CONTROL_DEL_AREA_SCAN;

typedef struct tagPTZ_CONTROL_GET_AREA_SCAN_IN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwAreaScanSize;
} tagPTZ_CONTROL_GET_AREA_SCAN_IN;

typedef struct tagPTZ_AREA_SCAN_VALID {
    int bValid;
    char reserved[128];
} tagPTZ_AREA_SCAN_VALID;

typedef struct tagPTZ_CONTROL_GET_AREA_SCAN_OUT {
    uint32_t dwSize;
    uint32_t dwNum;
    tagPTZ_AREA_SCAN_VALID stuAreaScan[32];
} tagPTZ_CONTROL_GET_AREA_SCAN_OUT;

typedef struct tagPTZ_CONTROL_START_AREA_SCAN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
    uint32_t dwSpeed;
    uint32_t dwTiltAngle;
} tagPTZ_CONTROL_START_AREA_SCAN;

typedef struct tagPTZ_CONTROL_STOP_AREA_SCAN {
    uint32_t dwSize;
    uint32_t dwChannel;
    uint32_t dwIndex;
} tagPTZ_CONTROL_STOP_AREA_SCAN;

typedef struct tagPTZ_TRACKMOVE_POSITION {
    int nPositionX;
    int nPositionY;
    int nZoom;
    char reserved[32];
} tagPTZ_TRACKMOVE_POSITION;

typedef struct tagPTZ_TRACKMOVE_SPEED {
    int nSpeedX;
    int nSpeedY;
    char reserved[32];
} tagPTZ_TRACKMOVE_SPEED;

typedef struct tagPTZ_CONTROL_INTELLI_TRACKMOVE {
    uint32_t dwSize;
    int nChannel;
    int nFlag;
    tagPTZ_TRACKMOVE_POSITION stuPosition;
    tagPTZ_TRACKMOVE_SPEED stuSpeed;
} tagPTZ_CONTROL_INTELLI_TRACKMOVE;

/* An auxiliary function (a wiper, a light) named by the device. */
typedef struct tagPTZ_CONTROL_AUXILIARY {
    uint32_t dwSize;
    char szFunction[32];
} tagPTZ_CONTROL_AUXILIARY;

/* The horizontal view direction to set: azimuth 0 to 3600. */
typedef struct tagPTZ_VIEW_RANGE_INFO {
    uint32_t dwSize;
    int nAzimuthH;
} tagPTZ_VIEW_RANGE_INFO;

typedef struct tagPTZ_Control_RemovePreset {
    int nPresetIndex;
} tagPTZ_Control_RemovePreset;

#endif /* STROVIN_DEVICESDK_PTZTYPESSDK_H */
