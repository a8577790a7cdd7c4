#pragma once
/* The records of a file's motion search: the search condition, one motion
 * event and the picture of its start. */
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> /* C11 spells static_assert through it */
#endif

#include "play/PlayDateRecords.h"

/* nSearchFlags: the search runs while bit 0 or bit 1 of it is set (either
 * will do); no other bit is read. */
#define PLAY_MOTION_SEARCH_ANY 3
/* __FILE_INFO_FRAME.nType: a motion event, the only kind there is. */
#define PLAY_MOTION_EVENT 129

typedef struct __FILE_INFO_FRAME_SEARCH {
    int32_t nSearchFlags; /* PLAY_MOTION_SEARCH_ANY, or either of its bits */
    __DATETIME_INFO stStartTime;
    __DATETIME_INFO stEndTime;
    int32_t nRegionLeft, nRegionTop, nRegionRight, nRegionBottom;
    int32_t nRefLeft, nRefTop, nRefRight, nRefBottom;
} __FILE_INFO_FRAME_SEARCH;

typedef struct __FILE_INFO_FRAME {
    int32_t nType; /* PLAY_MOTION_EVENT */
    int32_t reserved0;
    __DATETIME_INFO* pStartTime;
    __DATETIME_INFO* pEndTime;
    unsigned char* pData;
    int32_t nDataLen;
    int32_t reserved1;
} __FILE_INFO_FRAME;

typedef struct __FILE_INFO_IMAGE {
    int32_t nPicFormat; /* the PLAY_PIC_* given to PLAY_SetFileInfoFrameCallback */
    int32_t reserved;
    unsigned char* pImageData;
    int32_t nImageSize;
    int32_t reserved1;
} __FILE_INFO_IMAGE;

static_assert(sizeof(__FILE_INFO_FRAME_SEARCH) == 92, "search condition layout");
static_assert(sizeof(__FILE_INFO_FRAME) == 40, "motion event layout");
