/* Live view: opening and closing a channel's stream, its data callbacks, local recording and
 * play-handle settings (the decoded stream's picture and sound: DecodedStreamSdk.h). */
#ifndef STROVIN_DEVICESDK_LIVEVIEWSDK_H
#define STROVIN_DEVICESDK_LIVEVIEWSDK_H

#include "devicesdk/SdkBase.h"

/* Why a live view or playback was broken off (fRealPlayDisConnect's
 * dwEventType). The view is not stopped by the library: the caller stops it. */
typedef CLIENT_SDK_INT_ENUM(_EM_REALPLAY_DISCONNECT_EVENT_TYPE) {
    CLIENT_REALPLAY_DISCONNECT_PREEMPTED = 0, /* the device gave the stream to a user with higher rights */
    CLIENT_REALPLAY_DISCONNECT_FORBIDDEN = 1, /* the device forbids the network access */
    CLIENT_REALPLAY_DISCONNECT_LINK_LOST = 2  /* the link to the device was lost */
} _EM_REALPLAY_DISCONNECT_EVENT_TYPE;
/* A live view or playback was broken off (one slot for the whole SDK: the
 * latest set is called); dwEventType is a CLIENT_REALPLAY_DISCONNECT_*,
 * param is NULL. */
typedef void (*fRealPlayDisConnect)(LLONG lOperateHandle, int dwEventType, void* param, LDWORD dwUser);
/* CLIENT_SetRealplayBufferPolicy's input. */
typedef struct tagNET_IN_BUFFER_POLICY {
    uint32_t dwSize;
    /* The live view's stream, in the real-play types below: CLIENT_RTYPE_REALPLAY,
     * _MULTIPLAY and _REALPLAY_MAIN ask for the main stream,
     * CLIENT_RTYPE_REALPLAY_EXTRA1 to _EXTRA3 for the extra stream,
     * CLIENT_RTYPE_REALPLAY_STREAM_255 for stream 255; the device is told
     * "no stream" (-1) for any other number. */
    int nStreamType;
    /* The device's own buffering-policy number, passed to it unread: the
     * library gives its values no meaning of its own. */
    int nPolicy;
} tagNET_IN_BUFFER_POLICY;

/* Live data (dwDataType): the only type the live-data callbacks are given. */
#define CLIENT_REALDATA_RAW 0 /* the device's stream as it came, without the protocol's header */
typedef void (*fRealDataCallBack)(LLONG lRealHandle, unsigned int dwDataType, unsigned char* pBuffer,
                                  unsigned int dwBufSize, LLONG dwUser);
typedef void (*fRealDataCallBackEx)(LLONG lRealHandle, unsigned int dwDataType, unsigned char* pBuffer,
                                    unsigned int dwBufSize, int param, LLONG dwUser);
typedef void (*fRealPlayHandle)(LLONG lRealHandle, LLONG lLoginID, int nChannelID, void* hWnd, LLONG dwUser);

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_BUFFER_POLICY) == 12, "tagNET_IN_BUFFER_POLICY");

typedef void (*fDrawCallBack)(LLONG lLoginID, LLONG lPlayHandle, void* hDC, LDWORD dwUser);

CLIENT_SDK_API void CLIENT_RigisterDrawFun(fDrawCallBack cbDraw, LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_AdjustFluency(LLONG lRealHandle, int nLevel);
/* Real-play types (`rType`) of CLIENT_RealPlayEx, CLIENT_StartRealPlay and
 * CLIENT_StartAsynRealPlay: a live view of one stream of nChannelID, or a
 * multi-picture preview of that many channels from nChannelID on.
 * CLIENT_StartRealPlay and CLIENT_StartAsynRealPlay refuse the types marked
 * "CLIENT_RealPlayEx only" (0, the last error untouched); every call refuses
 * a number this list does not hold. CLIENT_RealPlay is a CLIENT_RTYPE_REALPLAY. */
typedef CLIENT_SDK_INT_ENUM(_RealPlayType) {
    CLIENT_RTYPE_REALPLAY = 0,         /* live view of the main stream */
    CLIENT_RTYPE_MULTIPLAY = 1,        /* preview of every channel, from channel 0 whatever nChannelID says */
    CLIENT_RTYPE_REALPLAY_MAIN = 2,    /* live view of the main stream, as CLIENT_RTYPE_REALPLAY */
    CLIENT_RTYPE_REALPLAY_EXTRA1 = 3,  /* live view of extra stream 1 */
    CLIENT_RTYPE_REALPLAY_EXTRA2 = 4,  /* live view of extra stream 2 */
    CLIENT_RTYPE_REALPLAY_EXTRA3 = 5,  /* live view of extra stream 3 */
    CLIENT_RTYPE_MULTIPLAY_1 = 6,      /* preview of 1 picture */
    CLIENT_RTYPE_MULTIPLAY_4 = 7,      /* preview of 4 pictures */
    CLIENT_RTYPE_MULTIPLAY_8 = 8,      /* preview of 8 pictures */
    CLIENT_RTYPE_MULTIPLAY_9 = 9,      /* preview of 9 pictures */
    CLIENT_RTYPE_MULTIPLAY_16 = 10,    /* preview of 16 pictures */
    CLIENT_RTYPE_MULTIPLAY_6 = 11,     /* preview of 6 pictures */
    CLIENT_RTYPE_MULTIPLAY_12 = 12,    /* preview of 12 pictures */
    CLIENT_RTYPE_MULTIPLAY_25 = 13,    /* preview of 25 pictures (CLIENT_RealPlayEx only) */
    CLIENT_RTYPE_MULTIPLAY_36 = 14,    /* preview of 36 pictures (CLIENT_RealPlayEx only) */
    CLIENT_RTYPE_REALPLAY_STREAM_255 = 255 /* live view asking the device for stream 255 (CLIENT_RealPlayEx only) */
} _RealPlayType;

/* hWnd may be NULL: the library then draws nothing itself and the stream
 * reaches the caller only through the data callbacks. dwWaitTime is how
 * long the start waits for the device's answer, in milliseconds. */
CLIENT_SDK_API LLONG CLIENT_RealPlay(LLONG lLoginID, int nChannelID, void* hWnd);
CLIENT_SDK_API LLONG CLIENT_RealPlayEx(LLONG lLoginID, int nChannelID, void* hWnd, int rType);
CLIENT_SDK_API LLONG CLIENT_StartRealPlay(LLONG lLoginID, int nChannelID, void* hWnd, int rType,
                                          fRealDataCallBackEx cbRealData, fRealPlayDisConnect cbDisconnect,
                                          LLONG dwUser, unsigned int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_StartAsynRealPlay(LLONG lLoginID, int nChannelID, void* hWnd, int rType,
                                             fRealPlayHandle cbPlayHandle, fRealDataCallBackEx cbRealData,
                                             fRealPlayDisConnect cbDisconnect, LLONG dwUser,
                                             unsigned int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopRealPlay(LLONG lRealHandle);
CLIENT_SDK_API BOOL CLIENT_StopRealPlayEx(LLONG lRealHandle);
CLIENT_SDK_API LLONG CLIENT_MultiPlay(LLONG lLoginID, void* hWnd);
CLIENT_SDK_API BOOL CLIENT_StopMultiPlay(LLONG lMultiHandle);
CLIENT_SDK_API BOOL CLIENT_SaveRealData(LLONG lRealHandle, const char* pchFileName);
CLIENT_SDK_API BOOL CLIENT_StopSaveRealData(LLONG lRealHandle);
CLIENT_SDK_API BOOL CLIENT_SetRealDataCallBack(LLONG lRealHandle, fRealDataCallBack cbRealData, LLONG dwUser);
/* The bits of CLIENT_SetRealDataCallBackEx's dwFlag: the extended callback is
 * called only while this one is set (a live view's start sets it). */
#define CLIENT_REALDATA_FLAG_RAW 0x1 /* the CLIENT_REALDATA_RAW data */
CLIENT_SDK_API BOOL CLIENT_SetRealDataCallBackEx(LLONG lRealHandle, fRealDataCallBackEx cbRealData, LLONG dwUser,
                                                 unsigned int dwFlag);
CLIENT_SDK_API int CLIENT_GetRealPlayPort(LLONG hRealPlayHandle);
CLIENT_SDK_API BOOL CLIENT_SetPlayerBufNumber(LLONG lRealHandle, unsigned int dwBufNum);
/* The use modes of CLIENT_SetDeviceMode (emType), each with what pValue
 * points at. A device reached through the AV library takes modes 0, 1, 2 and
 * 9 only; other devices every mode but 9 and 12. */
#define CLIENT_DEVMODE_TALK_SDK_SOUND 0       /* a talk plays the device's sound itself; no value */
#define CLIENT_DEVMODE_TALK_OWN_SOUND 1       /* the caller plays and records a talk's sound; no value */
#define CLIENT_DEVMODE_TALK_ENCODE 2          /* QXDEV_TALKDECODE_INFO: the talk's sound format */
#define CLIENT_DEVMODE_RECORD_QUERY 3         /* the record query's settings record, kept as given */
#define CLIENT_DEVMODE_USER_RIGHTS 4          /* int: 1 reads the user's rights from the device, 0 allows all */
#define CLIENT_DEVMODE_TALK_CHANNEL 5         /* int: the talk's channel, below the channel count */
#define CLIENT_DEVMODE_RECORD_STREAM_TYPE 6   /* int: the stream record queries ask for, a CLIENT_RECORD_STREAM_* (RecordSearchSdk.h) */
#define CLIENT_DEVMODE_TALK_SPEAK 7           /* {dwSize, speak mode, talk channel, wait-for-answer flag} */
#define CLIENT_DEVMODE_RECORD_TYPE 8          /* int: the record type playbacks by time look for */
#define CLIENT_DEVMODE_AV_TALK_MODE 9         /* AV library devices: the talk's mode and target record */
#define CLIENT_DEVMODE_PLAYBACK_TIME_MODE 10  /* int: the time mode of a playback by record file, below */
#define CLIENT_DEVMODE_TALK_TRANSFER 11       /* tagNET_TALK_TRANSFER_PARAM */
#define CLIENT_DEVMODE_CONFIG_TARGET 13       /* int: the target of the typed configuration's capability query */
/* The values of CLIENT_DEVMODE_PLAYBACK_TIME_MODE: how a playback by record
 * file (CLIENT_PlayBackByRecordFile and its kin) asks the device for the file.
 * A login starts with CLIENT_PLAYBACK_TIME_MODE_FILE. */
#define CLIENT_PLAYBACK_TIME_MODE_FILE 0 /* by the file's place on the disk (drive, cluster), as the record names it */
#define CLIENT_PLAYBACK_TIME_MODE_TIME 1 /* as 0, with the record's end time: the device plays by time up to it */
CLIENT_SDK_API BOOL CLIENT_SetDeviceMode(LLONG lLoginID, int emType, void* pValue);
CLIENT_SDK_API BOOL CLIENT_SetRealplayBufferPolicy(LLONG lPlayHandle, tagNET_IN_BUFFER_POLICY* pInBuf,
                                                   unsigned int nWaitTime);
/* The streams CLIENT_MakeKeyFrame asks a key frame of (nSubChannel); only
 * the number's low byte is sent to the device. */
#define CLIENT_KEYFRAME_MAIN_STREAM 0
#define CLIENT_KEYFRAME_EXTRA_STREAM1 1
#define CLIENT_KEYFRAME_EXTRA_STREAM2 2
#define CLIENT_KEYFRAME_EXTRA_STREAM3 3
CLIENT_SDK_API BOOL CLIENT_MakeKeyFrame(LLONG lLoginID, int nChannelID, int nSubChannel);

/* One channel of a batch start, and what the device answered for it. */
typedef struct QXDEV_IN_MULTIPLAY_PARAM {
    int nChannel;
    int nPlayType; /* CLIENT_RTYPE_REALPLAY, _REALPLAY_MAIN or _REALPLAY_EXTRA1 to 3; another skips the channel */
    unsigned char reserved[32];
} QXDEV_IN_MULTIPLAY_PARAM;
typedef struct QXDEV_OUT_MULTIPLAY_PARAM {
    int nChannel;
    LLONG lRealHandle;
    unsigned char reserved[32];
} QXDEV_OUT_MULTIPLAY_PARAM;

CLIENT_SDK_ASSERT(sizeof(QXDEV_IN_MULTIPLAY_PARAM) == 40, "QXDEV_IN_MULTIPLAY_PARAM");
CLIENT_SDK_ASSERT(sizeof(QXDEV_OUT_MULTIPLAY_PARAM) == 48, "QXDEV_OUT_MULTIPLAY_PARAM");

CLIENT_SDK_API BOOL CLIENT_MultiRealPlay(LLONG lLoginID, QXDEV_IN_MULTIPLAY_PARAM* pInBuf, int nInBufLen,
                                         QXDEV_OUT_MULTIPLAY_PARAM* pOutBuf, int nOutBufLen, int* pRetLen);
CLIENT_SDK_API BOOL CLIENT_StopMultiRealPlay(LLONG* lRealHandles, int nNumOfHandles);

#endif /* STROVIN_DEVICESDK_LIVEVIEWSDK_H */
