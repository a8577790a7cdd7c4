/*
 * Lets a C caller read and move a port's playback position by frame number, milliseconds, calendar
 * time or file offset. The key-frame queries take a position in one of these units and report
 * through a caller-supplied FRAME_POS, which holds the frame's offset, number and time together. C
 * linkage rules out overloads, so variants need names of their own, such as the Ex ones.
 */
#pragma once
// Exported position, time and key-frame functions of a port, and the export
// and import of a file's index.
#include "StrovinExport.h"
#include "play/PlayDateRecords.h"
#include "play/PlayPositionRecords.h"

#ifdef __cplusplus
extern "C" {
#endif

STROVIN_API int PLAY_SetPlayPos(int port, float position);
STROVIN_API float PLAY_GetPlayPos(int port);
STROVIN_API unsigned int PLAY_GetFileTime(int port);
STROVIN_API unsigned int PLAY_GetPlayedTime(int port);
STROVIN_API unsigned int PLAY_GetPlayedTimeEx(int port);
// 32 bits of milliseconds reach about 49.7 days.
STROVIN_API int PLAY_SetPlayedTimeEx(int port, unsigned int ms);
STROVIN_API unsigned int PLAY_GetPlayedFrames(int port);
STROVIN_API unsigned int PLAY_GetCurrentFrameNum(int port);
STROVIN_API int PLAY_SetCurrentFrameNum(int port, unsigned int frameNum);
STROVIN_API unsigned int PLAY_GetFileTotalFrames(int port);
STROVIN_API unsigned int PLAY_GetCurrentFrameRate(int port);
STROVIN_API float PLAY_GetCurrentFrameRateEx(int port);
// What the value of the key-frame position calls is.
#define PLAY_BY_FRAME_NUMBER 1
#define PLAY_BY_TIME 2  // milliseconds from the file's start
// kind sets the unit of value: 5000 is five seconds in with PLAY_BY_TIME, but frame 5000 with
// PLAY_BY_FRAME_NUMBER.
STROVIN_API int PLAY_GetKeyFramePos(int port, unsigned int value, unsigned int kind, FRAME_POS* pos);
STROVIN_API int PLAY_GetNextKeyFramePos(int port, unsigned int value, unsigned int kind, FRAME_POS* pos);
STROVIN_API int PLAY_GetKeyFramePosByAbsTime(int port, _SYSTEMTIME* time, FRAME_POS* pos);
STROVIN_API int PLAY_GetNextKeyFramePosByAbsTime(int port, _SYSTEMTIME* time, FRAME_POS* pos);
STROVIN_API int PLAY_SetPlayedAbsTime(int port, __DATETIME_INFO* time);
// The offset has 32 bits and FRAME_POS.nFilePos 64, so check the range before passing one on.
STROVIN_API int PLAY_SetPlayPosByFileOffset(int port, unsigned int offset);
STROVIN_API int PLAY_GetRealFrameBitRate(int port, double* bitRate);
STROVIN_API int PLAY_GetPictureSize(int port, int* width, int* height);
STROVIN_API int PLAY_GetRefValue(int port, unsigned char* buffer, unsigned int* length);
STROVIN_API int PLAY_SetRefValue(int port, unsigned char* buffer, unsigned int length);
STROVIN_API int PLAY_GetIRefValue(int port, unsigned char* buffer, int* length);

#ifdef __cplusplus
}  // extern "C"
#endif
