/* Records that the exports of the legacy configuration and device-state
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_VEHICLESTATETYPESSDK_H
#define STROVIN_DEVICESDK_VEHICLESTATETYPESSDK_H

#include "devicesdk/SdkBase.h"

/* One connection of a network user, as the device lists it. */
typedef struct QXDEV_NET_CONNECTION {
    int nValue1;
    char szText[32];
    int nValue2;
    char reserved[32];
} QXDEV_NET_CONNECTION;

/* One network user: its two names, the pair and triple of numbers the device
 * sends with them, its connections and its trailing text, all as sent. */
typedef struct QXDEV_NET_USER_STATE {
    char szName1[32];
    char szName2[32];
    char reserved1[4];
    int nPair[2];
    int nTriple[3];
    int nConnectionCount; /* as the device reports it; at most 16 are kept */
    QXDEV_NET_CONNECTION stuConnections[16];
    char szTail[40];
    char reserved2[24];
} QXDEV_NET_USER_STATE;

/* No size field: the layout is fixed. */
typedef struct QXDEV_TOTAL_NET_STATE {
    int nUserCount; /* records in the device's answer; at most 32 are kept */
    QXDEV_NET_USER_STATE stuUsers[32];
    char reserved[256];
} QXDEV_TOTAL_NET_STATE;

typedef struct QXDEV_VEHICLE_DISK {
    uint32_t dwSize;
    uint32_t dwVolume;
    uint32_t dwFreeSpace;
    char szIdentity1[32];
    char szIdentity2[32];
} QXDEV_VEHICLE_DISK;

typedef struct QXDEV_VEHICLE_3GMODULE {
    uint32_t dwSize;
    char szIMSI[16];
    char szMDN[36];
} QXDEV_VEHICLE_3GMODULE;

/* Versioned by dwSize; the caller's disk and module arrays step by the
 * dwSize of their first element. */
typedef struct QXDEV_VEHICLE_INFO {
    uint32_t dwSize;
    uint32_t dwBuildDate; /* year * 65536 + month * 256 + day */
    char szVersion[32];
    char szSerialNo[48];
    char szDevType[32];
    int nDiskNum;
    QXDEV_VEHICLE_DISK stuDisks[256];
    int n3GModuleNum;
    QXDEV_VEHICLE_3GMODULE stu3GModules[10];
} QXDEV_VEHICLE_INFO;

#endif /* STROVIN_DEVICESDK_VEHICLESTATETYPESSDK_H */
