/* Playback of recordings by file and by time, its controls, and downloads. */
#ifndef STROVIN_DEVICESDK_PLAYBACKSDK_H
#define STROVIN_DEVICESDK_PLAYBACKSDK_H

#include "devicesdk/SdkBase.h"

/* The record bitmap of CLIENT_GetBitmap: for each channel one bit per slot
 * of the period (emAccuracy 0 a day, 1 an hour, 2 five minutes), set where a
 * recording exists. */
typedef struct tagQX_IN_BITMAP {
    uint32_t dwSize;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nChannels[256]; /* the list ends at the first 0 */
    int emAccuracy;
} tagQX_IN_BITMAP;
typedef struct tagQX_BITMAP_INFO {
    uint32_t dwSize;
    int nChannel;
    uint8_t byBitmap[256]; /* slot i is bit i % 8 of byte i / 8 */
    int nBitNum;
} tagQX_BITMAP_INFO;
typedef struct tagQX_OUT_BITMAP {
    uint32_t dwSize;
    tagQX_BITMAP_INFO* pstuBitmapInfos; /* stepped by the first entry's dwSize */
    int nMaxBitmapNum;
    int nRetBitmapNum;
} tagQX_OUT_BITMAP;

/* Smart search within a running playback. */
typedef struct IntelligentSearchPlay {
    int16_t nLeft;
    int16_t nRight;
    int16_t nTop;
    int16_t nBottom;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    uint8_t bStart;
} IntelligentSearchPlay;

CLIENT_SDK_API int CLIENT_GetPlayBackPort(LLONG hPlayBackHandle);
CLIENT_SDK_API BOOL CLIENT_GetFramePlayBack(LLONG lPlayHandle, int* fileframerate, int* playframerate);

/* Playback and download callbacks, on the SDK's threads. */
typedef void (*fPlayDisConnectCallBack)(LLONG lPlayHandle, int eventType, void* info, LLONG dwUser);
typedef void (*fYUVDataCallBack)(LLONG lPlayHandle, unsigned char* data, int length, LLONG dwUser);
typedef void (*fTimeDownLoadPosCallBack)(LLONG lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, int index,
                                         NET_RECORDFILE_INFO recordfileinfo, LLONG dwUser);

/* Download progress and data, on the SDK's threads. */
typedef void (*fDownLoadPosCallBack)(LLONG lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, LLONG dwUser);
typedef int (*fDataCallBack)(LLONG lRealHandle, uint32_t dwDataType, unsigned char* pBuffer, uint32_t dwBufSize,
                             LLONG dwUser);
typedef struct tagNET_IN_PLAYBACK_BYTIME_PROXY {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME* lpStartTime;
    NET_TIME* lpStopTime;
    void* hWnd;
    fDownLoadPosCallBack cbDownLoadPos;
    LLONG dwPosUser;
    fDataCallBack fDownLoadDataCallBack;
    LLONG dwDataUser;
    char szCardID[128];
} tagNET_IN_PLAYBACK_BYTIME_PROXY;
typedef struct tagNET_IN_PLAYBACK_BYFILE_PROXY {
    uint32_t dwSize;
    NET_RECORDFILE_INFO* lpRecordFile;
    void* hWnd;
    fDownLoadPosCallBack cbDownLoadPos;
    LLONG dwPosUser;
    fDataCallBack fDownLoadDataCallBack;
    LLONG dwDataUser;
    char szCardID[128];
} tagNET_IN_PLAYBACK_BYFILE_PROXY;
typedef struct tagNET_OUT_PLAYBACK_BYTIME_PROXY {
    uint32_t dwSize;
} tagNET_OUT_PLAYBACK_BYTIME_PROXY;
typedef struct tagNET_OUT_PLAYBACK_BYFILE_PROXY {
    uint32_t dwSize;
} tagNET_OUT_PLAYBACK_BYFILE_PROXY;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PLAYBACK_BYTIME_PROXY) == 192, "tagNET_IN_PLAYBACK_BYTIME_PROXY");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PLAYBACK_BYFILE_PROXY) == 184, "tagNET_IN_PLAYBACK_BYFILE_PROXY");

/* The proxy playbacks' inputs, laid out with the callbacks above. */
/* The input of CLIENT_PlayBackByTimeEx2; no size field. */
typedef struct NET_IN_PLAY_BACK_BY_TIME_INFO {
    NET_TIME stStartTime;
    NET_TIME stStopTime;
    void* hWnd;
    fDownLoadPosCallBack cbDownLoadPos;
    LLONG dwPosUser;
    fDataCallBack fDownLoadDataCallBack;
    LLONG dwDataUser;
    int nPlayDirection; /* 0 forward, 1 backward */
    int nWaittime;
} NET_IN_PLAY_BACK_BY_TIME_INFO;

CLIENT_SDK_ASSERT(sizeof(NET_IN_PLAY_BACK_BY_TIME_INFO) == 96, "NET_IN_PLAY_BACK_BY_TIME_INFO");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_BITMAP) == 1080, "tagQX_IN_BITMAP");
CLIENT_SDK_ASSERT(sizeof(tagQX_BITMAP_INFO) == 268, "tagQX_BITMAP_INFO");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_BITMAP) == 24, "tagQX_OUT_BITMAP");
CLIENT_SDK_ASSERT(sizeof(IntelligentSearchPlay) == 60, "IntelligentSearchPlay");

CLIENT_SDK_API LLONG CLIENT_PlayBackByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                 fDownLoadPosCallBack cbDownLoadPos, LLONG dwUserData);
CLIENT_SDK_API LLONG CLIENT_PlayBackByRecordFileEx(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                   fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                   fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser);
CLIENT_SDK_API LLONG CLIENT_StartPlayBackByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile, void* hWnd,
                                                      fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                      fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                      fPlayDisConnectCallBack fDisConnectCallBack, LLONG dwDisUser,
                                                      unsigned int dwWaitTime);
CLIENT_SDK_API LLONG CLIENT_FramCotrolPlayBackByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                           void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                                           LLONG dwPosUser, fDataCallBack fDownLoadDataCallBack,
                                                           LLONG dwDataUser, unsigned int nCutFrameRate);
CLIENT_SDK_API LLONG CLIENT_PlayBackByRecordFileProxy(LLONG lLoginID, tagNET_IN_PLAYBACK_BYFILE_PROXY* pInParam,
                                                      tagNET_OUT_PLAYBACK_BYFILE_PROXY* pOutParam);
CLIENT_SDK_API LLONG CLIENT_PlayBackByTimeProxy(LLONG lLoginID, tagNET_IN_PLAYBACK_BYTIME_PROXY* pInParam,
                                                tagNET_OUT_PLAYBACK_BYTIME_PROXY* pOutParam);
CLIENT_SDK_API BOOL CLIENT_PausePlayBack(LLONG lPlayHandle, BOOL bPause);
CLIENT_SDK_API BOOL CLIENT_SeekPlayBack(LLONG lPlayHandle, unsigned int offsettime, unsigned int offsetbyte);
CLIENT_SDK_API BOOL CLIENT_StopPlayBack(LLONG lPlayHandle);
CLIENT_SDK_API BOOL CLIENT_StepPlayBack(LLONG lPlayHandle, BOOL bStop);
CLIENT_SDK_API BOOL CLIENT_FastPlayBack(LLONG lPlayHandle);
CLIENT_SDK_API BOOL CLIENT_SlowPlayBack(LLONG lPlayHandle);
CLIENT_SDK_API BOOL CLIENT_NormalPlayBack(LLONG lPlayHandle);
CLIENT_SDK_API BOOL CLIENT_PlayBackControlDirection(LLONG lPlayHandle, BOOL bBackward);
CLIENT_SDK_API BOOL CLIENT_SmartSearchPlayBack(LLONG lPlayHandle, IntelligentSearchPlay* lpPlayBackParam);
CLIENT_SDK_API BOOL CLIENT_SetFramePlayBack(LLONG lPlayHandle, int framerate);
CLIENT_SDK_API BOOL CLIENT_GetPlayBackOsdTime(LLONG lPlayHandle, NET_TIME* lpOsdTime, NET_TIME* lpStartTime,
                                              NET_TIME* lpEndTime);
CLIENT_SDK_API LLONG CLIENT_DownloadByRecordFile(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                 char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                 LLONG dwUserData);
CLIENT_SDK_API LLONG CLIENT_DownloadByRecordFileEx(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                   char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                   LLONG dwUserData, fDataCallBack fDownLoadDataCallBack,
                                                   LLONG dwDataUser, void* pReserved);
CLIENT_SDK_API LLONG CLIENT_DownloadByRecordFileEx2(LLONG lLoginID, NET_RECORDFILE_INFO* lpRecordFile,
                                                    char* sSavedFileName, fDownLoadPosCallBack cbDownLoadPos,
                                                    LLONG dwUserData, fDataCallBack fDownLoadDataCallBack,
                                                    LLONG dwDataUser, int scType);
CLIENT_SDK_API LLONG CLIENT_DownloadByTime(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                           NET_TIME* tmEnd, char* sSavedFileName,
                                           fTimeDownLoadPosCallBack cbTimeDownLoadPos, LLONG dwUserData);
CLIENT_SDK_API LLONG CLIENT_DownloadByTimeEx(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                             NET_TIME* tmEnd, char* sSavedFileName,
                                             fTimeDownLoadPosCallBack cbTimeDownLoadPos, LLONG dwUserData,
                                             fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                             void* pReserved);
CLIENT_SDK_API LLONG CLIENT_DownloadByTimeEx2(LLONG lLoginID, int nChannelId, int nRecordFileType, NET_TIME* tmStart,
                                              NET_TIME* tmEnd, char* sSavedFileName,
                                              fTimeDownLoadPosCallBack cbTimeDownLoadPos, LLONG dwUserData,
                                              fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser, int scType);
CLIENT_SDK_API BOOL CLIENT_StopDownload(LLONG lFileHandle);
CLIENT_SDK_API LLONG CLIENT_PlayBackByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                           NET_TIME* lpStopTime, void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                           LLONG dwPosUser);
CLIENT_SDK_API LLONG CLIENT_PlayBackByTimeEx(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                             NET_TIME* lpStopTime, void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                             LLONG dwPosUser, fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser);
CLIENT_SDK_API LLONG CLIENT_PlayBackByTimeEx2(LLONG lLoginID, int nChannelID, NET_IN_PLAY_BACK_BY_TIME_INFO* pstNetIn,
                                              void* pstNetOut);
CLIENT_SDK_API LLONG CLIENT_StartPlayBackByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                                NET_TIME* lpStopTime, void* hWnd, fDownLoadPosCallBack cbDownLoadPos,
                                                LLONG dwPosUser, fDataCallBack fDownLoadDataCallBack,
                                                LLONG dwDataUser, fPlayDisConnectCallBack fDisConnectCallBack,
                                                LLONG dwDisUser, unsigned int dwWaitTime);
CLIENT_SDK_API LLONG CLIENT_FramCotrolPlayBackByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime,
                                                     NET_TIME* lpStopTime, void* hWnd,
                                                     fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                     fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                     unsigned int nCutFrameRate);

/* Retired: always 0 with CLIENT_ERR_NOT_SUPPORTED. */
CLIENT_SDK_API LLONG CLIENT_GetFileByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime, NET_TIME* lpStopTime,
                                          char* sSavedFileName);
/* Retired as well: no control code (dwControlCode) is carried out, whatever
 * its number; always FALSE with CLIENT_ERR_NOT_SUPPORTED. A playback is
 * steered by CLIENT_PausePlayBack, CLIENT_SeekPlayBack, CLIENT_FastPlayBack,
 * CLIENT_SlowPlayBack, CLIENT_NormalPlayBack and their kin. */
CLIENT_SDK_API BOOL CLIENT_PlayBackControl(LLONG lPlayHandle, unsigned int dwControlCode, unsigned int dwInValue,
                                           unsigned int* lpOutValue);
CLIENT_SDK_API BOOL CLIENT_SetPlaybackYUVCallBack(LLONG lPlayHandle, fYUVDataCallBack cYUVData, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_GetBitmap(LLONG lLoginID, tagQX_IN_BITMAP* pInParam, tagQX_OUT_BITMAP* pOutParam,
                                     int nWaitTime);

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

CLIENT_SDK_ASSERT(sizeof(__NET_MULTI_PLAYBACK_PARAM) == 416, "__NET_MULTI_PLAYBACK_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PLAY_AUDIO_FILE) == 24, "tagNET_IN_PLAY_AUDIO_FILE");

/* The source rectangle of a display region, read by the render only. */
struct QX_DISPLAYRREGION;

/* A playback handle of several channels as one picture; 0 with CLIENT_ERR_NOT_SUPPORTED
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

CLIENT_SDK_API BOOL CLIENT_GetDownloadPos(LLONG lFileHandle, int* nTotalSize, int* nDownLoadSize);

#endif /* STROVIN_DEVICESDK_PLAYBACKSDK_H */
