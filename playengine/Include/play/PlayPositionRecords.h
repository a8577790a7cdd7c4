#pragma once
/* Records of the position and key-frame queries (they cross the exported
 * interface byte for byte). */
#include <stdint.h>
#ifndef __cplusplus
#include <assert.h> /* C11 spells static_assert through it */
#endif

typedef struct FRAME_POS {
    int64_t nFilePos;   /* file offset of the key frame */
    int32_t nFrameLen;  /* its whole length in the file */
    int32_t nFrameNum;  /* video frame number from 0 */
    int32_t nFrameTime; /* milliseconds from the start of the file */
    int32_t reserved[5];
} FRAME_POS;

typedef struct _SYSTEMTIME {
    uint16_t wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
} _SYSTEMTIME;

typedef struct __SF_PLAY_STATE {
    uint32_t nBeginTime;
    uint32_t nEndTime;
    uint32_t nCurTime;
    int32_t bFinished;
    int32_t bPause;
    int32_t nStreamOpenMode;
} __SF_PLAY_STATE;

static_assert(sizeof(FRAME_POS) == 40, "FRAME_POS layout");
static_assert(sizeof(_SYSTEMTIME) == 16, "_SYSTEMTIME layout");
static_assert(sizeof(__SF_PLAY_STATE) == 24, "__SF_PLAY_STATE layout");
