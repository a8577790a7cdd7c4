/* Course recording: courses, their channels, recordings and composite pictures. */
#ifndef STROVIN_DEVICESDK_COURSESDK_H
#define STROVIN_DEVICESDK_COURSESDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagNET_IN_SET_COURSE_RECORD_MODE {
    uint32_t dwSize;
    int emRecordMode; /* 1 "Course", 2 "Normal" */
    int nClassRoomID;
} tagNET_IN_SET_COURSE_RECORD_MODE;
typedef struct tagNET_OUT_SET_COURSE_RECORD_MODE {
    uint32_t dwSize;
} tagNET_OUT_SET_COURSE_RECORD_MODE;
typedef struct tagNET_IN_GET_COURSE_RECORD_MODE {
    uint32_t dwSize;
    int nClassRoomID;
} tagNET_IN_GET_COURSE_RECORD_MODE;
typedef struct tagNET_OUT_GET_COURSE_RECORD_MODE {
    uint32_t dwSize;
    int emRecordMode;
} tagNET_OUT_GET_COURSE_RECORD_MODE;

/* The two numbers travel as a pair; what follows them stays with the caller. */
typedef struct tagNET_COURSE_LOGIC_CHANNEL {
    int anLogicChannel[2];
    char byReserved[32];
} tagNET_COURSE_LOGIC_CHANNEL;
typedef struct tagNET_IN_GET_REAL_PREVIEW_CHANNEL {
    uint32_t dwSize;
    int nChannelNum;
    tagNET_COURSE_LOGIC_CHANNEL stuLogicChannels[64];
} tagNET_IN_GET_REAL_PREVIEW_CHANNEL;
typedef struct tagNET_OUT_GET_REAL_PREVIEW_CHANNEL {
    uint32_t dwSize;
    int nChannelNum;
    int anRealChannel[64];
} tagNET_OUT_GET_REAL_PREVIEW_CHANNEL;
typedef struct tagNET_IN_GET_DEFAULT_REAL_CHANNEL {
    uint32_t dwSize;
    int nChannelNum;
    tagNET_COURSE_LOGIC_CHANNEL stuLogicChannels[64];
} tagNET_IN_GET_DEFAULT_REAL_CHANNEL;
typedef struct tagNET_OUT_GET_DEFAULT_REAL_CHANNEL {
    uint32_t dwSize;
    int nChannelNum;
    int anRealChannel[64];
} tagNET_OUT_GET_DEFAULT_REAL_CHANNEL;

/* On the wire the two-element array [first, second]. */
typedef struct tagNET_LOGIC_CHANNEL_INFO {
    int nRoomID;
    int nChannel;
    int nReserved[8];
} tagNET_LOGIC_CHANNEL_INFO;
typedef struct tagNET_IN_SET_COURSE_RECORD_STATE {
    uint32_t dwSize;
    int nChannel;
    int nAction; /* 0 start, 1 stop */
} tagNET_IN_SET_COURSE_RECORD_STATE;
typedef struct tagNET_OUT_SET_COURSE_RECORD_STATE {
    uint32_t dwSize;
} tagNET_OUT_SET_COURSE_RECORD_STATE;
typedef struct tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szKeyword[128];
} tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN;
typedef struct tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN {
    uint32_t dwSize;
    uint32_t nTotalNum;
    uint32_t nFindID;
} tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN;
typedef struct tagNET_IN_QUERY_COURSEMEDIA_FILE {
    uint32_t dwSize;
    uint32_t nFindID;
    int nOffset;
    int nCount;
} tagNET_IN_QUERY_COURSEMEDIA_FILE;
typedef struct tagNET_COURSE_RECORD_INFO {
    int nRealChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nFileLen;
    uint32_t nFileLenEx;
    uint32_t nRecordTime;
    uint32_t nFileType;
    char byReserved[64];
} tagNET_COURSE_RECORD_INFO;
typedef struct tagNET_COURSEMEDIA_FILE_INFO {
    int nID;
    char szCourseName[64];
    char szTeacherName[64];
    char szIntroduction[128];
    char byReserved[64];
    int nChannelNum;
    int nRecordNum[64];
    tagNET_COURSE_RECORD_INFO stuRecordInfo[64][16];
    char byReserved2[128];
} tagNET_COURSEMEDIA_FILE_INFO;
typedef struct tagNET_OUT_QUERY_COURSEMEDIA_FILE {
    uint32_t dwSize;
    int nCountResult;
    tagNET_COURSEMEDIA_FILE_INFO stuCourseMediaFile[64];
} tagNET_OUT_QUERY_COURSEMEDIA_FILE;
typedef struct tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE {
    uint32_t dwSize;
    uint32_t nFindID;
} tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE;
typedef struct tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE {
    uint32_t dwSize;
} tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE;
typedef struct tagNET_IN_GET_COURSE_LOGIC_CHANNEL {
    uint32_t dwSize;
    int nChannelCount;
    int nRealChannel[64];
} tagNET_IN_GET_COURSE_LOGIC_CHANNEL;
typedef struct tagNET_OUT_GET_COURSE_LOGIC_CHANNEL {
    uint32_t dwSize;
    int nChannelCount;
    tagNET_LOGIC_CHANNEL_INFO stuLogicChannel[64];
} tagNET_OUT_GET_COURSE_LOGIC_CHANNEL;
typedef struct tagNET_IN_SET_BLIND_REAL_CHANNEL {
    uint32_t dwSize;
    int nChannelCount;
    int nRealChannel[64];
    tagNET_LOGIC_CHANNEL_INFO stuLogicChannel[64];
} tagNET_IN_SET_BLIND_REAL_CHANNEL;
typedef struct tagNET_OUT_SET_BLIND_REAL_CHANNEL {
    uint32_t dwSize;
} tagNET_OUT_SET_BLIND_REAL_CHANNEL;
typedef struct tagNET_IN_GET_INPUT_CHANNEL_MEDIA {
    uint32_t dwSize;
    int nChannelCount;
    int nRealChannel[64];
} tagNET_IN_GET_INPUT_CHANNEL_MEDIA;

/* 0 "UnKnow", 1 "VGA", 2 "HDMI". */
typedef struct tagNET_OUT_GET_INPUT_CHANNEL_MEDIA {
    uint32_t dwSize;
    int nChannelCount;
    int emMediaType[64];
} tagNET_OUT_GET_INPUT_CHANNEL_MEDIA;
typedef struct tagNET_IN_COURSECOMPOSITE_LOCK_CONTROL {
    uint32_t dwSize;
    int bLock;
    int nClassRoomId;
    int nLogicChannel;
} tagNET_IN_COURSECOMPOSITE_LOCK_CONTROL;
typedef struct tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO {
    uint32_t dwSize;
    int nClassRoomId;
    int nLogicChannel;
} tagNET_IN_COURSECOMPOSITE_GET_LOCKINFO;
typedef struct tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO {
    uint32_t dwSize;
    int bIsLocked;
} tagNET_OUT_COURSECOMPOSITE_GET_LOCKINFO;
typedef struct tagNET_IN_COURSECOMPOSITE_GET_INFO {
    uint32_t dwSize;
    int nClassRoomId;
} tagNET_IN_COURSECOMPOSITE_GET_INFO;
typedef struct tagNET_OUT_COURSECOMPOSITE_GET_INFO {
    uint32_t dwSize;
    char szCourseName[128];
    char szTeacherName[64];
    int nCompositeChannelMode;
    int nCanStartStreamNum;
    int bCanStartStream[64];
    char byReserved[256];
} tagNET_OUT_COURSECOMPOSITE_GET_INFO;
typedef struct tagNET_IN_COURSECOMPOSITE_SET_INFO {
    uint32_t dwSize;
    int nClassRoomId;
    char szCourseName[128];
    char szTeacherName[64];
    int nCompositeChannelMode;
    int nCanStartStreamNum;
    uint32_t bCanStartStream[64];
    char byReserved[256];
} tagNET_IN_COURSECOMPOSITE_SET_INFO;
typedef struct tagNET_OUT_COURSECOMPOSITE_SET_INFO {
    uint32_t dwSize;
} tagNET_OUT_COURSECOMPOSITE_SET_INFO;
typedef struct tagNET_IN_COURSECOMPOSITE_UPDATE_INFO {
    uint32_t dwSize;
    int nClassRoomId;
    NET_TIME stuTime;
} tagNET_IN_COURSECOMPOSITE_UPDATE_INFO;
typedef struct tagNET_OUT_COURSECOMPOSITE_UPDATE_INFO {
    uint32_t dwSize;
} tagNET_OUT_COURSECOMPOSITE_UPDATE_INFO;
typedef struct tagNET_COMPOSITECHANNEL_WINDOW {
    QX_RECT stuRect;
    int nLogicChannel;
    int nZOrder;
    char byReserved[64];
} tagNET_COMPOSITECHANNEL_WINDOW;
typedef struct tagNET_COMPOSITECHANNEL_MODE {
    char szName[128];
    int nWindowNum;
    char byReserved1[4];
    tagNET_COMPOSITECHANNEL_WINDOW stuWindows[64];
    char byReserved[64];
} tagNET_COMPOSITECHANNEL_MODE;
typedef struct tagNET_COMPOSITECHANNEL_MODE_RESULT {
    int nMode;
    int nReturnCode;
    char byReserved[64];
} tagNET_COMPOSITECHANNEL_MODE_RESULT;
typedef struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD {
    uint32_t dwSize;
    int nModeNum;
    tagNET_COMPOSITECHANNEL_MODE stuModes[64];
} tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_ADD;
typedef struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD {
    uint32_t dwSize;
    int nResultNum;
    tagNET_COMPOSITECHANNEL_MODE_RESULT stuResult[64];
} tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_ADD;
typedef struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE {
    uint32_t dwSize;
    int nModeNum;
    int nMode[64];
} tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_DELETE;
typedef struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE {
    uint32_t dwSize;
    int nReturnNum;
    int nReturnCode[64];
} tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_DELETE;
typedef struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY {
    uint32_t dwSize;
    int nModeNum;
    int nMode[64];
    tagNET_COMPOSITECHANNEL_MODE stuModes[64];
} tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_MODIFY;
typedef struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY {
    uint32_t dwSize;
    int nReturnNum;
    int nReturnCode[64];
} tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_MODIFY;
typedef struct tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET {
    uint32_t dwSize;
    int nCount;
} tagNET_IN_COURSECOMPOSITE_CHANNEL_MODE_GET;
typedef struct tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET {
    uint32_t dwSize;
    int nModeNum;
    int nMode[64];
    tagNET_COMPOSITECHANNEL_MODE stuModes[64];
} tagNET_OUT_COURSECOMPOSITE_CHANNEL_MODE_GET;
typedef struct tagNET_IN_COURSERECORD_GETINFO {
    uint32_t dwSize;
    int nClassRoomId;
} tagNET_IN_COURSERECORD_GETINFO;
typedef struct tagNET_OUT_COURSERECORD_GETINFO {
    uint32_t dwSize;
    int nChannelNum;
    int nCanRecord[64];
} tagNET_OUT_COURSERECORD_GETINFO;
typedef struct tagNET_IN_COURSERECORD_SETINFO {
    uint32_t dwSize;
    int nClassRoomId;
    int nChannelNum;
    int nCanRecord[64];
} tagNET_IN_COURSERECORD_SETINFO;
typedef struct tagNET_OUT_COURSERECORD_SETINFO {
    uint32_t dwSize;
} tagNET_OUT_COURSERECORD_SETINFO;
typedef struct tagNET_IN_COURSERECORD_UPDATE_INFO {
    uint32_t dwSize;
    int nClassRoomId;
    NET_TIME stuTime;
} tagNET_IN_COURSERECORD_UPDATE_INFO;
typedef struct tagNET_OUT_COURSERECORD_UPDATE_INFO {
    uint32_t dwSize;
} tagNET_OUT_COURSERECORD_UPDATE_INFO;
typedef struct tagNET_IN_COURSERECORD_GET_TIME {
    uint32_t dwSize;
    int nClassRoomId;
} tagNET_IN_COURSERECORD_GET_TIME;
typedef struct tagNET_OUT_COURSERECORD_GET_TIME {
    uint32_t dwSize;
    uint32_t nTime;
} tagNET_OUT_COURSERECORD_GET_TIME;
typedef struct tagNET_IN_LINK_RECORD_CTRL {
    uint32_t dwSize;
    uint32_t nChannel;
    uint32_t nRecordLen;
    int emEventType;
} tagNET_IN_LINK_RECORD_CTRL;
typedef struct tagNET_OUT_LINK_RECORD_CTRL {
    uint32_t dwSize;
} tagNET_OUT_LINK_RECORD_CTRL;
typedef struct tagNET_TEMP_SOURCE_WINDOW {
    int nWindowId;
    int nUniqueChannel;
    char byReserved[128];
} tagNET_TEMP_SOURCE_WINDOW;
typedef struct tagNET_IN_SET_TEMP_SOURCE {
    uint32_t dwSize;
    int nComposeChannel;
    int nWindowNum;
    tagNET_TEMP_SOURCE_WINDOW stuWindows[36];
} tagNET_IN_SET_TEMP_SOURCE;
typedef struct tagNET_OUT_SET_TEMP_SOURCE {
    uint32_t dwSize;
} tagNET_OUT_SET_TEMP_SOURCE;

/* The three media-file calls run in the order open, query (as often as
 * needed), close on the login; the device keeps the query between them. */
CLIENT_SDK_API BOOL CLIENT_SetCourseRecordMode(
    LLONG lLoginID, tagNET_IN_SET_COURSE_RECORD_MODE *pInBuf,
    tagNET_OUT_SET_COURSE_RECORD_MODE *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetCourseRecordMode(
    LLONG lLoginID, tagNET_IN_GET_COURSE_RECORD_MODE *pInBuf,
    tagNET_OUT_GET_COURSE_RECORD_MODE *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetCourseRecordState(
    LLONG lLoginID, tagNET_IN_SET_COURSE_RECORD_STATE *pInBuf,
    tagNET_OUT_SET_COURSE_RECORD_STATE *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OpenQueryCourseMediaFile(
    LLONG lLoginID, tagNET_IN_QUERY_COURSEMEDIA_FILEOPEN *pInBuf,
    tagNET_OUT_QUERY_COURSEMEDIA_FILEOPEN *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoQueryCourseMediaFile(
    LLONG lLoginID, tagNET_IN_QUERY_COURSEMEDIA_FILE *pInBuf,
    tagNET_OUT_QUERY_COURSEMEDIA_FILE *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_CloseQueryCourseMediaFile(
    LLONG lLoginID, tagNET_IN_QUERY_COURSEMEDIA_FILECLOSE *pInBuf,
    tagNET_OUT_QUERY_COURSEMEDIA_FILECLOSE *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetLogicChannel(
    LLONG lLoginID, tagNET_IN_GET_COURSE_LOGIC_CHANNEL *pInBuf,
    tagNET_OUT_GET_COURSE_LOGIC_CHANNEL *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetBlindRealChannel(
    LLONG lLoginID, tagNET_IN_SET_BLIND_REAL_CHANNEL *pInBuf,
    tagNET_OUT_SET_BLIND_REAL_CHANNEL *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetInputChannelMedia(
    LLONG lLoginID, tagNET_IN_GET_INPUT_CHANNEL_MEDIA *pInBuf,
    tagNET_OUT_GET_INPUT_CHANNEL_MEDIA *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetRealPreviewChannel(
    LLONG lLoginID, tagNET_IN_GET_REAL_PREVIEW_CHANNEL *pInBuf,
    tagNET_OUT_GET_REAL_PREVIEW_CHANNEL *pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDefaultRealChannel(
    LLONG lLoginID, tagNET_IN_GET_DEFAULT_REAL_CHANNEL *pInBuf,
    tagNET_OUT_GET_DEFAULT_REAL_CHANNEL *pOutBuf, int nWaitTime);

/* Composite channel: 0 lock or unlock, 1 lock state, 2 get, 3 set, 4 update.
 * Modes: 0 add, 1 delete, 2 modify, 3 get. Record manager: 0 get, 1 set,
 * 2 update, 3 recorded time. */
CLIENT_SDK_API BOOL CLIENT_OperateCourseCompositeChannel(LLONG lLoginID,
                                                         int emOperateType,
                                                         void *pstInParam,
                                                         void *pstOutParam,
                                                         int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OperateCourseCompositeChannelMode(LLONG lLoginID,
                                                             int emOperateType,
                                                             void *pstInParam,
                                                             void *pstOutParam,
                                                             int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OperateCourseRecordManager(LLONG lLoginID,
                                                      int emOperateType,
                                                      void *pstInParam,
                                                      void *pstOutParam,
                                                      int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StartLinkRecord(LLONG lLoginID,
                                           tagNET_IN_LINK_RECORD_CTRL *pstIn,
                                           tagNET_OUT_LINK_RECORD_CTRL *pstOut,
                                           int nWaitTime);
CLIENT_SDK_API BOOL
CLIENT_SetTempSource(LLONG lLoginID, tagNET_IN_SET_TEMP_SOURCE *pstInParam,
                     tagNET_OUT_SET_TEMP_SOURCE *pstOutParam, int nWaitTime);

#endif /* STROVIN_DEVICESDK_COURSESDK_H */
