// The exported records of an access controller's sub-controller manager:
// sub-controllers by bus address, their doors and readers, anti-passback
// and interlock routes, log states and clock synchronisation. They cross the
// library's binary interface.
#pragma once

#include <cstdint>

const int kMaxSubControllers = 64;

// The input of remove, information, state and time synchronisation.
struct tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS {
    uint32_t dwSize;
    int nDevAddrs[64];
    int nDevAddrNum;
};
using tagNET_IN_ACCESS_CTL_MANAGER_REMOVEDEVICE = tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;
using tagNET_IN_GET_SUB_CONTROLLER_INFO = tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;
using tagNET_IN_GET_SUB_CONTROLLER_STATE = tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;
using tagNET_IN_SYNCHRO_CONTROLLER_TIME = tagNET_IN_ACCESS_CTL_MANAGER_DEVADDRS;

struct tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE {
    uint32_t dwSize;
    int nDevAddr;
    char szName[128];
};
using tagNET_IN_ACCESS_CTL_MANAGER_MODIFYDEVICE = tagNET_IN_ACCESS_CTL_MANAGER_ADDDEVICE;

struct tagNET_IN_GET_LOGSTATUS {
    uint32_t dwSize;
    int nDevAddr;
};
using tagNET_IN_SYNCHRO_OFFLINE_LOG = tagNET_IN_GET_LOGSTATUS;

struct tagNET_IN_GET_REPEAT_ENTERROUTE {
    uint32_t dwSize;
    unsigned int nIndex;
};
using tagNET_IN_GET_ABLOCK_ROUTE = tagNET_IN_GET_REPEAT_ENTERROUTE;

struct tagNET_OUT_ACCESS_CTL_MANAGER_ADDDEVICE {
    uint32_t dwSize;
    int nFailedCode;
};

struct tagNET_ACCESS_CTL_MANAGER_RESULT {
    int nDevAddr;
    int nFailedCode;
    uint8_t byReserved[128];
};
struct tagNET_OUT_ACCESS_CTL_MANAGER_REMOVEDEVICE {
    uint32_t dwSize;
    int nRetNum;
    tagNET_ACCESS_CTL_MANAGER_RESULT stuResults[64];
};

struct tagNET_SUB_CONTROLLER_STATE {
    int nDevAddr;
    int nState;
    uint8_t byReserved[128];
};
struct tagNET_OUT_GET_SUB_CONTROLLER_STATE {
    uint32_t dwSize;
    tagNET_SUB_CONTROLLER_STATE stuStates[64];
    int nRetNum;
};

struct tagNET_SUB_CONTROLLER_DOOR_READER {
    int nDoor;
    int nReaderNum;
    char szReaderIDs[32][32];
    uint8_t byReserved[64];
};

enum tagNET_ACCESS_PROPERTY { NET_ACCESS_PROPERTY_UNKNOWN = 0, NET_ACCESS_PROPERTY_BIDIRECT = 1, NET_ACCESS_PROPERTY_UNIDIRECT = 2 };

struct tagNET_SUB_CONTROLLER_INFO {
    int nDevAddr;
    char szName[128];
    int emAccessProperty;
    char szDeviceType[128];
    char szVersion[128];
    int nDoorNum;
    tagNET_SUB_CONTROLLER_DOOR_READER stuDoors[128];
    uint8_t byReserved[128];
};
struct tagNET_OUT_GET_SUB_CONTROLLER_INFO {
    uint32_t dwSize;
    tagNET_SUB_CONTROLLER_INFO stuInfos[64];
    int nRetNum;
};

struct tagNET_OUT_GET_LOGSTATUS {
    uint32_t dwSize;
    int bLogStatus;
};

struct tagNET_OUT_SYNCHRO_CONTROLLER_TIME {
    uint32_t dwSize;
    int nErrorDevAddrs[64];
    int nErrorDevAddrNum;
};

struct tagNET_REPEAT_ENTER_ROUTE_POINT {
    int nReaderNum;
    char szReaderIDs[32][32];
    uint8_t byReserved[128];
};
struct tagNET_ABLOCK_ROUTE_POINT {
    int nDoorNum;
    int nDoors[128];
    uint8_t byReserved[128];
};

struct tagNET_IN_SET_REPEAT_ENTERROUTE {
    uint32_t dwSize;
    unsigned int nIndex;
    int nPointNum;
    tagNET_REPEAT_ENTER_ROUTE_POINT stuPoints[32];
    int nTimeSections;
    int bFlag;
    char szName[128];
};
struct tagNET_OUT_GET_REPEAT_ENTERROUTE {
    uint32_t dwSize;
    int nPointNum;
    tagNET_REPEAT_ENTER_ROUTE_POINT stuPoints[32];
    int nTimeSections;
    int bFlag;
    char szName[128];
};
struct tagNET_IN_SET_ABLOCK_ROUTE {
    uint32_t dwSize;
    unsigned int nIndex;
    int nPointNum;
    tagNET_ABLOCK_ROUTE_POINT stuPoints[32];
    int nTimeSections;
    int bFlag;
    char szName[128];
};
struct tagNET_OUT_GET_ABLOCK_ROUTE {
    uint32_t dwSize;
    int nPointNum;
    tagNET_ABLOCK_ROUTE_POINT stuPoints[32];
    int nTimeSections;
    int bFlag;
    char szName[128];
};
