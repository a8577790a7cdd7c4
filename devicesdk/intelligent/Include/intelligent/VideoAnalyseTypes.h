// The records of a device's video-analysis service: the seven named
// operations' inputs and outputs and the start and stop controls, with the
// template images' records.
#pragma once

#include <cstdint>

#include "intelligent/TemplateImageTypes.h"
#include "media/PtzTypes.h"

struct tagNET_VA_POINT {
    int16_t nx;
    int16_t ny;
};
// Type: 0 "Horizontal", 1 "Vertical".
struct tagNET_IN_CALIBRATE_BY_POINTS {
    uint32_t dwSize;
    tagNET_VA_POINT stuStartPoint;
    tagNET_VA_POINT stuEndPoint;
    int emType;
};
struct tagNET_OUT_CALIBRATE_BY_POINTS {
    uint32_t dwSize;
    double dlength;
};
struct tagNET_IN_CALIBRATE_BY_LENGTH {
    uint32_t dwSize;
    double nLength;
    tagNET_VA_POINT stuStartPoint;
    tagNET_VA_POINT stuDirection;
    int emType;
};
struct tagNET_OUT_CALIBRATE_BY_LENGTH {
    uint32_t dwSize;
    tagNET_VA_POINT stuEndPoint;
};
struct tagNET_INTERNAL_OPTION {
    uint32_t dwSize;
    int nIndex;
    int nKeyLength; // at most 24 in the first element
    int nReserved;
    char* pszKey;   // the caller's buffer
    uint32_t nKeyBufSize;
    int nReserved2;
    int nValue;
    int nMinValue;
    int nMaxValue;
};
static_assert(sizeof(tagNET_INTERNAL_OPTION) == 48, "one analysis option");
struct tagNET_IN_GET_INTERNAL_OPTIONS {
    uint32_t dwSize;
};
// On entry nRetOptionNum is the capacity of the caller's option array (the
// record has no other bound for it); on return the number written.
struct tagNET_OUT_GET_INTERNAL_OPTIONS {
    uint32_t dwSize;
    int nReserved;
    int nRetOptionNum;
    tagNET_INTERNAL_OPTION* pstuOption;
};
struct tagNET_IN_TUNE_INTERNAL_OPTIONS {
    uint32_t dwSize;
    int nOptionCount;
    tagNET_INTERNAL_OPTION* pstuOption;
};
struct tagNET_OUT_TUNE_INTERNAL_OPTIONS {
    uint32_t dwSize;
};
struct tagNET_IN_RESET_INTERNAL_OPTIONS {
    uint32_t dwSize;
};
struct tagNET_OUT_RESET_INTERNAL_OPTIONS {
    uint32_t dwSize;
};
struct tagNET_IN_SET_MODULESTATE {
    uint32_t dwSize;
    int nState;
    int nIndex;
};
struct tagNET_OUT_SET_MODULESTATE {
    uint32_t dwSize;
};
// The status record is the PTZ family's own, the one its status query fills.
struct tagNET_IN_SET_PTZ_PRESET_STATUS {
    uint32_t dwSize;
    QX_PTZ_LOCATION_INFO stuPTZPresetStatus;
};
struct tagNET_OUT_SET_PTZ_PRESET_STATUS {
    uint32_t dwSize;
};

struct tagNET_CTRL_START_VIDEO_ANALYSE {
    uint32_t dwSize;
    int nChannelId;
};
struct tagNET_CTRL_STOP_VIDEO_ANALYSE {
    uint32_t dwSize;
    int nChannelId;
};

static_assert(sizeof(tagNET_IN_CALIBRATE_BY_POINTS) == 16 && sizeof(tagNET_OUT_CALIBRATE_BY_POINTS) == 16, "");
static_assert(sizeof(tagNET_IN_CALIBRATE_BY_LENGTH) == 32 && sizeof(tagNET_OUT_CALIBRATE_BY_LENGTH) == 8, "");
static_assert(sizeof(tagNET_OUT_GET_INTERNAL_OPTIONS) == 24 && sizeof(tagNET_IN_TUNE_INTERNAL_OPTIONS) == 16, "");
static_assert(sizeof(tagNET_IN_SET_MODULESTATE) == 12 && sizeof(tagNET_IN_SET_PTZ_PRESET_STATUS) == 1032, "");
