#pragma once
// Exported play groups: several file ports played in step under one handle.
#include "StrovinExport.h"
#include "play/PlayApi.h"  // the play directions
#include "play/PlayDateRecords.h"

#ifdef __cplusplus
extern "C" {
#endif

STROVIN_API void* PLAY_OpenPlayGroup(void);
STROVIN_API int PLAY_AddToPlayGroup(void* group, int port);
STROVIN_API int PLAY_DelFromPlayGroup(void* group, int port);
// PLAY_DIRECTION_FORWARD or PLAY_DIRECTION_BACKWARD (play/PlayApi.h).
STROVIN_API int PLAY_SetPlayGroupDirection(void* group, int direction);
STROVIN_API int PLAY_SetPlayGroupSpeed(void* group, float speed);
STROVIN_API int PLAY_PausePlayGroup(void* group, int pause);
STROVIN_API int PLAY_StepPlayGroup(void* group);
STROVIN_API int PLAY_SeekPlayGroup(void* group, __SF_DATETIME_INFO* time);
STROVIN_API int PLAY_ClosePlayGroup(void* group);
STROVIN_API int PLAY_QueryGroupPlayingTime(void* group, __DATETIME_INFO* time);

#ifdef __cplusplus
}  // extern "C"
#endif
