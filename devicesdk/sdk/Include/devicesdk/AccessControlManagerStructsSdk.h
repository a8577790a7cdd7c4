/* Records that the exports of the access-control and peripheral family take
 * or return, with the records they hold. The library compiles against these
 * same definitions. */
#ifndef STROVIN_DEVICESDK_ACCESSCONTROLMANAGERSTRUCTSSDK_H
#define STROVIN_DEVICESDK_ACCESSCONTROLMANAGERSTRUCTSSDK_H

#include "devicesdk/SdkBase.h"

/* The input of remove, information, state and time synchronisation. */
typedef struct tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS {
    uint32_t dwSize;
    int nDevAddrs[64];
    int nDevAddrNum;
} tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;

typedef struct tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE {
    uint32_t dwSize;
    int nDevAddr;
    char szName[128];
} tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE;

typedef struct tagNET_IN_GET_LOGSTATUS {
    uint32_t dwSize;
    int nDevAddr;
} tagNET_IN_GET_LOGSTATUS;

typedef struct tagNET_IN_GET_REPEAT_ENTERROUTE {
    uint32_t dwSize;
    unsigned int nIndex;
} tagNET_IN_GET_REPEAT_ENTERROUTE;

typedef struct tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE {
    uint32_t dwSize;
    int nFailedCode;
} tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE;

typedef struct tagNET_ACCESS_CTL_MANAGER_RESULT {
    int nDevAddr;
    int nFailedCode;
    uint8_t byReserved[128];
} tagNET_ACCESS_CTL_MANAGER_RESULT;

typedef struct tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE {
    uint32_t dwSize;
    int nRetNum;
    tagNET_ACCESS_CTL_MANAGER_RESULT stuResults[64];
} tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE;

typedef struct tagNET_SUB_CONTROLLER_STATE {
    int nDevAddr;
    int nState;
    uint8_t byReserved[128];
} tagNET_SUB_CONTROLLER_STATE;

typedef struct tagNET_OUT_GET_SUB_CONTROLLER_STATE {
    uint32_t dwSize;
    tagNET_SUB_CONTROLLER_STATE stuStates[64];
    int nRetNum;
} tagNET_OUT_GET_SUB_CONTROLLER_STATE;

typedef struct tagNET_SUB_CONTROLLER_DOOR_READER {
    int nDoor;
    int nReaderNum;
    char szReaderIDs[32][32];
    uint8_t byReserved[64];
} tagNET_SUB_CONTROLLER_DOOR_READER;

typedef struct tagNET_SUB_CONTROLLER_INFO {
    int nDevAddr;
    char szName[128];
    int emAccessProperty;
    char szDeviceType[128];
    char szVersion[128];
    int nDoorNum;
    tagNET_SUB_CONTROLLER_DOOR_READER stuDoors[128];
    uint8_t byReserved[128];
} tagNET_SUB_CONTROLLER_INFO;

typedef struct tagNET_OUT_GET_SUB_CONTROLLER_INFO {
    uint32_t dwSize;
    tagNET_SUB_CONTROLLER_INFO stuInfos[64];
    int nRetNum;
} tagNET_OUT_GET_SUB_CONTROLLER_INFO;

typedef struct tagNET_OUT_GET_LOGSTATUS {
    uint32_t dwSize;
    int bLogStatus;
} tagNET_OUT_GET_LOGSTATUS;

typedef struct tagNET_OUT_SYNCHRO_CONTROLLER_TIME {
    uint32_t dwSize;
    int nErrorDevAddrs[64];
    int nErrorDevAddrNum;
} tagNET_OUT_SYNCHRO_CONTROLLER_TIME;

typedef struct tagNET_REPEAT_ENTER_ROUTE_POINT {
    int nReaderNum;
    char szReaderIDs[32][32];
    uint8_t byReserved[128];
} tagNET_REPEAT_ENTER_ROUTE_POINT;

typedef struct tagNET_ABLOCK_ROUTE_POINT {
    int nDoorNum;
    int nDoors[128];
    uint8_t byReserved[128];
} tagNET_ABLOCK_ROUTE_POINT;

typedef struct tagNET_IN_SET_REPEAT_ENTERROUTE {
    uint32_t dwSize;
    unsigned int nIndex;
    int nPointNum;
    tagNET_REPEAT_ENTER_ROUTE_POINT stuPoints[32];
    int nTimeSections;
    int bFlag;
    char szName[128];
} tagNET_IN_SET_REPEAT_ENTERROUTE;

typedef struct tagNET_OUT_GET_REPEAT_ENTERROUTE {
    uint32_t dwSize;
    int nPointNum;
    tagNET_REPEAT_ENTER_ROUTE_POINT stuPoints[32];
    int nTimeSections;
    int bFlag;
    char szName[128];
} tagNET_OUT_GET_REPEAT_ENTERROUTE;

typedef struct tagNET_IN_SET_ABLOCK_ROUTE {
    uint32_t dwSize;
    unsigned int nIndex;
    int nPointNum;
    tagNET_ABLOCK_ROUTE_POINT stuPoints[32];
    int nTimeSections;
    int bFlag;
    char szName[128];
} tagNET_IN_SET_ABLOCK_ROUTE;

typedef struct tagNET_OUT_GET_ABLOCK_ROUTE {
    uint32_t dwSize;
    int nPointNum;
    tagNET_ABLOCK_ROUTE_POINT stuPoints[32];
    int nTimeSections;
    int bFlag;
    char szName[128];
} tagNET_OUT_GET_ABLOCK_ROUTE;

#endif /* STROVIN_DEVICESDK_ACCESSCONTROLMANAGERSTRUCTSSDK_H */
