/* Record-information subscriptions, asynchronous record-file queries,
 * multi-channel playback, audio-file play and two render settings of live
 * views and playbacks. Included by ClientSdk.h. */
/* Compiled alone, the header takes the whole interface in its order. */
#include "devicesdk/ClientSdk.h"

#ifndef STROVIN_DEVICESDK_RECORDFINDERSDK_H
#define STROVIN_DEVICESDK_RECORDFINDERSDK_H

#include "devicesdk/RecordFinderRecordsSdk.h"

CLIENT_SDK_ASSERT(sizeof(tagNET_CB_RECORD_INFO) == 276, "tagNET_CB_RECORD_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_RECORD_INFO) == 32, "tagNET_IN_ATTACH_RECORD_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_START_QUERY_RECORDFILE) == 104, "tagNET_IN_START_QUERY_RECORDFILE");
CLIENT_SDK_ASSERT(sizeof(__NET_MULTI_PLAYBACK_PARAM) == 416, "__NET_MULTI_PLAYBACK_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PLAY_AUDIO_FILE) == 24, "tagNET_IN_PLAY_AUDIO_FILE");

CLIENT_SDK_ASSERT(sizeof(_NET_IN_FIND_RECORD_PARAM) == 16, "_NET_IN_FIND_RECORD_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_OUT_FIND_RECORD_PARAM) == 16, "_NET_OUT_FIND_RECORD_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_IN_FIND_NEXT_RECORD_PARAM) == 24, "_NET_IN_FIND_NEXT_RECORD_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_OUT_FIND_NEXT_RECORD_PARAM) == 24, "_NET_OUT_FIND_NEXT_RECORD_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_IN_QUEYT_RECORD_COUNT_PARAM) == 16, "_NET_IN_QUEYT_RECORD_COUNT_PARAM");
CLIENT_SDK_ASSERT(sizeof(_NET_OUT_QUEYT_RECORD_COUNT_PARAM) == 8, "_NET_OUT_QUEYT_RECORD_COUNT_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_RECORDUPDATER_INFO) == 1552, "tagNET_RECORDUPDATER_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RECORDUPDATER_DATA) == 24, "tagNET_IN_RECORDUPDATER_DATA");

/* The source rectangle of a display region, read by the render only. */
struct QX_DISPLAYRREGION;

/* The subscription's handle (0 on failure, the cause as last error), kept
 * whole; FALSE with 0x80000004 for a handle not attached (also a second time). */
CLIENT_SDK_API LLONG CLIENT_AttachRecordInfo(LLONG lLoginID, const struct tagNET_IN_ATTACH_RECORD_INFO* pInParam,
                                             struct tagNET_OUT_ATTACH_RECORD_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachRecordInfo(LLONG lAttachHandle);
/* Results arrive once through the input's callback. */
CLIENT_SDK_API BOOL CLIENT_StartQueryRecordFile(LLONG lLoginID, struct tagNET_IN_START_QUERY_RECORDFILE* pInParam,
                                                struct tagNET_OUT_START_QUERY_RECORDFILE* pOutParam);
/* A playback handle of several channels as one picture; 0 with 0x80000017
 * for a login of the AV network library. */
CLIENT_SDK_API LLONG CLIENT_MultiPlayBack(LLONG lLoginID, struct __NET_MULTI_PLAYBACK_PARAM* pParam);
CLIENT_SDK_API BOOL CLIENT_PlayAudioFile(LLONG lLoginID, const struct tagNET_IN_PLAY_AUDIO_FILE* pInParam,
                                         struct tagNET_OUT_PLAY_FILE_STREAM* pOutParam, int nWaitTime);
/* lPlayHandle is a live view or a playback. */
CLIENT_SDK_API BOOL CLIENT_SetDisplayRegion(LLONG lPlayHandle, uint32_t nRegionNum, struct QX_DISPLAYRREGION* pSrcRect,
                                            void* hDestWnd, BOOL bEnable);
/* The render buffer's frame counts of a live view. */
CLIENT_SDK_API BOOL CLIENT_SetPlayMethod(LLONG lRealHandle, int nStartTime, int nSlowTime, int nFastTime,
                                         int nFailedTime);

/* A record-set search: the find handle goes into the output record. The
 * next-page and count calls take it from their input record; a close of a
 * handle no search holds (also a second time) is FALSE with 0x80000004. */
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

#endif /* STROVIN_DEVICESDK_RECORDFINDERSDK_H */
