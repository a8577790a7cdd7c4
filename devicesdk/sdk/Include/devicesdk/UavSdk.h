/* A device that relays an unmanned aerial vehicle: commands to it, its
 * parameters read and written, and its mission waypoints counted, read and
 * written (as MAVLink messages inside the device's requests). Included by
 * ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_UAVSDK_H
#define STROVIN_DEVICESDK_UAVSDK_H

#include "devicesdk/UavRecordsSdk.h"

#ifndef STROVIN_CLIENT_SDK_INTERNAL
/* One mission waypoint: the command it runs (emCommand, as for
 * CLIENT_SendCommandToUAV) with its parameters. */
typedef struct tagNET_UAVMISSION_ITEM {
    int nCurrent;
    int nAutoContinue;
    int nSequence;
    int emCommand;
    tagNET_UAVCMD_PARAM_BUFFER stuParam;
} tagNET_UAVMISSION_ITEM;
/* One named parameter: emParamType 0-21 ("RTL_ALT" is 17), -1 for a name
 * the table does not hold. */
typedef struct tagNET_UAVPARAM_VALUE {
    int emParamType;
    float fValue;
    char byReserved[32];
} tagNET_UAVPARAM_VALUE;
typedef struct tagNET_IN_GET_UAVPARAM {
    uint32_t dwSize;
    int nTargetSystem;
    int nTargetComponent;
    int* pemParamTypeList;
    int nParamCount;
} tagNET_IN_GET_UAVPARAM;
typedef struct tagNET_OUT_GET_UAVPARAM {
    uint32_t dwSize;
    tagNET_UAVPARAM_VALUE* pstValueList;
    int nValueCount;
} tagNET_OUT_GET_UAVPARAM;
typedef struct tagNET_IN_SET_UAVPARAM {
    uint32_t dwSize;
    int nTargetSystem;
    int nTargetComponent;
    tagNET_UAVPARAM_VALUE* pstValueList;
    int nValueCount;
} tagNET_IN_SET_UAVPARAM;
typedef struct tagNET_OUT_READ_UAVMISSION {
    uint32_t dwSize;
    int nMaxItem;
    tagNET_UAVMISSION_ITEM* pstuItems;
} tagNET_OUT_READ_UAVMISSION;
typedef struct tagNET_IN_WRITE_UAVMISSION {
    uint32_t dwSize;
    int nItemCount;
    tagNET_UAVMISSION_ITEM* pstuItems;
} tagNET_IN_WRITE_UAVMISSION;
#endif /* STROVIN_CLIENT_SDK_INTERNAL */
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
