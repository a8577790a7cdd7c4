/* Records of the configurations "WorkState", "ParkingSpaceScreen",
 * "ParkingSpaceCellStatus", "LanesStateReport", which CLIENT_ParseData fills
 * and CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICPERIPHERALSSDK_H
#define STROVIN_DEVICESDK_TRAFFICPERIPHERALSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct CFG_WORKSTATE_INFO {
    int nReserved; /* neither read nor written */
    int nState;
    int nMatchMode;
} CFG_WORKSTATE_INFO;

typedef struct tagCFG_PARKINGSPACE_SCREEN_INFO {
    char szAddress[260];
    int nPort;
    char szAuthorization[260];
    char szDeviceNo[260];
    int bEnable;
} tagCFG_PARKINGSPACE_SCREEN_INFO;

typedef struct tagCFG_PARKINGSPACE_STATUS_INFO {
    int nCellNumber;
    int nCellType;
} tagCFG_PARKINGSPACE_STATUS_INFO;

typedef struct CFG_LANESSTATEREPORT_INFO {
    int bEnable;
    int nPeriod;
} CFG_LANESSTATEREPORT_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICPERIPHERALSSDK_H */
