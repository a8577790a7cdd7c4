/* Records that the exports of the typed configuration family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_NETSTATSDK_H
#define STROVIN_DEVICESDK_NETSTATSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_NETAPP_NET_STAT {
    uint32_t dwSize; /* 68 */
    char szNetName[64];
} tagNET_IN_NETAPP_NET_STAT;

typedef struct tagNET_OUT_NETAPP_LINK_STATUS {
    uint32_t dwSize; /* 12 */
    int bWorking;
    int bIPConflict;
} tagNET_OUT_NETAPP_LINK_STATUS;

typedef struct tagNET_NETAPP_RECEIVE_STAT {
    uint32_t dwSize;
    uint32_t dwPackets;
    uint32_t dwBytes;
    uint32_t dwErrors;
    uint32_t dwDroped;
    uint32_t dwOverruns;
    uint32_t dwFrame;
} tagNET_NETAPP_RECEIVE_STAT;

typedef struct tagNET_NETAPP_TRANSMIT_STAT {
    uint32_t dwSize;
    uint32_t dwPackets;
    uint32_t dwBytes;
    uint32_t dwErrors;
    uint32_t dwDroped;
    uint32_t dwOverruns;
    uint32_t dwCarrier;
    uint32_t dwCollisions;
    uint32_t dwTxQueueLen;
} tagNET_NETAPP_TRANSMIT_STAT;

typedef struct tagNET_OUT_NETAPP_NET_DATA_STAT {
    uint32_t dwSize; /* 72 */
    tagNET_NETAPP_RECEIVE_STAT stuReceiveStat;
    tagNET_NETAPP_TRANSMIT_STAT stuTransmitStat;
    int nSpeed;
} tagNET_OUT_NETAPP_NET_DATA_STAT;

#endif /* STROVIN_DEVICESDK_NETSTATSDK_H */
