/* The records of RecordFinderSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_RECORDFINDERRECORDSSDK_H
#define STROVIN_DEVICESDK_RECORDFINDERRECORDSSDK_H

#include "devicesdk/PlaybackProxyRecordsSdk.h"
#include "devicesdk/SdkBase.h"

/* One record file the device created or deleted. */
typedef struct tagNET_CB_RECORD_INFO {
    uint32_t dwSize;
    int nChannel;
    char szFileName[260];
    uint32_t nType;
    BOOL bDeleted;
} tagNET_CB_RECORD_INFO;
typedef struct tagNET_OUT_ATTACH_RECORD_INFO {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_RECORD_INFO;
typedef struct tagNET_OUT_START_QUERY_RECORDFILE {
    uint32_t dwSize;
    LLONG lQueryHandle;
} tagNET_OUT_START_QUERY_RECORDFILE;
/* Several channels of a window played as one picture. */
typedef struct __NET_MULTI_PLAYBACK_PARAM {
    uint32_t dwSize;
    int nChannels[64];
    int nChannelNum;
    int nType;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    int nFPS;
    int nBitRate;
    char szResolution[64];
    void* hWnd;
    fDataCallBack fDownLoadDataCallBack;
    LLONG dwDataUser;
} __NET_MULTI_PLAYBACK_PARAM;
/* An audio file stored on the device, played on the outputs dwOutput names:
 * bit 0 the microphone output, bit 1 the speaker. */
typedef struct tagNET_IN_PLAY_AUDIO_FILE {
    uint32_t dwSize;
    const char* pszFilePath;
    uint32_t dwOutput;
} tagNET_IN_PLAY_AUDIO_FILE;
typedef struct tagNET_OUT_PLAY_FILE_STREAM {
    uint32_t dwSize;
} tagNET_OUT_PLAY_FILE_STREAM;
/* The record sets a device keeps, by the SDK's number for them. */
typedef CLIENT_SDK_INT_ENUM(_EM_NET_RECORD_TYPE) {
    EM_RECORD_UNKNOWN = 0,
    EM_RECORD_TRAFFIC_RED_LIST = 1,
    EM_RECORD_TRAFFIC_BLACK_LIST = 2,
    EM_RECORD_BURN_CASE = 3,
    EM_RECORD_ACCESS_CONTROL_CARD = 4,
    EM_RECORD_ACCESS_CONTROL_PASSWORD = 5,
    EM_RECORD_HOLIDAY = 7,
    EM_RECORD_TRAFFIC_FLOW = 8,
    EM_RECORD_VIDEO_TALK_LOG = 9,
    EM_RECORD_REGISTER_USER_STATE = 10,
    EM_RECORD_VIDEO_TALK_CONTACT = 11,
    EM_RECORD_ANNOUNCEMENT = 12,
    EM_RECORD_ALARM_RECORD = 13,
    EM_RECORD_COMMODITY_NOTICE = 14,
    EM_RECORD_HEALTH_CARE_NOTICE = 15,
    EM_RECORD_ACCESS_CONTROL_CARD_REC = 16,
    EM_RECORD_GPS_LOCATION = 17,
    EM_RECORD_RESIDENT = 18,
    EM_RECORD_SENSOR_RECORD = 19,
    EM_RECORD_ACCESS_QR_CODE = 20,
    EM_RECORD_TRAFFIC_ELE_TAG = 21,
} _EM_NET_RECORD_TYPE;
/* A record-set search: the condition is that of emType's set, or null for
 * every record. */
typedef struct _NET_IN_FIND_RECORD_PARAM {
    uint32_t dwSize;
    _EM_NET_RECORD_TYPE emType;
    void* pQueryCondition;
} _NET_IN_FIND_RECORD_PARAM;
typedef struct _NET_OUT_FIND_RECORD_PARAM {
    uint32_t dwSize;
    intptr_t lFindHandle;
} _NET_OUT_FIND_RECORD_PARAM;
typedef struct _NET_IN_FIND_NEXT_RECORD_PARAM {
    uint32_t dwSize;
    intptr_t lFindHandle;
    int nFileCount; /* how many records to fetch */
} _NET_IN_FIND_NEXT_RECORD_PARAM;
/* pRecordList holds nMaxRecordNum entries of the searched set, stepped by
 * the first entry's dwSize. */
typedef struct _NET_OUT_FIND_NEXT_RECORD_PARAM {
    uint32_t dwSize;
    void* pRecordList;
    int nMaxRecordNum;
    int nRetRecordNum;
} _NET_OUT_FIND_NEXT_RECORD_PARAM;
typedef struct _NET_IN_QUEYT_RECORD_COUNT_PARAM {
    uint32_t dwSize;
    intptr_t lFindHandle;
} _NET_IN_QUEYT_RECORD_COUNT_PARAM;
typedef struct _NET_OUT_QUEYT_RECORD_COUNT_PARAM {
    uint32_t dwSize;
    int nRecordCount;
} _NET_OUT_QUEYT_RECORD_COUNT_PARAM;
/* One change of a record set: the numbers of the records inserted, deleted
 * and updated. */
typedef struct tagNET_RECORDUPDATER_INFO {
    uint32_t dwSize;
    int nInsertNum;
    int anInsertRecNo[128];
    int nDeleteNum;
    int anDeleteRecNo[128];
    int nUpdateNum;
    int anUpdateRecNo[128];
} tagNET_RECORDUPDATER_INFO;
typedef struct tagNET_OUT_RECORDUPDATER_DATA {
    uint32_t dwSize;
} tagNET_OUT_RECORDUPDATER_DATA;

/* On the SDK's record-update thread; nBufLen is the entries' bytes. */
typedef void (*fRecordInfoCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_CB_RECORD_INFO* pInfo, int nBufLen,
                                    LLONG dwUser);
typedef struct tagNET_IN_ATTACH_RECORD_INFO {
    uint32_t dwSize;
    int nInterval; /* s; taken when 0 < nDelay < nInterval */
    int nDelay;
    fRecordInfoCallBack cbRecordInfo;
    LLONG dwUser;
} tagNET_IN_ATTACH_RECORD_INFO;
typedef struct NET_RECORDFILE_INFO NET_RECORDFILE_INFO;
/* Once, on the response thread, with every record found. */
typedef void (*fQueryRecordFileCallBack)(LLONG lQueryHandle, NET_RECORDFILE_INFO* pInfo, int nCount, int nResult,
                                         void* reserved, LLONG dwUser);
typedef struct tagNET_IN_START_QUERY_RECORDFILE {
    uint32_t dwSize;
    int nChannelID;
    int nRecordFileType;
    int nSearchOption;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    char* pchCardid;
    int nWaitTime; /* ms, 0 for 10000 */
    fQueryRecordFileCallBack cbFunc;
    LLONG dwUser;
    BOOL bTime;
} tagNET_IN_START_QUERY_RECORDFILE;
/* On the thread that receives the device's push; pInfo is valid during the
 * call only. */
typedef void (*fRecordUpdaterCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_RECORDUPDATER_INFO* pInfo,
                                       int nBufLen, LLONG dwUser);
typedef struct tagNET_IN_RECORDUPDATER_DATA {
    uint32_t dwSize;
    _EM_NET_RECORD_TYPE emType;
    fRecordUpdaterCallBack cbRecordUpdater;
    LLONG dwUser;
} tagNET_IN_RECORDUPDATER_DATA;

/* The search conditions of CLIENT_FindRecord, one per record set (emType):
 * each versioned by its dwSize. The red and black lists (1 and 2) share one. */
typedef struct FIND_RECORD_TRAFFICREDLIST_CONDITION {
    uint32_t dwSize;
    char szPlateNumber[32];
    char szPlateNumberVague[32];
    int nQueryResultBegin;
    int bRapidQuery;
} FIND_RECORD_TRAFFICREDLIST_CONDITION;
typedef struct FIND_RECORD_BURN_CASE_CONDITION {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
} FIND_RECORD_BURN_CASE_CONDITION;
typedef struct tagFIND_RECORD_ACCESSCTLCARD_CONDITION {
    uint32_t dwSize;
    char szCardNo[32];
    char szUserID[32];
    int bIsValid;
    int abCardNo;
    int abUserID;
    int abIsValid;
} tagFIND_RECORD_ACCESSCTLCARD_CONDITION;
typedef struct tagFIND_RECORD_ACCESSCTLPWD_CONDITION {
    uint32_t dwSize;
    char szUserID[32];
} tagFIND_RECORD_ACCESSCTLPWD_CONDITION;
typedef struct tagFIND_RECORD_ACCESSCTLHOLIDAY_CONDITION {
    uint32_t dwSize;
    char szHolidayNo[32];
} tagFIND_RECORD_ACCESSCTLHOLIDAY_CONDITION;
typedef struct tagFIND_RECORD_TRAFFICFLOW_CONDITION {
    uint32_t dwSize;
    int abChannel;
    int nChannel;
    int abLane;
    int nLane;
    int bStartTime;
    NET_TIME stuStartTime;
    int bEndTime;
    NET_TIME stuEndTime;
    int bStatisticsTime;
} tagFIND_RECORD_TRAFFICFLOW_CONDITION;
typedef struct tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION {
    uint32_t dwSize;
    int bCallTypeEnable;
    int nCallTypeNum;
    int emCallType[16]; /* 1 incoming, 2 outgoing */
    int bEndStateEnable;
    int nEndStateNum;
    int emEndState[16]; /* 1 missed, 2 received */
    uint8_t byReserved[52];
} tagFIND_RECORD_VIDEO_TALK_LOG_CONDITION;
typedef struct tagFIND_RECORD_REGISTER_USER_STATE_CONDITION {
    uint32_t dwSize;
    int bUserIDEnable;
    char szUserID[32];
    int bOnlineEnable;
    int nOnline;
    int bVideoTalkStateEnable;
    int emVideoTalkState;
} tagFIND_RECORD_REGISTER_USER_STATE_CONDITION;
typedef struct tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION {
    uint32_t dwSize;
    int bVTShortNumberEnable;
    char szVTShortNumber[32];
} tagFIND_RECORD_VIDEO_TALK_CONTACT_CONDITION;
typedef struct tagFIND_RECORD_COMMODITY_NOTICE_CONDITION {
    uint32_t dwSize;
    int bIDEnable;
    char szID[64];
} tagFIND_RECORD_COMMODITY_NOTICE_CONDITION;
typedef struct tagFIND_RECORD_HEALTH_CARE_NOTICE_CONDITION {
    uint32_t dwSize;
    int bIDEnable;
    char szID[64];
} tagFIND_RECORD_HEALTH_CARE_NOTICE_CONDITION;
typedef struct tagFIND_RECORD_ACCESSCTLCARDREC_CONDITION_EX {
    uint32_t dwSize;
    int bCardNoEnable;
    char szCardNo[32];
    int bTimeEnable;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
} tagFIND_RECORD_ACCESSCTLCARDREC_CONDITION_EX;
typedef struct tagFIND_RECORD_RESIDENT_CONDTION {
    uint32_t dwSize;
    char szIC[32];
} tagFIND_RECORD_RESIDENT_CONDTION;
typedef struct tagFIND_RECORD_SENSORRECORD_CONDITION {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nID; /* 0xFFFFFFFF: none */
    int bIDEnable;
    int bStatusEnable;
    uint8_t byStatus; /* 255: none */
} tagFIND_RECORD_SENSORRECORD_CONDITION;
typedef struct tagFIND_RECORD_ELECTRONICSTAG_CONDITION {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int bDevIDEnable;
    uint32_t nDevID;
    int bMatchEnable;
    int bMatch;
    int bPlateNumberEnable;
    char szPlateNumber[32];
} tagFIND_RECORD_ELECTRONICSTAG_CONDITION;

#endif /* STROVIN_DEVICESDK_RECORDFINDERRECORDSSDK_H */
