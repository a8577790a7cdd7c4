/* Records of the typed configuration family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_INDEXCONFIGVALUESSDK_H
#define STROVIN_DEVICESDK_INDEXCONFIGVALUESSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_PROTOCOLS_MANAGER {
    char szDesc[128];
    int bEnable;
    char szProtocol[128];
    char szShowType[128];
    uint8_t byReserved[256];
} tagNET_PROTOCOLS_MANAGER;

/* `emLinkLayerType`: 1 "PPTP", 2 "L2TP"; 0 unknown. */
typedef struct tagNET_NETAPP_LINK_LAYER_VPN {
    char szName[16];
    int emLinkLayerType;
    int bEnable;
    char szAddress[64];
    char szUserName[128];
    char szPassword[128];
    uint8_t byReserved[1024];
} tagNET_NETAPP_LINK_LAYER_VPN;

#endif /* STROVIN_DEVICESDK_INDEXCONFIGVALUESSDK_H */
