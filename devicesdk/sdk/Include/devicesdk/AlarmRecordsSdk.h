/* Records that the configuration records of CLIENT_ParseData and
 * CLIENT_PacketData hold. The library's configuration codec compiles against
 * these same definitions. */
#ifndef STROVIN_DEVICESDK_ALARMRECORDSSDK_H
#define STROVIN_DEVICESDK_ALARMRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* Confirming (clearing) an alarm; a password switches to the confirmation by password. */
typedef struct tagNET_CTRL_CLEAR_ALARM {
    uint32_t dwSize;
    int nChannelID;
    int emAlarmType;
    const char* szDevPwd;
    int bEventType;
    uint32_t nEventType;
} tagNET_CTRL_CLEAR_ALARM;

/* Extension alarm-box channels: capacities the caller's arrays hold, counts
 * the device listed. */
typedef struct tagNET_EXALARMCHANNELS_INFO {
    uint32_t dwSize;
    int nExAlarmBoxNum;
    int nChannelID;
    char szChlName[128];
} tagNET_EXALARMCHANNELS_INFO;

typedef struct tagNET_EXALARMCHANNELS {
    uint32_t dwSize;
    int nExAlarmInCount;
    int nRetExAlarmInNum;
    tagNET_EXALARMCHANNELS_INFO* pstuExAlarmInInfo;
    int nExAlarmOutCount;
    int nRetExAlarmOutNum;
    tagNET_EXALARMCHANNELS_INFO* pstuExAlarmOutInfo;
} tagNET_EXALARMCHANNELS;

/* Bypass modes: 1 bypass, 2 normal, 3 isolated. */
typedef struct tagNET_DEVSTATE_GET_BYPASS {
    uint32_t dwSize;
    int nLocalCount;
    int* pnLocal;
    int nExtendedCount;
    int* pnExtended;
    int* pemLocalMode;
    int* pemExtendedMode;
} tagNET_DEVSTATE_GET_BYPASS;

typedef struct tagNET_CTRL_SET_BYPASS {
    uint32_t dwSize;
    const char* szDevPwd;
    int emMode;
    int nLocalCount;
    int* pnLocal;
    int nExtendedCount;
    int* pnExtended;
} tagNET_CTRL_SET_BYPASS;

/* Channel states by kind: 0 all, 1 inputs, 2 outputs, 3 bells, 4 and 5 the
 * extension boxes' inputs and outputs. */
typedef struct tagNET_CLIENT_ALARM_CHANNELS_STATE {
    uint32_t dwSize;
    int emType;
    int nAlarmInCount;
    int nAlarmInRetCount;
    int* pbAlarmInState;
    int nAlarmOutCount;
    int nAlarmOutRetCount;
    int* pbAlarmOutState;
    int nAlarmBellCount;
    int nAlarmBellRetCount;
    int* pbAlarmBellState;
    int nExAlarmInCount;
    int nExAlarmInRetCount;
    int* pbExAlarmInState;
    int* pnExAlarmInDestionation;
    int nExAlarmOutCount;
    int nExAlarmOutRetCount;
    int* pbExAlarmOutState;
    int* pnExAlarmOutDestionation;
} tagNET_CLIENT_ALARM_CHANNELS_STATE;

typedef struct tagNET_ALARMKEYBOARD_COUNT {
    uint32_t dwSize;
    int nAlarmKeyboardCount;
} tagNET_ALARMKEYBOARD_COUNT;

typedef struct tagNET_ACTIVATEDEFENCEAREA_INFO {
    uint32_t dwSize;
    int nChannel;
    NET_TIME stuActivationTime;
} tagNET_ACTIVATEDEFENCEAREA_INFO;

typedef struct tagNET_ACTIVATEDEFENCEAREA {
    uint32_t dwSize;
    int nAlarmInCount;
    int nAlarmInRet;
    tagNET_ACTIVATEDEFENCEAREA_INFO* pstuAlarmInDefenceAreaInfo;
    int nExAlarmInCount;
    int nExAlarmInRet;
    tagNET_ACTIVATEDEFENCEAREA_INFO* pstuExAlarmInDefenceAreaInfo;
} tagNET_ACTIVATEDEFENCEAREA;

typedef struct tagNET_ALARM_CHANNEL_INFO {
    uint32_t dwSize;
    int nSlot;
    int nChannel;
    char szName[128];
} tagNET_ALARM_CHANNEL_INFO;

typedef struct tagNET_ALARM_CHANNELS {
    uint32_t dwSize;
    int nMaxAlarmChannels;
    int nRetAlarmChannels;
    tagNET_ALARM_CHANNEL_INFO* pstuChannelInfo;
} tagNET_ALARM_CHANNELS;

typedef struct tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES {
    uint32_t dwSize;
    int nChannelId;
    int bActive;
} tagNET_GET_ALARM_SUBSYSTEM_ACTIVATE_STATUES;

typedef struct tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE {
    uint32_t dwSize;
    int nChannelId;
    int bActive;
} tagNET_CTRL_ALARM_SUBSYSTEM_SETACTIVE;

typedef struct tagNET_GET_CODEID_COUNT {
    uint32_t dwSize;
    int nCount;
} tagNET_GET_CODEID_COUNT;

/* One analog alarm channel of a video channel. */
typedef struct tagNET_ANALOGALARM_CHANNELS_INFO {
    uint32_t dwSize;
    int nSlot;
    int nLevel1;
    int nLevel2;
    char szName[128];
    char szSenseMethod[32];
    uint8_t bIsNull;
} tagNET_ANALOGALARM_CHANNELS_INFO;

typedef struct tagNET_ANALOGALARM_CHANNELS {
    uint32_t dwSize;
    int nMaxAnalogAlarmChannels;
    int nRetAnalogAlarmChannels;
    tagNET_ANALOGALARM_CHANNELS_INFO* pstuChannelInfo;
    int nVideoChannel;
} tagNET_ANALOGALARM_CHANNELS;

/* An event the client raises on the device: its command and its record. */
typedef struct tagNET_NOTIFY_EVENT_DATA {
    uint32_t dwSize;
    int emEventType;
    void* pEventData;
} tagNET_NOTIFY_EVENT_DATA;

typedef struct tagNET_CTRL_LOWRATEWPAN_REMOVE {
    uint32_t dwSize;
    uint64_t nWirelessId;
    char szSN[32];
} tagNET_CTRL_LOWRATEWPAN_REMOVE;

typedef struct tagNET_CTRL_LOWRATEWPAN_REMOVEALL {
    uint32_t dwSize;
} tagNET_CTRL_LOWRATEWPAN_REMOVEALL;

typedef struct tagALARM_CARD_RECORD_INFO {
    uint32_t dwSize;
    int nAction;
    int nChannel;
    int nFieldCount;
    char szFields[16][256];
    int emSaveFlag;
} tagALARM_CARD_RECORD_INFO;

typedef struct tagALARM_NET_INFO {
    uint32_t dwSize;
    int nAction;
    int nChannel;
} tagALARM_NET_INFO;

typedef struct tagALARM_VIDEOMOTION_EVENT_INFO {
    uint32_t dwSize;
    int nAction;
    int nChannel;
} tagALARM_VIDEOMOTION_EVENT_INFO;

typedef struct tagALARM_WIDE_VIEW_REGION_EVENT_INFO {
    uint32_t dwSize;
    int nAction;
} tagALARM_WIDE_VIEW_REGION_EVENT_INFO;

typedef struct tagCTRL_ARM_DISARM_PARAM_EX_IN {
    uint32_t dwSize;
    int emState;
    const char* szDevPwd;
    int emSceneMode;
    const char* szDevID;
} tagCTRL_ARM_DISARM_PARAM_EX_IN;

/* The alarm inputs and links that kept the device from arming. */
typedef struct tagCTRL_ARM_DISARM_PARAM_EX_OUT {
    uint32_t dwSize;
    int nSourceCount;
    int anSource[256];
    int nLinkCount;
    int anLink[256];
} tagCTRL_ARM_DISARM_PARAM_EX_OUT;

typedef struct tagCTRL_ARM_DISARM_PARAM_EX {
    uint32_t dwSize;
    tagCTRL_ARM_DISARM_PARAM_EX_IN stuIn;
    tagCTRL_ARM_DISARM_PARAM_EX_OUT stuOut;
} tagCTRL_ARM_DISARM_PARAM_EX;

#endif /* STROVIN_DEVICESDK_ALARMRECORDSSDK_H */
