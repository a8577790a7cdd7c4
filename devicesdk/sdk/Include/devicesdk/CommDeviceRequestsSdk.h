/* Records that the exports of the status, system-information and topology
 * family take or return, with the records they hold. The library compiles
 * against these same definitions. */
#ifndef STROVIN_DEVICESDK_COMMDEVICEREQUESTSSDK_H
#define STROVIN_DEVICESDK_COMMDEVICEREQUESTSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_GET_COMM_COUNT {
    uint32_t dwSize;
    int nCount;
} tagNET_GET_COMM_COUNT;

typedef struct tagNET_IN_GET_COMM_PORT_INFO {
    uint32_t dwSize;
} tagNET_IN_GET_COMM_PORT_INFO;

typedef struct tagNET_COMM_PORT_INFO {
    int emType; /* 1 RS-232, 2 RS-485, 3 RS-422, 4 RS-485/422 */
    int nCount;
    char byReserved[1024];
} tagNET_COMM_PORT_INFO;

typedef struct tagNET_OUT_GET_COMM_PORT_INFO {
    uint32_t dwSize;
    int nInfoNum;
    tagNET_COMM_PORT_INFO stuInfo[8];
} tagNET_OUT_GET_COMM_PORT_INFO;

#endif /* STROVIN_DEVICESDK_COMMDEVICEREQUESTSSDK_H */
