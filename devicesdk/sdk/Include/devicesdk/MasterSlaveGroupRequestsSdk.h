/* Records that the exports of the JSON-RPC request family take or return,
 * with the records they hold. The library compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_MASTERSLAVEGROUPREQUESTSSDK_H
#define STROVIN_DEVICESDK_MASTERSLAVEGROUPREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_MSGROUP_OPEN_INFO {
    uint32_t dwSize;
    int nGroup;
    int nSlave;
} tagNET_IN_MSGROUP_OPEN_INFO;

typedef struct tagNET_OUT_MSGROUP_OPEN_INFO {
    uint32_t dwSize;
    uint32_t nToken;
} tagNET_OUT_MSGROUP_OPEN_INFO;

typedef struct tagNET_OUT_MSGROUP_LOCATE_INTO {
    uint32_t dwSize;
    int anPtz[3];
} tagNET_OUT_MSGROUP_LOCATE_INTO;

typedef struct tagNET_IN_MSGROUP_TRACK_INFO {
    uint32_t dwSize;
    uint32_t nToken;
    char szClass[16];
    uint32_t nObjectID;
} tagNET_IN_MSGROUP_TRACK_INFO;

typedef struct tagNET_OUT_MSGROUP_TRACK_INFO {
    uint32_t dwSize;
} tagNET_OUT_MSGROUP_TRACK_INFO;

typedef struct tagNET_IN_MSGROUP_CLOSE_INFO {
    uint32_t dwSize;
    uint32_t nToken;
} tagNET_IN_MSGROUP_CLOSE_INFO;

typedef struct tagNET_OUT_MSGROUP_CLOSE_INFO {
    uint32_t dwSize;
} tagNET_OUT_MSGROUP_CLOSE_INFO;

typedef struct tagNET_OUT_MSGROUP_RECTLOCATE_INFO {
    uint32_t dwSize;
    int anPtz[3];
} tagNET_OUT_MSGROUP_RECTLOCATE_INFO;

typedef struct tagNET_IN_GET_MASTERSLAVEGROUP_CAPS {
    uint32_t dwSize;
} tagNET_IN_GET_MASTERSLAVEGROUP_CAPS;

/* Roles: 0 not recognised, 1 "Commander", 2 "Proposer", 3 "Judge",
 * 4 "HawkEye", 5 "MultiSensor". */
typedef struct tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS {
    uint32_t dwSize;
    int emRole;
} tagNET_OUT_GET_MASTERSLAVEGROUP_CAPS;

#endif /* STROVIN_DEVICESDK_MASTERSLAVEGROUPREQUESTSSDK_H */
