/* The records of ConfigTransmitSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_CONFIGTRANSMITRECORDSSDK_H
#define STROVIN_DEVICESDK_CONFIGTRANSMITRECORDSSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_TRANSMIT_DIRECTLY {
    uint32_t dwSize;
    char* szInBuffer;
    uint32_t dwInBufferSize;
    uint64_t nReserved1; /* not read here */
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
    uint64_t nReserved2; /* not read here */
} tagNET_IN_TRANSMIT_DIRECTLY;
typedef struct tagNET_OUT_TRANSMIT_DIRECTLY {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutLen;
} tagNET_OUT_TRANSMIT_DIRECTLY;
typedef struct tagNET_IN_GET_OPERATOR_NAME {
    char byReserved[1024];
} tagNET_IN_GET_OPERATOR_NAME;
typedef struct tagNET_OUT_GET_OPERATOR_NAME {
    char szOperatorName[64];
    char byReserved[1024];
} tagNET_OUT_GET_OPERATOR_NAME;
typedef struct tagNET_IN_GET_RINGFILELIST {
    uint32_t dwSize;
} tagNET_IN_GET_RINGFILELIST;
typedef struct tagNET_OUT_GET_RINGFILELIST {
    uint32_t dwSize;
    int nRingFileNum;
    char szRingFile[64][64];
} tagNET_OUT_GET_RINGFILELIST;
typedef struct tagNET_IN_SET_DEVICE_POSITION {
    uint32_t dwSize;
    char szAddress[512];
} tagNET_IN_SET_DEVICE_POSITION;
typedef struct tagNET_OUT_SET_DEVICE_POSITION {
    uint32_t dwSize;
} tagNET_OUT_SET_DEVICE_POSITION;
typedef struct tagNET_IN_GET_DEVICE_POSITION {
    uint32_t dwSize;
} tagNET_IN_GET_DEVICE_POSITION;
typedef struct tagNET_OUT_GET_DEVICE_POSITION {
    uint32_t dwSize;
    char szAddress[512];
} tagNET_OUT_GET_DEVICE_POSITION;
typedef struct tagNET_IN_MATRIX_GET_CAMERA_USERS {
    uint32_t dwSize;
    uint32_t nChannelOffset;
    uint32_t nCount;
} tagNET_IN_MATRIX_GET_CAMERA_USERS;
typedef struct tagNET_IN_SET_TORVANE360_MEDIAMODE {
    uint32_t dwSize;
    int emMediaMode; /* 0 "Snap", 1 "Record", 2 "Live" */
} tagNET_IN_SET_TORVANE360_MEDIAMODE;
typedef struct tagNET_OUT_SET_TORVANE360_MEDIAMODE {
    uint32_t dwSize;
} tagNET_OUT_SET_TORVANE360_MEDIAMODE;
typedef struct tagNET_IN_SET_LOWRATEWPAN_POWER {
    uint32_t dwSize;
    int nPower;
    char szSN[32];
} tagNET_IN_SET_LOWRATEWPAN_POWER;
typedef struct tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN {
    uint32_t dwSize;
} tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN;
typedef struct tagNET_PARKING_SPACE_LIGHT_PLAN_INFO {
    int emLightColor; /* 1 red, 2 yellow, 3 green */
    uint32_t emLightState; /* 0..3; larger states are not sent */
    int nKeepTime;
    char byReserved[128];
} tagNET_PARKING_SPACE_LIGHT_PLAN_INFO;
typedef struct tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN {
    uint32_t dwSize;
    int nPhysicalLane; /* negative: not given */
    char szCustomParkNo[32];
    int nLightPlanNum;
    tagNET_PARKING_SPACE_LIGHT_PLAN_INFO* pstuLightPlan;
} tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN;
typedef struct tagMATRIX_CAMERA_USERS_INFO {
    int nChannel;
    char szName[128];
    char szPassword[128];
    char byReserved[512];
} tagMATRIX_CAMERA_USERS_INFO;
typedef struct tagNET_OUT_MATRIX_GET_CAMERA_USERS {
    uint32_t dwSize;
    tagMATRIX_CAMERA_USERS_INFO* pstuUsers;
    int nRetCount;
} tagNET_OUT_MATRIX_GET_CAMERA_USERS;
typedef struct tagNET_PARTITION_STATE {
    uint32_t dwSize;
    int emState; /* 0 "OK", 1 "ERR" */
    double dbTotal;
    double dbRemain;
} tagNET_PARTITION_STATE;
typedef struct tagNET_HDD_STATE {
    uint32_t dwSize;
    int emState;
    double dbCapacity;
    tagNET_PARTITION_STATE stuPartitions[32];
    int nPartitionNum;
} tagNET_HDD_STATE;
typedef struct tagNET_CHANNEL_STATE {
    uint32_t dwSize;
    uint8_t byRecState;
    uint8_t byVideoInState;
    uint8_t byReserved[2];
} tagNET_CHANNEL_STATE;
typedef struct __NET_SELFCHECK_INFO {
    uint32_t dwSize;
    int nAlarmIn;
    int nAlarmOut;
    NET_TIME stuTime;
    char szCarNo[32];
    char szICCID[16];
    uint8_t byOrientation;
    uint8_t byACCState;
    uint8_t byConstantElec;
    uint8_t byAntenna;
    uint8_t byReportStation;
    uint8_t byControlScreen;
    uint8_t byPOS;
    uint8_t byCoinMachine;
    int bTimerSnap;
    int bElectronEnclosure;
    int bTeleUpgrade;
    tagNET_HDD_STATE stuHDDStates[256];
    int nHDDNum;
    tagNET_CHANNEL_STATE* pstuChannelStates;
    int nChannelNum;
    int nMaxChannelNum; /* capacity of a caller's array at pstuChannelStates */
    int emConnState;
    int emHomeState;
    char szICCIDEx[256];
    uint8_t by3GState;
    uint8_t byWifiState;
    uint8_t byGpsState;
    uint8_t byBlackBoxState;
    int nCpuUsage;
    int nTemperature;
} __NET_SELFCHECK_INFO;
typedef struct tagNET_BUS_WORK_PLAN {
    uint32_t dwSize;
    char szID[32];
    NET_TIME_EX stuStartTime;
    char szDriverName[64];
    char szStartSite[64];
    char szEndSite[64];
    int emState; /* 1 running, else closed */
} tagNET_BUS_WORK_PLAN;
typedef struct tagNET_IN_BUS_DISPATCH_WORK_PLAN {
    uint32_t dwSize;
    tagNET_BUS_WORK_PLAN stuPlan;
} tagNET_IN_BUS_DISPATCH_WORK_PLAN;
/* The self-check query takes nothing but its size. */
typedef struct tagNET_IN_GET_SELTCHECK_INFO {
    uint32_t dwSize;
} tagNET_IN_GET_SELTCHECK_INFO;

#endif /* STROVIN_DEVICESDK_CONFIGTRANSMITRECORDSSDK_H */
