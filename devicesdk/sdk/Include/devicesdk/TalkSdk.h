/* Talk with a device, audio broadcast, local audio capture, encoding and decoding, and the
 * talk-state subscription. */
#ifndef STROVIN_DEVICESDK_TALKSDK_H
#define STROVIN_DEVICESDK_TALKSDK_H

#include "devicesdk/SdkBase.h"

typedef struct QX_AUDIO_FORMAT {
    uint8_t byFormatTag;
    uint8_t pad1;
    uint16_t nChannels;
    uint16_t wBitsPerSample;
    uint16_t pad2;
    uint32_t nSamplesPerSec;
} QX_AUDIO_FORMAT;
typedef struct tagNET_IN_START_CHANNEL_INFO {
    uint32_t dwSize;
    int nCount;
    int nChannels[32];
    unsigned char byReserved[16];
} tagNET_IN_START_CHANNEL_INFO;
typedef struct tagNET_OUT_START_CHANNEL_INFO {
    uint32_t dwSize;
    int nToken;
    int nFrequency;
    int nDepth;
    int emCompression;
} tagNET_OUT_START_CHANNEL_INFO;
typedef struct tagNET_TALK_CHANNEL_SENDDATA_IN {
    uint32_t dwSize;
    unsigned char* pSendBuf;
    int nSendBufLen;
} tagNET_TALK_CHANNEL_SENDDATA_IN;

/* State: 1 inviting, 2 ringing, 3 answered, 4 refused, 5 hung up, 6 busy,
 * 7 cancelled, 0 other. Ports and media address are set when answered. */
typedef struct tagNET_TALK_STATE {
    uint32_t dwSize;
    char szCallID[64];
    int nAudioPort;
    int nVideoPort;
    char szMediaAddr[16];
    int emTalkState;
    int nNumberCount;
    char szNumbers[128][32];
} tagNET_TALK_STATE;
typedef struct tagNET_OUT_ATTACH_TALK_STATE {
    uint32_t dwSize;
    char szCallID[64];
} tagNET_OUT_ATTACH_TALK_STATE;

/* State type 9: the audio formats the device accepts for talk. */
typedef struct QXDEV_TALKDECODE_INFO {
    int encodeType;
    int nAudioBit;
    uint32_t dwSampleRate;
    int nPacketPeriod;
    char reserved[60];
} QXDEV_TALKDECODE_INFO;
typedef struct QXDEV_TALKFORMAT_LIST {
    int nSupportNum;
    QXDEV_TALKDECODE_INFO type[64];
    char reserved[64];
} QXDEV_TALKFORMAT_LIST;
typedef void (*pfAudioDataCallBack)(LLONG lTalkHandle, char* pDataBuf, unsigned int dwBufSize,
                                    unsigned char byAudioFlag, LLONG dwUser);
typedef void (*fAttachTalkStateCallBack)(LLONG lAttachHandle, tagNET_TALK_STATE* pstState, int nStateSize,
                                         LDWORD dwUser);
typedef struct tagNET_IN_ATTACH_TALK_STATE {
    uint32_t dwSize;
    int nChannel;
    fAttachTalkStateCallBack cbAttachTalkState;
    LDWORD dwUser;
} tagNET_IN_ATTACH_TALK_STATE;

CLIENT_SDK_ASSERT(sizeof(QX_AUDIO_FORMAT) == 12, "QX_AUDIO_FORMAT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_START_CHANNEL_INFO) == 152, "tagNET_IN_START_CHANNEL_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_START_CHANNEL_INFO) == 20, "tagNET_OUT_START_CHANNEL_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_TALK_CHANNEL_SENDDATA_IN) == 24, "tagNET_TALK_CHANNEL_SENDDATA_IN");

CLIENT_SDK_API LLONG CLIENT_StartTalkEx(LLONG lLoginID, pfAudioDataCallBack pfcb, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_SetAudioClientVolume(LLONG lTalkHandle, unsigned int wVolume);
CLIENT_SDK_API LLONG CLIENT_TalkSendData(LLONG lTalkHandle, char* pSendBuf, unsigned int dwBufSize);
CLIENT_SDK_API BOOL CLIENT_RecordStart(void);
CLIENT_SDK_API BOOL CLIENT_RecordStop(void);
CLIENT_SDK_API BOOL CLIENT_RecordStartEx(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_RecordStopEx(LLONG lLoginID);
CLIENT_SDK_API void CLIENT_AudioDec(char* pAudioDataBuf, unsigned int dwBufSize);
CLIENT_SDK_API BOOL CLIENT_AudioDecEx(LLONG lTalkHandle, char* pAudioDataBuf, unsigned int dwBufSize);
CLIENT_SDK_API BOOL CLIENT_StopTalkEx(LLONG lTalkHandle);
CLIENT_SDK_API BOOL CLIENT_AudioBroadcastAddDev(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_AudioBroadcastDelDev(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_InitAudioEncode(QX_AUDIO_FORMAT aft);
CLIENT_SDK_API BOOL CLIENT_AudioEncode(LLONG lTalkHandle, unsigned char* lpInBuf, unsigned int* lpInLen,
                                       unsigned char* lpOutBuf, unsigned int* lpOutLen);
CLIENT_SDK_API BOOL CLIENT_ReleaseAudioEncode(void);

/* Retired: always 0 with last error CLIENT_ERR_RETIRED. */
CLIENT_SDK_API LLONG CLIENT_StartTalk(LLONG lRealHandle, BOOL bCustomSend);
CLIENT_SDK_API BOOL CLIENT_StopTalk(LLONG lTalkHandle);
CLIENT_SDK_API LLONG CLIENT_SendTalkData_Custom(LLONG lTalkHandle, char* pSendBuf, unsigned int dwBufSize);
CLIENT_SDK_API LLONG CLIENT_StartTalkChannel(LLONG lLoginID, const tagNET_IN_START_CHANNEL_INFO* pstInParam,
                                             tagNET_OUT_START_CHANNEL_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_TalkChannelSendData(LLONG lSpeakHandle, const tagNET_TALK_CHANNEL_SENDDATA_IN* pstInParam,
                                               void* pstOutParam, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopTalkChannel(LLONG lSpeakHandle);
CLIENT_SDK_API LLONG CLIENT_AttachTalkState(LLONG lLoginID, tagNET_IN_ATTACH_TALK_STATE* pstInParam,
                                            tagNET_OUT_ATTACH_TALK_STATE* pstOutParam, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachTalkState(LLONG lAttachHandle);

CLIENT_SDK_ASSERT(sizeof(QXDEV_TALKFORMAT_LIST) == 4932, "QXDEV_TALKFORMAT_LIST");

typedef struct tagNET_ENCODE_CHANNELTITLE_INFO {
    uint32_t dwSize;
    char szChannelName[256];
} tagNET_ENCODE_CHANNELTITLE_INFO;
typedef struct tagNET_AUDIOIN_DENOISE_INFO {
    uint32_t dwSize;
    int bEnable;
} tagNET_AUDIOIN_DENOISE_INFO;
typedef struct tagNET_AUDIOIN_VOLUME_INFO {
    uint32_t dwSize;
    int nVolume;
} tagNET_AUDIOIN_VOLUME_INFO;
typedef struct tagNET_AUDIOOUT_VOLUME_INFO {
    uint32_t dwSize;
    int nVolume;
} tagNET_AUDIOOUT_VOLUME_INFO;

/* 1 "mute", 2 "notice", 3 "alert"; 0 unknown. */
typedef struct tagNET_ALARM_SOUND_INFO {
    uint32_t dwSize;
    int emSound;
} tagNET_ALARM_SOUND_INFO;
typedef struct tagNET_ENCODE_AUDIO_SOURCE_INFO {
    uint32_t dwSize;
    int nSourceNum;    /* entries a write takes */
    int nRetSourceNum; /* entries a read filled */
    int emSourceType[24]; /* tagNET_EM_AUDIOIN_SOURCE_TYPE */
} tagNET_ENCODE_AUDIO_SOURCE_INFO;
typedef struct tagNET_CTRL_START_PLAYAUDIO {
    uint32_t dwSize;
    char szAudioPath[260];
} tagNET_CTRL_START_PLAYAUDIO;
typedef struct tagNET_CTRL_PLAYAUDIO_INFO {
    uint32_t dwSize;
    int emType;
    char szDetail[128];
} tagNET_CTRL_PLAYAUDIO_INFO;
typedef struct tagNET_CTRL_START_PLAYAUDIOEX {
    uint32_t dwSize;
    /* At most 16 are sent. */
    int nCount;
    tagNET_CTRL_PLAYAUDIO_INFO stuInfo[16];
} tagNET_CTRL_START_PLAYAUDIOEX;
typedef struct tagNET_SPEAK_FILE_INFO {
    uint32_t dwSize;
    char szFilePath[260];
    int emAction;
    /* "SaveFlag" is true only for 1. */
    int nSaveFlag;
} tagNET_SPEAK_FILE_INFO;
typedef struct tagNET_CTRL_UPDATE_FILES {
    uint32_t dwSize;
    /* At most 32 are sent. */
    int nFileCount;
    tagNET_SPEAK_FILE_INFO stuFiles[32];
} tagNET_CTRL_UPDATE_FILES;

#endif /* STROVIN_DEVICESDK_TALKSDK_H */
