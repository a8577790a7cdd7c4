/* Records of the configurations "DeviceStatus",
 * "userManager.getActiveUserInfoAll", "videoStatServer.getSummary",
 * "NetCollection", "AlarmSlotBond", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_DEVICESTATUSCONFIGSDK_H
#define STROVIN_DEVICESDK_DEVICESTATUSCONFIGSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgShapesSdk.h"
#include "devicesdk/CfgStructuresSdk.h"

typedef struct tagCFG_DEVSTATUS_INFO {
    int nPowerNum;
    unsigned char byPowerStatus[8];
    int nCPUNum;
    int nCPUTemperature[8];
    int nFanNum;
    int nFanSpeed[8];
} tagCFG_DEVSTATUS_INFO;

typedef struct tagCFG_ACTIVEUSER_INFO {
    int dwSize;
    int nUserID;
    char szUser[64];
    char szGroup[64];
    int nGroupLevel;
    char szClientType[64];
    char szClientAddress[256];
    tagCFG_NET_TIME stuLoginTime;
} tagCFG_ACTIVEUSER_INFO;

typedef struct tagCFG_ACTIVEALLUSER_INFO {
    int dwSize;
    int nCount;
    tagCFG_ACTIVEUSER_INFO stuUsers[64];
} tagCFG_ACTIVEALLUSER_INFO;

typedef struct tagCFG_VIDEOSTAT_SUBTOTAL {
    int nTotal;
    int nToday;
    int nThisMonth;
    int nThisYear;
    int nMaxDaily;
} tagCFG_VIDEOSTAT_SUBTOTAL;

typedef struct tagCFG_VIDEOSTAT_INSIDE {
    int nTotal;
    int nToday;
    int nThisMonth;
    int nThisYear;
} tagCFG_VIDEOSTAT_INSIDE;

typedef struct tagCFG_CFG_VIDEOSATA_SUMMARY_INFO {
    int dwSize;
    int nChannel;
    char szRuleName[128];
    tagCFG_NET_TIME_EX stuTime;
    tagCFG_VIDEOSTAT_SUBTOTAL stuEnteredSubtotal;
    tagCFG_VIDEOSTAT_SUBTOTAL stuExitedSubtotal;
    tagCFG_VIDEOSTAT_INSIDE stuAvgInside;
    tagCFG_VIDEOSTAT_INSIDE stuMaxInside;
} tagCFG_CFG_VIDEOSATA_SUMMARY_INFO;

typedef struct tagCFG_NETCOLLECTION_INFO {
    char szIP[256];
    int nPort;
} tagCFG_NETCOLLECTION_INFO;

/* emType: 0 none, 1 "Comm", 2 "NetCollection". */
typedef struct tagCFG_ALARMSLOTBOND_INFO {
    int emType;
    int nChannel;
} tagCFG_ALARMSLOTBOND_INFO;

#endif /* STROVIN_DEVICESDK_DEVICESTATUSCONFIGSDK_H */
