// Peripherals and platform access: serial-port subscriptions, air
// conditioners on a serial bus, a vehicle's fuel tank and the access of the
// device to a video surveillance platform over SIP.
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"

struct tagCFG_COMM_SUBSCRIBE_SETTING {
    int nSubscribeNum;
    int nReadCycle[16];
};

struct tagCFG_AIRCONDITION_COMM {
    int nAddressNum;
    int nAddress[16];
};

enum tagEM_CFG_AIRCONDITION_MODE { EM_CFG_AIRCONDITION_MODE_UNKNOWN, EM_CFG_AIRCONDITION_MODE_AUTO,
    EM_CFG_AIRCONDITION_MODE_HOT, EM_CFG_AIRCONDITION_MODE_COLD, EM_CFG_AIRCONDITION_MODE_WET,
    EM_CFG_AIRCONDITION_MODE_WIND };
enum tagEM_CFG_AIRCONDITION_WINDMODE { EM_CFG_AIRCONDITION_WINDMODE_UNKNOWN, EM_CFG_AIRCONDITION_WINDMODE_STOP,
    EM_CFG_AIRCONDITION_WINDMODE_AUTO, EM_CFG_AIRCONDITION_WINDMODE_HIGH, EM_CFG_AIRCONDITION_WINDMODE_MIDDLE,
    EM_CFG_AIRCONDITION_WINDMODE_LOW };

struct tagCFG_AIRCONDITION_DEVICE {
    char szDeviceID[48];
    char szName[64];
    char szBrand[64];
    tagCFG_AIRCONDITION_COMM stuComm;
    int nState; // 1 "Open", 0 "Close"
    int nRange;
    int emMode;     // tagEM_CFG_AIRCONDITION_MODE
    int emWindMode; // tagEM_CFG_AIRCONDITION_WINDMODE
};

struct tagCFG_AIRCONDITION_LIST {
    int nAirConditionNum;
    tagCFG_AIRCONDITION_DEVICE stuAirConditions[16];
};

struct tagCFG_OILMASS_SETTING {
    int nTankVolume;
    int nNotifyInterval;
    int nLowOil;
    int nAlarmInterval;
};

struct tagCFG_VSP_GAYS_ITEM {
    char szID[64];
    int nAlarmLevel;
};

struct tagCFG_VSP_GAYS_SETTING {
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
};

extern "C" {
CFGCODEC_API int Device_CommSubscribe_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_CommSubscribe_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Device_AirCondition_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Device_AirCondition_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int OilMassInfo_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int OilMassInfo_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int VSPGAYS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int VSPGAYS_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
