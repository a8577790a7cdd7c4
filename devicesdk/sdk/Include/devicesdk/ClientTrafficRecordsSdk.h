/* The records of ClientSdkTraffic.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_CLIENTTRAFFICRECORDSSDK_H
#define STROVIN_DEVICESDK_CLIENTTRAFFICRECORDSSDK_H

#include "devicesdk/SdkBase.h"

/* The breaking event is an intelligent-event code; the device gets its name. */
typedef struct tagNET_CTRL_FORCE_BREAKING {
    uint32_t dwSize;
    int nChannelID;
    int nLaneMask;
    uint32_t dwBreakingEvent;
} tagNET_CTRL_FORCE_BREAKING;
typedef struct tagNET_CTRL_FORBID_OPEN_STROBE {
    uint32_t dwSize;
    int nChannelID;
    int nTime;
} tagNET_CTRL_FORBID_OPEN_STROBE;
typedef struct tagNET_CTRL_OPEN_STROBE {
    uint32_t dwSize;
    int nChannelID;
    char szPlateNumber[64];
} tagNET_CTRL_OPEN_STROBE;
typedef struct tagNET_CTRL_CLOSE_STROBE {
    uint32_t dwSize;
    int nChannelID;
} tagNET_CTRL_CLOSE_STROBE;
/* The asynchronous open (CLIENT_StartControlDevice type 263): its outcome on
 * the SDK's response thread, 0 done, 2 no answer in time, 3 refused, 4 an
 * empty answer, -1 a broken delivery. */
typedef struct tagNET_OPEN_STROBE_INFO {
    unsigned int nValue;
    int nChannelID;
    char szPlateNumber[64];
} tagNET_OPEN_STROBE_INFO;
/* Direction bits: 0 straight, 1 left turn, 2 right turn, 3 U-turn. */
typedef struct __NET_IN_FORCELIGHTSTATE {
    uint32_t dwSize;
    uint32_t unDirection;
} __NET_IN_FORCELIGHTSTATE;
typedef struct __NET_OUT_FORCELIGHTSTATE {
    uint32_t dwSize;
} __NET_OUT_FORCELIGHTSTATE;
/* Colour 0 red, 1 green; state 0, 1 or 2 as the device reports it. */
typedef struct tagNET_CARPORTLIGHT_INFO {
    uint32_t dwSize;
    int emColor;
    int emState;
} tagNET_CARPORTLIGHT_INFO;
typedef struct tagNET_CARPORTLIGHT_STATUS {
    uint32_t dwSize;
    int nLightNum; /* 0 to 4 */
    tagNET_CARPORTLIGHT_INFO stuLights[4];
    int nDelayTime;
    int nKeepTime;
} tagNET_CARPORTLIGHT_STATUS;
typedef struct tagNET_IN_GET_CARPORTLIGHT_STATUS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_GET_CARPORTLIGHT_STATUS;
typedef struct tagNET_OUT_GET_CARPORTLIGHT_STATUS {
    uint32_t dwSize;
    tagNET_CARPORTLIGHT_STATUS stuLightStatus;
} tagNET_OUT_GET_CARPORTLIGHT_STATUS;
typedef struct tagNET_IN_SET_CARPORTLIGHT_STATUS {
    uint32_t dwSize;
    int nChannel;
    tagNET_CARPORTLIGHT_STATUS stuLightStatus;
} tagNET_IN_SET_CARPORTLIGHT_STATUS;
typedef struct tagNET_OUT_SET_CARPORTLIGHT_STATUS {
    uint32_t dwSize;
} tagNET_OUT_SET_CARPORTLIGHT_STATUS;
/* LED speeds 0 unknown, 1 slow, 2 normal, 3 high. */
typedef struct tagNET_CTRL_ECK_LED_SET_PARAM {
    uint32_t dwSize;
    uint32_t emLEDSpeed;
    int nCount;
    char szCustomData[512];
} tagNET_CTRL_ECK_LED_SET_PARAM;
/* Card types 1 all, 2 temporary, 3 long-term, 4 administrator, 5 block list. */
typedef struct tagNET_ECK_IC_CARD {
    uint32_t dwSize;
    uint32_t dwCardNo;
    int emCardType;
} tagNET_ECK_IC_CARD;
typedef struct tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM {
    uint32_t dwSize;
    int nCardNum; /* at most 50 are sent */
    tagNET_ECK_IC_CARD stuCards[50];
} tagNET_CTRL_ECK_IC_CARD_IMPORT_PARAM;
typedef struct tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM {
    uint32_t dwSize;
    int nCount;
} tagNET_CTRL_ECK_SYNC_IC_CARD_PARAM;
typedef struct tagNET_CTRL_ECK_SET_PARK_INFO_PARAM {
    uint32_t dwSize;
    int nScreenNum;
    int nScreenIndex[8];
    int nFreeParkNum[8];
} tagNET_CTRL_ECK_SET_PARK_INFO_PARAM;
/* Pass flags 0 normal, 1 abnormal, 2 all. */
typedef struct tagNET_CAR_PASS_ITEM {
    uint32_t dwSize;
    NET_TIME stuTime;
    uint32_t dwCardNo;
    int emCardType;
    int emFlag;
} tagNET_CAR_PASS_ITEM;
typedef struct tagNET_IN_PARKING_CONTROL_START_FIND_PARAM {
    uint32_t dwSize;
    int bSearchCount;
    int nSearchCount; /* 1 to 100 */
    int bBeginTime;
    NET_TIME stuBegin;
    int bEndTime;
    NET_TIME stuEnd;
    int bCardType;
    int emCardType;
    int bFlag;
    int emFlag;
} tagNET_IN_PARKING_CONTROL_START_FIND_PARAM;
typedef struct tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM {
    uint32_t dwSize;
    int nTotalCount;
} tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM;
typedef struct tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM {
    uint32_t dwSize;
    int nCount;
} tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM;
typedef struct tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM {
    uint32_t dwSize;
    tagNET_CAR_PASS_ITEM* pstuResult;
    int nMaxCount;
    int nRetCount;
} tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM;
/* One pushed parking space; states 1 parked, 2 free, 0 unknown. */
typedef struct tagNET_PARK_INFO_ITEM {
    uint32_t dwSize;
    char szParkNo[32];
    int emState;
    uint32_t nScreenIndex;
    uint32_t nFreeParkNum;
} tagNET_PARK_INFO_ITEM;
typedef struct tagNET_OUT_PARKING_CONTROL_PARAM {
    uint32_t dwSize;
} tagNET_OUT_PARKING_CONTROL_PARAM;
/* Detector types 0 sonic, 1 camera, any other all. */
typedef struct tagNET_PARK_INFO_FILTER {
    uint32_t dwSize;
    int nNum;
    int emType[2];
} tagNET_PARK_INFO_FILTER;
typedef struct tagNET_OUT_PARK_INFO_PARAM {
    uint32_t dwSize;
} tagNET_OUT_PARK_INFO_PARAM;
/* The extra parameter of a live subscription: nKind 1 an event list, 16 a
 * flag filter, 256 path kinds. */
typedef struct LOADPIC_EXTRA {
    int nKind;
    void* pBody;
} LOADPIC_EXTRA;
typedef struct LOADPIC_EVENT_LIST {
    uint32_t nCount;
    uint32_t* pEventCodes;
    int nInternal;
} LOADPIC_EVENT_LIST;
/* Flag bits 0-6: all, timing, manual, marked, event, mosaic, cutout. */
typedef struct LOADPIC_FLAG_FILTER {
    uint32_t nSize;
    LOADPIC_EVENT_LIST* pEvents;
    uint32_t nFlagMask;
} LOADPIC_FLAG_FILTER;
/* Kinds 0 local path, 1 FTP path, 2 video path; at most 16 are kept. */
typedef struct LOADPIC_PATH_KINDS {
    int nCount;
    int nKinds[16];
} LOADPIC_PATH_KINDS;
typedef struct __NET_FLASHCONTROL {
    uint32_t dwSize;
    int nMode;
} __NET_FLASHCONTROL;
typedef struct NET_SNAP_CARD_INFO {
    char szCardNumber[32];
    uint8_t byReserved[36];
} NET_SNAP_CARD_INFO;
/* Client types 0 common, 1 parking space. */
typedef struct _NET_CLIENT_SNAP_INFO {
    uint32_t dwSize;
    uint32_t nFrameSequence;
    double PTS;
    char szUserDefinedInfo[1024];
    int emClientType;
    uint32_t nCardNum;
    NET_SNAP_CARD_INFO stuCardInfo[16];
} _NET_CLIENT_SNAP_INFO;
/* Trigger 1 a traffic snapshot, 2 a client snapshot from stuClientInfo. At
 * most 4 periods and 5 flash controls are sent. */
typedef struct __NET_IN_SNAPSHOT {
    uint32_t dwSize;
    int nTriggerType;
    int nLaneID;
    int nGroupID;
    int nCountInGroup;
    int nIndexInGroup;
    int nDirection;
    int nPeriodCount;
    uint32_t* pPeriods;
    int nLowerSpeedLimit;
    int nUpperSpeedLimit;
    int nSpeed;
    int nViolationNo;
    int nRedLightTime;
    int nFlashControlCount;
    __NET_FLASHCONTROL* pFlashControls;
    uint32_t dwUser;
    _NET_CLIENT_SNAP_INFO stuClientInfo;
} __NET_IN_SNAPSHOT;
typedef struct __NET_OUT_SNAPSHOT {
    uint32_t dwSize;
} __NET_OUT_SNAPSHOT;

typedef void (*fOpenStrobeCallBack)(long lRequestHandle, int nResult, tagNET_OPEN_STROBE_INFO info, int64_t dwUser);
typedef struct tagNET_CTRL_OPEN_STROBE_ASYN {
    uint32_t dwSize;
    unsigned int nValue; /* not 0 */
    int nChannelID;
    char szPlateNumber[64];
    fOpenStrobeCallBack cbOpenStrobe;
    int64_t dwUser;
} tagNET_CTRL_OPEN_STROBE_ASYN;
typedef void (*fParkingControlRecordCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_CAR_PASS_ITEM* pInfo,
                                              int nBufLen, LDWORD dwUser);
typedef void (*fParkInfoCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_PARK_INFO_ITEM* pInfo, int nBufLen,
                                  LDWORD dwUser);
typedef struct tagNET_IN_PARKING_CONTROL_PARAM {
    uint32_t dwSize;
    fParkingControlRecordCallBack cbCallBack;
    LDWORD dwUser;
} tagNET_IN_PARKING_CONTROL_PARAM;
typedef struct tagNET_IN_PARK_INFO_PARAM {
    uint32_t dwSize;
    tagNET_PARK_INFO_FILTER stuFilter;
    fParkInfoCallBack cbCallBack;
    LDWORD dwUser;
} tagNET_IN_PARK_INFO_PARAM;

#endif /* STROVIN_DEVICESDK_CLIENTTRAFFICRECORDSSDK_H */
