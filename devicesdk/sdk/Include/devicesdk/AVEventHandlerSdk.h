/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_AVEVENTHANDLERSDK_H
#define STROVIN_DEVICESDK_AVEVENTHANDLERSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgShapesSdk.h"
#include "devicesdk/CfgStructuresSdk.h"

typedef struct tagAV_CFG_PtzLink {
    int nStructSize;
    int emType; /* 0 none, 1 preset, 2 tour, 3 pattern */
    int nParam1;
    int nParam2;
    int nParam3;
    int nParam4;
} tagAV_CFG_PtzLink;

typedef struct tagAV_CFG_EventTitle {
    int nStructSize;
    char szText[64];
    tagAV_CFG_Point stuPoint;
    tagAV_CFG_Size stuSize;
    AV_CFG_Color stuFrontColor;
    AV_CFG_Color stuBackColor;
} tagAV_CFG_EventTitle;

#endif /* STROVIN_DEVICESDK_AVEVENTHANDLERSDK_H */
