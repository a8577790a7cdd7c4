/* Course (classroom) recording devices: the recording mode and state,
 * recorded course media, the course channel manager's channels, the
 * composite channel and its modes, the course record manager, a channel's
 * record state, linked recording and a composed channel's temporary source
 * and split. TRUE or FALSE with the last error. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_COURSESDK_H
#define STROVIN_DEVICESDK_COURSESDK_H

#include "devicesdk/CourseRecordsSdk.h"

#include "devicesdk/CourseRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_TEMP_SPLIT_WINDOW) == 168, "tagNET_TEMP_SPLIT_WINDOW");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_SET_TEMP_SPLIT) == 6064, "tagNET_IN_SET_TEMP_SPLIT");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_TEMP_SPLIT) == 6064, "tagNET_OUT_GET_TEMP_SPLIT");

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
CLIENT_SDK_API BOOL
CLIENT_GetRecordState(LLONG lLoginID, tagNET_IN_GET_RECORD_STATE *pInParam,
                      tagNET_OUT_GET_RECORD_STATE *pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StartLinkRecord(LLONG lLoginID,
                                           tagNET_IN_LINK_RECORD_CTRL *pstIn,
                                           tagNET_OUT_LINK_RECORD_CTRL *pstOut,
                                           int nWaitTime);
CLIENT_SDK_API BOOL
CLIENT_SetTempSource(LLONG lLoginID, tagNET_IN_SET_TEMP_SOURCE *pstInParam,
                     tagNET_OUT_SET_TEMP_SOURCE *pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetTempSplit(LLONG lLoginID,
                                        tagNET_IN_SET_TEMP_SPLIT *pstInParam,
                                        tagNET_OUT_SET_TEMP_SPLIT *pstOutParam,
                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetTempSplit(LLONG lLoginID,
                                        tagNET_IN_GET_TEMP_SPLIT *pstInParam,
                                        tagNET_OUT_GET_TEMP_SPLIT *pstOutParam,
                                        int nWaitTime);

#endif /* STROVIN_DEVICESDK_COURSESDK_H */
