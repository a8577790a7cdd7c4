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

#endif /* STROVIN_DEVICESDK_PTZTYPESSDK_H */
