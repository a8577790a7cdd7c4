/* Record-information subscriptions, asynchronous record-file queries,
 * multi-channel playback, audio-file play and two render settings of live
 * views and playbacks. Included by ClientSdk.h. */
#ifndef STROVIN_DEVICESDK_RECORDFINDERSDK_H
#define STROVIN_DEVICESDK_RECORDFINDERSDK_H

#ifndef STROVIN_CLIENT_SDK_INTERNAL

/* One record file the device created or deleted. */
typedef struct tagNET_CB_RECORD_INFO {
    uint32_t dwSize;
    int nChannel;
    char szFileName[260];
    uint32_t nType;
    BOOL bDeleted;
} tagNET_CB_RECORD_INFO;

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

typedef struct tagNET_OUT_ATTACH_RECORD_INFO {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_RECORD_INFO;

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

CLIENT_SDK_ASSERT(sizeof(tagNET_CB_RECORD_INFO) == 276, "tagNET_CB_RECORD_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_RECORD_INFO) == 32, "tagNET_IN_ATTACH_RECORD_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_START_QUERY_RECORDFILE) == 104, "tagNET_IN_START_QUERY_RECORDFILE");
CLIENT_SDK_ASSERT(sizeof(__NET_MULTI_PLAYBACK_PARAM) == 416, "__NET_MULTI_PLAYBACK_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PLAY_AUDIO_FILE) == 24, "tagNET_IN_PLAY_AUDIO_FILE");

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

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

#endif /* STROVIN_DEVICESDK_RECORDFINDERSDK_H */
