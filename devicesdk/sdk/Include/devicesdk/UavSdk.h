/* A device that relays an unmanned aerial vehicle: commands to it, its
 * parameters read and written, and its mission waypoints counted, read and
 * written (as MAVLink messages inside the device's requests). Included by
 * ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_UAVSDK_H
#define STROVIN_DEVICESDK_UAVSDK_H

#include "devicesdk/UavRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_UAVCMD_PARAM_BUFFER) == 44, "tagNET_UAVCMD_PARAM_BUFFER");
CLIENT_SDK_ASSERT(sizeof(tagNET_UAVMISSION_ITEM) == 60, "tagNET_UAVMISSION_ITEM");
/* Read through pointers only: nothing is read from them or written into them. */
typedef struct tagNET_OUT_SET_UAVPARAM tagNET_OUT_SET_UAVPARAM;
typedef struct tagNET_IN_READ_UAVMISSION tagNET_IN_READ_UAVMISSION;
typedef struct tagNET_OUT_WRITE_UAVMISSION tagNET_OUT_WRITE_UAVMISSION;

/* pParam points to the command kind's own structure. */
CLIENT_SDK_API BOOL CLIENT_SendCommandToUAV(LLONG lLoginID, int emCmdType, void* pParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetUAVParam(LLONG lLoginID, tagNET_IN_GET_UAVPARAM* pstuInParam,
                                       tagNET_OUT_GET_UAVPARAM* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetUAVParam(LLONG lLoginID, tagNET_IN_SET_UAVPARAM* pstuInParam,
                                       tagNET_OUT_SET_UAVPARAM* pstuOutParam, int nWaitTime);
/* 0 with the count in pstuOutParam; -1 for an invalid login, another
 * negative error code otherwise (also the last error). */
CLIENT_SDK_API int CLIENT_GetUAVMissonCount(LLONG lLoginID, tagNET_IN_UAVMISSION_COUNT* pstuInParam,
                                            tagNET_OUT_UAVMISSION_COUNT* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ReadUAVMissions(LLONG lLoginID, tagNET_IN_READ_UAVMISSION* pstuInParam,
                                           tagNET_OUT_READ_UAVMISSION* pstuOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_WriteUAVMissions(LLONG lLoginID, tagNET_IN_WRITE_UAVMISSION* pstuInParam,
                                            tagNET_OUT_WRITE_UAVMISSION* pstuOutParam, int nWaitTime);

#endif /* STROVIN_DEVICESDK_UAVSDK_H */
