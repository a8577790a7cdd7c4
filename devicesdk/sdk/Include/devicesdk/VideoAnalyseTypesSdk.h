/* Records that the exports of the intelligent family take or return, with
 * the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_VIDEOANALYSETYPESSDK_H
#define STROVIN_DEVICESDK_VIDEOANALYSETYPESSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/PtzTypesSdk.h"

typedef struct tagNET_VA_POINT {
    int16_t nx;
    int16_t ny;
} tagNET_VA_POINT;

/* Type: 0 "Horizontal", 1 "Vertical". */
typedef struct tagNET_IN_CALIBRATE_BY_POINTS {
    uint32_t dwSize;
    tagNET_VA_POINT stuStartPoint;
    tagNET_VA_POINT stuEndPoint;
    int emType;
} tagNET_IN_CALIBRATE_BY_POINTS;

typedef struct tagNET_OUT_CALIBRATE_BY_POINTS {
    uint32_t dwSize;
    double dlength;
} tagNET_OUT_CALIBRATE_BY_POINTS;

typedef struct tagNET_IN_CALIBRATE_BY_LENGTH {
    uint32_t dwSize;
    double nLength;
    tagNET_VA_POINT stuStartPoint;
    tagNET_VA_POINT stuDirection;
    int emType;
} tagNET_IN_CALIBRATE_BY_LENGTH;

typedef struct tagNET_OUT_CALIBRATE_BY_LENGTH {
    uint32_t dwSize;
    tagNET_VA_POINT stuEndPoint;
} tagNET_OUT_CALIBRATE_BY_LENGTH;

typedef struct tagNET_INTERNAL_OPTION {
    uint32_t dwSize;
    int nIndex;
    int nKeyLength; /* at most 24 in the first element */
    int nReserved;
    char* pszKey;   /* the caller's buffer */
    uint32_t nKeyBufSize;
    int nReserved2;
    int nValue;
    int nMinValue;
    int nMaxValue;
} tagNET_INTERNAL_OPTION;

typedef struct tagNET_IN_GET_INTERNAL_OPTIONS {
    uint32_t dwSize;
} tagNET_IN_GET_INTERNAL_OPTIONS;

/* On entry nRetOptionNum is the capacity of the caller's option array (the
 * record has no other bound for it); on return the number written. */
typedef struct tagNET_OUT_GET_INTERNAL_OPTIONS {
    uint32_t dwSize;
    int nReserved;
    int nRetOptionNum;
    tagNET_INTERNAL_OPTION* pstuOption;
} tagNET_OUT_GET_INTERNAL_OPTIONS;

typedef struct tagNET_IN_TUNE_INTERNAL_OPTIONS {
    uint32_t dwSize;
    int nOptionCount;
    tagNET_INTERNAL_OPTION* pstuOption;
} tagNET_IN_TUNE_INTERNAL_OPTIONS;

typedef struct tagNET_OUT_TUNE_INTERNAL_OPTIONS {
    uint32_t dwSize;
} tagNET_OUT_TUNE_INTERNAL_OPTIONS;

typedef struct tagNET_IN_RESET_INTERNAL_OPTIONS {
    uint32_t dwSize;
} tagNET_IN_RESET_INTERNAL_OPTIONS;

typedef struct tagNET_OUT_RESET_INTERNAL_OPTIONS {
    uint32_t dwSize;
} tagNET_OUT_RESET_INTERNAL_OPTIONS;

typedef struct tagNET_IN_SET_MODULESTATE {
    uint32_t dwSize;
    int nState;
    int nIndex;
} tagNET_IN_SET_MODULESTATE;

typedef struct tagNET_OUT_SET_MODULESTATE {
    uint32_t dwSize;
} tagNET_OUT_SET_MODULESTATE;

/* The status record is the PTZ family's own, the one its status query fills. */
typedef struct tagNET_IN_SET_PTZ_PRESET_STATUS {
    uint32_t dwSize;
    QX_PTZ_LOCATION_INFO stuPTZPresetStatus;
} tagNET_IN_SET_PTZ_PRESET_STATUS;

typedef struct tagNET_OUT_SET_PTZ_PRESET_STATUS {
    uint32_t dwSize;
} tagNET_OUT_SET_PTZ_PRESET_STATUS;

typedef struct tagNET_CTRL_START_VIDEO_ANALYSE {
    uint32_t dwSize;
    int nChannelId;
} tagNET_CTRL_START_VIDEO_ANALYSE;

typedef struct tagNET_CTRL_STOP_VIDEO_ANALYSE {
    uint32_t dwSize;
    int nChannelId;
} tagNET_CTRL_STOP_VIDEO_ANALYSE;

#endif /* STROVIN_DEVICESDK_VIDEOANALYSETYPESSDK_H */
