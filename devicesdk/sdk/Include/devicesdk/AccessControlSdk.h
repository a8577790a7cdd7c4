/* Access control: doors, cards, fingerprints and faces, access records, intercom, smart locks
 * and access panels. */
#ifndef STROVIN_DEVICESDK_ACCESSCONTROLSDK_H
#define STROVIN_DEVICESDK_ACCESSCONTROLSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/EventBlocksSdk.h"

#ifndef __cplusplus
#include <stdbool.h>
#endif

// A smart lock's user name, and its users' registration records 32 at a
// time (records versioned by their dwSize).
struct tagNET_IN_SET_SMART_LOCK_USERNAME;
struct tagNET_OUT_SET_SMART_LOCK_USERNAME;
struct tagNET_IN_GET_SMART_LOCK_REGISTER_INFO;
struct tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO;

CLIENT_SDK_API BOOL CLIENT_SetSmartLockUsername(LLONG lLoginID, const struct tagNET_IN_SET_SMART_LOCK_USERNAME* pstInParam,
                                                struct tagNET_OUT_SET_SMART_LOCK_USERNAME* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSmartLockRegisterInfo(LLONG lLoginID,
                                                    const struct tagNET_IN_GET_SMART_LOCK_REGISTER_INFO* pstInParam,
                                                    struct tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* pstOutParam,
                                                    int nWaitTime);

typedef struct QXChannelRange {
    int nFirst;
    int nLast;
} QXChannelRange;
typedef struct tagQX_MATRIX_CARD {
    uint32_t dwSize;
    int bEnable;
    uint32_t dwCardType;
    char szInterface[16];
    char szAddress[64];
    int nPort;
    int nDefinition;
    int nVideoInput;
    int nAudioInput;
    int nVideoOutput;
    int nAudioOutput;
    int nVideoEncode;
    int nAudioEncode;
    int nVideoDecode;
    int nAudioDecode;
    int nStauts;
    int nCommPorts;
    QXChannelRange stuVideoInputRange;
    QXChannelRange stuAudioInputRange;
    QXChannelRange stuVideoOutputRange;
    QXChannelRange stuAudioOutputRange;
    QXChannelRange stuVideoEncodeRange;
    QXChannelRange stuAudioEncodeRange;
    QXChannelRange stuVideoDecodeRange;
    QXChannelRange stuAudioDecodeRange;
    int nCascadeChannels;
    int nCascadeChannelBitrate;
    int nAlarmInputChannels;
    QXChannelRange stuAlarmInputRange;
    int nAlarmOutputChannels;
    QXChannelRange stuAlarmOutputRange;
    int nVideoAnalyseChannels;
    QXChannelRange stuVideoAnalyseRange;
    QXChannelRange stuCommRange;
    char szVersion[32];
    NET_TIME stuBuildTime;
    char szBIOSVersion[64];
    char szMAC[40];
} tagQX_MATRIX_CARD;
typedef struct tagQX_MATRIX_CARD_LIST {
    uint32_t dwSize;
    int nCount;
    tagQX_MATRIX_CARD stuCards[128];
} tagQX_MATRIX_CARD_LIST;

CLIENT_SDK_API BOOL CLIENT_QueryMatrixCardInfo(LLONG lLoginID, struct tagQX_MATRIX_CARD_LIST* pstuCardInfo,
                                               int nWaitTime);

/* One pushed call state: 1 idle, 2 calling, 3 called, 4 ringing,
 * 5 connecting, 6 connecting2, 7 disconnect; 0 unknown. */
typedef struct tagNET_VTP_CALL_STATE_INFO {
    uint32_t dwSize;
    char szNumber[128];
    char szCallID[128];
    int emCallState;
} tagNET_VTP_CALL_STATE_INFO;
typedef struct tagNET_OUT_VTP_CALL_STATE_ATTACH {
    uint32_t dwSize;
} tagNET_OUT_VTP_CALL_STATE_ATTACH;
typedef void (*fVTPCallStateCallBack)(LLONG lAttachHandle, tagNET_VTP_CALL_STATE_INFO* pInfo, int nInfoLen,
                                      LDWORD dwUser);
typedef struct tagNET_IN_VTP_CALL_STATE_ATTACH {
    uint32_t dwSize;
    int emSubClassID;
    fVTPCallStateCallBack cbCallState;
    long long dwUser;
    const char* pszTarget;
} tagNET_IN_VTP_CALL_STATE_ATTACH;

CLIENT_SDK_API LLONG CLIENT_AttachVTPCallState(LLONG lLoginID, tagNET_IN_VTP_CALL_STATE_ATTACH* pstInParam,
                                               tagNET_OUT_VTP_CALL_STATE_ATTACH* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachVTPCallState(LLONG lCallStateHandle);

typedef struct tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET {
    uint32_t dwSize;
    int nLength;
    char* pPacketData;
    int nPacketLen;
} tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET;
typedef struct tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET_EX {
    int nLength;
    int nCount;
    char* pPacketData;
    int nPacketLen;
    int nRealPacketLen;
    uint8_t byReserved[1024];
} tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET_EX;
typedef struct tagNET_RECORDSET_ACCESS_CTL_CARD {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    char szCardNo[32];
    char szUserID[32];
    int emStatus;
    int emType;
    char szPsw[64];
    int nDoorNum;
    int sznDoors[32];
    int nTimeSectionNum;
    int sznTimeSectionNo[32];
    int nUserTime;
    NET_TIME stuValidStartTime;
    NET_TIME stuValidEndTime;
    int bIsValid;
    tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET stuFingerPrintInfo;
    int bFirstEnter;
    char szCardName[64];
    char szVTOPosition[64];
    int bHandicap;
    int bEnableExtended;
    tagNET_ACCESSCTLCARD_FINGERPRINT_PACKET_EX stuFingerPrintInfoEx;
    int nFaceDataNum;
    char szFaceData[20][2048];
    char szDynamicCheckCode[16];
    int nRepeatEnterRouteNum;
    int arRepeatEnterRoute[12];
    int nRepeatEnterRouteTimeout;
    int bUseNewDoorLists;
    int nNewDoorNum;
    int nNewDoors[128];
    int nNewTimeSectionNum;
    int nNewTimeSectionNo[128];
} tagNET_RECORDSET_ACCESS_CTL_CARD;
typedef struct tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE {
    uint32_t dwSize;
    int emMode;
} tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE;
typedef struct tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE {
    uint32_t dwSize;
} tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE;
typedef struct tagNET_IN_CLEAR_REPEAT_ENTER {
    char szCardNo[32];
    uint8_t byReserved[1024];
} tagNET_IN_CLEAR_REPEAT_ENTER;
typedef struct tagNET_IN_GET_AUTHORITY_INFO_LIST {
    uint32_t dwSize;
} tagNET_IN_GET_AUTHORITY_INFO_LIST;
typedef struct tagNET_AUTHORITY_INFO {
    int emMainAuthority;
    int emSubAuthority;
    int nChannel;
    char byReserved[128];
} tagNET_AUTHORITY_INFO;
typedef struct tagNET_OUT_GET_AUTHORITY_INFO_LIST {
    uint32_t dwSize;
    int nRetAuthInfoCount;
    tagNET_AUTHORITY_INFO stuAuthInfo[256];
} tagNET_OUT_GET_AUTHORITY_INFO_LIST;

/* The locks to upgrade: the first nLockNum channels, 32 at most. */
typedef struct tagNET_IN_SELECT_UPDATE_LOCK_INFO {
    uint32_t dwSize;
    int nLockNum;
    int nChannel[32];
} tagNET_IN_SELECT_UPDATE_LOCK_INFO;
typedef struct tagNET_OUT_SELECT_UPDATE_LOCK_INFO {
    uint32_t dwSize;
} tagNET_OUT_SELECT_UPDATE_LOCK_INFO;

/* Type 5. */
typedef struct tagNET_RECORDSET_ACCESS_CTL_PWD {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    char szUserID[32];
    char szDoorOpenPwd[64];
    char szAlarmPwd[64];
    int nDoorNum;
    int sznDoors[32];
    char szVTOPosition[64];
    int nTimeSectionNum;
    int sznTimeSectionNo[32];
} tagNET_RECORDSET_ACCESS_CTL_PWD;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SELECT_UPDATE_LOCK_INFO) == 136, "tagNET_IN_SELECT_UPDATE_LOCK_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SELECT_UPDATE_LOCK_INFO) == 4, "tagNET_OUT_SELECT_UPDATE_LOCK_INFO");

/* Read through pointers only: their fields are the outside library's, or
 * nothing is ever written into them. */
typedef struct tagNET_OUT_CLEAR_REPEAT_ENTER tagNET_OUT_CLEAR_REPEAT_ENTER;
typedef struct tagNET_IN_QUERY_CAPSULE_LOCKSTATE tagNET_IN_QUERY_CAPSULE_LOCKSTATE;
typedef struct tagNET_OUT_QUERY_CAPSULE_LOCKSTATE tagNET_OUT_QUERY_CAPSULE_LOCKSTATE;
typedef struct tagNET_IN_QUERY_CAPSULE_HUMANNUM tagNET_IN_QUERY_CAPSULE_HUMANNUM;
typedef struct tagNET_OUT_QUERY_CAPSULE_HUMANNUM tagNET_OUT_QUERY_CAPSULE_HUMANNUM;

/* 1 to 20 cards; pRecNo receives the device's number of each. */
CLIENT_SDK_API BOOL CLIENT_InsertAccessControlCards(LLONG lLoginID, int nInsertCount,
                                                    tagNET_RECORDSET_ACCESS_CTL_CARD* pInsertCards, int* pRecNo,
                                                    void* pReserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetDoorWorkMode(LLONG lLoginID, tagNET_IN_CTRL_ACCESS_SET_DOOR_WORK_MODE* pNetDataIn,
                                           tagNET_OUT_CTRL_ACCESS_SET_DOOR_WORK_MODE* pNetDataOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ClearRepeatEnter(LLONG lLoginID, tagNET_IN_CLEAR_REPEAT_ENTER* pInParam,
                                            tagNET_OUT_CLEAR_REPEAT_ENTER* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetAuthClassifyList(LLONG lLoginID, tagNET_IN_GET_AUTHORITY_INFO_LIST* pNetDataIn,
                                               tagNET_OUT_GET_AUTHORITY_INFO_LIST* pNetDataOut, int nWaitTime);

/* emtype 0-11: add, modify, remove a sub-controller; its information and
 * states; set and read the anti-passback and interlock routes; the
 * offline-log status and synchronisation; the sub-controllers' time. */
CLIENT_SDK_API BOOL CLIENT_OperateAccessControlManager(LLONG lLoginID, int emtype, void* pstInParam,
                                                       void* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SelectLockToUpdate(LLONG lLoginID, tagNET_IN_SELECT_UPDATE_LOCK_INFO* pNetDataIn,
                                              tagNET_OUT_SELECT_UPDATE_LOCK_INFO* pNetDataOut, int nWaitTime);

/* Capsule cabins are served through the outside AV network library only. */
CLIENT_SDK_API BOOL CLIENT_GetCapsuleLockState(LLONG lLoginID, tagNET_IN_QUERY_CAPSULE_LOCKSTATE* pInBuf,
                                               tagNET_OUT_QUERY_CAPSULE_LOCKSTATE* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetCapsuleHumanNum(LLONG lLoginID, tagNET_IN_QUERY_CAPSULE_HUMANNUM* pInBuf,
                                              tagNET_OUT_QUERY_CAPSULE_HUMANNUM* pOutBuf, int nWaitTime);

/* emType 1-7: sync time, play control, modify and get the content, set and
 * get the time schedule, get the character encoding. */
CLIENT_SDK_API BOOL CLIENT_ControlCabinLED(LLONG lLoginID, int emType, void* pInParam, void* pOutParam,
                                           int nWaitTime);

typedef struct tagNET_IN_SIM_CARD_FLUX_INFO {
    uint32_t dwSize;
    int nCard; /* 0 "3G" .. 3 "3G3" */
} tagNET_IN_SIM_CARD_FLUX_INFO;

/* One day of a SIM card's traffic: the date has year, month and day only. */
typedef struct tagNET_SIM_CARD_DAY_FLUX {
    NET_TIME stuDate;
    uint32_t nDaySendFlux;
    uint32_t nDayRecvFlux;
    char byReserved[512];
} tagNET_SIM_CARD_DAY_FLUX;
typedef struct tagNET_OUT_SIM_CARD_FLUX_INFO {
    uint32_t dwSize;
    uint32_t nTotalFlux;
    uint32_t nSendFlux;
    uint32_t nRecvFlux;
    NET_TIME stuTime;
    int nRecordNum; /* at most 7 */
    tagNET_SIM_CARD_DAY_FLUX stuRecord[7];
    uint32_t nLastMonthTotalFlux;
} tagNET_OUT_SIM_CARD_FLUX_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_SIM_CARD_DAY_FLUX) == 544, "tagNET_SIM_CARD_DAY_FLUX");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SIM_CARD_FLUX_INFO) == 3856, "tagNET_OUT_SIM_CARD_FLUX_INFO");

CLIENT_SDK_API BOOL CLIENT_GetSimCardFlux(LLONG lLoginID, const struct tagNET_IN_SIM_CARD_FLUX_INFO* pNetDataIn,
                                          struct tagNET_OUT_SIM_CARD_FLUX_INFO* pNetDataOut, int nWaitTime);

/* User types 1, 2 and 3; any other value sends no type. */
typedef struct tagNET_IN_SET_SMART_LOCK_USERNAME {
    uint32_t dwSize;
    int emType;
    char szSN[32]; /* the lock's serial number */
    char szUserID[16];
    char szName[32];
} tagNET_IN_SET_SMART_LOCK_USERNAME;
typedef struct tagNET_OUT_SET_SMART_LOCK_USERNAME {
    uint32_t dwSize;
} tagNET_OUT_SET_SMART_LOCK_USERNAME;

/* A page always asks for 32 records from nOffset on. */
typedef struct tagNET_IN_GET_SMART_LOCK_REGISTER_INFO {
    uint32_t dwSize;
    char szSN[32];
    int nOffset;
} tagNET_IN_GET_SMART_LOCK_REGISTER_INFO;
typedef struct tagNET_SMART_LOCK_REGISTER_INFO {
    int emType; /* 1, 2, 3, or 0 for anything else */
    char szUserID[16];
    char szName[32];
    char byReserved[512];
} tagNET_SMART_LOCK_REGISTER_INFO;
typedef struct tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO {
    uint32_t dwSize;
    int nTotal;     /* records on the lock */
    int nReturnNum; /* records of this page, at most 32 */
    tagNET_SMART_LOCK_REGISTER_INFO stuRegisterInfo[32];
} tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SET_SMART_LOCK_USERNAME) == 88, "tagNET_IN_SET_SMART_LOCK_USERNAME");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SET_SMART_LOCK_USERNAME) == 4, "tagNET_OUT_SET_SMART_LOCK_USERNAME");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_SMART_LOCK_REGISTER_INFO) == 40, "tagNET_IN_GET_SMART_LOCK_REGISTER_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_SMART_LOCK_REGISTER_INFO) == 564, "tagNET_SMART_LOCK_REGISTER_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO) == 18060, "tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO");

typedef struct CFG_ABLOCK_GROUP_INFO {
    int nDoor;
    int anDoor[4];
} CFG_ABLOCK_GROUP_INFO;
typedef struct CFG_ABLOCK_INFO {
    int bEnable;
    int nDoors;
    CFG_ABLOCK_GROUP_INFO stuDoors[8];
} CFG_ABLOCK_INFO;

/* emAccessProperty: 0 not given, 1 "bidirect", 2 "unidirect". The project
 * and duress passwords are table text; the codec never logs them. */
typedef struct CFG_ACCESS_GENERAL_INFO {
    char szOpenDoorAudioPath[256];
    char szCloseDoorAudioPath[256];
    char szInUsedAuidoPath[256];
    char szPauseUsedAudioPath[256];
    char szNotClosedAudioPath[256];
    char szWaitingAudioPath[256];
    int nUnlockReloadTime;
    int nUnlockHoldTime;
    bool abProjectPassword;
    bool abAccessProperty;
    bool abABLockInfo;
    bool abReserved;
    char szProjectPassword[64];
    int emAccessProperty;
    CFG_ABLOCK_INFO stuABLockInfo;
    char szDuressPassword[64];
    int bDuressEnable;
} CFG_ACCESS_GENERAL_INFO;
typedef struct CFG_CAP_ACCESSCONTROL_INFO {
    int nAccessControlGroups;
    int bSupAccessControlAlarmRecord;
} CFG_CAP_ACCESSCONTROL_INFO;
typedef struct CFG_CAP_RECORDFINDER_INFO {
    int nMaxPageSize;
} CFG_CAP_RECORDFINDER_INFO;
typedef struct CFG_ACCESS_TIMESCHEDULE_INFO {
    tagCFG_TIME_SECTION stuTime[7][4];
    int bEnable;
} CFG_ACCESS_TIMESCHEDULE_INFO;

/* emMethod: 0 "", 1 "Card", 2 "Password", 3 "Fingerprint", 4 "C|P|F". */
typedef struct CFG_OPEN_DOOR_GROUP_USER {
    char szUserID[32];
    int emMethod;
} CFG_OPEN_DOOR_GROUP_USER;
typedef struct CFG_OPEN_DOOR_GROUP_ITEM {
    int nGroupNum;
    int nUserCount;
    CFG_OPEN_DOOR_GROUP_USER stuGroupDetail[64];
} CFG_OPEN_DOOR_GROUP_ITEM;
typedef struct tagCFG_OPEN_DOOR_GROUP_INFO {
    int nGroup;
    CFG_OPEN_DOOR_GROUP_ITEM stuGroupInfo[4];
} tagCFG_OPEN_DOOR_GROUP_INFO;
typedef struct CFG_OPEN_DOOR_ROUTE_ITEM {
    int nDoors;
    char szReaderID[8][32];
} CFG_OPEN_DOOR_ROUTE_ITEM;
typedef struct tagCFG_OPEN_DOOR_ROUTE_INFO {
    int nDoorList;
    CFG_OPEN_DOOR_ROUTE_ITEM stuDoorList[16];
} tagCFG_OPEN_DOOR_ROUTE_INFO;
typedef struct CFG_ACCESS_TEXT_DISPLAY_INFO {
    char szOpenSucceedText[32];
    char szOpenFailedText[32];
} CFG_ACCESS_TEXT_DISPLAY_INFO;

/* Open methods are the device's method number plus one; 0 is not given. */
typedef struct CFG_DOOR_TIME_SECTION_INFO {
    int nBeginHour;
    int nBeginMin;
    int nBeginSec;
    int nEndHour;
    int nEndMin;
    int nEndSec;
    int emDoorOpenMethod;
} CFG_DOOR_TIME_SECTION_INFO;

/* emState: 0 "Normal" .. 4 "NoPersonNO", 5 for another text. emMode:
 * 0 "HandProtected", 1 "SafeRoom", 2 "Other", -1 for another text.
 * emFirstEnterStatus: 1 "KeepOpen", 2 "Normal". */
typedef struct tagCFG_ACCESS_EVENT_INFO {
    char szChannelName[128];
    int emState;
    int emMode;
    int nEnableMode;
    int bSnapshotEnable;
    bool abDoorOpenMethod;
    bool abUnlockHoldInterval;
    bool abCloseTimeout;
    bool abOpenAlwaysTimeIndex;
    bool abCloseAlwaysTimeIndex;
    bool abHolidayTimeIndex;
    bool abBreakInAlarmEnable;
    bool abRepeatEnterAlarmEnable;
    bool abDoorNotClosedAlarmEnable;
    bool abDuressAlarmEnable;
    bool abDoorTimeSection;
    bool abSensorEnable;
    bool abFirstEnterEnable;
    bool abRemoteCheck;
    bool abRemoteDetail;
    bool abHandicapTimeOut;
    bool abCheckCloseSensor;
    bool abAutoRemoteCheck;
    int emDoorOpenMethod;
    int nUnlockHoldInterval;
    int nCloseTimeout;
    int nOpenAlwaysTimeIndex;
    int nCloseAlwaysTimeIndex;
    int nHolidayTimeRecoNo;
    int bBreakInAlarmEnable;
    int bRepeatEnterAlarm;
    int bDoorNotClosedAlarmEnable;
    int bDuressAlarmEnable;
    CFG_DOOR_TIME_SECTION_INFO stuDoorTimeSection[7][4];
    int bSensorEnable;
    int bFirstEnterEnable;
    int emFirstEnterStatus;
    int nFirstEnterTimeIndex;
    int bRemoteCheck;
    int nRemoteCheckTimeOut;
    int nTimeOutDoorStatus; /* 1 open, 0 closed */
    int nHandicapUnlockHoldInterval;
    int nHandicapCloseTimeout;
    int bCloseCheckSensor;
    int bAutoRemoteCheckEnable;
    int nAutoRemoteCheckTime;
    int bLocalControlEnable;
    int bRemoteControlEnable;
    int nSensorDelay;
    int nHumanStatusSensitivity;
    int nDetectSensitivity;
    int bLockTongueEnable;
    int nABLockRoute;
} tagCFG_ACCESS_EVENT_INFO;
typedef struct tagCFG_DOOR_BELLSOUND_INFO {
    int bSilenceEnable;
    uint32_t nRingVolume;
    char szRingFile[64];
} tagCFG_DOOR_BELLSOUND_INFO;
typedef struct tagCFG_VTO_CALL_INFO_EXTEND {
    char szMainVtoIP[256];
    int bGroupCallEnable;
    char szManagerNumber[32];
    char szUrgentNumber[32];
    tagCFG_TIME_SECTION stuTimeSection; /* when calls go to the management station */
    int nMaxExtensionIndex;
    int emRoomRule; /* 1 "Serial", 2 "Noserial" */
} tagCFG_VTO_CALL_INFO_EXTEND;
typedef struct tagCFG_TS_POINT {
    uint32_t nX;
    uint32_t nY;
} tagCFG_TS_POINT;

/* "TSPoint": three display points and the screen points matching them. */
typedef struct tagCFG_TSPOINT_INFO {
    tagCFG_TS_POINT stuDisplay[3];
    tagCFG_TS_POINT stuScreen[3];
} tagCFG_TSPOINT_INFO;

/* "VTHNumberInfo": the home unit's numbers and role. */
typedef struct tagCFG_VTH_NUMBER_INFO {
    char szShortNumber[32];
    char szMiddleNumber[32];
    char szVirtualNumber[32];
    /* 1 "Main", 2 "Sub". */
    int emVthType;
    char szMainNumber[32];
    char szSubNumber[32];
    char szMainDeviceIP[64];
    /* 1 "Common", 2 "Manager". */
    int emVthAppType;
    int nLockState;
    char szUsername[64];
    char szPassword[64];
} tagCFG_VTH_NUMBER_INFO;
typedef struct tagNET_AP_FILTER_ENTRY {
    int bEffective;
    char szMAC[40];
    char szDescribe[256];
    unsigned char byReserved[256];
} tagNET_AP_FILTER_ENTRY;

/* Enumerated fields are positions in their name tables (0 unknown). */
typedef struct tagNET_AP_WORKPATTERN {
    int emSSIDType; /* 1 "ssid", 2 "ssid1" */
    int bEnable;
    int bHideSSID;
    char szSSID[32];
    int emLinkMode;
    uint32_t nPriority;
    uint32_t nWlanChannel;
    uint32_t nChannelBandwidth;
    int emAuthentication;
    int emDataEncryption;
    int emPowerMode;
    int bDhcpEnable;
    char szStartIP[46];
    char szEndIP[46];
    uint32_t nLeaseTime;
    unsigned char byReserved1[512];
    char szIPAddress[46];
    char szSubnetMask[16];
    char szDefaultGateway[16];
    uint32_t nKeyID;
    char szKeys[4][64];
    unsigned char byReserved2[256];
    char szPSKPassword[64];
    unsigned char byReserved3[256];
    int emEAPMethod;
    int emEAPAuthType;
    char szIdentity[64];
    char szAnonymousID[64];
    char szEAPPassword[64];
    char szCaCert[512];
    char szUserCert[512];
    unsigned char byReserved4[256];
    int emWPSConnType; /* 2 "PinEnrollee" carries the PIN */
    char szPin[32];
    unsigned char byReserved5[260];
    int bFilterEnable;
    uint32_t nMaxAccessNum;
    int emFilterPolicy;
    tagNET_AP_FILTER_ENTRY* pstuFilterList; /* the caller's array, or null */
    int nMaxListNum;                        /* its entries */
    int nRetListNum;                        /* entries a read filled */
    unsigned char byReserved6[1280];
} tagNET_AP_WORKPATTERN;

/* `emAccessPointType` 1 "eth2", 2 "wlan0", 3 "apra0". */
typedef struct tagNET_ACCESSPOINT_INFO {
    int emAccessPointType;
    int nWorkPatternNum;
    tagNET_AP_WORKPATTERN stuWorkPattern[2];
    unsigned char byReserved[1024];
} tagNET_ACCESSPOINT_INFO;
typedef struct tagNET_NETAPP_ACCESSPOINT {
    uint32_t dwSize;
    int nAccessPointNum;
    tagNET_ACCESSPOINT_INFO stuAccessPoint[3];
} tagNET_NETAPP_ACCESSPOINT;
typedef struct tagNET_GET_VTP_CALLSTATE {
    uint32_t dwSize;
    /* 0 "SIP", 1 "GSM", 2 "Velkor2". */
    int emSubClassID;
    char szCallID[128];
    /* A cascaded device's id, or null. */
    const char* pszTarget;
    int emCallState;
} tagNET_GET_VTP_CALLSTATE;
typedef struct tagNET_CTRL_VTP_DISCONNECT {
    uint32_t dwSize;
    const char* pszTarget;
    int emSubClassID;
    char szCallID[128];
} tagNET_CTRL_VTP_DISCONNECT;
typedef struct tagNET_CTRL_VTP_DIVERTACK {
    uint32_t dwSize;
    int emSubClassID;
    const char* pszCallID;
    /* 1 answers "Busy". */
    int nBusy;
} tagNET_CTRL_VTP_DIVERTACK;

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
typedef struct tagNET_OUT_INSERTCARDS {
    int nRecNoCount;
    int* pnRecNo;
} tagNET_OUT_INSERTCARDS;
typedef struct tagNET_IN_FINGERPRINT_REMOVE_BYCARDNO {
    char szCardNo[32];
} tagNET_IN_FINGERPRINT_REMOVE_BYCARDNO;
typedef struct tagNET_IN_FINGERPRINT_REMOVE_BYRECNO {
    int nRecNo;
} tagNET_IN_FINGERPRINT_REMOVE_BYRECNO;
typedef struct tagNET_IN_FINGERPRINT_INSERT {
    char szFingerPrintName[32];
    char szUserID[32];
    char szCardNo[32];
    int nLength; /* of one fingerprint */
    int nCount;
} tagNET_IN_FINGERPRINT_INSERT;
typedef struct tagNET_IN_PATROL_STATUS_INFO {
    uint32_t dwSize;
    int emPatrolStatus; /* 1 "Start", 2 "End", 3 "Fail" */
} tagNET_IN_PATROL_STATUS_INFO;
typedef struct tagNET_OUT_PATROL_STATUS_INFO {
    uint32_t dwSize;
} tagNET_OUT_PATROL_STATUS_INFO;

/* Type 16. */
typedef struct tagNET_RECORDSET_ACCESS_CTL_CARDREC {
    uint32_t dwSize;
    int nRecNo;
    char szCardNo[32];
    char szPwd[64];
    NET_TIME stuTime; /* a seconds count on the wire */
    int bStatus;
    int emMethod; /* the SDK's opening method; the device counts differently */
    int nDoor;
    char szUserID[32];
    int nReserved;
    char szSnapURL[260];
    char szReaderID[32];
    int emCardType; /* -1 when the device says none */
    int nErrorCode;
    char szRecordURL[128];
    int nNumbers;
    int emAttendanceState;
} tagNET_RECORDSET_ACCESS_CTL_CARDREC;

/* Type 7. */
typedef struct tagNET_RECORDSET_HOLIDAY {
    uint32_t dwSize;
    int nRecNo;
    int nDoorNum;
    int sznDoors[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int bEnable;
    char szHolidayNo[32];
} tagNET_RECORDSET_HOLIDAY;

/* Type 18. */
typedef struct tagNET_RECORD_RESIDENT_INFO {
    uint32_t dwSize;
    int nRecNo;
    char szResidentName[32];
    char szCardNo[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szIC[32];
} tagNET_RECORD_RESIDENT_INFO;

/* Type 20: read only by the updater's get. */
typedef struct tagNET_RECORD_ACCESSQRCODE_INFO {
    uint32_t dwSize;
    int nRecNo;
    char szQRCode[128];
    uint32_t nLeftTimes; /* remaining uses */
    NET_TIME stuStartTime; /* compact time texts on the wire */
    NET_TIME stuEndTime;
} tagNET_RECORD_ACCESSQRCODE_INFO;
typedef struct tagNET_CTRL_SET_TEMPERATURE {
    uint32_t dwSize;
    char szDeviceID[48];
    int nTemperature;
} tagNET_CTRL_SET_TEMPERATURE;
typedef struct tagNET_CTRL_ADJUST_TEMPERATURE {
    uint32_t dwSize;
    char szDeviceID[48];
    int nScale; /* may be negative */
} tagNET_CTRL_ADJUST_TEMPERATURE;
typedef struct tagNET_CTRL_AIRCONDITION_SETMODE {
    uint32_t dwSize;
    char szDeviceID[48];
    int emMode; /* __EM_AIRCONDITION_MODE */
    int nTemperature;
} tagNET_CTRL_AIRCONDITION_SETMODE;
typedef struct tagNET_CTRL_AIRCONDITION_SETWINDMODE {
    uint32_t dwSize;
    char szDeviceID[48];
    int emWindMode; /* __EM_AIRCONDITION_WINDMODE */
} tagNET_CTRL_AIRCONDITION_SETWINDMODE;
typedef struct tagNET_AIRCONDITION_STATE_INFO {
    uint32_t dwSize;
    int bOnline;
    int bOn;
    int nTemperature;
    int emMode;
    int emWindMode;
    float fActualTemperature;
} tagNET_AIRCONDITION_STATE_INFO;
typedef struct tagNET_GET_AIRCONDITION_STATE {
    uint32_t dwSize;
    char szDeviceID[48];
    tagNET_AIRCONDITION_STATE_INFO stuState;
} tagNET_GET_AIRCONDITION_STATE;
typedef struct tagNET_CTRL_OPEN_AIRCONDITION {
    uint32_t dwSize;
    char szDeviceID[48];
} tagNET_CTRL_OPEN_AIRCONDITION;
typedef struct tagNET_CTRL_INFRARED_KEY_PARAM {
    uint32_t dwSize;
    int nChannelID;
    unsigned int nKeyID;
} tagNET_CTRL_INFRARED_KEY_PARAM;
typedef struct tagNET_CTRL_PROJECTOR_PARAM {
    uint32_t dwSize;
    const char* szDeviceID;
} tagNET_CTRL_PROJECTOR_PARAM;

/* Type 11. */
typedef struct tagNET_RECORD_VIDEO_TALK_CONTACT {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime; /* a seconds count on the wire */
    char szFirstName[32];
    char szFamilyName[32];
    char szVTShortNumber[16];
    char szVTMiddleNumber[32];
    char szVTLongNumber[64];
    char szVTNetAddress[40];
    char szVTOPosition[64];
    int emVTSlaveBindMode; /* 0 unknown; 1 and 2 for the device's 0 and 1 */
    char szAuxText1[32];
    char szAuxText2[32];
    char szVTSlaveAddress[64];
    char szNickname[64];
    char szNotes[64];
    int emType;         /* 0 unknown, 1 "VTH", 2 "VTO" */
    int emRegisterType; /* 0 unknown, 1 "public", 2 "local" */
    char szVTHPassword[64];
    char szVTOBuilding[64];
    char szVTOUnit[64];
    char szGroupNumber[64];
    int nVTSlaveId;
    int nVTSlavePort;
} tagNET_RECORD_VIDEO_TALK_CONTACT;

/* Type 9. */
typedef struct tagNET_RECORD_VIDEO_TALK_LOG {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    int emCallType; /* 0 unknown, 1 "Incoming", 2 "Outgoing" */
    int emEndState; /* 0 unknown, 1 "Missed", 2 "Received" */
    char szPeerNumber[64];
    int emPeerType; /* 0 unknown, 1 "VTO", 2 "VTH", 3 "VTS" */
    char szLocalNumber[64];
    int nTalkTime;
    int nMessageTime;
    char szPicturePath[128];
} tagNET_RECORD_VIDEO_TALK_LOG;

/* Type 10. */
typedef struct tagNET_RECORD_REGISTER_USER_STATE {
    uint32_t dwSize;
    int nRecNo;
    NET_TIME stuCreateTime;
    char szUserID[32];
    int bOnline;
    char szAddress[64];
    int nPort;
    int emVideoTalkState; /* 0 unknown, 1 idle ... 6 talking */
    NET_TIME stuOnlineTime;
    NET_TIME stuOfflineTime;
    int emDevType;      /* 0 unknown, 1 "DigitVTH", 2 "AnalogVTH", 3 "DigitVTO", 4 "AnalogVTO" */
    int emSupportLock;  /* 0 unknown, 1 a lock, 2 none */
    int emMonitorState; /* 0 to 2 as the device says, 3 unknown */
} tagNET_RECORD_REGISTER_USER_STATE;
typedef struct tagALARM_PROFILE_ALARM_TRANSMIT_INFO { /* 0x31A5 */
    int dwSize;
    int nChannelID;
    int bStopped;
    NET_TIME stuTime;
    int emSenseMethod;
    char szUserID[128];
    int emDevSrcType; /* "Digit" 1, "Analog" 2, "SmartLock" 3 */
    int emAlarmType; /* "PreventRemove" 1, "LowerPower" 2, "Key" 3, "Duress" 4 */
} tagALARM_PROFILE_ALARM_TRANSMIT_INFO;
typedef struct tagALARM_LOCK_STATUS_INFO { /* 0x31A8 */
    int dwSize;
    int nChannelID;
    NET_TIME stuTime;
    int emLockStatus; /* "Open" 1, "Close" 2 */
} tagALARM_LOCK_STATUS_INFO;
typedef struct tagALARM_IGNORE_INVITE_INFO { /* 0x31AB */
    int dwSize;
} tagALARM_IGNORE_INVITE_INFO;
typedef struct tagALARM_ACCESS_CARD_OPERATE_INFO { /* 0x31B0 */
    int dwSize;
    int emActionType; /* "Insert" 1, "Update" 2, "Remove" 3 */
    char szCardNo[32];
    int emResult; /* 0, 1, or 2 for none or another value */
    int nChannelID;
} tagALARM_ACCESS_CARD_OPERATE_INFO;
typedef struct tagALARM_POLICE_CHECK_INFO { /* 0x31B1 */
    int dwSize;
    int nChannelID;
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nEventAction;
    char szID[32];
    char szName[32];
    int emCheckType; /* "Signin" 1, "Signout" 2 */
    _NET_GPS_STATUS_INFO stuGPS;
    char szComment[1024];
} tagALARM_POLICE_CHECK_INFO;
typedef struct tagALARM_REMOTE_CTRL_STATUS_INFO { /* 0x31BD */
    NET_TIME_EX stuTime;
    unsigned int nID;
    char szName[32];
    char szUser[32];
    int emWorkMode; /* "Normal" 1, "Polling" 2 */
    uint8_t byReserved[1024];
} tagALARM_REMOTE_CTRL_STATUS_INFO;
typedef struct tagALARM_SOUND_ALARM_INFO { /* 0x31BF */
    int nChannelID;
    NET_TIME_EX stuTime;
    uint8_t byReserved[1024];
} tagALARM_SOUND_ALARM_INFO;
typedef struct tagALARM_LOCK_BREAK_INFO { /* 0x31C0 */
    int nChannelID;
    int bStopped;
    NET_TIME_EX UTC;
    uint8_t byReserved[1024];
} tagALARM_LOCK_BREAK_INFO;
typedef struct tagALARM_WIRELESSDEV_LOWPOWER_INFO { /* 0x31C8 */
    int emLowPower; /* "true" 1, "false" 0, another text 2 */
    NET_TIME stuTime;
    unsigned int nID;
    int emType; /* "RemoteControl" 1 .. "AlarmBell" 5 */
    uint8_t byReserved[1024];
} tagALARM_WIRELESSDEV_LOWPOWER_INFO;
typedef struct tagALARM_DEFENCE_ARMMODE_CHANGE_INFO { /* 0x31D2 */
    int emDefenceStatus; /* "Arming" 1, "Disarming" 2 */
    int nDefenceID;
    NET_TIME_EX stuTime;
    uint8_t byReserved[512];
} tagALARM_DEFENCE_ARMMODE_CHANGE_INFO;
typedef struct tagALARM_SUBSYSTEM_STATUS_INFO { /* 0x31D3 */
    int emState; /* "AllArming" 4, "AllDisarming" 5, "PartArming" 6 */
    NET_TIME_EX stuTime;
    char szName[64];
    int nChannelID;
    uint8_t byReserved[512];
} tagALARM_SUBSYSTEM_STATUS_INFO;
typedef struct tagALARM_RFID_INFO { /* 0x31D4 */
    int bStopped;
    int nChannelID;
    NET_TIME_EX UTC;
    int nValidCount;
    char szRFIDNum[10][12];
} tagALARM_RFID_INFO;
typedef struct tagALARM_SMOKE_DETECTION_INFO { /* 0x31D5 */
    int bStopped;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nChannel; /* the request's channel */
    uint8_t byReserved[128];
} tagALARM_SMOKE_DETECTION_INFO;
typedef struct tagALARM_TELEPHONE_CHECK_INFO { /* 0x31E3 */
    int nReserved;
    int emCallingAction; /* "ComeIn" 1, "ComeOut" 2 */
    char szTelephoneNum[32];
} tagALARM_TELEPHONE_CHECK_INFO;
typedef struct tagALARM_ACCESS_IDENTIFY_INFO { /* 0x31EB */
    NET_TIME_EX UTC;
    char szVTOBuilding[8];
    char szVTOUnit[8];
    uint8_t byReserved[1024];
} tagALARM_ACCESS_IDENTIFY_INFO;
typedef struct tagALARM_POWER_SWITCHER_INFO { /* 0x31EC */
    int nAction;
    int nChannelID;
    char szName[128];
    NET_TIME_EX UTC;
    int nPowerVoltage;
    int nPowerCurrent;
    int nPowerValue;
    int nSwitchOn;
    int nPowerState;
    uint8_t byReserved[1024];
} tagALARM_POWER_SWITCHER_INFO;
typedef struct tagALARM_CALL_NO_ANSWERED_INFO { /* 0x31F8 */
    NET_TIME_EX UTC;
    char szCallID[64];
    uint8_t byReserved[1024];
} tagALARM_CALL_NO_ANSWERED_INFO;
typedef struct tagALARM_DOOR_BELL_INFO { /* 0x3219 */
    int nChannelID;
    NET_TIME_EX UTC;
    char szName[16];
    char szSN[64];
    uint8_t byReserved[512];
} tagALARM_DOOR_BELL_INFO;
typedef struct tagALARM_WIRELESS_RESET_INFO { /* 0x321A */
    NET_TIME_EX UTC;
    char szSN[64];
    uint8_t byReserved[512];
} tagALARM_WIRELESS_RESET_INFO;
typedef struct tagALARM_ALARMBOX_INFO { /* 0x3206 */
    tagEVENT_STREAM_HEAD_A stuHead; /* its channel left 0 */
    unsigned int nAlarmBoxIndex;
    unsigned int nAlarmIndex;
    uint8_t byReserved[1024];
} tagALARM_ALARMBOX_INFO;
typedef struct tagALARM_DOOR_CLOSED_INFO { /* 0x3207 "DoorClosedManually", 0x3208 "DoorNotClosedLongTime" */
    tagEVENT_STREAM_HEAD_B stuHead;
    char szName[128];
    uint8_t byReserved[1024];
} tagALARM_DOOR_CLOSED_INFO;
typedef struct tagALARM_VOLTAGE_INFO { /* 0x3209 "UnderVoltage", 0x320A "OverVoltage" */
    tagEVENT_STREAM_HEAD_A stuHead;
    uint8_t byReserved[512];
} tagALARM_VOLTAGE_INFO;
typedef struct tagALARM_MALICIOUS_ACCESS_INFO { /* 0x3215 */
    tagEVENT_STREAM_HEAD_D stuHead;
    int emOpenMethod; /* "Card" 1, "PWD" 2, "FingerPrint" 3 */
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_MALICIOUS_ACCESS_INFO;
typedef struct tagALARM_USERID_REGISTER_INFO { /* 0x3216 */
    tagEVENT_STREAM_HEAD_D stuHead;
    char szUserID[32];
    unsigned int nUserType;
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_USERID_REGISTER_INFO;
typedef struct tagALARM_REVERSE_LOCK_INFO { /* 0x3217 */
    tagEVENT_STREAM_HEAD_D stuHead;
    int bState;
    unsigned int nLockType;
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_REVERSE_LOCK_INFO;
typedef struct tagALARM_USERID_DELETE_INFO { /* 0x3218 */
    tagEVENT_STREAM_HEAD_D stuHead;
    unsigned int nUserType;
    char szSN[32];
    uint8_t byReserved[1024];
} tagALARM_USERID_DELETE_INFO;
typedef struct tagALARM_WIRELESS_NOT_CONNECTED_INFO { /* 0x321E */
    tagEVENT_STREAM_HEAD_D stuHead;
    uint8_t byReserved[1024];
} tagALARM_WIRELESS_NOT_CONNECTED_INFO;
typedef struct tagALARM_CABINET_INFO { /* 0x321F */
    tagEVENT_STREAM_HEAD_D stuHead;
    int emDoorState; /* "Open" 1, "Close" 2 */
    char szSerialNo[32];
    int nLinkChannelNum;
    int nLinkChannel[16];
    uint8_t byReserved[1024];
} tagALARM_CABINET_INFO;
typedef struct tagNET_IN_INSERTCARDS {
    int nInsertCount;
    unsigned int nDataLength; /* fingerprint bytes sent along */
    tagNET_RECORDSET_ACCESS_CTL_CARD* pstuCards;
} tagNET_IN_INSERTCARDS;
typedef struct tagNET_DOOR_STATUS_INFO {
    uint32_t dwSize;
    int nChannelID;
    int emStateType; /* tagEM_NET_DOOR_STATE */
} tagNET_DOOR_STATUS_INFO;
typedef struct tagNET_CTRL_ACCESS_OPEN {
    uint32_t dwSize;
    int nChannelID;
    const char* szTargetID; /* the envelope's "target" when set */
    char szUserID[32];
} tagNET_CTRL_ACCESS_OPEN;
typedef struct tagNET_CTRL_ACCESS_CLOSE {
    uint32_t dwSize;
    int nChannelID;
} tagNET_CTRL_ACCESS_CLOSE;
typedef struct tagNET_CTRL_CAPTURE_FINGER_PRINT {
    uint32_t dwSize;
    int nChannelID;
    char szReaderID[32];
} tagNET_CTRL_CAPTURE_FINGER_PRINT;

#endif /* STROVIN_DEVICESDK_ACCESSCONTROLSDK_H */
