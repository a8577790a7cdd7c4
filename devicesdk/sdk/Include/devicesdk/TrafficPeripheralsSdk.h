/* Records of the configurations "WorkState", "ParkingSpaceScreen",
 * "ParkingSpaceCellStatus", "LanesStateReport", which CLIENT_ParseData fills
 * and CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_TRAFFICPERIPHERALSSDK_H
#define STROVIN_DEVICESDK_TRAFFICPERIPHERALSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseRuleRecordsSdk.h"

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

typedef struct tagCFG_TRAFFICSTROBE_INFO {
    int bEnable;
    int nCtrlTypeCount;
    int emCtrlType[16]; /* tagEM_CFG_TRAFFICSTROBE_CTRTYPE */
    tagCFG_ALARM_MSG_HANDLE stuEventHandler;
    tagCFG_ALARM_MSG_HANDLE stuEventHandlerClose;
} tagCFG_TRAFFICSTROBE_INFO;

typedef struct CFG_TRAFFICVOICEBROADCAST_ELEMENT_INFO {
    int nEnableCount;
    int emEnable[16]; /* tagEM_CFG_PLATEENABLE_TYPE */
    char szNormalCar[260];
    char szTrustCar[260];
    char szSuspiciousCar[260];
} CFG_TRAFFICVOICEBROADCAST_ELEMENT_INFO;

typedef struct CFG_TRAFFICVOICEBROADCAST_INFO {
    int nElementCount;
    CFG_TRAFFICVOICEBROADCAST_ELEMENT_INFO stuElement[8];
} CFG_TRAFFICVOICEBROADCAST_INFO;

typedef struct tagCFG_RAINBRUSHMODE_INFO {
    int emMode; /* EM_RAINBRUSH_MODE */
    int emEnableMode; /* EM_RAINBRUSH_ENABLEMODE */
    int nPort; /* -2 when the device gave no port */
} tagCFG_RAINBRUSHMODE_INFO;

#endif /* STROVIN_DEVICESDK_TRAFFICPERIPHERALSSDK_H */
