/* The records of UavSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_UAVRECORDSSDK_H
#define STROVIN_DEVICESDK_UAVRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* One parameter slot of a drone command: a float, a signed or an unsigned
 * integer, as the command reads it. */
typedef union tagUAVCMD_PARAM_SLOT {
    float fValue;
    int32_t nValue;
    uint32_t uValue;
} tagUAVCMD_PARAM_SLOT;

/* The parameters of every command type; the low bytes of the three head
 * fields travel. */
typedef struct tagNET_UAVCMD_PARAM_BUFFER {
    int nTargetSystem;
    int nTargetComponent;
    int nConfirmation;
    int nReserved;
    tagUAVCMD_PARAM_SLOT stuParam[7];
} tagNET_UAVCMD_PARAM_BUFFER;
typedef struct tagNET_IN_UAVMISSION_COUNT {
    uint32_t dwSize;
} tagNET_IN_UAVMISSION_COUNT;
typedef struct tagNET_OUT_UAVMISSION_COUNT {
    uint32_t dwSize;
    int nCount;
} tagNET_OUT_UAVMISSION_COUNT;

#endif /* STROVIN_DEVICESDK_UAVRECORDSSDK_H */
