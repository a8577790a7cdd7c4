/* Alarms: listening for a device's alarms and events, the alarm records they deliver, alarm
 * outputs, arming, the alarm host and push notifications. */
#ifndef STROVIN_DEVICESDK_ALARMSDK_H
#define STROVIN_DEVICESDK_ALARMSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/SdkCodes.h"
#include "devicesdk/AlarmConfigSdk.h"
#include "devicesdk/ConfigSdk.h"
#include "devicesdk/EventBlocksSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/StatisticsSdk.h"

/* A push receiver of "MobilePushNotification". */
typedef struct tagNET_PUSH_SUBSCRIBE_ITEM {
    uint32_t nCode;
    int emSubCode;
    int nIndexCount;
    int nIndexs[256];
    char szCallNoAnswered[16];
    char szSound[64];
} tagNET_PUSH_SUBSCRIBE_ITEM;
typedef struct tagNET_PUSH_SERVER {
    char szAddress[1024];
    int nPort;
} tagNET_PUSH_SERVER;
typedef struct tagNET_MOBILE_PUSH_NOTIFY {
    uint32_t dwSize;
    char szRegisterID[256];
    int emServerType; /* 1 "Apple", 2 "Android", 3 "VELKOR_CLOUD" */
    int nPeriodOfValidity;
    char szAuthServerAddr[1024];
    int nAuthServerPort;
    char szPushServerAddr[1024];
    int nPushServerPort;
    tagNET_PUSH_SERVER stuPushServerMain;
    tagNET_PUSH_SERVER stuPushRedirectServer;
    char szDevName[64];
    char szDevID[64];
    char szUser[64];
    char szPassword[64];
    char szCertificate[14336];
    char szSecretKey[512];
    int nSubscribeNum;
    int nReserved;
    tagNET_PUSH_SUBSCRIBE_ITEM* pstuSubscribes;
} tagNET_MOBILE_PUSH_NOTIFY;
typedef struct tagNET_MOBILE_PUSH_NOTIFY_DEL {
    uint32_t dwSize;
    char szRegisterID[256];
} tagNET_MOBILE_PUSH_NOTIFY_DEL;

/* A push receiver of "MobilePushNotificationCfg": one entry per registration
 * and application. */
typedef struct tagNET_MOBILE_PUSH_NOTIFY_CFG {
    uint32_t dwSize;
    char szRegisterID[256];
    char szAppID[256];
    int emServerType;
    int emPushGatewayType; /* 1 "ApplePush", 2 "AndroidVelkorPush", 3 "AndroidJPush", 4 "AndroidGCM" */
    int nPeriodOfValidity;
    char szAuthServerAddr[1024];
    int nAuthServerPort;
    char szPushServerAddr[1024];
    int nPushServerPort;
    char szDevName[64];
    char szDevID[64];
    char szUser[64];
    char szPassword[64];
    char szCertificate[14336];
    char szSecretKey[512];
    int nSubscribeNum;
    int nReserved;
    tagNET_PUSH_SUBSCRIBE_ITEM* pstuSubscribes;
    tagNET_PUSH_SERVER stuPushServerMain;
    tagNET_PUSH_SERVER stuPushRedirectServer;
} tagNET_MOBILE_PUSH_NOTIFY_CFG;
typedef struct tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL {
    uint32_t dwSize;
    char szRegisterID[256];
    char szAppID[256];
} tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL;
/* Both message callbacks run on one SDK thread, one record at a time. pBuf
 * (dwBufLen bytes: the record of lCommand) and every buffer it points to are
 * the library's and are freed when the callback returns: copy what is kept.
 * pchDVRIP lives as long. */
typedef int (*fMessCallBack)(int lCommand, LLONG lLoginID, char* pBuf, unsigned int dwBufLen, char* pchDVRIP,
                             int nDVRPort, LDWORD dwUser);
typedef int (*fMessCallBackEx1)(int lCommand, LLONG lLoginID, char* pBuf, unsigned int dwBufLen, char* pchDVRIP,
                                int nDVRPort, int bAlarmAckFlag, int nEventID, LDWORD dwUser);

CLIENT_SDK_ASSERT(sizeof(tagNET_PUSH_SUBSCRIBE_ITEM) == 1116, "tagNET_PUSH_SUBSCRIBE_ITEM");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY) == 19504, "tagNET_MOBILE_PUSH_NOTIFY");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY_DEL) == 260, "tagNET_MOBILE_PUSH_NOTIFY_DEL");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL) == 516, "tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL");

typedef int (*fServiceCallBack)(LLONG lHandle, char* pClientIP, uint16_t wClientPort, int lCommand, void* pParam,
                                unsigned int dwParamLen, LDWORD dwUserData);

CLIENT_SDK_API BOOL CLIENT_GetAlarmBoxVideoConnectionStatus(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                            int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_AlarmReset(LLONG lLoginID, unsigned int dwAlarmType, int nChannel, void* pReserved,
                                      int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                               int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                               tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotifyCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG* pstuCfg,
                                                  int* nError, int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotifyCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* pstuIn,
                                                  tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                              int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                              tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribeCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG* pstuCfg,
                                                 int* nError, int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribeCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* pstuIn,
                                                 tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
/* The message callback that the alarms and events of listened logins reach. */
CLIENT_SDK_API void CLIENT_SetDVRMessCallBack(fMessCallBack cbMessage, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_SetDVRMessCallBackEx1(fMessCallBackEx1 cbMessage, LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_StartListen(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StartListenEx(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StopListen(LLONG lLoginID);
CLIENT_SDK_API LLONG CLIENT_StartService(uint16_t wPort, char* pIp, fServiceCallBack pfscb, unsigned int dwTimeOut,
                                         LDWORD dwUserData);
CLIENT_SDK_API BOOL CLIENT_StopService(LLONG lHandle);

/* A channel armed (emMode 1) or disarmed (2); the password travels only as
 * its digest. */
typedef struct tagNET_IN_SET_DEFENCEMODE {
    uint32_t dwSize;
    char szDevPwd[64];
    int nChannel;
    int emMode;
} tagNET_IN_SET_DEFENCEMODE;
typedef struct tagNET_OUT_SET_DEFENCEMODE {
    uint32_t dwSize;
} tagNET_OUT_SET_DEFENCEMODE;
typedef struct tagNET_IN_GET_DEFENCEMODE {
    uint32_t dwSize;
    int nChannelNum;
    int nChannel[128];
} tagNET_IN_GET_DEFENCEMODE;

/* emMode: 1 arming, 2 disarming, 0 another word. */
typedef struct tagNET_OUT_GET_DEFENCEMODE {
    uint32_t dwSize;
    int nModeNum;
    int emMode[128];
} tagNET_OUT_GET_DEFENCEMODE;
typedef struct tagNET_IN_GET_SUBSYSTEMMODE {
    uint32_t dwSize;
} tagNET_IN_GET_SUBSYSTEMMODE;

/* emState: 1 "active" .. 6 "PartArming", 0 another word. */
typedef struct tagNET_OUT_GET_SUBSYSTEMMODE {
    uint32_t dwSize;
    int nStateNum;
    int emState[128];
} tagNET_OUT_GET_SUBSYSTEMMODE;

/* One sub-region armed (emMode 1) or disarmed (2). */
typedef struct tagNET_IN_SET_SUBSYSTEMMODE {
    uint32_t dwSize;
    int nChannel;
    char szPwd[64];
    int emMode;
} tagNET_IN_SET_SUBSYSTEMMODE;

/* The alarm inputs and links that kept the sub-region from arming. */
typedef struct tagNET_OUT_SET_SUBSYSTEMMODE {
    uint32_t dwSize;
    int nSourceCount;
    int anSource[256];
    int nLinkCount;
    int anLink[256];
} tagNET_OUT_SET_SUBSYSTEMMODE;

CLIENT_SDK_API BOOL CLIENT_SetDefenceArmMode(LLONG lLoginID, tagNET_IN_SET_DEFENCEMODE* pInBuf,
                                             tagNET_OUT_SET_DEFENCEMODE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDefenceArmMode(LLONG lLoginID, tagNET_IN_GET_DEFENCEMODE* pInBuf,
                                             tagNET_OUT_GET_DEFENCEMODE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSubSystemArmMode(LLONG lLoginID, tagNET_IN_GET_SUBSYSTEMMODE* pInBuf,
                                               tagNET_OUT_GET_SUBSYSTEMMODE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetSubSystemArmMode(LLONG lLoginID, tagNET_IN_SET_SUBSYSTEMMODE* pInBuf,
                                               tagNET_OUT_SET_SUBSYSTEMMODE* pOutBuf, int nWaitTime);

typedef struct tagNET_OUT_ANALOGALARM_DATA {
    uint32_t dwSize;
} tagNET_OUT_ANALOGALARM_DATA;

/* One reading of an analog alarm channel; emStatus -1 when unknown,
 * emUnit 1 Centigrade, 2 Fahrenheit. */
typedef struct tagNET_ANALOGALARM_SENSE_INFO {
    uint32_t dwSize;
    int nChannelID;
    int emSensorType;
    float fValue;
    NET_TIME stuCollectTime;
    int emStatus;
    _NET_GPS_STATUS_INFO stuGPS;
    int emUnit;
    int nChannel;
    uint8_t byReserved[120];
} tagNET_ANALOGALARM_SENSE_INFO;
typedef void (*fAnalogAlarmDataCB)(LLONG loginHandle, LLONG attachHandle, tagNET_ANALOGALARM_SENSE_INFO* readings,
                                   int length, LLONG user);
typedef struct tagNET_IN_ANALOGALARM_DATA {
    uint32_t dwSize;
    int nChannel;
    fAnalogAlarmDataCB cbNotify;
    long dwUser;
} tagNET_IN_ANALOGALARM_DATA;

CLIENT_SDK_ASSERT(sizeof(tagNET_ANALOGALARM_SENSE_INFO) == 840, "tagNET_ANALOGALARM_SENSE_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ANALOGALARM_DATA) == 24, "tagNET_IN_ANALOGALARM_DATA");

CLIENT_SDK_API LLONG CLIENT_AttachAnalogAlarmData(LLONG lLoginID, tagNET_IN_ANALOGALARM_DATA* pInParam,
                                                  tagNET_OUT_ANALOGALARM_DATA* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachAnalogAlarmData(LLONG lAttachHandle);

typedef struct tagNET_IN_SET_ALARMOUT {
    uint32_t dwSize;
    int nChannel;
    int nTime;
    int nLevel;
} tagNET_IN_SET_ALARMOUT;
typedef struct tagNET_OUT_SET_ALARMOUT {
    uint32_t dwSize;
} tagNET_OUT_SET_ALARMOUT;
typedef struct tagNET_IN_EXMODULE_INFO {
    uint32_t dwSize;
} tagNET_IN_EXMODULE_INFO;

/* Bus type 0 not given, 1 "M-BUS", 2 "RS-485". */
typedef struct tagNET_EXMODULE_INFO {
    int emBusType;
    int nChannel;
    int nAddrCount;
    int anAddr[256];
    uint8_t byReserved[1024];
} tagNET_EXMODULE_INFO;
typedef struct tagNET_OUT_EXMODULE_INFO_ALL {
    uint32_t dwSize;
    int nModuleCount;
    tagNET_EXMODULE_INFO stuModule[16];
} tagNET_OUT_EXMODULE_INFO_ALL;
typedef struct tagNET_IN_PSTN_MANUALCHECK_STATE {
    uint32_t dwSize;
} tagNET_IN_PSTN_MANUALCHECK_STATE;
typedef struct tagNET_OUT_PSTN_MANUALCHECK_STATE {
    uint32_t dwSize;
    int emState;
} tagNET_OUT_PSTN_MANUALCHECK_STATE;
typedef struct tagNET_IN_ATTACH_EVENT_RESTORE {
    uint32_t dwSize;
    char szUUID[36]; /* the client's identity, kept by the device for its replays */
} tagNET_IN_ATTACH_EVENT_RESTORE;
typedef struct tagNET_POS_TRADE_STORE {
    char szDealNum[32];
    char szStoreNameNo[32];
    char szStoreName[32];
    char szEmployeeID[32];
    int nServiceType;
    int nAmount;
    char reserved[256];
} tagNET_POS_TRADE_STORE;
typedef struct tagNET_POS_TRADE_PRODUCT {
    char szDealNum[32];
    char szNameNo[32];
    char szName[32];
    char szCategory[32];
    int nPrice;
    double dbQuantity;
    char reserved[256];
} tagNET_POS_TRADE_PRODUCT;
typedef struct tagNET_IN_EVENT_LINK {
    uint32_t dwSize;
    int nEventCount;
    int emEventType[8]; /* event kinds by number */
} tagNET_IN_EVENT_LINK;
typedef struct tagNET_OUT_EVENT_LINK {
    uint32_t dwSize;
    int emEventLinkType[8][16]; /* a row per event asked for: the linked actions by number */
} tagNET_OUT_EVENT_LINK;

CLIENT_SDK_API BOOL CLIENT_SetAlarmOut(LLONG lLoginID, const struct tagNET_IN_SET_ALARMOUT* pInBuf,
                                       struct tagNET_OUT_SET_ALARMOUT* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetExModuleState(LLONG lLoginID, const struct tagNET_IN_EXMODULE_INFO* pInParam,
                                            struct tagNET_OUT_EXMODULE_INFO_ALL* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ManualCheckPSTN(LLONG lLoginID, const struct tagNET_IN_PSTN_MANUALCHECK_STATE* pInBuf,
                                           struct tagNET_OUT_PSTN_MANUALCHECK_STATE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetEventLink(LLONG lLoginID, const struct tagNET_IN_EVENT_LINK* pInParam,
                                        struct tagNET_OUT_EVENT_LINK* pOutParam, int nWaitTime);

/* Events the device kept while the client was away are replayed to the
 * message callback (CLIENT_SetDVRMessCallBackEx1) and acknowledged, until
 * the detach. */
CLIENT_SDK_API LLONG CLIENT_AttachEventRestore(LLONG lLoginID, const struct tagNET_IN_ATTACH_EVENT_RESTORE* pInParam,
                                               int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachEventRestore(LLONG lAttachHandle);

typedef struct tagNET_ALARM_SUBSYSTEM_STATE {
    uint32_t dwSize;
    int nStateNum;
    int emStates[256];
} tagNET_ALARM_SUBSYSTEM_STATE;
typedef struct tagNET_IN_ALARM_FAULT_STATE {
    uint32_t dwSize;
    int nValue;
} tagNET_IN_ALARM_FAULT_STATE;
typedef struct tagNET_OUT_ALARM_FAULT_STATE {
    uint32_t dwSize;
    int nState;
    int nListNum1;
    int anList1[4];
    int nListNum2;
    int anList2[256];
    int nListNum3;
    int anList3[256];
    int nListNum4;
    int anList4[128];
    int nListNum5;
    int anList5[128];
} tagNET_OUT_ALARM_FAULT_STATE;
typedef struct tagNET_ALARM_FAULT_STATE_INFO {
    uint32_t dwSize;
    tagNET_IN_ALARM_FAULT_STATE stuIn;
    tagNET_OUT_ALARM_FAULT_STATE stuOut;
} tagNET_ALARM_FAULT_STATE_INFO;
typedef struct tagNET_IN_DEFENCE_STATE_INFO {
    uint32_t dwSize;
    int nChannelNum;
    int anChannels[128];
} tagNET_IN_DEFENCE_STATE_INFO;
typedef struct tagNET_OUT_DEFENCE_STATE_INFO {
    uint32_t dwSize;
    int nStateNum;
    int emStates[128];
} tagNET_OUT_DEFENCE_STATE_INFO;
typedef struct tagNET_DEFENCE_STATE_INFO {
    uint32_t dwSize;
    tagNET_IN_DEFENCE_STATE_INFO stuIn;
    tagNET_OUT_DEFENCE_STATE_INFO stuOut;
} tagNET_DEFENCE_STATE_INFO;
typedef struct tagNET_ACCESS_LOCK_VER {
    uint32_t dwSize;
    int nChannel;
    char byInReserved[128];
    char szVersion[32];
    unsigned char byVersionDetail[16];
    int anVersionValues[2];
    char byOutReserved[512];
} tagNET_ACCESS_LOCK_VER;
typedef struct tagNET_GET_REDUNDANCE_POWER_INFO {
    uint32_t dwSize;
    int nPowerNum;
    int emPowerState[16];
} tagNET_GET_REDUNDANCE_POWER_INFO;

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

/* One flight notice of a drone: its altitude, distance and speeds, and the
 * remote control's link quality. */
typedef struct tagNET_UAV_FLY_INFO {
    float fAltitude;
    float fDistance;
    float fHorizontalSpeed;
    float fVerticalSpeed;
    uint32_t nLinkQuality;
    char reserved[512];
} tagNET_UAV_FLY_INFO;

/* pInfo is valid during the call only. */
typedef void (*fUavFlyAttachCB)(LLONG lAttachHandle, tagNET_UAV_FLY_INFO* pInfo, int nInfoLen, LLONG dwUser);
typedef struct tagNET_IN_ATTACH_UAV_FLY {
    uint32_t dwSize;
    fUavFlyAttachCB cbNotify;
    uint32_t dwUser;
} tagNET_IN_ATTACH_UAV_FLY;
typedef struct tagNET_OUT_ATTACH_UAV_FLY {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_UAV_FLY;

/* Accepted and not used. */
typedef struct tagNET_OUT_ATTACH_CONFIGCHANNGE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_CONFIGCHANNGE;
typedef struct tagNET_OUT_ATTACH_VIDEOSTAT_SUM {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_VIDEOSTAT_SUM;

/* The first reply lands in szOutBuffer. */
typedef struct tagNET_OUT_ATTACH_TRANSMIT_INFO {
    uint32_t dwSize;
    unsigned char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutJsonLen;
    uint32_t dwOutBinLen;
} tagNET_OUT_ATTACH_TRANSMIT_INFO;
typedef struct tagNET_IN_DETACH_TRANSMIT_INFO {
    uint32_t dwSize;
    char* szInJsonBuffer;
    uint32_t dwInJsonBufferSize;
} tagNET_IN_DETACH_TRANSMIT_INFO;
typedef struct tagNET_OUT_DETACH_TRANSMIT_INFO {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutJsonLen;
} tagNET_OUT_DETACH_TRANSMIT_INFO;

/* A message of a transmit-information subscription, as the callback gets
 * it: the whole message and the lengths of its JSON and binary parts. */
typedef struct tagNET_CB_ATTACH_TRANSMIT_INFO {
    unsigned char* pBuffer;
    uint32_t dwBufferSize;
    uint32_t dwJsonLen;
    uint32_t dwBinLen;
    char reserved[256];
} tagNET_CB_ATTACH_TRANSMIT_INFO;

/* Called with each video-statistics summary of the subscribed channel. */
typedef void (*fVideoStatSumCallBack)(long lAttachHandle, tagNET_VIDEOSTAT_SUMMARY* pBuf, int nBufLen, long dwUser);

/* The video-statistics summary subscription of one channel. */
typedef struct tagNET_IN_ATTACH_VIDEOSTAT_SUM {
    uint32_t dwSize;
    int nChannel;
    fVideoStatSumCallBack cbNotify;
    uint32_t dwUser;
} tagNET_IN_ATTACH_VIDEOSTAT_SUM;
typedef void (*fAttachTransmitInfoCB)(long lAttachHandle, tagNET_CB_ATTACH_TRANSMIT_INFO* pTransmitInfo,
                                      long dwUser);
typedef struct tagNET_IN_ATTACH_TRANSMIT_INFO {
    uint32_t dwSize;
    fAttachTransmitInfoCB cbNotify;
    int64_t dwUser;
    char* szInJsonBuffer;
    uint32_t dwInJsonBufferSize;
} tagNET_IN_ATTACH_TRANSMIT_INFO;
typedef struct tagNET_ALARM_IN_CHANNEL {
    uint32_t dwSize;
    int bValid; /* 1 for an entry that was not null */
    int nChannel;
    char szDeviceID[128];
    char szName[128];
} tagNET_ALARM_IN_CHANNEL;
typedef struct tagNET_SENSOR_LIST {
    uint32_t dwSize;
    int nSupportSensorNum;
    char szSensorList[128][64];
} tagNET_SENSOR_LIST;
typedef struct tagNET_CTRL_ALARM_ACK {
    uint32_t dwSize;
    uint32_t nEventID;
} tagNET_CTRL_ALARM_ACK;

/* Type 12. */
typedef struct tagNET_RECORD_ANNOUNCEMENT_INFO {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime; /* a seconds count on the wire */
    NET_TIME stuIssueTime;
    char szTitle[64];
    char szContent[256];
    char szUser[16];
    NET_TIME stuExpirTime;
    int emState;    /* 0 to 2 as the device says, 3 unknown */
    int emReadFlag; /* 0 or 1 as the device says, 2 unknown */
} tagNET_RECORD_ANNOUNCEMENT_INFO;

/* Type 13. */
typedef struct tagNET_RECORD_ALARMRECORD_INFO {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    int nChannel;
    int emSenseMethod; /* -1 for a name outside the sense-method table */
    char szRoomNumber[32];
    int emReadFlag;
} tagNET_RECORD_ALARMRECORD_INFO;

/* Type 14. */
typedef struct tagNET_RECORD_COMMODITY_NOTICE {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuSaleTime;
    char szName[128];
    int emSource; /* 0 unknown, 1 "Supermarket", 2 "Restaurant", 3 "Fruitstore" */
    char szURL[256];
    float fPrice;
    char szID[64];
    int emBargain; /* 0 unknown, 1 a bargain, 2 none */
} tagNET_RECORD_COMMODITY_NOTICE;

/* Type 15. */
typedef struct tagNET_RECORD_HEALTH_CARE_NOTICE {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szHospital[128];
    int emOffice; /* 0 unknown, 1 "Digest", 2 "Stomatology" */
    char szOfficeNumber[64];
    char szDoctorName[128];
    char szID[64];
} tagNET_RECORD_HEALTH_CARE_NOTICE;

/* Type 19. */
typedef struct tagNET_RECORD_SENSOR_RECORD {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuTime;
    uint32_t nID;
    uint8_t byStatus;
    uint8_t byExceptionCode;
    uint8_t bySwitchOn;
    uint8_t byReserved;
    int nPowerVoltage;
    int nPowerCurrent;
    int nPowerValue;
    double dbActualValue;
    char szName[128];
    int emSenseMethod; /* -1 when absent or unknown */
    int emUnit;        /* -1 when absent or unknown */
} tagNET_RECORD_SENSOR_RECORD;

/* Type 17. */
typedef struct tagNET_RECORD_GPS_LOCATION_INFO {
    uint32_t dwSize;
    int nReserved;
    double dbLongitude;
    double dbLatitude;
    char szPlaceName[128];
    char szRadius[16];
} tagNET_RECORD_GPS_LOCATION_INFO;
typedef struct tagNET_ALARM_CHANNEL_COUNT {
    uint32_t dwSize;
    int nLocalAlarmIn;
    int nLocalAlarmOut;
    int nRemoteAlarmIn;
    int nRemoteAlarmOut;
} tagNET_ALARM_CHANNEL_COUNT;
CLIENT_SDK_ASSERT(sizeof(tagNET_ALARM_CHANNEL_COUNT) == 20, "tagNET_ALARM_CHANNEL_COUNT");
typedef struct tagNET_CTRL_ALARMBELL {
    uint32_t dwSize;
    int nChannelID;
} tagNET_CTRL_ALARMBELL;
typedef struct tagALARM_LOCAL_ALARM_INFO { /* 0x2175 "AlarmLocal" */
    int dwSize;
    int nChannelID;
    int bStopped; /* the stop flag: 0 for "Start" */
    NET_TIME stuTime;
    int emSenseType; /* sensor type number, -1 for an unknown one, 0 absent */
    QX_MSG_HANDLE_EX stuEventHandler;
    int emDefenceAreaType;
    int nReserved;
    char szName[32];
    int nEventCount;
} tagALARM_LOCAL_ALARM_INFO;
typedef struct tagALARM_CHASSISINTRUDED_INFO { /* 0x3173 */
    int dwSize;
    int bStopped;
    NET_TIME stuTime;
    int nChannelID;
    char szReaderID[32];
} tagALARM_CHASSISINTRUDED_INFO;
typedef struct tagALARM_EXTENDED_INFO { /* 0x3174 "AlarmExtended", 0x3183 "AlarmInputSourceSignal" */
    int dwSize;
    int nChannelID;
    int bStopped;
    NET_TIME stuTime;
} tagALARM_EXTENDED_INFO;
typedef struct tagALARM_ARMMODE_CHANGE_INFO { /* 0x3175 */
    int dwSize;
    NET_TIME stuTime;
    int emMode; /* "Disarming" 0, "Arming" 1, "PartArming" 3, other -1 */
    int emSceneMode; /* "Outdoor" 1, "AtHome" 2, "Whole" 3, "RightNow" 4 */
    unsigned int dwID;
    int emTriggerMode;
} tagALARM_ARMMODE_CHANGE_INFO;
typedef struct tagALARM_BYPASSMODE_CHANGE_INFO { /* 0x3176 */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int emInputType; /* "Alarm" 1, "AnalogAlarm" 2 */
    int bExtended;
    int emMode; /* "Bypass" 1, "Normal" 2, "Isolated" 3 */
    unsigned int dwID;
    int emTriggerMode;
} tagALARM_BYPASSMODE_CHANGE_INFO;
typedef struct tagALARM_ACCESS_CTL_EVENT_INFO { /* 0x3181 "AccessControl" */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    int emEventType; /* "Entry" 1, "Exit" 2 */
    int bStatus;
    int emCardType; /* 0 to 6 and 255, else -1 */
    int emOpenMethod;
    char szCardNo[32];
    char szPwd[64];
    char szReaderID[32];
    char szUserID[64];
    char szSnapURL[256];
    int nErrorCode;
    int nPunchingRecNo;
    int nNumbers;
} tagALARM_ACCESS_CTL_EVENT_INFO;
typedef struct tagALARM_EMERGENCY_INFO { /* 0x3182 */
    int dwSize;
    NET_TIME stuTime;
    unsigned int dwID;
} tagALARM_EMERGENCY_INFO;
typedef struct tagALARM_ANALOGALARM_EVENT_INFO { /* 0x3184 */
    int dwSize;
    int nChannelID;
    int bStopped;
    NET_TIME stuTime;
    int emSensorType;
    char szName[128];
    int nIsValid; /* -1 when the device did not say */
    int emStatus;
    float fValue;
    NET_TIME stuCollectTime;
    _NET_GPS_STATUS_INFO stuGPS;
} tagALARM_ANALOGALARM_EVENT_INFO;
typedef struct tagALARM_ACCESS_CTL_STATUS_INFO { /* 0x3185 "DoorStatus" */
    int nReserved;
    int nDoor;
    NET_TIME stuTime;
    int emStatus; /* "Open" 1, "Close" 2 */
} tagALARM_ACCESS_CTL_STATUS_INFO;
typedef struct tagALARM_ACCESS_SNAP_INFO { /* 0x3186 */
    int dwSize;
    int emAccessType; /* "Card" 1, "Password" 2 */
    char szCardNo[32];
    char szPwd[64];
    char szFtpUrl[260];
    int nPicNum;
    uint8_t byReserved[1024];
} tagALARM_ACCESS_SNAP_INFO;
typedef struct tagALARM_ALARMCLEAR_INFO { /* 0x3187 */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int nEventAction;
} tagALARM_ALARMCLEAR_INFO;
typedef struct tagALARM_TALKING_HANGUP_INFO { /* 0x3189 */
    int dwSize;
    NET_TIME stuTime;
} tagALARM_TALKING_HANGUP_INFO;
typedef struct tagALARM_BANKCARDINSERT_INFO { /* 0x318A */
    int dwSize;
    int emState; /* 0 "Start", 1 "Stop", else -1 */
} tagALARM_BANKCARDINSERT_INFO;
typedef struct tagALARM_RCEMERGENCY_CALL_INFO { /* 0x318B */
    int dwSize;
    int emState;
    int emAlarmType;
    NET_TIME stuTime;
    int emMode;
    unsigned int dwID;
} tagALARM_RCEMERGENCY_CALL_INFO;
typedef struct tagALARM_OPEN_DOOR_GROUP_INFO { /* 0x318C */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
} tagALARM_OPEN_DOOR_GROUP_INFO;
typedef struct tagALARM_FINGER_PRINT_INFO { /* 0x318D */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    char szReaderID[32];
    int nPacketLen;
    int nPacketNum;
    char* szFingerPrintInfo; /* the fingerprint's bytes: the library's until fMessCallBack returns */
} tagALARM_FINGER_PRINT_INFO;
typedef struct tagALARM_SUBSYSTEM_STATE_CHANGE_INFO { /* 0x318F */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int emState; /* "Active" 1, "Inactive" 2 */
} tagALARM_SUBSYSTEM_STATE_CHANGE_INFO;
typedef struct tagALARM_MODULE_LOST_INFO { /* 0x3195 */
    int dwSize;
    NET_TIME stuTime;
    int nChannelID;
    int emBusType; /* "M-BUS" 1, "RS-485" 2, "CAN" 3 */
    int nAddr;
    int anAddr[256];
    char szDevType[64];
    int bOnline;
} tagALARM_MODULE_LOST_INFO;
typedef struct tagALARM_ANALOGPULSE_INFO { /* 0x3197 */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int emSensorType;
    char szName[128];
    int emStatus;
    float fValue;
    NET_TIME stuCollectTime;
    _NET_GPS_STATUS_INFO stuGPS;
} tagALARM_ANALOGPULSE_INFO;
typedef struct tagALARM_GUARD_DETECT_INFO { /* 0x319C */
    int dwSize;
    int bStopped;
    int nReserved;
    int nIDCount;
    int anID[64];
    NET_TIME stuTime;
} tagALARM_GUARD_DETECT_INFO;
typedef struct tagALARM_GUARD_INFO_UPDATE_INFO { /* 0x319D */
    int dwSize;
    int emType; /* "OnGuard" 1, "OffGuard" 2 */
    int nIDCount;
    int anID[64];
    NET_TIME stuTime;
} tagALARM_GUARD_INFO_UPDATE_INFO;
typedef struct tagALARM_ACCESS_CTL_NOT_CLOSE_INFO { /* 0x3177 */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    int bStopped;
    unsigned int nEventID;
} tagALARM_ACCESS_CTL_NOT_CLOSE_INFO;
typedef struct tagALARM_ACCESS_CTL_BREAK_IN_INFO { /* 0x3178 */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    unsigned int nEventID;
} tagALARM_ACCESS_CTL_BREAK_IN_INFO;
typedef struct tagALARM_ACCESS_CTL_REPEAT_ENTER_INFO { /* 0x3179 */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    NET_TIME stuTime;
    char szCardNo[32];
    unsigned int nEventID;
} tagALARM_ACCESS_CTL_REPEAT_ENTER_INFO;
typedef struct tagALARM_ACCESS_CTL_DURESS_INFO { /* 0x3180 */
    int dwSize;
    int nDoor;
    char szDoorName[128];
    char szCardNo[32];
    NET_TIME stuTime;
    unsigned int nEventID;
} tagALARM_ACCESS_CTL_DURESS_INFO;
typedef struct tagDEV_EVENT_VIDEOSTATIC_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int emStaticMode; /* 1 "Indoor", 2 "Outdoor", 0 otherwise */
    uint8_t bEventAction;
} tagDEV_EVENT_VIDEOSTATIC_INFO;
typedef struct tagDEV_EVENT_VIDEOTIMING_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    uint8_t bEventAction;
} tagDEV_EVENT_VIDEOTIMING_INFO;

/* An identity card read; its group values are its own. */
typedef struct tagDEV_EVENT_CITIZENIDCARD_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    char szCitizen[64];
    int emSex; /* 1 male, 2 female, 3 unstated, 0 otherwise */
    int nEthnicity;
    NET_TIME stuBirth;
    char szAddress[256];
    char szNumber[64];
    char szAuthority[256];
    NET_TIME stuStart;
    int bLongTimeValidFlag; /* 1 for a card valid without end */
    NET_TIME stuEnd;
} tagDEV_EVENT_CITIZENIDCARD_INFO;
typedef struct tagDEV_EVENT_SNAPBYTIME_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuFileTime;
} tagDEV_EVENT_SNAPBYTIME_INFO;

/* Pairing-table edits of one peripheral. */
typedef struct tagNET_CTRL_LOWRATEWPAN_ADD {
    uint32_t dwSize;
    tagNET_CODEID_INFO stuCodeIDInfo;
} tagNET_CTRL_LOWRATEWPAN_ADD;
typedef struct tagNET_GET_CODEID_LIST {
    uint32_t dwSize;
    int nStartIndex;
    int nQueryNum;
    int nRetCodeIDNum;
    tagNET_CODEID_INFO* pstuCodeIDInfo;
} tagNET_GET_CODEID_LIST;
typedef struct tagNET_GET_ANALOGALARM_DATA {
    uint32_t dwSize;
    int nChannel;
    tagNET_ANALOGALARM_SENSE_INFO stuInfo;
} tagNET_GET_ANALOGALARM_DATA;

#endif /* STROVIN_DEVICESDK_ALARMSDK_H */
