/* Traffic devices: lane states, junction cars, parking spaces and lights, barriers, car passes,
 * traffic lists and their event records. */
#ifndef STROVIN_DEVICESDK_TRAFFICSDK_H
#define STROVIN_DEVICESDK_TRAFFICSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/EventBlocksSdk.h"
#include "devicesdk/ShapesSdk.h"

/* A lane's order state: 1 free, 2 ordered. */
typedef enum tagEM_NET_ORDER_STATE {
    EM_NET_ORDER_STATE_UNKNOWN,
    EM_NET_ORDER_STATE_FREE,
    EM_NET_ORDER_STATE_ORDERED
} tagEM_NET_ORDER_STATE;
typedef struct tagNET_ORDER_STATE_INFO {
    uint32_t dwSize;
    uint32_t nLane;
    tagEM_NET_ORDER_STATE emOrderState;
} tagNET_ORDER_STATE_INFO;

/* The lanes' states: an array of SDK-sized elements. */
typedef struct tagNET_CTRL_SET_ORDER_STATE {
    uint32_t dwSize;
    tagNET_ORDER_STATE_INFO* pstuOrderStateInfo;
    uint32_t nOrderStateInfoNum;
} tagNET_CTRL_SET_ORDER_STATE;

/* One element of the caller's status array: the library writes element i
 * at i times this record's full size, as much of it as the element's own
 * dwSize covers. */
typedef struct tagNET_LANE_PARKINGSPACE_STATUS {
    uint32_t dwSize;
    int nLane;
    uint32_t nPictureId;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stuTrafficCar;
} tagNET_LANE_PARKINGSPACE_STATUS;
typedef struct tagNET_IN_GET_LANES_STATE {
    uint32_t dwSize;
    int nLaneNumber;
} tagNET_IN_GET_LANES_STATE;

/* Directions 1 straight, 2 left, 3 right, 4 U-turn; jam 1 clear, 2 jammed; 0 unknown. */
typedef struct tagNET_TRAFFIC_LANE_INFO {
    uint32_t dwSize;
    uint32_t nLaneNumber;
    int nDirectionNum;
    int emDirection[8];
    int emJamState;
    uint32_t nLargeVehicleFlow;
    uint32_t nMediumVehicleFlow;
    uint32_t nSmallVehicleFlow;
    uint32_t nMotoFlow;
} tagNET_TRAFFIC_LANE_INFO;

/* Lights 1 red, 2 green, 3 yellow, 0 unknown. */
typedef struct tatNET_TRAFFIC_LIGHT_INFO {
    uint32_t dwSize;
    int emStraightLight;
    int emLeftLight;
    int emRightLight;
    int emUTurnLight;
} tatNET_TRAFFIC_LIGHT_INFO;
typedef struct tagNET_OUT_GET_LANES_STATE {
    uint32_t dwSize;
    int nLaneNum;
    tagNET_TRAFFIC_LANE_INFO stuLaneInfo[32];
    tatNET_TRAFFIC_LIGHT_INFO stuLightInfo;
} tagNET_OUT_GET_LANES_STATE;

/* Recency 1 newest, 2 oldest. */
typedef struct tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO {
    uint32_t dwSize;
    int nChannel;
    int emRecency;
    int nIndex;
} tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO;
typedef struct tagNET_IN_GET_PARKINGSPACE_STATUS {
    uint32_t dwSize;
    int nWaitTime;
    int nChannel;
    int* pLanes;
    int nLaneCount;
} tagNET_IN_GET_PARKINGSPACE_STATUS;
typedef struct tagNET_OUT_GET_PARKINGSPACE_STATUS {
    uint32_t dwSize;
    struct tagNET_LANE_PARKINGSPACE_STATUS* pStatus;
    int nMaxStatus;
    int nRetStatus;
} tagNET_OUT_GET_PARKINGSPACE_STATUS;

/* One pushed parking-space message: the binary part behind its JSON text. */
typedef struct tagNET_PARKINGSPACE_DATA {
    uint32_t dwSize;
    unsigned char* pData;
    uint32_t nDataLength;
} tagNET_PARKINGSPACE_DATA;

/* Size 0 unknown, 1 small, 2 big; action 0 unknown, 1 enter, 2 leave. */
typedef struct tagNET_CAR_PASS_INFO {
    uint32_t dwSize;
    int nId;
    int nLaneNumber;
    int nRoadwayNumber;
    int nSpeed;
    int emSize;
    int emAction;
    NET_TIME_EX stuPassTime;
} tagNET_CAR_PASS_INFO;
typedef struct tagNET_OUT_ATTACH_PARKINGSPACE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_PARKINGSPACE;
typedef struct tagNET_IN_DETACH_PARKINGSPACE {
    uint32_t dwSize;
    int nReserved;
    LLONG lAttachHandle;
} tagNET_IN_DETACH_PARKINGSPACE;
typedef struct tagNET_OUT_DETACH_PARKINGSPACE {
    uint32_t dwSize;
} tagNET_OUT_DETACH_PARKINGSPACE;
typedef struct tagNET_OUT_ATTACH_LANES_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_LANES_STATE;
typedef struct tagNET_OUT_ATTACH_CAR_PASS_INFO {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_CAR_PASS_INFO;
typedef struct tagNET_CTRL_SET_PARK_INFO {
    uint32_t dwSize;
    char szPlateNumber[64];
    uint32_t nParkTime;
    char szMasterofCar[32];
    char szUserType[32];
    uint32_t nRemainDay;
    char szParkCharge[32];
    uint32_t nRemainSpace;
    uint32_t nPassEnable;
    NET_TIME stuInTime;
    NET_TIME stuOutTime;
} tagNET_CTRL_SET_PARK_INFO;
typedef int (*fParkingSpaceDataCallBack)(LLONG lAttachHandle, tagNET_PARKINGSPACE_DATA* pData, char* pMessage,
                                         int nMessageLength, LDWORD dwUser);
typedef int (*fLanesStateCallBack)(LLONG lAttachHandle, tagNET_OUT_GET_LANES_STATE* pState, LDWORD dwUser,
                                   int nReserved);
typedef int (*fCarPassInfoCallBack)(LLONG lAttachHandle, tagNET_CAR_PASS_INFO* pInfos, int nCount, LDWORD dwUser);
typedef struct tagNET_IN_ATTACH_PARKINGSPACE {
    uint32_t dwSize;
    int nWaitTime;
    int nChannel;
    uint32_t nPictureId;
    fParkingSpaceDataCallBack cbCallBack;
    LDWORD dwUser;
} tagNET_IN_ATTACH_PARKINGSPACE;
typedef struct tagNET_IN_ATTACH_LANES_STATE {
    uint32_t dwSize;
    int nChannel;
    int nLaneNumber;
    fLanesStateCallBack cbLanesState;
    LDWORD dwUser;
} tagNET_IN_ATTACH_LANES_STATE;
typedef struct tagNET_IN_ATTACH_CAR_PASS_INFO {
    uint32_t dwSize;
    int nChannel;
    fCarPassInfoCallBack cbCarPassInfo;
    LDWORD dwUser;
} tagNET_IN_ATTACH_CAR_PASS_INFO;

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

/* The number the device gave an inserted record. */
typedef struct tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD {
    uint32_t dwSize;
    int nRecordNo;
} tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD;

/* emOperateType 0 insert, 1 update, 2 remove, with the block of that
 * operation at pstOperateInfo; emRecordType 1 red list, 2 black list. */
typedef struct tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD {
    uint32_t dwSize;
    int emOperateType;
    int emRecordType;
    void* pstOperateInfo;
} tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD;

CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD) == 8, "tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD");

CLIENT_SDK_API BOOL CLIENT_TrafficSnapByNetwork(LLONG lLoginID, int nChannelID, __NET_IN_SNAPSHOT* pstInParam,
                                                __NET_OUT_SNAPSHOT* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_TrafficForceLightState(LLONG lLoginID, int nChannelID,
                                                  __NET_IN_FORCELIGHTSTATE* pstInParam,
                                                  __NET_OUT_FORCELIGHTSTATE* pstOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_OperateTrafficList(LLONG lLoginID, tagNET_IN_OPERATE_TRAFFIC_LIST_RECORD* pstInParam,
                                              tagNET_OUT_OPERATE_TRAFFIC_LIST_RECORD* pstOutParam, int waittime);

CLIENT_SDK_ASSERT(sizeof(tagNET_LANE_PARKINGSPACE_STATUS) == 2352, "tagNET_LANE_PARKINGSPACE_STATUS");

/* The wait comes from the input (0: the login's default). The cars'
 * address texts stay the library's until the same login's next call or its
 * logout. */
CLIENT_SDK_API BOOL CLIENT_GetParkingSpaceStatus(LLONG lLoginID, tagNET_IN_GET_PARKINGSPACE_STATUS* pstInParam,
                                                 tagNET_OUT_GET_PARKINGSPACE_STATUS* pstOutParam);
CLIENT_SDK_API LLONG CLIENT_AttachParkingSpaceData(LLONG lLoginID, tagNET_IN_ATTACH_PARKINGSPACE* pstInParam,
                                                   tagNET_OUT_ATTACH_PARKINGSPACE* pstOutParam);

/* The input carries the attach handle. */
CLIENT_SDK_API BOOL CLIENT_DetachParkingSpaceData(tagNET_IN_DETACH_PARKINGSPACE* pstInParam,
                                                  tagNET_OUT_DETACH_PARKINGSPACE* pstOutParam);
CLIENT_SDK_API LLONG CLIENT_AttachCarPassInfo(LLONG lLoginID, tagNET_IN_ATTACH_CAR_PASS_INFO* pstInParam,
                                              tagNET_OUT_ATTACH_CAR_PASS_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachCarPassInfo(LLONG lCarPassInfoHandle);
CLIENT_SDK_API LLONG CLIENT_AttachLanesState(LLONG lLoginID, tagNET_IN_ATTACH_LANES_STATE* pstInParam,
                                             tagNET_OUT_ATTACH_LANES_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachLanesState(LLONG lLanesStateHandle);
CLIENT_SDK_API BOOL CLIENT_GetCarPortLightStatus(LLONG lLoginID, tagNET_IN_GET_CARPORTLIGHT_STATUS* pstInParam,
                                                 tagNET_OUT_GET_CARPORTLIGHT_STATUS* pstOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetCarPortLightStatus(LLONG lLoginID, tagNET_IN_SET_CARPORTLIGHT_STATUS* pstInParam,
                                                 tagNET_OUT_SET_CARPORTLIGHT_STATUS* pstOutParam, int waittime);

/* A search handle; the output receives the number of matching records. */
CLIENT_SDK_API LLONG CLIENT_ParkingControlStartFind(LLONG lLoginID,
                                                    tagNET_IN_PARKING_CONTROL_START_FIND_PARAM* pInParam,
                                                    tagNET_OUT_PARKING_CONTROL_START_FIND_PARAM* pOutParam,
                                                    int waittime);
CLIENT_SDK_API BOOL CLIENT_ParkingControlDoFind(LLONG lFindeHandle, tagNET_IN_PARKING_CONTROL_DO_FIND_PARAM* pInParam,
                                                tagNET_OUT_PARKING_CONTROL_DO_FIND_PARAM* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_ParkingControlStopFind(LLONG lFindHandle);
CLIENT_SDK_API LLONG CLIENT_ParkingControlAttachRecord(LLONG lLoginID, tagNET_IN_PARKING_CONTROL_PARAM* pInParam,
                                                       tagNET_OUT_PARKING_CONTROL_PARAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ParkingControlDetachRecord(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_ParkingControlAttachParkInfo(LLONG lLoginID, tagNET_IN_PARK_INFO_PARAM* pInParam,
                                                         tagNET_OUT_PARK_INFO_PARAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ParkingControlDetachParkInfo(LLONG lAttachHandle);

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

CLIENT_SDK_API BOOL CLIENT_SetParkingSpaceLightPlan(LLONG lLoginID,
                                                    const struct tagNET_IN_SET_PARKING_SPACE_LIGHT_PLAN* pNetDataIn,
                                                    struct tagNET_OUT_SET_PARKING_SPACE_LIGHT_PLAN* pNetDataOut,
                                                    int nWaitTime);

typedef struct tagEVENT_JUNCTION_CUSTOM_INFO {
    uint32_t nRoughWeight;
    uint32_t nTareWeight;
    uint32_t nNetWeight;
} tagEVENT_JUNCTION_CUSTOM_INFO;
typedef struct tagNET_CAR_WEIGTH_INFO {
    unsigned int nAxleNum; /* at most 8 */
    uint32_t nMaxDistance;
    uint32_t nAxleWeight[8];
    uint32_t nAxleLength[7];
    uint32_t nOverWeight;
} tagNET_CAR_WEIGTH_INFO;
typedef struct tagNET_JUNCTION_CARD_INFO {
    char szCardNumber[36];
    uint8_t bReserved[32];
} tagNET_JUNCTION_CARD_INFO;

/* Starts with a copy of the whole general information; the four bytes after
 * the name are set afterwards. */
typedef struct tagDEV_EVENT_TRAFFICJUNCTION_INFO {
    int nChannelID;
    char szName[128];
    uint8_t bMainSeatBelt;
    uint8_t bSlaveSeatBelt;
    uint8_t byVehicleDirection; /* 1 "Head", 2 "Tail" */
    uint8_t byOpenStrobeState;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    int nLane;
    uint32_t dwBreakingRule;
    NET_TIME_EX RedLightUTC;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byDirection; /* 1 "Obverse", 2 "Reverse" */
    uint8_t byLightState;
    uint8_t byImageIndex;
    QX_MSG_OBJECT stuVehicle;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    char szRecordFile[128];
    tagEVENT_JUNCTION_CUSTOM_INFO stuCustomInfo;
    uint8_t byPlateTextSource;
    int nTriggerType;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nCardNum;
    tagNET_JUNCTION_CARD_INFO stuCardInfo[16];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFICJUNCTION_INFO;

/* Type 8. */
typedef struct tagNET_RECORD_TRAFFIC_FLOW_STATE {
    uint32_t dwSize;
    int nRecNo;
    int nChannel;
    int nLane;
    int nVehicles;
    float fAverageSpeed;
    float fTimeOccupyRatio;
    float fSpaceOccupyRatio;
    float fSpaceHeadway;
    float fTimeHeadway;
    int nLargeVehicles;
    int nMediumVehicles;
    int nSmallVehicles;
    float fBackOfQueue;
} tagNET_RECORD_TRAFFIC_FLOW_STATE;

/* Type 21. */
typedef struct tagNET_RECORD_ELECTRONICSTAG_INFO {
    uint32_t dwSize;
    int nRecNo;
    int bMatch;
    uint32_t nDevID;
    char szCardID[16];
    int emCardType;
    int emCardProvince;
    char szPlateNumber[32];
    char szProductionDate[16];
    int emCarType;
    int nPower;
    int nDisplacement;
    int nAntennaID;
    int emPlateType;
    char szInspectionValidity[16];
    int nInspectionFlag;
    int nMandatoryRetirement;
    int emCarColor;
    int nApprovedCapacity;
    int nApprovedTotalQuality;
    NET_TIME_EX stuThroughTime; /* a seconds count on the wire */
    int nUseProperty;
    uint8_t byReserved[128];
} tagNET_RECORD_ELECTRONICSTAG_INFO;

/* Reversing. */
typedef struct tagDEV_EVENT_TRAFFIC_BACKING_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLane;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_BACKING_INFO;

/* Stopping on the yellow box. */
typedef struct tagDEV_EVENT_TRAFFIC_PARKINGONYELLOWBOX_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nInterval1;
    int nInterval2;
    int nFollowTime;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKINGONYELLOWBOX_INFO;

/* Restricted plates, and the records that share its head. */
typedef struct tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS; /* whole seconds */
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nMark;
    int nFrameSequence;
    int nSource;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_RESTRICTEDPLATE_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_OVERSTOPLINE_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS; /* whole seconds */
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nMark;
    int nFrameSequence;
    int nSource;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nSpeed;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_OVERSTOPLINE_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS; /* whole seconds */
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLane;
    int nMark;
    int nFrameSequence;
    int nSource;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nSpeed;
    int emMainSeat; /* 1 with belt, 2 without, 0 otherwise */
    int emSlaveSeat;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_WITHOUTSAFEBELT_INFO;

/* Smoking; calling at the wheel has the same record. */
typedef struct tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    int PTS; /* whole seconds */
    NET_TIME_EX UTC;
    int nEventID;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLane;
    int nMark;
    int nFrameSequence;
    int nSource;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_DRIVERSMOKING_INFO;

/* Passing out of order. */
typedef struct tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PASSNOTINORDER_INFO;

/* Entering a jammed junction; it keeps no action. */
typedef struct tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO {
    int nChannelID;
    char szName[128];
    int PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nMark;
    int nSource;
    int nSequence;
    int nFrameSequence;
    int nLane;
    uint8_t byImageIndex;
    QX_MSG_OBJECT stuObject; /* the plate */
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
    QX_MSG_OBJECT stuVehicle;
    QX_RESOLUTION_INFO stuResolution;
} tagDEV_EVENT_TRAFFIC_JAMFORBIDINTO_INFO;

/* Front and back plates compared. */
typedef struct tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO {
    int nChannelID;
    char szName[128];
    int nTriggerType;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nMark;
    int nSource;
    int nFrameSequence;
    int nSpeed;
    int nLane;
    int nSequence;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagNET_PLATE_INFO stuPlateInfo;
    tagEVENT_COMM_INFO stCommInfo;
    uint32_t dwSnapFlagMask;
    NET_TIME_EX stuFrontSnapTime;
    NET_TIME_EX stuBackSnapTime;
} tagDEV_EVENT_TRAFFIC_COMPAREPLATE_INFO;

/* The axle weights, then the junction record of the same pass. */
typedef struct tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO {
    tagNET_CAR_WEIGTH_INFO stuCarWeightInfo;
    tagDEV_EVENT_TRAFFICJUNCTION_INFO stuJunctionInfo;
} tagDEV_EVENT_TRAFFIC_CARWEIGHT_INFO;

/* A pedestrian on the carriageway; something thrown from a vehicle has the
 * same record. */
typedef struct tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_RESOLUTION_INFO stuResolution;
    uint32_t dwSnapFlagMask;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nLane;
    QX_MSG_OBJECT stuObject;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    char szMachineName[128];
    char szRoadwayNo[32];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PEDESTRAIN_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_IDLE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_RESOLUTION_INFO stuResolution;
    uint32_t dwSnapFlagMask;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nLane;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_IDLE_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PEDESTRIANRUNREDLIGHT_INFO;
typedef struct MEDIA_QUERY_TRAFFICCAR_PARAM {
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nMediaType; /* 1 pictures, 2 videos */
    int nEventType;
    char szPlateNumber[32];
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    int bSpeedLimit;
    uint32_t dwBreakingRule; /* bits named by the event */
    char szPlateType[32];
    char szPlateColor[16];
    char szVehicleColor[16];
    char szVehicleSize[16];
    int nGroupID;       /* negative: any */
    int16_t nLane;      /* negative: any */
    uint8_t byFileFlag; /* 255 takes dwFileFlagBits, 0-5 one flag */
    uint8_t byRandomAccess;
    uint32_t dwFileFlagBits;
    int nDirection; /* negative: any */
    const char* szDirs;
    const int* pEventTypes;
    int nEventTypeNum;
    const char* pszDeviceAddress;
    const char* pszMachineAddress;
    const char* pszVehicleSign;
    uint16_t wVehicleSubBrand;
    uint16_t wVehicleYearModel;
} MEDIA_QUERY_TRAFFICCAR_PARAM;
typedef struct tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX {
    uint32_t dwSize;
    MEDIA_QUERY_TRAFFICCAR_PARAM stuParam;
} tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX;
typedef struct MEDIAFILE_TRAFFICCAR_INFO {
    int nChannelID;
    char szFilePath[128];
    uint32_t nFileSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nWorkDirSN;
    uint8_t byFileType; /* 1 picture, 2 video */
    uint8_t byPicIndex;
    uint8_t byDriveNo;
    uint32_t nCluster;
    uint8_t byPictureType; /* 1 mosaic, 2 cutout */
    char szPlateNumber[32];
    char szPlateType[32];
    char szPlateColor[16];
    char szVehicleColor[16];
    int nSpeed;
    int nEventsNum;
    int nEvents[32];
    uint32_t dwBreakingRule; /* 1 retrograde, 2 overline, 4 overspeed, 8 underspeed */
    char szVehicleSize[16];
    char szChannelName[32];
    char szMachineName[16];
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    int nGroupID;
    uint8_t byCountInGroup;
    uint8_t byIndexInGroup;
    uint8_t byLane;
    NET_TIME stuUTC;
    int nDirection; /* 8 when the device names none */
    char szMachineAddress[260];
} MEDIAFILE_TRAFFICCAR_INFO;
typedef struct tagMEDIAFILE_TRAFFICCAR_INFO_EX {
    uint32_t dwSize;
    MEDIAFILE_TRAFFICCAR_INFO stuInfo;
    char szDeviceAddress[256];
    char szVehicleSign[32];
    char szCustomParkNo[64];
    uint16_t wVehicleSubBrand;
    uint16_t wVehicleYearModel;
    NET_TIME stuEleTagInfoUTC;
    uint8_t reserved[20];
} tagMEDIAFILE_TRAFFICCAR_INFO_EX;

/* Control and accident start with a copy of the whole general information. */
typedef struct tagDEV_EVENT_TRAFFIC_CONTROL_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
} tagDEV_EVENT_TRAFFIC_CONTROL_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nObjectNum;
    QX_MSG_OBJECT stuObjectIDs[16];
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    char szMachineName[128];
    char szRoadwayNo[32];
} tagDEV_EVENT_TRAFFIC_ACCIDENT_INFO;

/* Starts with a copy of the whole general information; the strobe state
 * lies after the name. Its device address is the library's until
 * fRealLoadPicCallBack returns. */
typedef struct tagDEV_EVENT_TRAFFIC_GATE_INFO {
    int nChannelID;
    char szName[128];
    uint8_t byOpenStrobeState;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject;
    int nLane;
    int nSpeed;
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    uint32_t dwBreakingRule;
    QX_EVENT_FILE_INFO stuFileInfo;
    QX_MSG_OBJECT stuVehicle;
    char szManualSnapNo[64];
    int nSequence;
    uint8_t bEventAction;
    char szSnapFlag[16];
    uint8_t bySnapMode;
    uint8_t byOverSpeedPercentage;
    uint8_t byUnderSpeedingPercentage;
    uint8_t byRedLightMargin;
    char szRoadwayNo[32];
    char szViolationCode[16];
    char szViolationDesc[128];
    QX_RESOLUTION_INFO stuResolution;
    char szVehicleType[32];
    uint8_t byVehicleLenth;
    uint8_t byLightState;
    uint8_t byImageIndex;
    int nOverSpeedMargin;
    int nUnderSpeedMargin;
    char szDrivingDirection[3][256];
    char szMachineName[256];
    char szMachineAddress[256];
    char szMachineGroup[256];
    uint32_t dwSnapFlagMask;
    uint8_t byRedundance[8];
    char szFilePath[260];
    NET_TIME_EX RedLightUTC;
    char* szDeviceAddress;
    float fActualShutter;
    uint8_t byActualGain;
    uint8_t byDirection; /* 8 when the car does not say */
    uint8_t bCardNum;
    tagNET_JUNCTION_CARD_INFO stuCardInfo[16];
    char szDefendCode[64];
    int nTrafficBlackListID;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_GATE_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nLightState;
    int nSpeed;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    NET_TIME_EX stRedLightUTC;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t byRedLightMargin;
    int nRedLightPeriod;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_RUNREDLIGHT_INFO;

/* Over line; the turns and the U-turn share its layout. */
typedef struct tagDEV_EVENT_TRAFFIC_OVERLINE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_OVERLINE_INFO;
typedef tagDEV_EVENT_TRAFFIC_OVERLINE_INFO tagDEV_EVENT_TRAFFIC_UTURN_INFO;
typedef tagDEV_EVENT_TRAFFIC_OVERLINE_INFO tagDEV_EVENT_TRAFFIC_TURNRIGHT_INFO;
typedef tagDEV_EVENT_TRAFFIC_OVERLINE_INFO tagDEV_EVENT_TRAFFIC_TURNLEFT_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSequence;
    int nSpeed;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    int bIsExistAlarmRecord;
    uint32_t dwAlarmRecordSize;
    char szAlarmRecordPath[256];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_RETROGRADE_INFO;

/* The limits: the upper (second "SpeedLimit" value) first. */
typedef struct tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSpeed;
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bReserved1[1024];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_OVERSPEED_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nLane;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    QX_EVENT_FILE_INFO stuFileInfo;
    int nSpeed;
    int nSpeedUpperLimit;
    int nSpeedLowerLimit;
    int nSequence;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nUnderSpeedingPercentage;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_UNDERSPEED_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_PARKING_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    NET_TIME_EX stuStartParkingTime;
    int nSequence;
    int nAlarmIntervalTime;
    int nParkingAllowedTime;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    int bIsExistAlarmRecord;
    uint32_t dwAlarmRecordSize;
    char szAlarmRecordPath[256];
    char szFTPPath[256];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t byPreAlarm;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_PARKING_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_WRONGROUTE_INFO;

/* The car block leaves the plate object as "Object" gave it. */
typedef struct tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_CROSSLANE_INFO;
typedef struct tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_MSG_OBJECT stuObject; /* the plate */
    QX_MSG_OBJECT stuVehicle;
    int nLane;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nSpeed;
    uint32_t dwSnapFlagMask;
    QX_RESOLUTION_INFO stuResolution;
    int bIsExistAlarmRecord;
    uint32_t dwAlarmRecordSize;
    char szAlarmRecordPath[256];
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
    uint8_t bReserved[1024];
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stTrafficCar;
    int nDetectRegionNum;
    QX_POINT DetectRegion[20];
    tagEVENT_COMM_INFO stCommInfo;
} tagDEV_EVENT_TRAFFIC_OVERYELLOWLINE_INFO;
typedef struct tagALARM_VEHICLE_STANDING_OVER_TIME_INFO {
    uint32_t dwSize;
    _NET_GPS_STATUS_INFO stuGPSStatus;
    NET_TIME_EX stuTime;
    NET_TIME_EX stuUTCTime;
    uint32_t nUTC;
    int bEventConfirm;
} tagALARM_VEHICLE_STANDING_OVER_TIME_INFO;
/* CLIENT_QueryDevInfo type 3: the car's address texts stay the library's
 * until the calling thread's next query of a junction car. */
typedef struct tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO {
    uint32_t dwSize;
    tagDEV_EVENT_TRAFFIC_TRAFFICCAR_INFO stuTrafficCar;
} tagNET_OUT_GET_RECENCY_JUNCTION_CAR_INFO;
typedef struct tagNET_QUERY_WORK_STATE {
    uint32_t dwSize;
    char reserved[4];
    tagNET_WORKSTATE stuWorkState;
} tagNET_QUERY_WORK_STATE;

#endif /* STROVIN_DEVICESDK_TRAFFICSDK_H */
