/* Searching the device's recordings, pictures and records: record queries, media-file searches,
 * frame and tag searches, and record-set finds. */
#ifndef STROVIN_DEVICESDK_RECORDSEARCHSDK_H
#define STROVIN_DEVICESDK_RECORDSEARCHSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/PlaybackSdk.h"

/* The recording state of a month. */
typedef struct NET_RECORD_STATUS {
    unsigned char flag[32][3];
} NET_RECORD_STATUS;
typedef struct NET_FURTHEST_RECORD_TIME {
    int nChnCount;
    NET_TIME stuFurthestTime[16];
    uint32_t nBufLen;
    NET_TIME* pFurthestTimeEx;
} NET_FURTHEST_RECORD_TIME;

/* Record types (`nRecordFileType`) of the record queries, finds and
 * downloads by time: which recordings of the channel and window are asked
 * for, and what pchCardid must hold. A device that searches through its
 * media-file search refuses CLIENT_RECORD_FILE_PICTURE_BY_CARD and a type
 * this list does not hold (CLIENT_ERR_NOT_OFFERED). */
#define CLIENT_RECORD_FILE_ALL 0             /* every recording */
#define CLIENT_RECORD_FILE_LOCAL_ALARM 1     /* recordings of the device's alarm inputs ("AlarmLocal") */
#define CLIENT_RECORD_FILE_MOTION 2          /* recordings of motion detection ("VideoMotion") */
#define CLIENT_RECORD_FILE_ALARM_OR_MOTION 3 /* the recordings of either */
/* recordings by card: pchCardid "card number[&&number&&text&&number&&text]" (at most 256
 * characters; NULL: CLIENT_ERR_INVALID_PARAM) */
#define CLIENT_RECORD_FILE_CARD 4
#define CLIENT_RECORD_FILE_CARD_CONDITION 5 /* searched as CLIENT_RECORD_FILE_CARD */
/* pictures by card number (at most 20 characters): devices that speak the card query alone
 * (others: CLIENT_ERR_NOT_OFFERED) */
#define CLIENT_RECORD_FILE_PICTURE_BY_CARD 8
#define CLIENT_RECORD_FILE_PICTURE 9 /* pictures */
/* recordings by card fields: pchCardid words joined by "&&", each a card number (at most 256
 * characters in all; NULL: CLIENT_ERR_INVALID_PARAM) */
#define CLIENT_RECORD_FILE_CARD_FIELDS 10
#define CLIENT_RECORD_FILE_ANALYSE 11 /* recordings of intelligent analysis ("VideoAnalyse") */
#define CLIENT_RECORD_FILE_MARKED 17  /* marked recordings ("Marked") */
/* recordings of the point of sale ("Pos"): a device's media-file search only (the older search:
 * CLIENT_ERR_NOT_SUPPORTED) */
#define CLIENT_RECORD_FILE_POS 19

/* The stream a record search asks for: the value of
 * CLIENT_DEVMODE_RECORD_STREAM_TYPE (the login's setting for the queries that
 * take none), the asynchronous query's nSearchOption and
 * NET_IN_MEDIA_QUERY_FILE's byVideoStream. A device searched through its
 * media-file search is asked for that stream (CLIENT_RECORD_STREAM_ANY or a
 * number above 4: any stream); the older binary search hands the number to
 * the device unread. A login starts with CLIENT_RECORD_STREAM_ANY. */
#define CLIENT_RECORD_STREAM_ANY 0
#define CLIENT_RECORD_STREAM_MAIN 1
#define CLIENT_RECORD_STREAM_EXTRA1 2
#define CLIENT_RECORD_STREAM_EXTRA2 3
#define CLIENT_RECORD_STREAM_EXTRA3 4
/* In a result (NET_OUT_MEDIA_QUERY_FILE's byVideoStream): the device did not
 * say which stream the file holds. The others above name the stream. */
#define CLIENT_RECORD_STREAM_UNKNOWN 0

/* The record queries below: waittime (nWaitTime) is how long a call waits
 * for the device's answer, in milliseconds; maxlen is the size of the
 * caller's nriFileinfo array in bytes (filecount receives the entries
 * written); bTime is the query's time flag, handed to the device: TRUE
 * gives it the end time as well as the start time. */

CLIENT_SDK_API BOOL CLIENT_QueryRecordTime(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                           NET_TIME* tmEnd, char* pchCardid, BOOL* bResult, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryRecordFile(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* time_start,
                                           NET_TIME* time_end, char* pchCardid, NET_RECORDFILE_INFO* nriFileinfo,
                                           int maxlen, int* filecount, int waittime, BOOL bTime);
CLIENT_SDK_API BOOL CLIENT_QuickQueryRecordFile(LLONG lLoginID, int nChannelId, int nRecordFileType,
                                                NET_TIME* time_start, NET_TIME* time_end, char* pchCardid,
                                                NET_RECORDFILE_INFO* nriFileinfo, int maxlen, int* filecount,
                                                int waittime, BOOL bTime);
CLIENT_SDK_API BOOL CLIENT_QueryRecordStatus(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmMonth,
                                             char* pchCardid, NET_RECORD_STATUS* pRecordStatus, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryFurthestRecordTime(LLONG lLoginID, int nRecordFileType, char* pchCardid,
                                                   NET_FURTHEST_RECORD_TIME* pFurthrestTime, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_FindFile(LLONG lLoginID, int nChannelId, int nRecordFileType, char* cardid,
                                     NET_TIME* time_start, NET_TIME* time_end, BOOL bTime, int waittime);

/* CLIENT_FindNextFile's answers. */
#define CLIENT_FINDNEXT_FOUND 1     /* an entry was written into lpFindData */
#define CLIENT_FINDNEXT_END 0       /* no entry is left */
#define CLIENT_FINDNEXT_FAILED (-1) /* an error, told by CLIENT_GetLastError */
CLIENT_SDK_API int CLIENT_FindNextFile(LLONG lFindHandle, NET_RECORDFILE_INFO* lpFindData);
CLIENT_SDK_API BOOL CLIENT_FindClose(LLONG lFindHandle);

/* Moves a media-file search to another offset. */
typedef struct __NET_FINDING_JUMP_OPTION_INFO {
    uint32_t dwSize;
    int nOffset;
} __NET_FINDING_JUMP_OPTION_INFO;

CLIENT_SDK_ASSERT(sizeof(__NET_FINDING_JUMP_OPTION_INFO) == 8, "__NET_FINDING_JUMP_OPTION_INFO");

/* Media-file searches: FindNextFileEx answers how many records came,
 * CLIENT_FINDNEXT_END (0) at the end of the results and CLIENT_FINDNEXT_FAILED
 * (-1) on failure; its maxlen is the size of pMediaFileInfo in bytes. The
 * kinds of search
 * (CLIENT_FindFileEx's emType), each with the condition pQueryCondition
 * points at; any other number is refused (CLIENT_ERR_INVALID_PARAM). */
typedef CLIENT_SDK_INT_ENUM(__EM_FILE_QUERY_TYPE) {
    CLIENT_FILE_QUERY_TRAFFICCAR = 0,       /* MEDIA_QUERY_TRAFFICCAR_PARAM: traffic vehicles */
    CLIENT_FILE_QUERY_FACE_RECOGNITION = 3, /* __MEDIAFILE_FACERECOGNITION_PARAM */
    CLIENT_FILE_QUERY_FILE = 4,             /* NET_IN_MEDIA_QUERY_FILE: recordings and pictures */
    CLIENT_FILE_QUERY_TRAFFICCAR_EX = 5,    /* tagMEDIA_QUERY_TRAFFICCAR_PARAM_EX */
    CLIENT_FILE_QUERY_FACE_DETECTION = 6,   /* __MEDIAFILE_FACE_DETECTION_PARAM */
    CLIENT_FILE_QUERY_MPT_RECORD_FILE = 9   /* __MEDIAFILE_MPT_RECORD_FILE_PARAM: police recorder files */
} __EM_FILE_QUERY_TYPE;
CLIENT_SDK_API LLONG CLIENT_FindFileEx(LLONG lLoginID, int emType, void* pQueryCondition, void* reserved,
                                       int waittime);
CLIENT_SDK_API int CLIENT_FindNextFileEx(LLONG lFindHandle, int nFilecount, void* pMediaFileInfo, int maxlen,
                                         void* reserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_FindCloseEx(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_GetTotalFileCount(LLONG lFindHandle, int* pTotalCount, void* reserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetFindingJumpOption(LLONG lFindHandle, __NET_FINDING_JUMP_OPTION_INFO* pOption,
                                                void* reserved, int waittime);
CLIENT_SDK_API LLONG CLIENT_DownloadMediaFile(LLONG lLoginID, int emType, void* lpMediaFileInfo,
                                              char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                              LLONG dwUserData, void* reserved);
CLIENT_SDK_API BOOL CLIENT_StopDownloadMediaFile(LLONG lFileHandle);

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

/* Once, on the response thread, with every record found. */
typedef void (*fQueryRecordFileCallBack)(LLONG lQueryHandle, NET_RECORDFILE_INFO* pInfo, int nCount, int nResult,
                                         void* reserved, LLONG dwUser);
typedef struct tagNET_IN_START_QUERY_RECORDFILE {
    uint32_t dwSize;
    int nChannelID;
    int nRecordFileType;
    int nSearchOption; /* the stream searched, a CLIENT_RECORD_STREAM_* */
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

CLIENT_SDK_ASSERT(sizeof(tagNET_CB_RECORD_INFO) == 276, "tagNET_CB_RECORD_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_RECORD_INFO) == 32, "tagNET_IN_ATTACH_RECORD_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_START_QUERY_RECORDFILE) == 104, "tagNET_IN_START_QUERY_RECORDFILE");
CLIENT_SDK_ASSERT(sizeof(_NET_IN_FIND_RECORD_PARAM) == 16, "_NET_IN_FIND_RECORD_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_OUT_FIND_RECORD_PARAM) == 16, "_NET_OUT_FIND_RECORD_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_IN_FIND_NEXT_RECORD_PARAM) == 24, "_NET_IN_FIND_NEXT_RECORD_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_OUT_FIND_NEXT_RECORD_PARAM) == 24, "_NET_OUT_FIND_NEXT_RECORD_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_IN_QUEYT_RECORD_COUNT_PARAM) == 16, "_NET_IN_QUEYT_RECORD_COUNT_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_OUT_QUEYT_RECORD_COUNT_PARAM) == 8, "_NET_OUT_QUEYT_RECORD_COUNT_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_RECORDUPDATER_INFO) == 1552, "tagNET_RECORDUPDATER_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RECORDUPDATER_DATA) == 24, "tagNET_IN_RECORDUPDATER_DATA");

/* The subscription's handle (0 on failure, the cause as last error), kept
 * whole; FALSE with CLIENT_ERR_INVALID_HANDLE for a handle not attached (also a second time). */
CLIENT_SDK_API LLONG CLIENT_AttachRecordInfo(LLONG lLoginID, const struct tagNET_IN_ATTACH_RECORD_INFO* pInParam,
                                             struct tagNET_OUT_ATTACH_RECORD_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachRecordInfo(LLONG lAttachHandle);

/* Results arrive once through the input's callback. */
CLIENT_SDK_API BOOL CLIENT_StartQueryRecordFile(LLONG lLoginID, struct tagNET_IN_START_QUERY_RECORDFILE* pInParam,
                                                struct tagNET_OUT_START_QUERY_RECORDFILE* pOutParam);

/* A record-set search: the find handle goes into the output record. The
 * next-page and count calls take it from their input record; a close of a
 * handle no search holds (also a second time) is FALSE with CLIENT_ERR_INVALID_HANDLE. */
CLIENT_SDK_API BOOL CLIENT_FindRecord(LLONG lLoginID, _NET_IN_FIND_RECORD_PARAM* pInParam,
                                      _NET_OUT_FIND_RECORD_PARAM* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_FindNextRecord(_NET_IN_FIND_NEXT_RECORD_PARAM* pInParam,
                                          _NET_OUT_FIND_NEXT_RECORD_PARAM* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryRecordCount(_NET_IN_QUEYT_RECORD_COUNT_PARAM* pInParam,
                                            _NET_OUT_QUEYT_RECORD_COUNT_PARAM* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_FindRecordClose(LLONG lFindHandle);

/* The changes of one record set reach the input's callback until the
 * detach: the subscription's handle, or 0 with the cause as last error. */
CLIENT_SDK_API LLONG CLIENT_AttachRecordUpdater(LLONG lLoginID, tagNET_IN_RECORDUPDATER_DATA* pInParam,
                                                tagNET_OUT_RECORDUPDATER_DATA* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachRecordUpdater(LLONG lAttachHandle);

/* How the frame-info search and the motion match name the recorded file
 * (emFindType): by szFileName, or by the record stuCondition (any number but
 * 1 reads as CLIENT_FIND_FILE_BY_CONDITION). */
#define CLIENT_FIND_FILE_BY_CONDITION 0
#define CLIENT_FIND_FILE_BY_NAME 1
/* The frame kinds the frame-info search reports (dwFrameTypeMask, bits). */
#define CLIENT_FRAME_TYPE_MOTION 0x1u /* frames with a motion grid (__NET_MOTION_FRAME_INFO) */

/* A recorded file to open: by file name or by the record. */
typedef struct __NET_IN_FIND_FRAMEINFO_PRAM {
    uint32_t dwSize;
    int emFindType; /* CLIENT_FIND_FILE_BY_NAME or CLIENT_FIND_FILE_BY_CONDITION */
    char szFileName[260];
    NET_RECORDFILE_INFO stuCondition;
    uint32_t dwFrameTypeMask; /* CLIENT_FRAME_TYPE_* */
} __NET_IN_FIND_FRAMEINFO_PRAM;
typedef struct __NET_OUT_FIND_FRAMEINFO_PRAM {
    uint32_t dwSize;
    LLONG lFindHandle;
} __NET_OUT_FIND_FRAMEINFO_PRAM;
typedef struct __NET_IN_FINDNEXT_FRAMEINFO_PRAM {
    uint32_t dwSize;
    int nFramesCount;
} __NET_IN_FINDNEXT_FRAMEINFO_PRAM;

/* The motion grid of one frame (18 rows of 22 cells). */
typedef struct __NET_MOTION_FRAME_INFO {
    uint32_t dwSize;
    NET_TIME stuPts;
    int nRows;
    int nCols;
    uint8_t byMotionData[32][32];
} __NET_MOTION_FRAME_INFO;
typedef struct __NET_FILE_FRAME_INFO {
    uint32_t dwSize;
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int16_t emStreamType; /* 0 main, 1-3 extra streams */
    int16_t bMotionFrame; /* 1 when pstuMotionFrame was filled */
    __NET_MOTION_FRAME_INFO* pstuMotionFrame; /* the caller's */
} __NET_FILE_FRAME_INFO;
typedef struct __NET_OUT_FINDNEXT_FRAMEINFO_PRAM {
    uint32_t dwSize;
    __NET_FILE_FRAME_INFO* pstuFrameInfo; /* stride: the first record's dwSize */
    int nMaxFrameInfoNum;
    int nRetFrameInfoNum;
} __NET_OUT_FINDNEXT_FRAMEINFO_PRAM;
typedef struct tagNET_FILE_STREAM_TAG_INFO {
    uint32_t dwSize;
    NET_TIME stuTime;
    char szContext[64];
    char szUserName[32];
    char szChannelName[64];
} tagNET_FILE_STREAM_TAG_INFO;
typedef struct tagNET_IN_FILE_STREAM_TAGS_INFO {
    uint32_t dwSize;
    int nArrayCount;
    tagNET_FILE_STREAM_TAG_INFO* pstuTagInfo;
} tagNET_IN_FILE_STREAM_TAGS_INFO;
typedef struct tagNET_OUT_FILE_STREAM_TAGS_INFO {
    uint32_t dwSize;
} tagNET_OUT_FILE_STREAM_TAGS_INFO;

/* emType 0 unknown, 1 normal, 2 alarm, 3 detection. */
typedef struct tagNET_FILE_STREAM_TAG_INFO_EX {
    uint32_t dwSize;
    NET_TIME stuTime;
    int nMillisecond;
    int nSequence;
    char szContext[64];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int emType;
    char szUserName[32];
    char szChannelName[64];
} tagNET_FILE_STREAM_TAG_INFO_EX;
typedef struct tagNET_IN_FILE_STREAM_GET_TAGS_INFO {
    uint32_t dwSize;
} tagNET_IN_FILE_STREAM_GET_TAGS_INFO;
typedef struct tagNET_OUT_FILE_STREAM_GET_TAGS_INFO {
    uint32_t dwSize;
    int nMaxNumber;
    int nRetTagsCount;
    tagNET_FILE_STREAM_TAG_INFO_EX* pstuTagInfoEx;
} tagNET_OUT_FILE_STREAM_GET_TAGS_INFO;
typedef struct tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO {
    uint32_t dwSize;
    char szContext[64];
    char szUserName[32];
    char szChannelName[64];
} tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO;
typedef struct NET_MOTIONMATCH_POINT {
    int16_t nX;
    int16_t nY;
} NET_MOTIONMATCH_POINT;
typedef struct tagNET_IN_MOTIONMATCH_PARAM {
    uint32_t dwSize;
    int emFindType; /* CLIENT_FIND_FILE_BY_NAME or CLIENT_FIND_FILE_BY_CONDITION */
    char szFileName[260];
    NET_RECORDFILE_INFO stuCondition;
    int nRegionNum;
    NET_MOTIONMATCH_POINT stuRegion[20];
} tagNET_IN_MOTIONMATCH_PARAM;
typedef struct NET_MOTIONMATCH_TIME_SECTION {
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
} NET_MOTIONMATCH_TIME_SECTION;
typedef struct tagNET_OUT_MOTIONMATCH_PARAM {
    uint32_t dwSize;
    int nTimeSectionNum;
    NET_MOTIONMATCH_TIME_SECTION stuTimeSection[128];
} tagNET_OUT_MOTIONMATCH_PARAM;

CLIENT_SDK_ASSERT(sizeof(__NET_IN_FIND_FRAMEINFO_PRAM) == 468, "__NET_IN_FIND_FRAMEINFO_PRAM");
CLIENT_SDK_ASSERT(sizeof(__NET_OUT_FINDNEXT_FRAMEINFO_PRAM) == 24, "__NET_OUT_FINDNEXT_FRAMEINFO_PRAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_FILE_STREAM_TAGS_INFO) == 16, "tagNET_IN_FILE_STREAM_TAGS_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_FILE_STREAM_GET_TAGS_INFO) == 24, "tagNET_OUT_FILE_STREAM_GET_TAGS_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO) == 164, "tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_MOTIONMATCH_PARAM) == 548, "tagNET_IN_MOTIONMATCH_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_MOTIONMATCH_PARAM) == 6152, "tagNET_OUT_MOTIONMATCH_PARAM");

CLIENT_SDK_API BOOL CLIENT_FindFrameInfo(LLONG lLoginID, const struct __NET_IN_FIND_FRAMEINFO_PRAM* pInParam,
                                         struct __NET_OUT_FIND_FRAMEINFO_PRAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FindNextFrameInfo(LLONG lFindHandle, const struct __NET_IN_FINDNEXT_FRAMEINFO_PRAM* pInParam,
                                             struct __NET_OUT_FINDNEXT_FRAMEINFO_PRAM* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FileStreamSetTags(LLONG lFindHandle, const struct tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                                             struct tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FileStreamGetTags(LLONG lFindHandle,
                                             const struct tagNET_IN_FILE_STREAM_GET_TAGS_INFO* pInParam,
                                             struct tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FileStreamClearTags(LLONG lFindHandle,
                                               const struct tagNET_IN_FILE_STREAM_TAGS_INFO* pInParam,
                                               struct tagNET_OUT_FILE_STREAM_TAGS_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FileStreamFilterTags(LLONG lFindHandle,
                                                const struct tagNET_IN_FILE_STREAM_FILTER_TAGS_INFO* pInParam,
                                                struct tagNET_OUT_FILE_STREAM_GET_TAGS_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FindFrameInfoClose(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_FileStreamMotionMatch(LLONG lLoginID, const struct tagNET_IN_MOTIONMATCH_PARAM* pInParam,
                                                 struct tagNET_OUT_MOTIONMATCH_PARAM* pOutParam, int nWaitTime);

/* The searches of CLIENT_StartFind, CLIENT_DoFind and CLIENT_StopFind
 * (emType), each with its input and output records; any other number is
 * refused (CLIENT_ERR_INVALID_PARAM). */
#define CLIENT_FIND_RADIOMETRY 0 /* tagNET_IN_RADIOMETRY_STARTFIND, _DOFIND, _STOPFIND and their outputs */
#define CLIENT_FIND_POS_EXCHANGE 1 /* tagNET_IN_POSEXCHANGE_STARTFIND, _DOFIND, _STOPFIND and their outputs */
CLIENT_SDK_API BOOL CLIENT_StartFind(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoFind(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFind(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);

typedef struct NET_RECORD_CARD_INFO {
    uint32_t dwSize;
    int emType; /* 0 card, 1 field list */
    char szCardNo[256];
    int emTradeType;
    char szAmount[64];
    int nError;
    int nFieldCount;
    char szFields[16][256];
    char szChangeAllowance[32];
} NET_RECORD_CARD_INFO;
/* What a media-file search looks for (NET_IN_MEDIA_QUERY_FILE.nMediaType). */
#define CLIENT_MEDIA_TYPE_PICTURE 1
#define CLIENT_MEDIA_TYPE_VIDEO 2
/* The order of its results (emResultOrder), by time. */
#define CLIENT_RESULT_ORDER_DEVICE 0 /* as the device gives them */
#define CLIENT_RESULT_ORDER_ASCENDING 1
#define CLIENT_RESULT_ORDER_DESCENDING 2
typedef struct NET_IN_MEDIA_QUERY_FILE {
    uint32_t dwSize;
    const char* szDirs; /* ";"-separated, null for all */
    int nMediaType;     /* CLIENT_MEDIA_TYPE_*; another number: either */
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nEventList[256];
    int nEventCount;
    uint8_t byVideoStream; /* a CLIENT_RECORD_STREAM_* */
    uint8_t byReserved[3];
    int emFlagList[128];
    int nFlagCount;
    NET_RECORD_CARD_INFO stuCardInfo;
    int nUserCount;
    char szUserName[4][128];
    int emResultOrder; /* CLIENT_RESULT_ORDER_*; another number: the device's order */
} NET_IN_MEDIA_QUERY_FILE;
typedef struct tagNET_CTRL_RECORDSET_INSERT_OUT {
    uint32_t dwSize;
    int nRecNo; /* the number the device gave the new record */
} tagNET_CTRL_RECORDSET_INSERT_OUT;

/* One record of a set, read, inserted or updated by number. */
typedef struct tagNET_CTRL_RECORDSET_PARAM {
    uint32_t dwSize;
    int emType; /* _EM_NET_RECORD_TYPE */
    void* pBuf;
    int nBufLen;
} tagNET_CTRL_RECORDSET_PARAM;

/* A record inserted into a set: what goes in, and the number the device gave it. */
typedef struct tagNET_CTRL_RECORDSET_INSERT_IN {
    uint32_t dwSize;
    int emType; /* _EM_NET_RECORD_TYPE */
    void* pBuf;
    int nBufLen;
} tagNET_CTRL_RECORDSET_INSERT_IN;
typedef struct tagNET_CTRL_RECORDSET_INSERT_PARAM {
    uint32_t dwSize;
    tagNET_CTRL_RECORDSET_INSERT_IN stuCtrlRecordSetInfo;
    tagNET_CTRL_RECORDSET_INSERT_OUT stuCtrlRecordSetResult;
} tagNET_CTRL_RECORDSET_INSERT_PARAM;
typedef struct tagNET_RECORD_STATE_DETAIL {
    uint32_t dwSize;
    int nMainStream;
    int nExtraStream1;
    int nExtraStream2;
    int nExtraStream3;
} tagNET_RECORD_STATE_DETAIL;

#endif /* STROVIN_DEVICESDK_RECORDSEARCHSDK_H */
