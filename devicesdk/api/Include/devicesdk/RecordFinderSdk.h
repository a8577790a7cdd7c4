/* Record-information subscriptions, asynchronous record-file queries,
 * multi-channel playback, audio-file play and two render settings of live
 * views and playbacks. Included by ClientSdk.h. */
#ifndef STROVIN_DEVICESDK_RECORDFINDERSDK_H
#define STROVIN_DEVICESDK_RECORDFINDERSDK_H

/* Records read and filled through pointers; each begins with its size. */
struct tagNET_IN_ATTACH_RECORD_INFO;
struct tagNET_OUT_ATTACH_RECORD_INFO;
struct tagNET_IN_START_QUERY_RECORDFILE;
struct tagNET_OUT_START_QUERY_RECORDFILE;
struct __NET_MULTI_PLAYBACK_PARAM;
struct tagNET_IN_PLAY_AUDIO_FILE;
struct tagNET_OUT_PLAY_FILE_STREAM;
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

#endif /* STROVIN_DEVICESDK_RECORDFINDERSDK_H */
