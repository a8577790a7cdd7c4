/* The device SDK's exported C interface: start-up and settings, logins,
 * live view, decoder controls, talk, PTZ and the last error of each calling
 * thread. Every function is callable from C; handles are pointer-sized
 * signed integers (0 = none) and must be kept whole.
 *
 * Callers include only this header and link libstrovin. The library's own
 * sources define STROVIN_CLIENT_SDK_INTERNAL after including its internal
 * structure definitions, so the compiler checks every declaration below
 * against the functions the library defines. */
#ifndef STROVIN_DEVICESDK_CLIENTSDK_H
#define STROVIN_DEVICESDK_CLIENTSDK_H

#include <stdint.h>

#ifdef __cplusplus
#define CLIENT_SDK_API extern "C" __attribute__((visibility("default")))
#define CLIENT_SDK_ASSERT(condition, why) static_assert(condition, why)
#else
#define CLIENT_SDK_API extern __attribute__((visibility("default")))
#define CLIENT_SDK_ASSERT(condition, why) _Static_assert(condition, why)
#endif

typedef int BOOL;
typedef long LLONG;
typedef long long LDWORD;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

#ifndef STROVIN_CLIENT_SDK_INTERNAL

typedef struct NET_TIME {
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
} NET_TIME;

typedef struct NET_DEVICEINFO {
    uint8_t sSerialNumber[48];
    uint8_t byAlarmInPortNum;
    uint8_t byAlarmOutPortNum;
    uint8_t byDiskNum;
    uint8_t byDVRType;
    uint8_t byChanNum;
} NET_DEVICEINFO;

typedef struct NET_DEVICEINFO_Ex {
    uint8_t sSerialNumber[48];
    int nAlarmInPortNum;
    int nAlarmOutPortNum;
    int nDiskNum;
    int nDVRType;
    int nChanNum;
    uint8_t byLimitLoginTimes;
    uint8_t byLeftLogTimes;
    uint8_t bReserved[2];
    int nLockLeftTime;
    char Reserved[24];
} NET_DEVICEINFO_Ex;

typedef struct NET_PARAM {
    int nWaittime;
    int nConnectTime;
    int nConnectTryNum;
    int nSubConnectSpaceTime;
    int nGetDevInfoTime;
    int nConnectBufSize;
    int nGetConnInfoTime;
    int nSearchRecordTime;
    int nsubDisconnetTime;
    uint8_t byNetType;
    uint8_t byPlaybackBufSize;
    uint8_t bDetectDisconnTime;
    uint8_t bKeepLifeInterval;
    int nPicBufSize;
} NET_PARAM;

typedef struct tagNET_IN_LOGIN_POLICY_PARAM {
    uint32_t dwSize;
    int nDevPort;
    const char* szDevIp;
    const char* szUserName;
    const char* szPassword;
    int emSpecCap;
    void* pCapParam;
    int nLoginPolicy;
    int nPolicyValue;
} tagNET_IN_LOGIN_POLICY_PARAM;

typedef struct tagNET_OUT_LOGIN_POLICY_PARAM {
    uint32_t dwSize;
    NET_DEVICEINFO_Ex stuDeviceInfo;
} tagNET_OUT_LOGIN_POLICY_PARAM;

typedef struct tagNET_IN_BUFFER_POLICY {
    uint32_t dwSize;
    int nStreamType;
    int nPolicy;
} tagNET_IN_BUFFER_POLICY;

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
    int nChannelCount;
    int nChannels[32];
    unsigned char reserved[16];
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

/* Live data: type 0 is the device's stream as it came. */
typedef void (*fRealDataCallBack)(LLONG lRealHandle, unsigned int dwDataType, unsigned char* pBuffer,
                                  unsigned int dwBufSize, LLONG dwUser);
typedef void (*fRealDataCallBackEx)(LLONG lRealHandle, unsigned int dwDataType, unsigned char* pBuffer,
                                    unsigned int dwBufSize, int param, LLONG dwUser);
typedef void (*fRealPlayDisConnect)(LLONG lOperateHandle, int dwEventType, void* param, LDWORD dwUser);
typedef void (*fRealPlayHandle)(LLONG lRealHandle, LLONG lLoginID, int nChannelID, void* hWnd, LLONG dwUser);
typedef void (*pfAudioDataCallBack)(LLONG lTalkHandle, char* pDataBuf, unsigned int dwBufSize,
                                    unsigned char byAudioFlag, LLONG dwUser);

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

/* The asynchronous login of the AV network library (absent on this platform). */
typedef struct tagNET_IN_STARTLOGINEX {
    uint32_t dwSize;
    const char* szIp;
    unsigned int nPort;
    const char* szName;
    const char* szPwd;
    int emSpecCap;
    void* pCapParam;
} tagNET_IN_STARTLOGINEX;

typedef struct tagNET_OUT_STARTLOGINEX {
    uint32_t dwSize;
} tagNET_OUT_STARTLOGINEX;

/* Structures the library reads through pointers only until their modules join. */
typedef struct tagNET_IN_ATTACH_TALK_STATE tagNET_IN_ATTACH_TALK_STATE;
typedef struct tagNET_OUT_ATTACH_TALK_STATE tagNET_OUT_ATTACH_TALK_STATE;
typedef struct tagNET_FRAME_DECODE_INFO tagNET_FRAME_DECODE_INFO;
typedef struct tagNET_FRAME_INFO_EX tagNET_FRAME_INFO_EX;

/* The layouts both sides of the interface must agree on. */
CLIENT_SDK_ASSERT(sizeof(NET_TIME) == 24, "NET_TIME");
CLIENT_SDK_ASSERT(sizeof(NET_DEVICEINFO) == 53, "NET_DEVICEINFO");
CLIENT_SDK_ASSERT(sizeof(NET_DEVICEINFO_Ex) == 100, "NET_DEVICEINFO_Ex");
CLIENT_SDK_ASSERT(sizeof(NET_PARAM) == 44, "NET_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_LOGIN_POLICY_PARAM) == 56, "tagNET_IN_LOGIN_POLICY_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_LOGIN_POLICY_PARAM) == 104, "tagNET_OUT_LOGIN_POLICY_PARAM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_BUFFER_POLICY) == 12, "tagNET_IN_BUFFER_POLICY");
CLIENT_SDK_ASSERT(sizeof(QX_AUDIO_FORMAT) == 12, "QX_AUDIO_FORMAT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_START_CHANNEL_INFO) == 152, "tagNET_IN_START_CHANNEL_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_START_CHANNEL_INFO) == 20, "tagNET_OUT_START_CHANNEL_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_TALK_CHANNEL_SENDDATA_IN) == 24, "tagNET_TALK_CHANNEL_SENDDATA_IN");
CLIENT_SDK_ASSERT(sizeof(LLONG) == sizeof(void*), "handles are pointer-sized");

/* Process-wide callbacks. */
typedef void (*fDisConnect)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, LDWORD dwUser);
typedef void (*fHaveReConnect)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, LDWORD dwUser);
typedef void (*fSubDisConnect)(int emInterfaceType, int bOnline, LLONG lOperateHandle, LLONG lLoginID,
                               LDWORD dwUser);
typedef int (*fMessCallBack)(int lCommand, LLONG lLoginID, char* pBuf, unsigned int dwBufLen, char* pchDVRIP,
                             int nDVRPort, LDWORD dwUser);
typedef int (*fMessCallBackEx1)(int lCommand, LLONG lLoginID, char* pBuf, unsigned int dwBufLen, char* pchDVRIP,
                                int nDVRPort, int bAlarmAckFlag, int nEventID, LDWORD dwUser);
typedef void (*fDrawCallBack)(LLONG lLoginID, LLONG lPlayHandle, void* hDC, LDWORD dwUser);
/* The outcome of CLIENT_StartLogin, once, on the SDK's login thread. */
typedef void (*fHaveLogin)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, unsigned int bOnline,
                           NET_DEVICEINFO_Ex stuDeviceInfo, int nError, LLONG dwUser, void* reserved);
typedef void (*fDecCBFun)(LLONG lLoginID, LLONG lPlayHandle, tagNET_FRAME_DECODE_INFO* pFrameDecodeInfo,
                          tagNET_FRAME_INFO_EX* pFrameInfo, LLONG dwUserData, LLONG dwReserved);

/* Optimisation modes of CLIENT_SetOptimizeMode. */
#define EM_OPT_TYPE_MOBILE_V1 1
#define EM_OPT_TYPE_P2P_NETPARAM_V1 2

/* ---- Start-up, settings and the last error ---- */
CLIENT_SDK_API unsigned int CLIENT_GetLastError(void);
CLIENT_SDK_API BOOL CLIENT_Init(fDisConnect cbDisConnect, LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_InitEx(fDisConnect cbDisConnect, LDWORD dwUser, void* lpInitParam);
CLIENT_SDK_API void CLIENT_Cleanup(void);
CLIENT_SDK_API void CLIENT_SetAutoReconnect(fHaveReConnect cbAutoConnect, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_SetSubconnCallBack(fSubDisConnect cbSubDisConnect, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_SetConnectTime(int nWaitTime, int nTryTimes);
CLIENT_SDK_API void CLIENT_SetNetworkParam(NET_PARAM* pNetParam);
CLIENT_SDK_API void CLIENT_SetDVRMessCallBack(fMessCallBack cbMessage, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_SetDVRMessCallBackEx1(fMessCallBackEx1 cbMessage, LDWORD dwUser);
CLIENT_SDK_API void CLIENT_RigisterDrawFun(fDrawCallBack cbDraw, LDWORD dwUser);
CLIENT_SDK_API unsigned int CLIENT_GetSDKVersion(void);

/* ---- Logins ---- */
CLIENT_SDK_API LLONG CLIENT_Login(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                  const char* pchPassword, NET_DEVICEINFO* lpDeviceInfo, int* error);
CLIENT_SDK_API LLONG CLIENT_LoginEx(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                    const char* pchPassword, int nSpecCap, void* pCapParam,
                                    NET_DEVICEINFO* lpDeviceInfo, int* error);
CLIENT_SDK_API LLONG CLIENT_LoginEx2(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                     const char* pchPassword, int emSpecCap, void* pCapParam,
                                     NET_DEVICEINFO_Ex* lpDeviceInfo, int* error);
CLIENT_SDK_API LLONG CLIENT_LoginWithPolicy(const tagNET_IN_LOGIN_POLICY_PARAM* pstInParam,
                                            tagNET_OUT_LOGIN_POLICY_PARAM* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_StartLogin(const char* pchDVRIP, int wDVRPort, const char* pchUserName,
                                       const char* pchPassword, int emSpecCap, void* pCapParam,
                                       fHaveLogin cbLogin, LLONG dwUser);
CLIENT_SDK_API LLONG CLIENT_StartLoginEx(const tagNET_IN_STARTLOGINEX* pInParam, tagNET_OUT_STARTLOGINEX* pOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLogin(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StopLoginEx(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_Logout(LLONG lLoginID);

/* ---- Live view ---- */
CLIENT_SDK_API BOOL CLIENT_AdjustFluency(LLONG lRealHandle, int nLevel);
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
CLIENT_SDK_API BOOL CLIENT_SetRealDataCallBackEx(LLONG lRealHandle, fRealDataCallBackEx cbRealData, LLONG dwUser,
                                                 unsigned int dwFlag);
CLIENT_SDK_API int CLIENT_GetRealPlayPort(LLONG hRealPlayHandle);
CLIENT_SDK_API BOOL CLIENT_SetPlayerBufNumber(LLONG lRealHandle, unsigned int dwBufNum);
CLIENT_SDK_API BOOL CLIENT_SetDeviceMode(LLONG lLoginID, int emType, void* pValue);

/* ---- Decoding of a live view or playback (values wider than the decoder's are cut) ---- */
CLIENT_SDK_API BOOL CLIENT_ClientSetVideoEffect(LLONG lPlayHandle, unsigned int nBrightness, unsigned int nContrast,
                                                unsigned int nHue, unsigned int nSaturation);
CLIENT_SDK_API BOOL CLIENT_ClientGetVideoEffect(LLONG lPlayHandle, unsigned char* nBrightness,
                                                unsigned char* nContrast, unsigned char* nHue,
                                                unsigned char* nSaturation);
CLIENT_SDK_API BOOL CLIENT_OpenSound(LLONG hPlayHandle);
CLIENT_SDK_API BOOL CLIENT_CloseSound(void);
CLIENT_SDK_API BOOL CLIENT_SetVolume(LLONG lPlayHandle, int nVolume);
CLIENT_SDK_API BOOL CLIENT_PlayEnableLargePicAdjustment(LLONG lPlayHandle, BOOL bEnable);
CLIENT_SDK_API BOOL CLIENT_CapturePicture(LLONG hPlayHandle, const char* pchPicFileName);
CLIENT_SDK_API BOOL CLIENT_CapturePictureEx(LLONG hPlayHandle, const char* pchPicFileName, int eFormat);
CLIENT_SDK_API BOOL CLIENT_GetPicJPEG(LLONG hPlayHandle, unsigned char* pJpegBuf, unsigned int dwBufSize,
                                      unsigned int* pJpegSize, int quality);
CLIENT_SDK_API int CLIENT_GetPlayBackPort(LLONG hPlayBackHandle);
CLIENT_SDK_API BOOL CLIENT_GetFramePlayBack(LLONG lPlayHandle, int* fileframerate, int* playframerate);

/* ---- Talk and local audio ---- */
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
/* Retired: always 0 with last error 0x80000205. */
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

/* ---- PTZ ---- */
CLIENT_SDK_API BOOL CLIENT_PTZControl(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, unsigned int dwStep,
                                      BOOL dwStop);
CLIENT_SDK_API BOOL CLIENT_QXPTZControl(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1,
                                        int param2, int param3, BOOL dwStop, void* param4);
CLIENT_SDK_API BOOL CLIENT_QXPTZControlEx(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1,
                                          int param2, int param3, BOOL dwStop);
CLIENT_SDK_API BOOL CLIENT_QXPTZControlEx2(LLONG lLoginID, int nChannelID, unsigned int dwPTZCommand, int param1,
                                           int param2, int param3, BOOL dwStop, void* param4);
CLIENT_SDK_API BOOL CLIENT_QXPTZAreaScan(LLONG lLoginID, unsigned int dwPTZCommand, char* szInBuffer,
                                         unsigned int dwInBufferSize, char* szOutBuffer,
                                         unsigned int dwOutBufferSize, int nWaitTime);
CLIENT_SDK_API void CLIENT_PTZCmdSendIntervalTime(unsigned int dwIntervalTime);

/* ---- Optimisation, decoder callback and play-handle settings ---- */
CLIENT_SDK_API BOOL CLIENT_SetOptimizeMode(int emType, void* pParam);
CLIENT_SDK_API void CLIENT_SetDecCallBack(fDecCBFun cbDecCallBack, LLONG dwUserData, LLONG Reserved);
CLIENT_SDK_API void CLIENT_SetDecCallBackEx(fDecCBFun cbDecCallBack, LLONG dwUserData, int nMode, LLONG Reserved);
CLIENT_SDK_API BOOL CLIENT_SetSecurityKey(LLONG lPlayHandle, const char* szKey, unsigned int nKeyLen);
CLIENT_SDK_API BOOL CLIENT_SetRealplayBufferPolicy(LLONG lPlayHandle, tagNET_IN_BUFFER_POLICY* pInBuf,
                                                   unsigned int nWaitTime);

/* ---- The configuration codec (libstrovin's codec component) ---- */
CLIENT_SDK_API int CLIENT_ParseData(const char* szCommand, char* szInBuffer, void* lpOutBuffer,
                                    unsigned int dwOutBufferSize, unsigned int* pRetLen);
CLIENT_SDK_API int CLIENT_PacketData(const char* szCommand, void* lpInBuffer, unsigned int dwInBufferSize,
                                     char* szOutBuffer, unsigned int dwOutBufferSize);


/* ---- Appended declarations (second half of the interface) ----
 * Further families follow here; every exported name is also listed in a
 * file of devicesdk/api/exports/, which the exported-name test reads. */

#endif /* STROVIN_DEVICESDK_CLIENTSDK_H */
