// Public records of the network-user state (state type 19), the vehicle
// recorder's summary (type 66) and its 3G modules (type 68).
#pragma once

#include <cstdint>

// One connection of a network user, as the device lists it.
struct QXDEV_NET_CONNECTION {
    int nValue1;
    char szText[32];
    int nValue2;
    char reserved[32];
};

// One network user: its two names, the pair and triple of numbers the device
// sends with them, its connections and its trailing text, all as sent.
struct QXDEV_NET_USER_STATE {
    char szName1[32];
    char szName2[32];
    char reserved1[4];
    int nPair[2];
    int nTriple[3];
    int nConnectionCount; // as the device reports it; at most 16 are kept
    QXDEV_NET_CONNECTION stuConnections[16];
    char szTail[40];
    char reserved2[24];
};

// No size field: the layout is fixed.
struct QXDEV_TOTAL_NET_STATE {
    int nUserCount; // records in the device's answer; at most 32 are kept
    QXDEV_NET_USER_STATE stuUsers[32];
    char reserved[256];
};
static_assert(sizeof(QXDEV_TOTAL_NET_STATE) == 42116, "the answer of state type 19");

struct QXDEV_VEHICLE_DISK {
    uint32_t dwSize;
    uint32_t dwVolume;
    uint32_t dwFreeSpace;
    char szIdentity1[32];
    char szIdentity2[32];
};
static_assert(sizeof(QXDEV_VEHICLE_DISK) == 76, "the current disk record");

struct QXDEV_VEHICLE_3GMODULE {
    uint32_t dwSize;
    char szIMSI[16];
    char szMDN[36];
};
static_assert(sizeof(QXDEV_VEHICLE_3GMODULE) == 56, "the current module record");

// Versioned by dwSize; the caller's disk and module arrays step by the
// dwSize of their first element.
struct QXDEV_VEHICLE_INFO {
    uint32_t dwSize;
    uint32_t dwBuildDate; // year * 65536 + month * 256 + day
    char szVersion[32];
    char szSerialNo[48];
    char szDevType[32];
    int nDiskNum;
    QXDEV_VEHICLE_DISK stuDisks[256];
    int n3GModuleNum;
    QXDEV_VEHICLE_3GMODULE stu3GModules[10];
};
static_assert(sizeof(QXDEV_VEHICLE_INFO) == 20144, "the answer of state type 66");

// Size-tolerant copies: each field only when it lies inside both records'
// sizes; nothing when a pointer is missing or a size is 0. Texts stay terminated.
void InterfaceParamConvert(const QXDEV_VEHICLE_DISK* source, QXDEV_VEHICLE_DISK* destination);
void InterfaceParamConvert(const QXDEV_VEHICLE_3GMODULE* source, QXDEV_VEHICLE_3GMODULE* destination);
void InterfaceParamConvert(const QXDEV_VEHICLE_INFO* source, QXDEV_VEHICLE_INFO* destination);
