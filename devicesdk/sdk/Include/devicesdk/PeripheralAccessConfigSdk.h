/* Records of the configurations "CommSubscribe", "AirCondition",
 * "OilMassInfo", "VSP_GAYS", which CLIENT_ParseData fills and
 * CLIENT_PacketData reads, with the records they hold. The library's
 * configuration codec compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_PERIPHERALACCESSCONFIGSDK_H
#define STROVIN_DEVICESDK_PERIPHERALACCESSCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_COMM_SUBSCRIBE_SETTING {
    int nSubscribeNum;
    int nReadCycle[16];
} tagCFG_COMM_SUBSCRIBE_SETTING;

typedef struct tagCFG_AIRCONDITION_COMM {
    int nAddressNum;
    int nAddress[16];
} tagCFG_AIRCONDITION_COMM;

typedef struct tagCFG_AIRCONDITION_DEVICE {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_AIRCONDITION_COMM stuComm;
    int nState; /* 1 "Open", 0 "Close" */
    int nRange;
    int emMode;     /* tagEM_CFG_AIRCONDITION_MODE */
    int emWindMode; /* tagEM_CFG_AIRCONDITION_WINDMODE */
} tagCFG_AIRCONDITION_DEVICE;

typedef struct tagCFG_AIRCONDITION_LIST {
    int nAirConditionNum;
    tagCFG_AIRCONDITION_DEVICE stuAirConditions[16];
} tagCFG_AIRCONDITION_LIST;

typedef struct tagCFG_OILMASS_SETTING {
    int nTankVolume;
    int nNotifyInterval;
    int nLowOil;
    int nAlarmInterval;
} tagCFG_OILMASS_SETTING;

typedef struct tagCFG_VSP_GAYS_ITEM {
    char szID[64];
    int nAlarmLevel;
} tagCFG_VSP_GAYS_ITEM;

typedef struct tagCFG_VSP_GAYS_SETTING {
    int bEnable;
    char szSipRuvId[64];
    char szDomain[256];
    char szSipRuvIp[32];
    char szDeviceId[64];
    char szPassword[64];
    uint16_t nLocalSipPort;
    uint16_t nSipRuvPort;
    int nSipRegExpires;
    int nKeepAliveCircle;
    int nMaxTimeoutTimes;
    char szCivilCode[64];
    char szIntervideoID[64];
    uint16_t nChannelNum;
    uint16_t nAlarmInNum;
    tagCFG_VSP_GAYS_ITEM stuChannelInfo[256];
    tagCFG_VSP_GAYS_ITEM stuAlarmInfo[32];
} tagCFG_VSP_GAYS_SETTING;

#endif /* STROVIN_DEVICESDK_PERIPHERALACCESSCONFIGSDK_H */
