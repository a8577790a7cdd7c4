/* Records of the typed configuration family that callers hand to the exports
 * or receive from them, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_INDEXCONFIGRECORDSSDK_H
#define STROVIN_DEVICESDK_INDEXCONFIGRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/IndexConfigValuesSdk.h"

typedef struct tagNET_VSP_CHINA_TOWER {
    uint32_t dwSize;
    int bEnable;
    char szServerIP[32];
    uint32_t nServerPort;
    uint32_t nLoginInterval;
} tagNET_VSP_CHINA_TOWER;

/* `pstuProtocolsManager` holds `nMaxProtocolsManager` entries; a read tells
 * how many the device has in `nRetProtocolsManager`. */
typedef struct tagNET_PROTOCOLS_MANAGER_INFO {
    uint32_t dwSize;
    tagNET_PROTOCOLS_MANAGER* pstuProtocolsManager;
    int nMaxProtocolsManager;
    int nRetProtocolsManager;
} tagNET_PROTOCOLS_MANAGER_INFO;

typedef struct tagNET_LINK_LAYER_VPN_INFO {
    uint32_t dwSize;
    int nVPNNum;
    tagNET_NETAPP_LINK_LAYER_VPN stuVPN[64];
} tagNET_LINK_LAYER_VPN_INFO;

#endif /* STROVIN_DEVICESDK_INDEXCONFIGRECORDSSDK_H */
