/* The device SDK's exported C interface: start-up and settings, logins,
 * live view, decoder controls, talk, PTZ and the last error of each calling
 * thread. Every function is callable from C; handles are pointer-sized
 * signed integers (0 = none) and must be kept whole.
 *
 * Callers include only this header and link libstrovin. The library's own
 * sources define STROVIN_CLIENT_SDK_INTERNAL after including its internal
 * structure definitions, so the compiler checks every declaration below
 * against the functions the library defines; the records outside those
 * guards (SdkBase.h, CourseRecordsSdk.h, ConfigRecordsSdk.h) are the
 * library's own definitions, and a layout test holds the guarded ones equal
 * to the library's. */
#ifndef STROVIN_DEVICESDK_CLIENTSDK_H
#define STROVIN_DEVICESDK_CLIENTSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/LoginRecordsSdk.h"

#ifndef STROVIN_CLIENT_SDK_INTERNAL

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
    /* The login's outcome, once (an fHaveLogin), and its user value. */
    void (*cbLogin)(LLONG lLoginID, char* pchDVRIP, int nDVRPort, unsigned int bOnline, NET_DEVICEINFO_Ex stuDeviceInfo,
                    int nError, LLONG dwUser, void* reserved);
    LLONG dwUser;
} tagNET_IN_STARTLOGINEX;

typedef struct tagNET_OUT_STARTLOGINEX {
    uint32_t dwSize;
} tagNET_OUT_STARTLOGINEX;

/* Structures the library reads through pointers only until their modules join. */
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

/* ---- Talk-state subscription ---- */

#ifndef STROVIN_CLIENT_SDK_INTERNAL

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

typedef void (*fAttachTalkStateCallBack)(LLONG lAttachHandle, tagNET_TALK_STATE* pstState, int nStateSize,
                                         LDWORD dwUser);

typedef struct tagNET_IN_ATTACH_TALK_STATE {
    uint32_t dwSize;
    int nChannel;
    fAttachTalkStateCallBack cbAttachTalkState;
    LDWORD dwUser;
} tagNET_IN_ATTACH_TALK_STATE;
typedef struct tagNET_OUT_ATTACH_TALK_STATE {
    uint32_t dwSize;
    char szCallID[64];
} tagNET_OUT_ATTACH_TALK_STATE;

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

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

/* ==== Configuration, state, time, users, logs, push, control, search and
 * initialisation before login ==== */

#ifndef STROVIN_CLIENT_SDK_INTERNAL

typedef struct NET_TIME_EX {
    uint32_t dwYear;
    uint32_t dwMonth;
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
    uint32_t dwMillisecond;
    uint32_t dwUTC;
    uint32_t dwReserved;
} NET_TIME_EX;

/* State type 82: video input and output channel counts. */
typedef struct tagNET_CHN_COUNT_INFO {
    uint32_t dwSize;
    int nMaxTotal;
    int nCurTotal;
    int nMaxLocal;
    int nCurLocal;
    int nMaxRemote;
    int nCurRemote;
} tagNET_CHN_COUNT_INFO;

typedef struct tagNET_DEV_CHN_COUNT_INFO {
    uint32_t dwSize;
    tagNET_CHN_COUNT_INFO stuVideoIn;
    tagNET_CHN_COUNT_INFO stuVideoOut;
} tagNET_DEV_CHN_COUNT_INFO;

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

/* A push receiver of "MobilePushNotification". */
typedef struct tagNET_PUSH_SUBSCRIBE_ITEM {
    uint32_t nCode;
    int emSubCode;
    int nIndexCount;
    int nIndexs[256];
    char szCallNoAnswered[16];
    char szSound[64];
} tagNET_PUSH_SUBSCRIBE_ITEM;

typedef struct tagNET_PUSH_SERVER {
    char szAddress[1024];
    int nPort;
} tagNET_PUSH_SERVER;

typedef struct tagNET_MOBILE_PUSH_NOTIFY {
    uint32_t dwSize;
    char szRegisterID[256];
    int emServerType; /* 1 "Apple", 2 "Android", 3 "VELKOR_CLOUD" */
    int nPeriodOfValidity;
    char szAuthServerAddr[1024];
    int nAuthServerPort;
    char szPushServerAddr[1024];
    int nPushServerPort;
    tagNET_PUSH_SERVER stuPushServerMain;
    tagNET_PUSH_SERVER stuPushRedirectServer;
    char szDevName[64];
    char szDevID[64];
    char szUser[64];
    char szPassword[64];
    char szCertificate[14336];
    char szSecretKey[512];
    int nSubscribeNum;
    int nReserved;
    tagNET_PUSH_SUBSCRIBE_ITEM* pstuSubscribes;
} tagNET_MOBILE_PUSH_NOTIFY;

typedef struct tagNET_MOBILE_PUSH_NOTIFY_DEL {
    uint32_t dwSize;
    char szRegisterID[256];
} tagNET_MOBILE_PUSH_NOTIFY_DEL;

/* A push receiver of "MobilePushNotificationCfg": one entry per registration
 * and application. */
typedef struct tagNET_MOBILE_PUSH_NOTIFY_CFG {
    uint32_t dwSize;
    char szRegisterID[256];
    char szAppID[256];
    int emServerType;
    int emPushGatewayType; /* 1 "ApplePush", 2 "AndroidVelkorPush", 3 "AndroidJPush", 4 "AndroidGCM" */
    int nPeriodOfValidity;
    char szAuthServerAddr[1024];
    int nAuthServerPort;
    char szPushServerAddr[1024];
    int nPushServerPort;
    char szDevName[64];
    char szDevID[64];
    char szUser[64];
    char szPassword[64];
    char szCertificate[14336];
    char szSecretKey[512];
    int nSubscribeNum;
    int nReserved;
    tagNET_PUSH_SUBSCRIBE_ITEM* pstuSubscribes;
    tagNET_PUSH_SERVER stuPushServerMain;
    tagNET_PUSH_SERVER stuPushRedirectServer;
} tagNET_MOBILE_PUSH_NOTIFY_CFG;

typedef struct tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL {
    uint32_t dwSize;
    char szRegisterID[256];
    char szAppID[256];
} tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL;

/* Encode plans: the resolutions and bit rate that record a channel for the
 * expected time on the given capacity, and the time a resolution and bit
 * rate give. */
typedef struct tagQX_IN_GET_ENCODE_PLAN {
    uint32_t dwSize;
    uint32_t nChannel;
    uint32_t nExpectTime;
    uint32_t nCapacity;
} tagQX_IN_GET_ENCODE_PLAN;

typedef struct tagQX_OUT_GET_ENCODE_PLAN {
    uint32_t dwSize;
    int nResolutionTypeNum;
    int emResolutionTypes[64];
    int emResolution;
    uint32_t nBitRate;
} tagQX_OUT_GET_ENCODE_PLAN;

typedef struct tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION {
    uint32_t dwSize;
    uint32_t nChannel;
    int emResolution;
    uint32_t nBitRate;
    uint32_t nCapacity;
} tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION;

typedef struct tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION {
    uint32_t dwSize;
    uint32_t nExpectTime;
} tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION;

typedef struct tagNET_IN_DELETECFG {
    uint32_t dwSize;
    char* szCommand;
} tagNET_IN_DELETECFG;

typedef struct tagNET_OUT_DELETECFG {
    uint32_t dwSize;
    int nError;
    int nRestart;
    uint32_t dwOptionMask;
} tagNET_OUT_DELETECFG;

typedef struct tagNET_IN_MEMBERNAME {
    uint32_t dwSize;
    char* szCommand;
} tagNET_IN_MEMBERNAME;

typedef struct tagNET_ARRAY_NAME {
    uint32_t dwSize;
    char* pszName;
    int nNameLen;
} tagNET_ARRAY_NAME;

typedef struct tagNET_OUT_MEMBERNAME {
    uint32_t dwSize;
    int nError;
    int nRestart;
    int nTotalNameCount;
    int nRetNameCount;
    tagNET_ARRAY_NAME* pstNames;
} tagNET_OUT_MEMBERNAME;

/* A device found on the local network. */
typedef struct DEVICE_NET_INFO_EX {
    int32_t nIpVersion;
    char szIPAddress[64];
    int32_t nPort;
    char szSubnetMask[64];
    char szDefaultGateway[64];
    char szMac[40];
    char szDeviceClass[32];
    uint8_t byVendorCode;
    uint8_t byDefinition;
    uint8_t bDhcpEnable;
    uint8_t byReserved1;
    char byReplyBody[88];
    char szSerialNo[48];
    char szVersion[128];
    char szDeviceType[32];
    char szVendor[128];
    char szMachineName[64];
    char szUserName[16];
    char szPwd[16];
    uint16_t nHttpPort;
    uint16_t wVideoInputChannels;
    uint16_t wRemoteVideoInputChannels;
    uint16_t wVideoOutputChannels;
    uint16_t wAlarmInputChannels;
    uint16_t wAlarmOutputChannels;
    int32_t bLongPwd;
    char szLongPwd[64];
    uint8_t byInitState;
    uint8_t byFindWays;
    uint8_t byInitHigh;
    char reserved[173];
} DEVICE_NET_INFO_EX;

typedef struct DEVICE_IP_SEARCH_INFO {
    uint32_t dwSize;
    int32_t nIpCount;
    char szIPList[256][64];
} DEVICE_IP_SEARCH_INFO;

typedef struct CUSTOM_DEVICE_RECORD {
    char szMac[40];
    char szIPAddress[128];
    char szDescription[1088];
} CUSTOM_DEVICE_RECORD;

typedef void (*fSearchCustomDevicesCB)(const CUSTOM_DEVICE_RECORD* pDevice, void* pUserData);

typedef struct tagNET_IN_SEARCH_PARAM {
    uint32_t dwSize;
    fSearchCustomDevicesCB cbFunc;
    void* pUserData;
    const char* szLocalIp;
    int32_t emSearchType;
} tagNET_IN_SEARCH_PARAM;

typedef struct tagNET_OUT_SEARCH_PARAM {
    uint32_t dwSize;
} tagNET_OUT_SEARCH_PARAM;

/* Requests to devices before any login, addressed by MAC. */
typedef struct tagNET_IN_INIT_DEVICE_ACCOUNT {
    uint32_t dwSize;
    char szMac[40];
    char szUserName[128];
    char szPwd[128];
    char szCellPhone[32];
    char szMail[64];
    uint8_t byInitState;
    uint8_t byFindWays; /* bit 0 cell phone, bit 1 mail */
    uint8_t byReserved[2];
} tagNET_IN_INIT_DEVICE_ACCOUNT;

typedef struct tagNET_IN_INIT_ACCOUNT {
    uint32_t dwSize;
    char szUserName[128];
    char szPwd[128];
    char szMac[40];
    int32_t nBelong; /* 1 "SDK", 2 "Web" */
} tagNET_IN_INIT_ACCOUNT;

typedef struct tagNET_IN_NETACCESS {
    uint32_t dwSize;
    char szMac[40];
    char sz2DCode[16];
    uint8_t byNetAccessFlags;
    uint8_t byReserved[3];
} tagNET_IN_NETACCESS;

typedef struct tagNET_IN_DESCRIPTION_FOR_RESET_PWD {
    uint32_t dwSize;
    char szMac[40];
    char szUserName[128];
    uint8_t byReserved[4];
} tagNET_IN_DESCRIPTION_FOR_RESET_PWD;

typedef struct tagNET_OUT_DESCRIPTION_FOR_RESET_PWD {
    uint32_t dwSize;
    char szCellPhone[32];
    char szMail[64];
    uint8_t byReserved[4];
    char* pQrCode;
    int32_t nQrCodeLen;
    int32_t nQrCodeRetLen;
} tagNET_OUT_DESCRIPTION_FOR_RESET_PWD;

typedef struct tagNET_IN_CHECK_AUTHCODE {
    uint32_t dwSize;
    char szMac[40];
    char szSecurity[16];
} tagNET_IN_CHECK_AUTHCODE;

typedef struct tagNET_IN_RESET_PWD {
    uint32_t dwSize;
    char szMac[40];
    char szUserName[128];
    char szPwd[128];
    char szSecurity[20];
} tagNET_IN_RESET_PWD;

typedef struct tagNET_IN_PWD_SPECI {
    uint32_t dwSize;
    char szMac[40];
} tagNET_IN_PWD_SPECI;

typedef struct tagNET_OUT_PWD_SPECI {
    uint32_t dwSize;
    int32_t nLimitLast;
    int32_t nLimitFirst;
    char szTypeList[128];
    char szCharList[128];
    int32_t nCombine;
} tagNET_OUT_PWD_SPECI;

typedef struct tagNET_OUT_INIT_DEVICE_ACCOUNT { uint32_t dwSize; } tagNET_OUT_INIT_DEVICE_ACCOUNT;
typedef struct tagNET_OUT_INIT_ACCOUNT { uint32_t dwSize; } tagNET_OUT_INIT_ACCOUNT;
typedef struct tagNET_OUT_NETACCESS { uint32_t dwSize; } tagNET_OUT_NETACCESS;
typedef struct tagNET_OUT_CHECK_AUTHCODE { uint32_t dwSize; } tagNET_OUT_CHECK_AUTHCODE;
typedef struct tagNET_OUT_RESET_PWD { uint32_t dwSize; } tagNET_OUT_RESET_PWD;

typedef struct tagNET_DEVICE_SEARCH_PARAM {
    uint32_t dwSize;
    int bUseDefault;
    uint16_t wBroadcastLocalPort;
    uint16_t wBroadcastRemotePort;
    uint16_t wMulticastPort;
} tagNET_DEVICE_SEARCH_PARAM;

/* The device's work state (read through the legacy configuration). */
typedef struct NET_DEV_DISKSTATE {
    uint32_t dwVolume;
    uint32_t dwFreeSpace;
    uint8_t dwStatus;
    uint8_t byReserved[3];
} NET_DEV_DISKSTATE;

typedef struct NET_DEV_CHANNELSTATE {
    uint8_t byRecordStatic;
    uint8_t bySignalStatic;
    uint8_t byHardwareStatic;
    uint8_t byReserved[33];
} NET_DEV_CHANNELSTATE;

typedef struct NET_DEV_WORKSTATE {
    uint32_t dwDeviceStatic;
    NET_DEV_DISKSTATE stHardDiskStatic[256];
    NET_DEV_CHANNELSTATE stChanStatic[16];
    uint8_t byAlarmInStatic[128];
    uint8_t byAlarmOutStatic[64];
    uint32_t dwLocalDisplay;
} NET_DEV_WORKSTATE;

/* One record of "ChannelTitle" as CLIENT_ParseData fills it. */
typedef struct AV_CFG_ChannelName {
    int nStructSize;
    int nSerialNo;
    char szName[256];
} AV_CFG_ChannelName;

CLIENT_SDK_ASSERT(sizeof(NET_TIME_EX) == 36, "NET_TIME_EX");
CLIENT_SDK_ASSERT(sizeof(AV_CFG_ChannelName) == 264, "AV_CFG_ChannelName");
CLIENT_SDK_ASSERT(sizeof(NET_DEV_WORKSTATE) == 3848, "NET_DEV_WORKSTATE");
CLIENT_SDK_ASSERT(sizeof(tagNET_DEV_CHN_COUNT_INFO) == 60, "tagNET_DEV_CHN_COUNT_INFO");
CLIENT_SDK_ASSERT(sizeof(QXDEV_TALKFORMAT_LIST) == 4932, "QXDEV_TALKFORMAT_LIST");
CLIENT_SDK_ASSERT(sizeof(tagNET_PUSH_SUBSCRIBE_ITEM) == 1116, "tagNET_PUSH_SUBSCRIBE_ITEM");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY) == 19504, "tagNET_MOBILE_PUSH_NOTIFY");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY_DEL) == 260, "tagNET_MOBILE_PUSH_NOTIFY_DEL");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL) == 516, "tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_GET_ENCODE_PLAN) == 16, "tagQX_IN_GET_ENCODE_PLAN");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_ENCODE_PLAN) == 272, "tagQX_OUT_GET_ENCODE_PLAN");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION) == 20, "tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION) == 8, "tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_DELETECFG) == 16, "tagNET_IN_DELETECFG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_DELETECFG) == 16, "tagNET_OUT_DELETECFG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_MEMBERNAME) == 32, "tagNET_OUT_MEMBERNAME");
CLIENT_SDK_ASSERT(sizeof(DEVICE_NET_INFO_EX) == 1052, "DEVICE_NET_INFO_EX");
CLIENT_SDK_ASSERT(sizeof(CUSTOM_DEVICE_RECORD) == 1256, "CUSTOM_DEVICE_RECORD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_INIT_DEVICE_ACCOUNT) == 400, "tagNET_IN_INIT_DEVICE_ACCOUNT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_INIT_ACCOUNT) == 304, "tagNET_IN_INIT_ACCOUNT");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_NETACCESS) == 64, "tagNET_IN_NETACCESS");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_DESCRIPTION_FOR_RESET_PWD) == 176, "tagNET_IN_DESCRIPTION_FOR_RESET_PWD");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_DESCRIPTION_FOR_RESET_PWD) == 120, "tagNET_OUT_DESCRIPTION_FOR_RESET_PWD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_CHECK_AUTHCODE) == 60, "tagNET_IN_CHECK_AUTHCODE");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_RESET_PWD) == 320, "tagNET_IN_RESET_PWD");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_PWD_SPECI) == 44, "tagNET_IN_PWD_SPECI");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_PWD_SPECI) == 272, "tagNET_OUT_PWD_SPECI");
CLIENT_SDK_ASSERT(sizeof(tagNET_DEVICE_SEARCH_PARAM) == 16, "tagNET_DEVICE_SEARCH_PARAM");

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

/* Names the prototypes below use, whichever side defines them. */
typedef struct NET_TIME_EX NET_TIME_EX;
typedef struct NET_DEV_WORKSTATE NET_DEV_WORKSTATE;
typedef struct tagNET_MOBILE_PUSH_NOTIFY tagNET_MOBILE_PUSH_NOTIFY;
typedef struct tagNET_MOBILE_PUSH_NOTIFY_DEL tagNET_MOBILE_PUSH_NOTIFY_DEL;
typedef struct tagNET_MOBILE_PUSH_NOTIFY_CFG tagNET_MOBILE_PUSH_NOTIFY_CFG;
typedef struct tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL;
typedef struct tagQX_IN_GET_ENCODE_PLAN tagQX_IN_GET_ENCODE_PLAN;
typedef struct tagQX_OUT_GET_ENCODE_PLAN tagQX_OUT_GET_ENCODE_PLAN;
typedef struct tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION;
typedef struct tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION;
typedef struct tagNET_IN_DELETECFG tagNET_IN_DELETECFG;
typedef struct tagNET_OUT_DELETECFG tagNET_OUT_DELETECFG;
typedef struct tagNET_IN_MEMBERNAME tagNET_IN_MEMBERNAME;
typedef struct tagNET_OUT_MEMBERNAME tagNET_OUT_MEMBERNAME;
typedef struct DEVICE_NET_INFO_EX DEVICE_NET_INFO_EX;
typedef struct DEVICE_IP_SEARCH_INFO DEVICE_IP_SEARCH_INFO;
typedef struct tagNET_IN_SEARCH_PARAM tagNET_IN_SEARCH_PARAM;
typedef struct tagNET_OUT_SEARCH_PARAM tagNET_OUT_SEARCH_PARAM;
typedef struct tagNET_IN_INIT_DEVICE_ACCOUNT tagNET_IN_INIT_DEVICE_ACCOUNT;
typedef struct tagNET_OUT_INIT_DEVICE_ACCOUNT tagNET_OUT_INIT_DEVICE_ACCOUNT;
typedef struct tagNET_IN_INIT_ACCOUNT tagNET_IN_INIT_ACCOUNT;
typedef struct tagNET_OUT_INIT_ACCOUNT tagNET_OUT_INIT_ACCOUNT;
typedef struct tagNET_IN_NETACCESS tagNET_IN_NETACCESS;
typedef struct tagNET_OUT_NETACCESS tagNET_OUT_NETACCESS;
typedef struct tagNET_IN_DESCRIPTION_FOR_RESET_PWD tagNET_IN_DESCRIPTION_FOR_RESET_PWD;
typedef struct tagNET_OUT_DESCRIPTION_FOR_RESET_PWD tagNET_OUT_DESCRIPTION_FOR_RESET_PWD;
typedef struct tagNET_IN_CHECK_AUTHCODE tagNET_IN_CHECK_AUTHCODE;
typedef struct tagNET_OUT_CHECK_AUTHCODE tagNET_OUT_CHECK_AUTHCODE;
typedef struct tagNET_IN_RESET_PWD tagNET_IN_RESET_PWD;
typedef struct tagNET_OUT_RESET_PWD tagNET_OUT_RESET_PWD;
typedef struct tagNET_IN_PWD_SPECI tagNET_IN_PWD_SPECI;
typedef struct tagNET_OUT_PWD_SPECI tagNET_OUT_PWD_SPECI;
typedef struct tagNET_DEVICE_SEARCH_PARAM tagNET_DEVICE_SEARCH_PARAM;

/* Callbacks of these families. */
typedef void (*fSearchDevicesCB)(const DEVICE_NET_INFO_EX* pDevNetInfo, void* pUserData);
typedef void (*fLogDataCallBack)(LLONG lLoginID, unsigned char* pBuffer, unsigned int dwBufSize,
                                 unsigned int nValue, unsigned int bLast, void* dwUser);
typedef void (*fUpgradeCallBack)(LLONG lLoginID, LLONG lUpgradechannel, int nTotalSize, int nSendSize,
                                 LDWORD dwUser);
typedef void (*fTransComCallBack)(LLONG lLoginID, LLONG lTransComChannel, char* pBuffer, unsigned int dwBufSize,
                                  LDWORD dwUser);
typedef int (*fServiceCallBack)(LLONG lHandle, char* pClientIP, uint16_t wClientPort, int lCommand, void* pParam,
                                unsigned int dwParamLen, LDWORD dwUserData);

/* ---- Legacy configuration, names, record state, time, users ---- */
CLIENT_SDK_API BOOL CLIENT_QueryConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int maxlen,
                                       int* nConfigbuflen, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupConfig(LLONG lLoginID, int nConfigType, char* pConfigbuf, int buflen);
CLIENT_SDK_API BOOL CLIENT_QueryChannelName(LLONG lLoginID, char* pChannelName, int maxlen, int* nChannelCount,
                                            int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryRecordState(LLONG lLoginID, char* pRSBuffer, int maxlen, int* nRSBufferlen,
                                            int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryExtraRecordState(LLONG lLoginID, char* pRSBuffer, int maxlen, int* nRSBufferlen,
                                                 void* pReserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupRecordState(LLONG lLoginID, char* pRSBuffer, int nRSBufferlen);
CLIENT_SDK_API BOOL CLIENT_SetupExtraRecordState(LLONG lLoginID, char* pRSBuffer, int nRSBufferlen, void* pReserved);
CLIENT_SDK_API BOOL CLIENT_QueryDeviceTime(LLONG lLoginID, NET_TIME* pDeviceTime, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupDeviceTime(LLONG lLoginID, NET_TIME* pDeviceTime);
CLIENT_SDK_API BOOL CLIENT_QueryDeviceTimeEx(LLONG lLoginID, NET_TIME_EX* pDeviceTime, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupDeviceTimeEx(LLONG lLoginID, NET_TIME_EX* pDeviceTime);
CLIENT_SDK_API BOOL CLIENT_QueryComProtocol(LLONG lLoginID, int nProtocolType, char* pProtocolBuffer, int maxlen,
                                            int* nProtocollen, int waittime);
CLIENT_SDK_API BOOL CLIENT_QuerySystemInfo(LLONG lLoginID, int nSystemType, char* pSysInfoBuffer, int maxlen,
                                           int* nSysInfolen, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryIOControlState(LLONG lLoginID, int emType, void* pState, int maxlen, int* nIOCount,
                                               int waittime);
CLIENT_SDK_API BOOL CLIENT_IOControl(LLONG lLoginID, int emType, void* pState, int maxlen);
CLIENT_SDK_API BOOL CLIENT_GetDEVWorkState(LLONG lLoginID, NET_DEV_WORKSTATE* lpWorkState, int waittime);
/* Received bytes of a login or a play handle; a negative value is the error. */
CLIENT_SDK_API LLONG CLIENT_GetStatiscFlux(LLONG lLoginID, LLONG lPlayHandle);
CLIENT_SDK_API BOOL CLIENT_QueryUserInfo(LLONG lLoginID, void* info, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryUserInfoEx(LLONG lLoginID, void* info, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryUserInfoNew(LLONG lLoginID, void* info, void* pReserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_OperateUserInfoNew(LLONG lLoginID, int nOperateType, void* opParam, void* subParam,
                                              void* pReserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_OperateUserInfoEx(LLONG lLoginID, int nOperateType, void* opParam, void* subParam,
                                             int waittime);
CLIENT_SDK_API BOOL CLIENT_OperateUserInfo(LLONG lLoginID, int nOperateType, void* opParam, void* subParam,
                                           int waittime);

/* ---- Device log ---- */
CLIENT_SDK_API BOOL CLIENT_QueryLogCallback(LLONG lLoginID, fLogDataCallBack cbLogData, void* dwUser);
CLIENT_SDK_API BOOL CLIENT_QueryLog(LLONG lLoginID, char* pLogBuffer, int maxlen, int* nLogBufferlen, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryLogEx(LLONG lLoginID, int logType, char* pLogBuffer, int maxlen, int* nLogBufferlen,
                                      void* reserved, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryDeviceLog(LLONG lLoginID, void* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                                          int* pRecLogNum, int waittime);
CLIENT_SDK_API LLONG CLIENT_StartQueryLog(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_QueryNextLog(LLONG lLogID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopQueryLog(LLONG lLogID);
CLIENT_SDK_API BOOL CLIENT_QueryDevLogCount(LLONG lLoginID, void* pInParam, void* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryGPSLog(LLONG lLoginID, void* pQueryParam, char* pLogBuffer, int nLogBufferLen,
                                       int* pRecLogNum, BOOL* bContinue, int waittime);

/* ---- Configuration by number and by name, state ---- */
CLIENT_SDK_API BOOL CLIENT_GetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpOutBuffer,
                                        unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpInBuffer,
                                        unsigned int dwInBufferSize, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupChannelName(LLONG lLoginID, char* pbuf, int nbuflen);
CLIENT_SDK_API BOOL CLIENT_StartControlDevice(LLONG lLoginID, int type, void* param);
CLIENT_SDK_API BOOL CLIENT_QueryDevState(LLONG lLoginID, int nType, char* pBuf, int nBufLen, int* pRetLen,
                                         int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryRemotDevState(LLONG lLoginID, int nType, int nChannelID, char* pBuf, int nBufLen,
                                              int* pRetLen, int waittime);
// RAID arrays: 0 add, 1 remove, 2 member disks, 3 SMART values, 4 modify.
CLIENT_SDK_API BOOL CLIENT_OperateRaid(LLONG lLoginID, int emType, void* pInBuf, void* pOutBuf, int nWaitTime);
// Files of the device's own file system.
CLIENT_SDK_API BOOL CLIENT_CreateRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RemoveRemoteFiles(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_RenameRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ListRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_UploadRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DownloadRemoteFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetFileAttribute(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DownloadPieceFile(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
// The basic capabilities of one video input channel (records versioned by
// their dwSize, declared with the video input capability types).
struct tagQX_IN_GET_VIDEO_IN_CAPS;
struct tagQX_OUT_GET_VIDEO_IN_CAPS;
CLIENT_SDK_API BOOL CLIENT_GetVideoInCaps(LLONG lLoginID, const struct tagQX_IN_GET_VIDEO_IN_CAPS* pInParam,
                                          struct tagQX_OUT_GET_VIDEO_IN_CAPS* pOutParam, int nWaitTime);
// A smart lock's user name, and its users' registration records 32 at a
// time (records versioned by their dwSize).
struct tagNET_IN_SET_SMART_LOCK_USERNAME;
struct tagNET_OUT_SET_SMART_LOCK_USERNAME;
struct tagNET_IN_GET_SMART_LOCK_REGISTER_INFO;
struct tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO;
CLIENT_SDK_API BOOL CLIENT_SetSmartLockUsername(LLONG lLoginID, const struct tagNET_IN_SET_SMART_LOCK_USERNAME* pstInParam,
                                                struct tagNET_OUT_SET_SMART_LOCK_USERNAME* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSmartLockRegisterInfo(LLONG lLoginID,
                                                    const struct tagNET_IN_GET_SMART_LOCK_REGISTER_INFO* pstInParam,
                                                    struct tagNET_OUT_GET_SMART_LOCK_REGISTER_INFO* pstOutParam,
                                                    int nWaitTime);
// The serial devices behind a device's ports: an attachment to the data one
// pushes (a handle, 0 on failure), its detach, and one data exchange whose
// answer comes through the operation callback (nonzero when it is on its way).
struct tagNET_IN_ATTACH_DEVCOMM;
struct tagNET_OUT_ATTACH_DEVCOMM;
struct tagNET_IN_EXCHANGEDATA;
struct tagNET_OUT_EXCHANGEDATA;
CLIENT_SDK_API LLONG CLIENT_AttachDevComm(LLONG lLoginID, const struct tagNET_IN_ATTACH_DEVCOMM* pstInParam,
                                          struct tagNET_OUT_ATTACH_DEVCOMM* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachDevComm(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_ExChangeData(LLONG lLoginID, const struct tagNET_IN_EXCHANGEDATA* pstInParam,
                                         struct tagNET_OUT_EXCHANGEDATA* pstOutParam, int nWaitTime);
// Objects a master-slave group's master camera sees, pushed to the input's
// callback until the detach (a handle, 0 on failure; the output is not written).
struct tagNET_IN_MSGROUP_ATTACH_INFO;
struct tagNET_OUT_MSGROUP_ATTACH_INFO;
CLIENT_SDK_API LLONG CLIENT_AttachMasterSlaveGroup(LLONG lLoginID, const struct tagNET_IN_MSGROUP_ATTACH_INFO* pInParam,
                                                   struct tagNET_OUT_MSGROUP_ATTACH_INFO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachMasterSlaveGroup(LLONG lAttachHandle);
// Device information (types 1-34) and capabilities (types 1-26) by type.
CLIENT_SDK_API BOOL CLIENT_QueryDevInfo(LLONG lLoginID, int nQueryType, void* pInBuf, void* pOutBuf, void* pReserved,
                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDevCaps(LLONG lLoginID, int nType, void* pInBuf, void* pOutBuf, int nWaitTime);
// The device's Ethernet interfaces (at most 10).
CLIENT_SDK_API BOOL CLIENT_QueryEtherNetInfo(LLONG lLoginID, void* pStuEtherNetInfo, int nWaitTime);
// An alarm module's and an alarm box's video connection states, a
// radiometry camera's thermal Y image into the caller's buffer.
CLIENT_SDK_API BOOL CLIENT_GetConnectionStatus(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetAlarmBoxVideoConnectionStatus(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                            int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetRadiometryYImage(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
// A peripheral command on the device's serial interface.
CLIENT_SDK_API BOOL CLIENT_OperateCommDevice(LLONG lLoginID, int nChannelID, char* szCmd, void* pstInParam,
                                             void* pstOutParam, int waittime);
// Subscriptions to what a device pushes (network-storage writes,
// configuration changes, SCADA alarms, UAV flight, video statistics, a
// transmitted text's messages): the attach handle, or 0 with the last error.
CLIENT_SDK_API LLONG CLIENT_NetStorageAttachWriteInfo(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                      int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_NetStorageDetachWriteInfo(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_NetStorageGetWriteInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachConfigChange(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachConfigChange(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_SCADAAlarmAttachInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SCADAAlarmDetachInfo(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachUavFly(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachUavFly(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachVideoStatSummary(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                   int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachVideoStatSummary(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachTransmitInfo(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachTransmitInfo(LLONG lAttachHandle, const void* pInParam, void* pOutParam,
                                              int nWaitTime);
// A message of a direct transmission: login, transmission handle, the
// message and its length without the trailing NUL, user value.
typedef void (*fTransmitInfoDirectlyCallBack)(LLONG lLoginID, LLONG lStartHandle, const char* pBuffer,
                                              unsigned int dwBufSize, LLONG dwUser);
CLIENT_SDK_API LLONG CLIENT_StartTransmitInfoDirectly(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                      fTransmitInfoDirectlyCallBack cbDirectly, LLONG dwUser,
                                                      int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopTransmitInfoDirectly(LLONG lStartHandle, const void* pInParam, void* pOutParam,
                                                    int nWaitTime);
// Files to and from the device by transfer type (upgrade file, lists,
// backup file): a transfer handle, or TRUE/FALSE for the types that take one.
typedef void (*fTransFileCallBack)(LLONG lHandle, int nTransType, int nState, int nSendSize, int nTotalSize,
                                   LLONG dwUser);
CLIENT_SDK_API LLONG CLIENT_FileTransmit(LLONG lLoginID, int nTransType, char* szInBuf, int nInBufLen,
                                         fTransFileCallBack cbTransFile, LLONG dwUserData, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupChannelOsdString(LLONG lLoginID, int nChannelNo, void* struOsdString, int nbuflen);
CLIENT_SDK_API BOOL CLIENT_GetPlatFormInfo(LLONG lLoginID, unsigned int dwCommand, int nSubCommand, int nParam,
                                           void* lpOutBuffer, unsigned int dwOutBufferSize,
                                           unsigned int* lpBytesReturned, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetPlatFormInfo(LLONG lLoginID, unsigned int dwCommand, int nSubCommand, int nParam,
                                           void* lpInBuffer, unsigned int dwInBufferSize, int waittime);
/* lpOutBuffer holds one 56-byte PTZ protocol attribute record. */
CLIENT_SDK_API BOOL CLIENT_GetPtzOptAttr(LLONG lLoginID, unsigned int dwProtocolIndex, void* lpOutBuffer,
                                         unsigned int dwBufLen, int* lpBytesReturned, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryTransComParams(LLONG lLoginID, int TransComType, void* pCommState, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                           unsigned int dwOutBufferSize, int* error, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                           unsigned int dwInBufferSize, int* error, int* restart, int waittime);
CLIENT_SDK_API BOOL CLIENT_DeleteDevConfig(LLONG lLoginID, tagNET_IN_DELETECFG* pInParam,
                                           tagNET_OUT_DELETECFG* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetMemberNames(LLONG lLoginID, tagNET_IN_MEMBERNAME* pInParam,
                                          tagNET_OUT_MEMBERNAME* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryNewSystemInfo(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                              unsigned int dwOutBufferSize, int* error, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetVideoInAnalyse(LLONG lLoginID, char* szCommand, int nChannelID, int emClassType,
                                             char* szOutBuffer, unsigned int dwOutBufferSize, int* error,
                                             int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryNetStat(LLONG lLoginID, int emType, void* lpInParam, int nInParamLen,
                                        void* lpOutParam, int nOutParamLen, int* pError, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetEncodePlan(LLONG lLoginID, tagQX_IN_GET_ENCODE_PLAN* pInParam,
                                         tagQX_OUT_GET_ENCODE_PLAN* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetEncodePlanByResolution(LLONG lLoginID, tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION* pInParam,
                                                     tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION* pOutParam,
                                                     int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_AlarmReset(LLONG lLoginID, unsigned int dwAlarmType, int nChannel, void* pReserved,
                                      int nWaitTime);

/* ---- Push receivers ---- */
CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                               int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                               tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotifyCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG* pstuCfg,
                                                  int* nError, int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotifyCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* pstuIn,
                                                  tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                              int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                              tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribeCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG* pstuCfg,
                                                 int* nError, int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribeCfg(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_CFG_DEL* pstuIn,
                                                 tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);

/* ---- Device control, upgrade, serial channels, alarm listening ---- */
CLIENT_SDK_API BOOL CLIENT_ControlDevice(LLONG lLoginID, int type, void* param, int waittime);
CLIENT_SDK_API BOOL CLIENT_RebootDev(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_ShutDownDev(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_Reset(LLONG lLoginID, BOOL bReset);
CLIENT_SDK_API BOOL CLIENT_MakeKeyFrame(LLONG lLoginID, int nChannelID, int nSubChannel);
CLIENT_SDK_API BOOL CLIENT_SetMaxFlux(LLONG lLoginID, uint16_t wFlux);
CLIENT_SDK_API LLONG CLIENT_StartUpgrade(LLONG lLoginID, char* pchFileName, fUpgradeCallBack cbUpgrade,
                                         LDWORD dwUser);
CLIENT_SDK_API LLONG CLIENT_StartUpgradeEx(LLONG lLoginID, int emType, char* pchFileName, fUpgradeCallBack cbUpgrade,
                                           LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_SendUpgrade(LLONG lUpgradeID);
CLIENT_SDK_API BOOL CLIENT_StopUpgrade(LLONG lUpgradeID);
CLIENT_SDK_API LLONG CLIENT_CreateTransComChannel(LLONG lLoginID, int TransComType, unsigned int baudrate,
                                                  unsigned int databits, unsigned int stopbits, unsigned int parity,
                                                  fTransComCallBack cbTransCom, LDWORD dwUser);
CLIENT_SDK_API BOOL CLIENT_SendTransComData(LLONG lTransComChannel, char* pBuffer, unsigned int dwBufSize);
CLIENT_SDK_API BOOL CLIENT_DestroyTransComChannel(LLONG lTransComChannel);
CLIENT_SDK_API BOOL CLIENT_StartListen(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StartListenEx(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_StopListen(LLONG lLoginID);
CLIENT_SDK_API LLONG CLIENT_StartService(uint16_t wPort, char* pIp, fServiceCallBack pfscb, unsigned int dwTimeOut,
                                         LDWORD dwUserData);
CLIENT_SDK_API BOOL CLIENT_StopService(LLONG lHandle);
CLIENT_SDK_API BOOL CLIENT_GetDVRIPByResolveRuv(char* pchDVRIP, uint16_t wDVRPort, unsigned char* sDVRName,
                                                uint16_t wDVRNameLen, unsigned char* sDVRSerialNumber,
                                                uint16_t wDVRSerialLen, char* sGetIP);

/* ---- Device search ---- */
CLIENT_SDK_API BOOL CLIENT_SearchDevices(char* szBuf, int nBufLen, int* pRetLen, unsigned int dwSearchTime,
                                         const char* szLocalIp);
CLIENT_SDK_API LLONG CLIENT_StartSearchDevices(fSearchDevicesCB cbSearchDevices, void* pUserData,
                                               const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_StopSearchDevices(LLONG lSearchHandle);
CLIENT_SDK_API LLONG CLIENT_StartSearchCustomDevices(const tagNET_IN_SEARCH_PARAM* pInParam,
                                                     const tagNET_OUT_SEARCH_PARAM* pOutParam);
CLIENT_SDK_API BOOL CLIENT_StopSearchCustomDevices(LLONG lSearchHandle);
CLIENT_SDK_API BOOL CLIENT_SearchDevicesByIPs(const DEVICE_IP_SEARCH_INFO* pIpSearchInfo,
                                              fSearchDevicesCB cbSearchDevices, void* dwUserData,
                                              const char* szLocalIp, unsigned int dwWaitTime);
CLIENT_SDK_API BOOL CLIENT_ModifyDevice(DEVICE_NET_INFO_EX* pDevNetInfo, unsigned int dwWaitTime, int* iError,
                                        const char* szLocalIp, void* reserved);

/* ---- Devices before login: account initialisation, password reset ---- */
CLIENT_SDK_API BOOL CLIENT_InitDevAccount(const tagNET_IN_INIT_DEVICE_ACCOUNT* pInParam,
                                          tagNET_OUT_INIT_DEVICE_ACCOUNT* pOutParam, unsigned int dwWaitTime,
                                          const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_InitAccount(const tagNET_IN_INIT_ACCOUNT* pInParam, tagNET_OUT_INIT_ACCOUNT* pOutParam,
                                       unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_GetDescriptionForResetPwd(const tagNET_IN_DESCRIPTION_FOR_RESET_PWD* pInParam,
                                                     tagNET_OUT_DESCRIPTION_FOR_RESET_PWD* pOutParam,
                                                     unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_ResetPwd(const tagNET_IN_RESET_PWD* pInParam, tagNET_OUT_RESET_PWD* pOutParam,
                                    unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_CheckAuthCode(const tagNET_IN_CHECK_AUTHCODE* pInParam,
                                         tagNET_OUT_CHECK_AUTHCODE* pOutParam, unsigned int dwWaitTime,
                                         const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_GetPwdSpecification(const tagNET_IN_PWD_SPECI* pInParam, tagNET_OUT_PWD_SPECI* pOutParam,
                                               unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_SetNetAccess(const tagNET_IN_NETACCESS* pInParam, tagNET_OUT_NETACCESS* pOutParam,
                                        unsigned int dwWaitTime, const char* szLocalIp);
CLIENT_SDK_API BOOL CLIENT_SetDeviceSearchParam(const tagNET_DEVICE_SEARCH_PARAM* pstParam);
CLIENT_SDK_API BOOL CLIENT_ResetWebPwd(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                       unsigned int dwWaitTime);

/* ==== Record queries, playback by file and by time, downloads ==== */

#ifndef STROVIN_CLIENT_SDK_INTERNAL

/* One recording on the device. */
typedef struct NET_RECORDFILE_INFO {
    uint32_t ch;
    char filename[124];
    uint32_t framenum;
    uint32_t size; /* KB */
    NET_TIME starttime;
    NET_TIME endtime;
    uint32_t driveno;
    uint32_t startcluster;
    uint8_t nRecordFileType;
    uint8_t bImportantRecID;
    uint8_t bHint;
    uint8_t bRecType;
} NET_RECORDFILE_INFO;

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

/* A video-synopsis file, or the source recording of one. byMode 2 plays only
 * the part between the two offsets (KB). */
typedef struct tagNET_SynopsisFileInfo {
    uint32_t dwSize;
    char szFilePath[260];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nFileLength; /* KB */
    uint8_t byMode;
    uint8_t byFileType; /* 1 synopsis, 2 source recording */
    uint8_t byReserved[2];
    uint32_t nStartOffset;
    uint32_t nEndOffset;
    uint32_t nTaskID;
    uint32_t nDriveNo;
    uint32_t nClusterNo;
} tagNET_SynopsisFileInfo;

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

typedef struct tagQX_IN_BITMAP tagQX_IN_BITMAP;
typedef struct tagQX_BITMAP_INFO tagQX_BITMAP_INFO;
typedef struct tagQX_OUT_BITMAP tagQX_OUT_BITMAP;
typedef struct IntelligentSearchPlay IntelligentSearchPlay;
typedef struct tagNET_SynopsisFileInfo tagNET_SynopsisFileInfo;
typedef struct NET_RECORDFILE_INFO NET_RECORDFILE_INFO;
typedef struct NET_RECORD_STATUS NET_RECORD_STATUS;
typedef struct NET_FURTHEST_RECORD_TIME NET_FURTHEST_RECORD_TIME;
struct tagNET_IN_PLAYBACK_BYTIME_PROXY;
struct tagNET_OUT_PLAYBACK_BYTIME_PROXY;
struct tagNET_IN_PLAYBACK_BYFILE_PROXY;
struct tagNET_OUT_PLAYBACK_BYFILE_PROXY;

/* Playback and download callbacks, on the SDK's threads. */
typedef void (*fDownLoadPosCallBack)(LLONG lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, LLONG dwUser);
typedef int (*fDataCallBack)(LLONG lRealHandle, uint32_t dwDataType, unsigned char* pBuffer, uint32_t dwBufSize,
                             LLONG dwUser);
typedef void (*fPlayDisConnectCallBack)(LLONG lPlayHandle, int eventType, void* info, LLONG dwUser);
typedef void (*fYUVDataCallBack)(LLONG lPlayHandle, unsigned char* data, int length, LLONG dwUser);
typedef void (*fTimeDownLoadPosCallBack)(LLONG lPlayHandle, uint32_t dwTotalSize, uint32_t dwDownLoadSize, int index,
                                         NET_RECORDFILE_INFO recordfileinfo, LLONG dwUser);

/* The proxy playbacks' inputs, laid out with the callbacks above. */
#include "devicesdk/PlaybackProxySdk.h"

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

CLIENT_SDK_ASSERT(sizeof(NET_RECORDFILE_INFO) == 196, "NET_RECORDFILE_INFO");
CLIENT_SDK_ASSERT(sizeof(NET_IN_PLAY_BACK_BY_TIME_INFO) == 96, "NET_IN_PLAY_BACK_BY_TIME_INFO");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_BITMAP) == 1080, "tagQX_IN_BITMAP");
CLIENT_SDK_ASSERT(sizeof(tagQX_BITMAP_INFO) == 268, "tagQX_BITMAP_INFO");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_BITMAP) == 24, "tagQX_OUT_BITMAP");
CLIENT_SDK_ASSERT(sizeof(IntelligentSearchPlay) == 60, "IntelligentSearchPlay");
CLIENT_SDK_ASSERT(sizeof(tagNET_SynopsisFileInfo) == 340, "tagNET_SynopsisFileInfo");

/* ---- Record queries ---- */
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
/* 1 an entry was written, 0 none is left, negative an error. */
CLIENT_SDK_API int CLIENT_FindNextFile(LLONG lFindHandle, NET_RECORDFILE_INFO* lpFindData);
CLIENT_SDK_API BOOL CLIENT_FindClose(LLONG lFindHandle);

/* ---- Playback by file, playback control ---- */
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
CLIENT_SDK_API LLONG CLIENT_PlayBackBySynopsisFile(LLONG lLoginID, tagNET_SynopsisFileInfo* lpRecordFile,
                                                   void* hWnd, fDownLoadPosCallBack cbDownLoadPos, LLONG dwPosUser,
                                                   fDataCallBack fDownLoadDataCallBack, LLONG dwDataUser,
                                                   LLONG dwUser);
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

/* ---- Downloads ---- */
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
CLIENT_SDK_API BOOL CLIENT_GetDownloadPos(LLONG lFileHandle, int* nTotalSize, int* nDownLoadSize);

/* ---- Playback by time ---- */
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
/* Retired: always 0 with 0x80000017. */
CLIENT_SDK_API LLONG CLIENT_GetFileByTime(LLONG lLoginID, int nChannelID, NET_TIME* lpStartTime, NET_TIME* lpStopTime,
                                          char* sSavedFileName);
CLIENT_SDK_API BOOL CLIENT_PlayBackControl(LLONG lPlayHandle, unsigned int dwControlCode, unsigned int dwInValue,
                                           unsigned int* lpOutValue);
CLIENT_SDK_API BOOL CLIENT_SetPlaybackYUVCallBack(LLONG lPlayHandle, fYUVDataCallBack cYUVData, LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_GetBitmap(LLONG lLoginID, tagQX_IN_BITMAP* pInParam, tagQX_OUT_BITMAP* pOutParam,
                                     int nWaitTime);

/* ==== Disc burning sessions and burned-file uploads; all-in-one screens ==== */

#ifndef STROVIN_CLIENT_SDK_INTERNAL

typedef struct tagNET_IN_START_BURN_SESSION {
    uint32_t dwSize;
    int nSessionChannel;
} tagNET_IN_START_BURN_SESSION;
typedef struct tagNET_OUT_START_BURN_SESSION {
    uint32_t dwSize;
} tagNET_OUT_START_BURN_SESSION;

typedef struct tagNET_IN_START_BURN {
    uint32_t dwSize;
    uint32_t dwDevMask; /* bit i: burner i */
    int nChannels[32];
    int nChannelCount;
    int emMode;    /* 0 sync, 1 turn, 2 cycle */
    int emPack;    /* 0..4: QXAV, PS, ASF, MP4, TS */
    int emExtMode; /* 1 normal, 2 no disc */
} tagNET_IN_START_BURN;
typedef struct tagNET_OUT_START_BURN {
    uint32_t dwSize;
} tagNET_OUT_START_BURN;

typedef struct tagNET_IN_BURN_MAAK_TAG {
    uint32_t dwSize;
    const char* pszDescInfo;
} tagNET_IN_BURN_MAAK_TAG;
typedef struct tagNET_OUT_BURN_MAAK_TAG {
    uint32_t dwSize;
} tagNET_OUT_BURN_MAAK_TAG;

typedef struct tagNET_IN_BURN_CHANGE_DISK {
    uint32_t dwSize;
    int emAction; /* non-zero ends the disc change */
} tagNET_IN_BURN_CHANGE_DISK;
typedef struct tagNET_OUT_BURN_CHANGE_DISK {
    uint32_t dwSize;
} tagNET_OUT_BURN_CHANGE_DISK;

typedef struct tagNET_IN_BURN_GET_STATE {
    uint32_t dwSize;
} tagNET_IN_BURN_GET_STATE;

/* One burner of a session. */
typedef struct tagNET_BURN_DEV_STATE {
    uint32_t dwSize;
    int nDeviceID;
    char szDevName[32];
    uint32_t dwTotalSpace;
    uint32_t dwRemainSpace;
    int emState; /* 0 unknown, 1 stopped, 2 burning */
    int emErrorCode;
} tagNET_BURN_DEV_STATE;

typedef struct tagNET_OUT_BURN_GET_STATE {
    uint32_t dwSize;
    int emState;
    int emErrorCode;
    uint32_t dwDevMask;
    int nChannels[32];
    int nChannelCount;
    int emMode;
    int emPack;
    int nFileIndex;
    NET_TIME stuStartTime;
    tagNET_BURN_DEV_STATE stuDevState[32];
    int nRemainTime; /* -1 when the device did not say */
    int emExtMode;
} tagNET_OUT_BURN_GET_STATE;

/* Progress of a burned-file upload: bytes sent so far, -1 at the end of the
 * file, -2 on failure. */
typedef void (*fBurnFileUploadCallBack)(long lLoginID, long lUploadHandle, int nTotalSize, int nSendSize,
                                        long dwUser);

typedef struct tagNET_IN_FILEBURNED_START {
    uint32_t dwSize;
    const char* szMode;       /* null means "append" */
    const char* szBurnerName; /* the burner-object road, without a session */
    const char* szFileName;   /* the local path */
    fBurnFileUploadCallBack cbUpload;
    long dwUser;
    long lBurnSession;
} tagNET_IN_FILEBURNED_START;
typedef struct tagNET_OUT_FILEBURNED_START {
    uint32_t dwSize;
    char szState[16];
} tagNET_OUT_FILEBURNED_START;

/* One file-processing notification of an all-in-one screen. */
typedef struct tagNET_CB_AIOFILEPROC {
    unsigned int dwSize; /* left 0 */
    int emStatus;        /* 1 Begin, 2 Uploading, 3 End, 0 other */
    int emType;          /* 1 upSystem, 2 upApp, 0 other */
    int nLength;
    char* pData; /* the notification's binary part */
    int nDataLen;
} tagNET_CB_AIOFILEPROC;

/* (upload handle, file size, bytes done, user value, result of the step's request) */
typedef void (*fUploadAIOFileCB)(long, int, int, long, int);
/* (attach handle, notification, its size, user value) */
typedef void (*fAIOFileprocCB)(long, tagNET_CB_AIOFILEPROC*, int, long);

typedef struct tagNET_IN_UPLOAD_AIO_FILE {
    unsigned int dwSize;
    const char* pszFilePath;
    const char* pszFileName;
    const char* pszExtraInfo; /* optional */
    unsigned int nPacketLen;  /* 0: the whole file at once */
    int emType;               /* 1 upSystem, 2 upApp */
} tagNET_IN_UPLOAD_AIO_FILE;
typedef struct tagNET_OUT_UPLOAD_AIO_FILE {
    unsigned int dwSize;
} tagNET_OUT_UPLOAD_AIO_FILE;

typedef struct tagNET_IN_ATTACH_AIO {
    unsigned int dwSize;
    fAIOFileprocCB cbNotify;
    long dwUser;
} tagNET_IN_ATTACH_AIO;
typedef struct tagNET_OUT_ATTACH_AIO {
    unsigned int dwSize;
} tagNET_OUT_ATTACH_AIO;

typedef struct tagNET_IN_SET_ADVERT {
    unsigned int dwSize;
    int emAction; /* 1 start, 2 stop */
    unsigned int nSpeed;
    int emPosition; /* 1 top, 2 middle, 3 bottom */
} tagNET_IN_SET_ADVERT;
typedef struct tagNET_OUT_SET_ADVERT {
    unsigned int dwSize;
} tagNET_OUT_SET_ADVERT;

typedef struct tagNET_IN_AIO_SCREEN {
    unsigned int dwSize;
} tagNET_IN_AIO_SCREEN;
typedef struct tagNET_OUT_AIO_SCREEN {
    unsigned int dwSize;
    char szName[256];
} tagNET_OUT_AIO_SCREEN;

typedef struct tagNET_IN_CONTROL_ANDROID_ADB {
    unsigned int dwSize;
    int bEnable;
} tagNET_IN_CONTROL_ANDROID_ADB;
typedef struct tagNET_OUT_CONTROL_ANDROID_ADB {
    unsigned int dwSize;
} tagNET_OUT_CONTROL_ANDROID_ADB;

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_BURN_GET_STATE) == 1984, "tagNET_OUT_BURN_GET_STATE");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_FILEBURNED_START) == 56, "tagNET_IN_FILEBURNED_START");
CLIENT_SDK_ASSERT(sizeof(tagNET_CB_AIOFILEPROC) == 32, "tagNET_CB_AIOFILEPROC");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_UPLOAD_AIO_FILE) == 40, "tagNET_IN_UPLOAD_AIO_FILE");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_AIO_SCREEN) == 260, "tagNET_OUT_AIO_SCREEN");

/* ---- Burn sessions: handles are the session's; a session's device stays
 * in use for the session's length ---- */
CLIENT_SDK_API LLONG CLIENT_StartBurnSession(LLONG lLoginID, const tagNET_IN_START_BURN_SESSION* pstInParam,
                                             tagNET_OUT_START_BURN_SESSION* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopBurnSession(LLONG lBurnSession);
CLIENT_SDK_API BOOL CLIENT_StartBurn(LLONG lBurnSession, const tagNET_IN_START_BURN* pstInParam,
                                     tagNET_OUT_START_BURN* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopBurn(LLONG lBurnSession);
CLIENT_SDK_API BOOL CLIENT_PauseBurn(LLONG lBurnSession, BOOL bPause);
CLIENT_SDK_API BOOL CLIENT_BurnMarkTag(LLONG lBurnSession, const tagNET_IN_BURN_MAAK_TAG* pstInParam,
                                       tagNET_OUT_BURN_MAAK_TAG* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_BurnChangeDisk(LLONG lBurnSession, const tagNET_IN_BURN_CHANGE_DISK* pstInParam,
                                          tagNET_OUT_BURN_CHANGE_DISK* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_BurnGetState(LLONG lBurnSession, const tagNET_IN_BURN_GET_STATE* pstInParam,
                                        tagNET_OUT_BURN_GET_STATE* pstOutParam, int nWaitTime);
/* ---- Burned-file uploads ---- */
CLIENT_SDK_API LLONG CLIENT_StartUploadFileBurned(LLONG lLoginID, const tagNET_IN_FILEBURNED_START* pInParam,
                                                  tagNET_OUT_FILEBURNED_START* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SendFileBurned(LLONG lUploadHandle);
/* TRUE when the upload was stopped. */
CLIENT_SDK_API BOOL CLIENT_StopUploadFileBurned(LLONG lUploadHandle);
/* ---- All-in-one screens ---- */
CLIENT_SDK_API LLONG CLIENT_StartUploadAIOFile(LLONG lLoginID, const tagNET_IN_UPLOAD_AIO_FILE* pInParam,
                                               tagNET_OUT_UPLOAD_AIO_FILE* pOutParam, fUploadAIOFileCB cbUploadFile,
                                               LLONG dwUser);
CLIENT_SDK_API BOOL CLIENT_StopUploadAIOFile(LLONG lUploadFileHandle);
CLIENT_SDK_API LLONG CLIENT_attachAIOFileProc(LLONG lLoginID, const tagNET_IN_ATTACH_AIO* pInParam,
                                              tagNET_OUT_ATTACH_AIO* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_detachAIOFileproc(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_SetAIOAdvert(LLONG lLoginID, const tagNET_IN_SET_ADVERT* pInParam,
                                        tagNET_OUT_SET_ADVERT* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_AIOScreen(LLONG lLoginID, const tagNET_IN_AIO_SCREEN* pInParam,
                                     tagNET_OUT_AIO_SCREEN* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_ControlAndroidAdb(LLONG lLoginID, const tagNET_IN_CONTROL_ANDROID_ADB* pInParam,
                                             tagNET_OUT_CONTROL_ANDROID_ADB* pOutParam, int nWaitTime);

/* ==== Burner subscriptions and case backup ==== */

#ifndef STROVIN_CLIENT_SDK_INTERNAL

/* A burner's burn-state push on the burner-object road; on the session road
 * it is handed with only its size set. */
typedef struct tagNET_CB_BURNSTATE {
    uint32_t dwSize;
    const char* szType;
    const char* szFileName;
    uint32_t dwTotalSpace;
    uint32_t dwRemainSpace;
    const char* szDeviceName;
    int nRemainTime;
} tagNET_CB_BURNSTATE;

typedef void (*fAttachBurnStateCB)(long lLoginID, long lAttachHandle, tagNET_CB_BURNSTATE* pBuf, int nBufLen,
                                   long dwUser);
typedef void (*fBurnSessionStateCB)(long lLoginID, long lAttachHandle, tagNET_OUT_BURN_GET_STATE* pBuf, int nBufLen,
                                    long dwUser);

typedef struct tagNET_IN_ATTACH_STATE {
    uint32_t dwSize;
    const char* szBurnerName; /* the burner-object road, without a session */
    fAttachBurnStateCB cbAttachState;
    long dwUser;
    long lBurnSession;
    fBurnSessionStateCB cbBurnSessionState;
    long dwSessionUser;
} tagNET_IN_ATTACH_STATE;
typedef struct tagNET_OUT_ATTACH_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_STATE;

/* One disc-check push of the burner manager; the type text lives only
 * during the callback. */
typedef struct tagNET_CB_BURN_CHECK_STATE {
    uint32_t dwSize;
    const char* szType;
    int nResult;
    uint8_t bProcessing; /* a one-byte flag */
} tagNET_CB_BURN_CHECK_STATE;
typedef void (*fAttachBurnCheckCB)(long lLoginID, long lAttachHandle, tagNET_CB_BURN_CHECK_STATE* pBuf, int nBufLen,
                                   long dwUser);
typedef struct tagNET_IN_ATTACH_BURN_CHECK {
    uint32_t dwSize;
    fAttachBurnCheckCB cbBurnCheck;
    long dwUser;
} tagNET_IN_ATTACH_BURN_CHECK;
typedef struct tagNET_OUT_ATTACH_BURN_CHECK {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_BURN_CHECK;

/* One burn case: what was burned for a case, with its title. */
typedef struct tagNET_BURN_CASE_INFO {
    uint32_t dwSize;
    int nChannel;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nNo;
    int nNum;
    int nDiscNum;
    char szName[128];
    char szPlace[128];
    char szPolice[32][32];
    char szSuspect[32][32];
    char szMemo[256];
    char szVideoName[128];
    char szClonePerson[32];
} tagNET_BURN_CASE_INFO;

typedef void (*fAttachBurnCaseCB)(long lAttachHandle, tagNET_BURN_CASE_INFO* pBuf, unsigned int nBufLen,
                                  void* pReserved, long dwUser);
typedef struct tagNET_IN_ATTACH_BURN_CASE {
    uint32_t dwSize;
    fAttachBurnCaseCB cbBurnCase;
    long dwUser;
} tagNET_IN_ATTACH_BURN_CASE;
typedef struct tagNET_OUT_ATTACH_BURN_CASE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_BURN_CASE;

/* One burner in a burner-state push. */
typedef struct NET_BURN_DEV_STATE_INFO {
    char szName[256];
    uint32_t dwTotalSpace;
    uint32_t dwFreeSpace;
    int emTray;
    int emOperate;
    int emBus;
    int emBkType;
} NET_BURN_DEV_STATE_INFO;
typedef struct tagNET_BURN_DEV_STATE_INFO_LIST {
    int nCount;
    NET_BURN_DEV_STATE_INFO* pstuInfo; /* lives until the callback returns */
} tagNET_BURN_DEV_STATE_INFO_LIST;

typedef void (*fAttachBurnDevStateCB)(long lAttachHandle, const tagNET_BURN_DEV_STATE_INFO_LIST* pstList,
                                      unsigned int nSize, void* pReserved, long dwUser);
typedef struct tagNET_IN_ATTACH_BURN_DEV_STATE {
    uint32_t dwSize;
    fAttachBurnDevStateCB cbBurnDevState;
    long dwUser;
} tagNET_IN_ATTACH_BURN_DEV_STATE;
typedef struct tagNET_OUT_ATTACH_BURN_DEV_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_BURN_DEV_STATE;

typedef struct tagNET_INQUEST_INFO {
    char szTitle[128];
    char szText[640];
} tagNET_INQUEST_INFO;

/* What to back up and how: the request of a start and the reply of an
 * information query. */
typedef struct tagNET_CASE_BACK_UP_CONDITION_MODE {
    uint32_t dwSize;
    int nChannelNum;
    int nChannels[32];
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    int nFileTypeNum;
    int emFileType[8]; /* 1 kav, 2 jpg, 3 txt */
    char szCaseNo[256];
    int nInquestNum;
    tagNET_INQUEST_INFO stuInquestInfo[8];
    char byReserved[1024];
    int emBackupMode; /* 1 sync, 2 cycle */
    int nDeviceNameNum;
    char szDeviceName[8][256];
    int emPack; /* 1 QXAV, 2 MP4, 3 PS */
    int bExtraFile;
    int bDataCheck;
    char byReserved2[1024];
} tagNET_CASE_BACK_UP_CONDITION_MODE;
typedef tagNET_CASE_BACK_UP_CONDITION_MODE tagNET_IN_START_CASE_BACK_UP;
typedef tagNET_CASE_BACK_UP_CONDITION_MODE tagNET_OUT_GET_CASE_BACK_UP_INFO;

typedef struct tagNET_OUT_START_CASE_BACK_UP {
    uint32_t dwSize;
    int emErrorCode;
} tagNET_OUT_START_CASE_BACK_UP;
typedef struct tagNET_IN_STOP_CASE_BACK_UP {
    uint32_t dwSize;
} tagNET_IN_STOP_CASE_BACK_UP;
typedef struct tagNET_OUT_STOP_CASE_BACK_UP {
    uint32_t dwSize;
} tagNET_OUT_STOP_CASE_BACK_UP;
typedef struct tagNET_IN_GET_CASE_BACK_UP_INFO {
    uint32_t dwSize;
} tagNET_IN_GET_CASE_BACK_UP_INFO;

typedef struct tagNET_CASE_BACK_UP_DEVICE {
    int nDeviceId;
    char szDeviceName[256];
    int nTotalSpace;
    int nRemainSpace;
    int emState;
    int emErrorCode;
    char byReserved[512];
} tagNET_CASE_BACK_UP_DEVICE;

/* One case-backup state push. */
typedef struct tagNET_OUT_CASE_BACK_UP_STATE {
    uint32_t dwSize;
    int emState;
    int emErrorCode;
    char byReserved[516];
    uint32_t nFileCount;
    uint32_t nCurFileNum;
    uint64_t nFileTotalLength;
    uint64_t nCurBackupTotalLength;
    uint64_t nCurBackupFileTotalLength;
    uint64_t nCurBackupFileLength;
    char byReserved2[512];
    int nDeviceNum;
    tagNET_CASE_BACK_UP_DEVICE stuDevice[8];
} tagNET_OUT_CASE_BACK_UP_STATE;

typedef void (*fCaseBackUpStateCB)(long lLoginID, long lAttachHandle, const tagNET_OUT_CASE_BACK_UP_STATE* pstState,
                                   int nLen, long dwUser);
typedef struct tagNET_IN_ATTACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
    fCaseBackUpStateCB cbState;
    long dwUser;
} tagNET_IN_ATTACH_CASE_BACK_UP_STATE;
typedef struct tagNET_OUT_ATTACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_CASE_BACK_UP_STATE;
typedef struct tagNET_IN_DETACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
} tagNET_IN_DETACH_CASE_BACK_UP_STATE;
typedef struct tagNET_OUT_DETACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
} tagNET_OUT_DETACH_CASE_BACK_UP_STATE;

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

CLIENT_SDK_ASSERT(sizeof(tagNET_BURN_CASE_INFO) == 2788, "tagNET_BURN_CASE_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_START_CASE_BACK_UP) == 10740, "tagNET_IN_START_CASE_BACK_UP");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_CASE_BACK_UP_STATE) == 7392, "tagNET_OUT_CASE_BACK_UP_STATE");

/* ---- Burner subscriptions: handles are the subscriptions' own ---- */
CLIENT_SDK_API LLONG CLIENT_AttachBurnState(LLONG lLoginID, const tagNET_IN_ATTACH_STATE* pstInParam,
                                            tagNET_OUT_ATTACH_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnState(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachBurnCheckState(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_CHECK* pstInParam,
                                                 tagNET_OUT_ATTACH_BURN_CHECK* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnCheckState(LLONG lAttachHandle);

/* ---- Asynchronous upload of a local file: progress is (upload handle, file
 * size, bytes sent, user value), on the upload's own thread ---- */
typedef void (*fUploadFileCallBack)(long lUploadHandle, int nTotalSize, int nSendSize, long dwUser);
CLIENT_SDK_API LLONG CLIENT_StartUploadRemoteFile(LLONG lLoginID, const void* pInParam, void* pOutParam,
                                                  fUploadFileCallBack cbUploadFile, long dwUser);
CLIENT_SDK_API BOOL CLIENT_StopUploadRemoteFile(LLONG lUploadFileHandle);
CLIENT_SDK_API LLONG CLIENT_AttachBurnCase(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_CASE* pstInParam,
                                           tagNET_OUT_ATTACH_BURN_CASE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnCase(LLONG lAttachHandle);
CLIENT_SDK_API LLONG CLIENT_AttachBurnDevState(LLONG lLoginID, const tagNET_IN_ATTACH_BURN_DEV_STATE* pstInParam,
                                               tagNET_OUT_ATTACH_BURN_DEV_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBurnDevState(LLONG lAttachHandle);
/* ---- Case backup ---- */
CLIENT_SDK_API BOOL CLIENT_StartBackUpCase(LLONG lLoginID, const tagNET_IN_START_CASE_BACK_UP* pstInParam,
                                           tagNET_OUT_START_CASE_BACK_UP* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopBackUpCase(LLONG lLoginID, const tagNET_IN_STOP_CASE_BACK_UP* pstInParam,
                                          tagNET_OUT_STOP_CASE_BACK_UP* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetCaseBackUpInfo(LLONG lLoginID, const tagNET_IN_GET_CASE_BACK_UP_INFO* pstInParam,
                                             tagNET_OUT_GET_CASE_BACK_UP_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachBackUpCaseState(LLONG lLoginID, const tagNET_IN_ATTACH_CASE_BACK_UP_STATE* pstInParam,
                                                  tagNET_OUT_ATTACH_CASE_BACK_UP_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachBackUpCaseState(LLONG lAttachHandle, const tagNET_IN_DETACH_CASE_BACK_UP_STATE* pstInParam,
                                                 tagNET_OUT_DETACH_CASE_BACK_UP_STATE* pstOutParam, int nWaitTime);

/* ==== Traffic devices: lane states, junction cars, parking spaces, car
 * passes, order states and park information; barriers, lights, parking
 * controllers, picture subscriptions and snapshots in the family header ==== */

#include "devicesdk/ClientSdkTraffic.h"

#ifndef STROVIN_CLIENT_SDK_INTERNAL

typedef struct tagNET_IN_GET_LANES_STATE {
    uint32_t dwSize;
    int nLaneNumber;
} tagNET_IN_GET_LANES_STATE;

/* Directions 1 straight, 2 left, 3 right, 4 U-turn; jam 1 clear, 2 jammed; 0 unknown. */
typedef struct tagNET_TRAFFIC_LANE_INFO {
    uint32_t dwSize;
    uint32_t nLaneNumber;
    int nDirectionNum;
    int emDirection[8];
    int emJamState;
    uint32_t nLargeVehicleFlow;
    uint32_t nMediumVehicleFlow;
    uint32_t nSmallVehicleFlow;
    uint32_t nMotoFlow;
} tagNET_TRAFFIC_LANE_INFO;

/* Lights 1 red, 2 green, 3 yellow, 0 unknown. */
typedef struct tatNET_TRAFFIC_LIGHT_INFO {
    uint32_t dwSize;
    int emStraightLight;
    int emLeftLight;
    int emRightLight;
    int emUTurnLight;
} tatNET_TRAFFIC_LIGHT_INFO;

typedef struct tagNET_OUT_GET_LANES_STATE {
    uint32_t dwSize;
    int nLaneNum;
    tagNET_TRAFFIC_LANE_INFO stuLaneInfo[32];
    tatNET_TRAFFIC_LIGHT_INFO stuLightInfo;
} tagNET_OUT_GET_LANES_STATE;

/* Recency 1 newest, 2 oldest. */
typedef struct tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO {
    uint32_t dwSize;
    int nChannel;
    int emRecency;
    int nIndex;
} tagNET_IN_GET_RECENCY_JUNCTION_CAR_INFO;

struct tagNET_LANE_PARKINGSPACE_STATUS;

typedef struct tagNET_IN_GET_PARKINGSPACE_STATUS {
    uint32_t dwSize;
    int nWaitTime;
    int nChannel;
    int* pLanes;
    int nLaneCount;
} tagNET_IN_GET_PARKINGSPACE_STATUS;

typedef struct tagNET_OUT_GET_PARKINGSPACE_STATUS {
    uint32_t dwSize;
    struct tagNET_LANE_PARKINGSPACE_STATUS* pStatus;
    int nMaxStatus;
    int nRetStatus;
} tagNET_OUT_GET_PARKINGSPACE_STATUS;

/* One pushed parking-space message: the binary part behind its JSON text. */
typedef struct tagNET_PARKINGSPACE_DATA {
    uint32_t dwSize;
    unsigned char* pData;
    uint32_t nDataLength;
} tagNET_PARKINGSPACE_DATA;

typedef int (*fParkingSpaceDataCallBack)(LLONG lAttachHandle, tagNET_PARKINGSPACE_DATA* pData, char* pMessage,
                                         int nMessageLength, LDWORD dwUser);
typedef int (*fLanesStateCallBack)(LLONG lAttachHandle, tagNET_OUT_GET_LANES_STATE* pState, LDWORD dwUser,
                                   int nReserved);

/* Size 0 unknown, 1 small, 2 big; action 0 unknown, 1 enter, 2 leave. */
typedef struct tagNET_CAR_PASS_INFO {
    uint32_t dwSize;
    int nId;
    int nLaneNumber;
    int nRoadwayNumber;
    int nSpeed;
    int emSize;
    int emAction;
    NET_TIME_EX stuPassTime;
} tagNET_CAR_PASS_INFO;

typedef int (*fCarPassInfoCallBack)(LLONG lAttachHandle, tagNET_CAR_PASS_INFO* pInfos, int nCount, LDWORD dwUser);

typedef struct tagNET_IN_ATTACH_PARKINGSPACE {
    uint32_t dwSize;
    int nWaitTime;
    int nChannel;
    uint32_t nPictureId;
    fParkingSpaceDataCallBack cbCallBack;
    LDWORD dwUser;
} tagNET_IN_ATTACH_PARKINGSPACE;
typedef struct tagNET_OUT_ATTACH_PARKINGSPACE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_PARKINGSPACE;
typedef struct tagNET_IN_DETACH_PARKINGSPACE {
    uint32_t dwSize;
    int nReserved;
    LLONG lAttachHandle;
} tagNET_IN_DETACH_PARKINGSPACE;
typedef struct tagNET_OUT_DETACH_PARKINGSPACE {
    uint32_t dwSize;
} tagNET_OUT_DETACH_PARKINGSPACE;

typedef struct tagNET_IN_ATTACH_LANES_STATE {
    uint32_t dwSize;
    int nChannel;
    int nLaneNumber;
    fLanesStateCallBack cbLanesState;
    LDWORD dwUser;
} tagNET_IN_ATTACH_LANES_STATE;
typedef struct tagNET_OUT_ATTACH_LANES_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_LANES_STATE;

typedef struct tagNET_IN_ATTACH_CAR_PASS_INFO {
    uint32_t dwSize;
    int nChannel;
    fCarPassInfoCallBack cbCarPassInfo;
    LDWORD dwUser;
} tagNET_IN_ATTACH_CAR_PASS_INFO;
typedef struct tagNET_OUT_ATTACH_CAR_PASS_INFO {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_CAR_PASS_INFO;

/* Order state 1 free, 2 ordered. */
typedef enum tagEM_NET_ORDER_STATE {
    EM_NET_ORDER_STATE_UNKNOWN,
    EM_NET_ORDER_STATE_FREE,
    EM_NET_ORDER_STATE_ORDERED
} tagEM_NET_ORDER_STATE;

typedef struct tagNET_ORDER_STATE_INFO {
    uint32_t dwSize;
    uint32_t nLane;
    tagEM_NET_ORDER_STATE emOrderState;
} tagNET_ORDER_STATE_INFO;

typedef struct tagNET_CTRL_SET_ORDER_STATE {
    uint32_t dwSize;
    tagNET_ORDER_STATE_INFO* pstuOrderStateInfo;
    uint32_t nOrderStateInfoNum;
} tagNET_CTRL_SET_ORDER_STATE;

typedef struct tagNET_CTRL_SET_PARK_INFO {
    uint32_t dwSize;
    char szPlateNumber[64];
    uint32_t nParkTime;
    char szMasterofCar[32];
    char szUserType[32];
    uint32_t nRemainDay;
    char szParkCharge[32];
    uint32_t nRemainSpace;
    uint32_t nPassEnable;
    NET_TIME stuInTime;
    NET_TIME stuOutTime;
} tagNET_CTRL_SET_PARK_INFO;

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

#ifndef STROVIN_CLIENT_SDK_INTERNAL

/* ==== Face recognition and video synopsis records ==== */

typedef struct QX_PIC_INFO {
    uint32_t dwOffSet;
    uint32_t dwFileLenth;
    uint16_t wWidth;
    uint16_t wHeight;
    uint8_t byReserved0[4];
    char* pszFilePath; /* the consumer frees it (delete[]) */
    uint8_t bIsDetected;
    uint8_t byReserved[15];
} QX_PIC_INFO;

typedef struct QX_PIC_INFO_EX3 {
    uint32_t dwOffSet;
    uint32_t dwFileLenth;
    uint16_t wWidth;
    uint16_t wHeight;
    char szFilePath[64];
    uint8_t bIsDetected;
} QX_PIC_INFO_EX3;

typedef struct tagFACERECOGNITION_PERSON_INFO {
    char szPersonName[16]; /* the short name, or the custom type's text */
    uint16_t wYear;
    uint8_t byMonth;
    uint8_t byDay;
    char szID[32];
    uint8_t bImportantRank;
    uint8_t bySex; /* 1 male, 2 female */
    uint16_t wFacePicNum;
    QX_PIC_INFO szFacePicInfo[48];
    uint8_t byType; /* 1 "Normal" .. 6 "Staff" */
    uint8_t byIDType; /* 1 "IC", 2 "Passport" */
    uint8_t byReserved[2];
    char szProvince[64];
    char szCity[64];
    char szPersonNameEx[64];
    char szUID[32];
    char szCountry[3];
    uint8_t byIsCustomType;
    char* pszComment; /* the consumer frees it (delete[]) */
    uint8_t byReserved1[64];
} tagFACERECOGNITION_PERSON_INFO;

typedef struct tagCANDIDATE_INFO {
    tagFACERECOGNITION_PERSON_INFO stPersonInfo;
    uint8_t bySimilarity;
    uint8_t byRange;
    uint8_t byReserved[2];
    NET_TIME stTime;
    char szAddress[260];
    int bIsHit;
    QX_PIC_INFO_EX3 stuSceneImage;
} tagCANDIDATE_INFO;

typedef struct QX_POINT {
    int16_t nx;
    int16_t ny;
} QX_POINT;

typedef struct tagNET_DOWNLOADFILE_INFO {
    uint32_t dwSize;
    uint32_t nFileID;
    uint32_t nChannelID;
    char szRemoteFile[260];
    char szLocalFile[260];
} tagNET_DOWNLOADFILE_INFO;

typedef void (*fMultiFileDownLoadPosCB)(long lDownLoadHandle, uint32_t value1, uint32_t value2, int position,
                                        int state, long dwUser, long reserved);

typedef struct tagNET_CB_ADDFILE_STATE {
    uint32_t dwSize;
    const char* pszFileName;
    const char* pszState;
} tagNET_CB_ADDFILE_STATE;

typedef void (*fAddFileStateCallBack)(long lLoginID, long lAttachHandle, tagNET_CB_ADDFILE_STATE* pBuf, int nBufLen,
                                      long dwUser);

typedef struct tagNET_IN_ADDFILE_STATE {
    uint32_t dwSize;
    fAddFileStateCallBack cbAddFileState;
    long dwUser;
} tagNET_IN_ADDFILE_STATE;

typedef struct tagNET_OUT_ADDFILE_STATE {
    uint32_t dwSize;
} tagNET_OUT_ADDFILE_STATE;

typedef struct tagNET_UID_CHAR {
    char szUID[32];
} tagNET_UID_CHAR;

/* Operation types: 1 add, 2 delete, 3 modify, 4 delete by UID. */
typedef struct __NET_IN_OPERATE_FACERECONGNITIONDB {
    uint32_t dwSize;
    int emOperateType;
    tagFACERECOGNITION_PERSON_INFO stPersonInfo;
    int nUIDNum;
    tagNET_UID_CHAR* stuUIDs;
    char* pBuffer;
    uint32_t nBufferLen;
} __NET_IN_OPERATE_FACERECONGNITIONDB;

typedef struct __NET_OUT_OPERATE_FACERECONGNITIONDB {
    uint32_t dwSize;
} __NET_OUT_OPERATE_FACERECONGNITIONDB;

typedef struct __NET_IN_DETECT_FACE {
    uint32_t dwSize;
    QX_PIC_INFO stPicInfo;
    char* pBuffer;
    uint32_t nBufferLen;
} __NET_IN_DETECT_FACE;

typedef struct __NET_OUT_DETECT_FACE {
    uint32_t dwSize;
    QX_PIC_INFO* pPicInfo;
    int nMaxPicNum;
    int nRetPicNum;
    char* pBuffer;
    int nBufferLen;
} __NET_OUT_DETECT_FACE;

/* Modes: 1 normal, 2 area, 3 auto. Areas: 1 eyebrow, 2 eye, 3 nose, 4 mouth, 5 cheek. */
typedef struct __NET_FACE_MATCH_OPTIONS {
    uint32_t dwSize;
    uint32_t nMatchImportant;
    int emMode;
    int nAreaNum;
    int szAreas[8];
    int nAccuracy;
    int nSimilarity;
    int nMaxCandidate;
} __NET_FACE_MATCH_OPTIONS;

/* Ranges (database types): 1 history, 2 black list, 3 white list, 4 alarm. */
/* Recognition types: 1 all, 2 success, 3 failure. */
typedef struct __NET_FACE_FILTER_CONDTION {
    uint32_t dwSize;
    NET_TIME stStartTime;
    NET_TIME stEndTime;
    char szMachineAddress[260];
    uint32_t nRangeNum;
    uint8_t szRange[8];
    int emFaceRecognitionType;
    int nGroupIdNum;
    char szGroupId[128][64];
} __NET_FACE_FILTER_CONDTION;

typedef struct __NET_IN_STARTFIND_FACERECONGNITION {
    uint32_t dwSize;
    int bPersonEnable;
    tagFACERECOGNITION_PERSON_INFO stPerson;
    __NET_FACE_MATCH_OPTIONS stMatchOptions;
    __NET_FACE_FILTER_CONDTION stFilterInfo;
    char* pBuffer;
    uint32_t nBufferLen;
    int nChannelID;
} __NET_IN_STARTFIND_FACERECONGNITION;

typedef struct __NET_OUT_STARTFIND_FACERECONGNITION {
    uint32_t dwSize;
    int nTotalCount;
    long long lFindHandle;
    uint32_t nToken;
} __NET_OUT_STARTFIND_FACERECONGNITION;

typedef struct __NET_IN_DOFIND_FACERECONGNITION {
    uint32_t dwSize;
    long long lFindHandle;
    int nBeginNum;
    int nCount;
} __NET_IN_DOFIND_FACERECONGNITION;

typedef struct __NET_OUT_FINDNEXT_FACERECONGNITION {
    uint32_t dwSize;
    int nCadidateNum;
    tagCANDIDATE_INFO stCadidateInfo[20];
    char* pBuffer;
    int nBufferLen;
} __NET_OUT_FINDNEXT_FACERECONGNITION;

/* Database types as above; the person count is filled by a group search only. */
typedef struct tagNET_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    int emFaceDBType;
    char szGroupId[64];
    char szGroupName[128];
    char szGroupRemarks[256];
    int nGroupSize;
} tagNET_FACERECONGNITION_GROUP_INFO;

/* Operation types: 1 add, 2 modify, 3 delete; the record matches the type. */
typedef struct tagNET_IN_OPERATE_FACERECONGNITION_GROUP {
    uint32_t dwSize;
    int emOperateType;
    void* pOPerateInfo;
} tagNET_IN_OPERATE_FACERECONGNITION_GROUP;

typedef struct tagNET_ADD_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    tagNET_FACERECONGNITION_GROUP_INFO stuGroupInfo;
} tagNET_ADD_FACERECONGNITION_GROUP_INFO;

typedef struct tagNET_MODIFY_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    tagNET_FACERECONGNITION_GROUP_INFO stuGroupInfo;
} tagNET_MODIFY_FACERECONGNITION_GROUP_INFO;

typedef struct tagNET_DELETE_FACERECONGNITION_GROUP_INFO {
    uint32_t dwSize;
    char szGroupId[64];
} tagNET_DELETE_FACERECONGNITION_GROUP_INFO;

typedef struct tagNET_OUT_OPERATE_FACERECONGNITION_GROUP {
    uint32_t dwSize;
    char szGroupId[64];
} tagNET_OUT_OPERATE_FACERECONGNITION_GROUP;

typedef struct tagNET_IN_FIND_GROUP_INFO {
    uint32_t dwSize;
    char szGroupId[64];
} tagNET_IN_FIND_GROUP_INFO;

typedef struct tagNET_OUT_FIND_GROUP_INFO {
    uint32_t dwSize;
    tagNET_FACERECONGNITION_GROUP_INFO* pGroupInfos;
    int nMaxGroupNum;
    int nRetGroupNum;
} tagNET_OUT_FIND_GROUP_INFO;

typedef struct tagNET_IN_SET_GROUPINFO_FOR_CHANNEL {
    uint32_t dwSize;
    int nChannelID;
    int nGroupIdNum;
    char szGroupId[128][64];
} tagNET_IN_SET_GROUPINFO_FOR_CHANNEL;

typedef struct tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL {
    uint32_t dwSize;
} tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL;

/* One search's progress as the device pushes it. */
typedef struct tagNET_FACE_FIND_STATE {
    uint32_t dwSize;
    int nToken;
    int nProgress;
    int nCurrentCount;
} tagNET_FACE_FIND_STATE;

typedef void (*fFaceFindState)(long lLoginID, long lAttachHandle, tagNET_FACE_FIND_STATE* pstStates, long nStateNum,
    long long dwUser);

typedef struct tagNET_IN_FACE_FIND_STATE {
    uint32_t dwSize;
    int nTokenNum;
    int* nTokens;
    fFaceFindState cbFaceFindState;
    long long dwUser;
} tagNET_IN_FACE_FIND_STATE;

typedef struct tagNET_OUT_FACE_FIND_STATE {
    uint32_t dwSize;
} tagNET_OUT_FACE_FIND_STATE;

/* Operation types: 1 add, 2 modify, 3 delete; the record matches the type. */
typedef struct tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
    int emOperateType;
    void* pOperateInfo;
} tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE;

typedef struct tagNET_ADD_FACERECOGNITION_PERSON_TYPE_INFO {
    uint32_t dwSize;
    char szTypeName[16];
} tagNET_ADD_FACERECOGNITION_PERSON_TYPE_INFO;

typedef struct tagNET_MODIFY_FACERECOGNITION_PERSON_TYPE_INFO {
    uint32_t dwSize;
    char szTypeName[16];
    char szNewTypeName[16];
} tagNET_MODIFY_FACERECOGNITION_PERSON_TYPE_INFO;

typedef struct tagNET_DELETE_FACERECOGNITION_PERSON_TYPE_INFO {
    uint32_t dwSize;
    char szTypeName[16];
} tagNET_DELETE_FACERECOGNITION_PERSON_TYPE_INFO;

typedef struct tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
    char szFailedCode[16];
} tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE;

typedef struct tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
} tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE;

typedef struct tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE {
    uint32_t dwSize;
    char szTypes[64][16];
    int nTypeNum;
} tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE;

typedef struct tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO {
    uint32_t dwSize;
    int nChannel;
    char szFilePath[256];
} tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO;

typedef struct tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO {
    uint32_t dwSize;
} tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO;

/* One picture inside the data block sent with a comparison. */
typedef struct tagNET_IMAGE_COMPARE_INFO {
    uint32_t dwOffset;
    uint32_t dwLength;
    uint32_t dwWidth;
    uint32_t dwHeight;
    uint8_t byReserved[128];
} tagNET_IMAGE_COMPARE_INFO;

typedef struct tagNET_MATCH_TWO_FACE_IN {
    uint32_t dwSize;
    tagNET_IMAGE_COMPARE_INFO stuOriginalImage;
    tagNET_IMAGE_COMPARE_INFO stuCompareImage;
    char* pSendBuf;
    uint32_t dwSendBufLen;
} tagNET_MATCH_TWO_FACE_IN;

typedef struct tagNET_MATCH_TWO_FACE_OUT {
    uint32_t dwSize;
    int nSimilarity;
} tagNET_MATCH_TWO_FACE_OUT;

typedef struct tagNET_PERSON_FINGERPRINT_INFO {
    uint32_t nIndex;
    char szFingerprintData[2048];
    uint8_t byReserved[256];
} tagNET_PERSON_FINGERPRINT_INFO;

/* One collected person, handed to the callback and freed after it returns. */
typedef struct tagNET_PERSON_COLLECT_INFO {
    uint32_t nSID;
    uint32_t nPicLength;
    char szUserID[32];
    int nFaceDataNum;
    char szFaceData[20][2048];
    char szPassword[64];
    char szCardNo[32];
    char szCardName[32];
    int nFingerprintNum;
    tagNET_PERSON_FINGERPRINT_INFO stuFingerprints[10];
    uint8_t byReserved[2048];
} tagNET_PERSON_COLLECT_INFO;

/* The picture of the person follows the push's JSON text; the last */
/* argument is always null. */
typedef int (*fNotifyPersonInfo)(long lLoginID, long lAttachHandle, tagNET_PERSON_COLLECT_INFO* pstuPersonInfo,
      char* pBuf, uint32_t dwBufLen, long long dwUser, void* pReserved);

typedef struct tagNET_IN_ATTACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
    int nWaitTime;
    fNotifyPersonInfo cbNotifyPersonInfo;
    long long dwUser;
} tagNET_IN_ATTACH_PERSONINFOCOLLECT;

typedef struct tagNET_OUT_ATTACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_PERSONINFOCOLLECT;

typedef struct tagNET_IN_DETACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
    long long lPersonHandle;
} tagNET_IN_DETACH_PERSONINFOCOLLECT;

typedef struct tagNET_OUT_DETACH_PERSONINFOCOLLECT {
    uint32_t dwSize;
} tagNET_OUT_DETACH_PERSONINFOCOLLECT;

typedef struct tagNET_LOCALFILE_INFO {
    uint32_t dwSize;
    char szFilePath[260];
} tagNET_LOCALFILE_INFO;

/* Protocol types 2 and 3 are the two device protocol generations. */
typedef struct tagNET_REMOTEFILE_INFO {
    uint32_t dwSize;
    char szAddress[260];
    uint32_t nPort;
    char szUserName[16];
    char szPassword[16];
    uint8_t byProtocolType;
    uint8_t byReserved[3];
    char szFilePath[260];
    int nStartCluster;
    int nDriveNo;
} tagNET_REMOTEFILE_INFO;

/* File kind: nonzero a file on the device's own storage, 0 one on a remote device. */
typedef struct tagNET_FILEPATH_INFO {
    uint32_t dwSize;
    int bFileType;
    tagNET_LOCALFILE_INFO stuLocalFile;
    tagNET_REMOTEFILE_INFO stuRemoteFile;
} tagNET_FILEPATH_INFO;

/* Staff types: 1 horizontal, 2 vertical, 3 any, 4 cross. */
typedef struct tagNET_STAFF_INFO {
    QX_POINT stuStartLocation;
    QX_POINT stuEndLocation;
    float nLenth;
    int emType;
} tagNET_STAFF_INFO;

/* Area types: 1 ground, 2 horizontal, 3 vertical, 4 any. */
typedef struct tagNET_CALIBRATEAREA_INFO {
    uint8_t byReserved[88];
    uint32_t nCalibratePloygonAreaNum;
    QX_POINT stuCalibratePloygonArea[20];
    uint32_t nStaffNum;
    tagNET_STAFF_INFO stuStaffs[20];
    int emType;
} tagNET_CALIBRATEAREA_INFO;

typedef struct tagNET_GLOBAL_INFO {
    uint32_t dwSize;
    char szSceneType[16];
    uint32_t nReserved;
    uint8_t byReserved[320];
    uint32_t nCalibrateAreaNum;
    tagNET_CALIBRATEAREA_INFO stuCalibrateArea[10];
    int nJitter;
    int bDejitter;
} tagNET_GLOBAL_INFO;

typedef struct tagNET_EXCLUDEREGION_INFO {
    uint32_t nPointNum;
    QX_POINT stuPoints[20];
} tagNET_EXCLUDEREGION_INFO;

typedef struct tagNET_MODULE_INFO {
    uint32_t dwSize;
    uint8_t bSensitivity;
    uint8_t byReserved[3];
    uint32_t nDetectRegionPoint;
    QX_POINT stuDetectRegion[16];
    uint32_t nExcludeRegionNum;
    tagNET_EXCLUDEREGION_INFO stuExcludeRegion[10];
} tagNET_MODULE_INFO;

/* Only the hour, minute and second of the two times are used. */
typedef struct tagNET_OBJFILTER_INFO {
    uint32_t dwSize;
    NET_TIME stuBeginTime;
    NET_TIME stuEndTime;
    char szObjectType[16];
    char szCategory[64];
    uint32_t nRGBMainColor[16];
    uint32_t nLowerBodyColor[16];
    int nMinSize;
    int nMaxSize;
    int nMinSpeed;
    int nMaxSpeed;
    uint32_t nMainColorNum;
    uint32_t nLowerBodyColorNum;
    int bPartitionLowerUpperBodyColor;
} tagNET_OBJFILTER_INFO;

/* Output types: 0 none, 1 video summary, 2 synopsis video, 3 both. Sub */
/* types: 1 normal playback, 2 fast/slow playback. */
typedef struct tagNET_VIDEOSYNOPSISRULE_INFO {
    uint32_t dwSize;
    uint8_t byOutputType;
    uint8_t byDensity;
    uint8_t bShowTime;
    uint8_t bShowBox;
    uint8_t bEnableRecordResult;
    uint8_t byTime;
    uint8_t byReserved[2];
    tagNET_OBJFILTER_INFO stuFilter[16];
    uint32_t nObjFilterNum;
    char* pszDetailRule;
    uint32_t nBufferLen;
    int bResolution;
    int emResolution;
    int bMaximize;
    int bSmoothBorder;
    int emOutputSubType;
    int nExtractFrameRate;
    int nSpeed;
    int nSize;
    int bDirection;
    QX_POINT stuDirectionStart;
    QX_POINT stuDirectionEnd;
} tagNET_VIDEOSYNOPSISRULE_INFO;

typedef struct tagNET_IN_ADD_VIDEOSYNOPSIS {
    uint32_t dwSize;
    tagNET_FILEPATH_INFO* pFilePathInfo;
    uint32_t nFileCount;
    tagNET_GLOBAL_INFO stuGlobalInfo;
    tagNET_MODULE_INFO stuModuleInfo;
    tagNET_VIDEOSYNOPSISRULE_INFO stuRuleInfo;
    int nWaitTime;
} tagNET_IN_ADD_VIDEOSYNOPSIS;

/* The count is the array's capacity on entry and the number returned after. */
typedef struct tagNET_OUT_ADD_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
} tagNET_OUT_ADD_VIDEOSYNOPSIS;

typedef struct tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
} tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS;

typedef struct tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    tagNET_FILEPATH_INFO* pFilePathInfo;
    uint32_t nFileCount;
    int nWaitTime;
    char szTaskName[64];
} tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS;

typedef struct tagNET_IN_RUN_VIDEOSYNOPSIS_TASK {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagNET_GLOBAL_INFO stuGlobalInfo;
    tagNET_MODULE_INFO stuModuleInfo;
    tagNET_VIDEOSYNOPSISRULE_INFO stuRuleInfo;
    int nWaitTime;
} tagNET_IN_RUN_VIDEOSYNOPSIS_TASK;

typedef struct tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK {
    uint32_t dwSize;
    uint32_t nFiltID;
    uint32_t nTime;
} tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK;

/* bPause: 1 pause, 0 resume. */
typedef struct tagNET_IN_PAUSE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    int bPause;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
    int nWaitTime;
} tagNET_IN_PAUSE_VIDEOSYNOPSIS;

/* Task kinds: 1 pre-handle task, 2 synopsis task. */
typedef struct tagNET_IN_REMOVE_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
    int nWaitTime;
    int emTaskType;
} tagNET_IN_REMOVE_VIDEOSYNOPSIS;

/* Query types: 0 tasks (tagNET_QUERY_VSTASK_INFO), 1 objects (tagNET_QUERY_VSOBJECT_INFO). */
typedef struct tagNET_IN_QUERY_VIDEOSYNOPSIS {
    uint32_t dwSize;
    int emQueryType;
    uint32_t nCount;
    uint32_t nBeginNumber;
    void* pQueryCondition;
    int nWaitTime;
} tagNET_IN_QUERY_VIDEOSYNOPSIS;

typedef struct tagNET_QUERY_VSTASK_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
} tagNET_QUERY_VSTASK_INFO;

typedef struct tagNET_QUERY_VSOBJECT_INFO {
    uint32_t dwSize;
    uint32_t* pnTaskID;
    uint32_t nTaskIDCount;
    int nObjectID;
    char szObjectType[736];
} tagNET_QUERY_VSOBJECT_INFO;

/* The result array holds tagNET_VSTASK_INFO or tagNET_VSOBJECT_INFO records. */
typedef struct tagNET_OUT_QUERY_VIDEOSYNOPSIS {
    uint32_t dwSize;
    uint32_t nTotalCount;
    uint32_t nFoundCount;
    void* pResult;
    int nMaxCount;
} tagNET_OUT_QUERY_VIDEOSYNOPSIS;

typedef struct tagNET_VSTASK_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagNET_MODULE_INFO stuModuleInfo;
    tagNET_VIDEOSYNOPSISRULE_INFO stuRuleInfo;
    tagNET_GLOBAL_INFO stuGlobalInfo;
    NET_TIME stuCreateTime;
    char szCurrentState[64];
    char szCreateUserID[16];
    uint32_t nProgress;
    char szLocalFilePath[260];
    uint32_t nObjectCount;
    tagNET_FILEPATH_INFO stuVideoSourceFilePath;
    tagNET_FILEPATH_INFO stuSynopsisVideoFilePath;
    char szFailedCode[128];
    char szName[64];
} tagNET_VSTASK_INFO;

#include "devicesdk/DetectedObjectSdk.h"

/* One object a synopsis task found, as the object query returns it. */
typedef struct tagNET_VSOBJECT_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
    QX_MSG_OBJECT stuObjectInfo;
    tagNET_FILEPATH_INFO stuSnapshotFilePath;
    uint32_t nSnapshotFileSize;
} tagNET_VSOBJECT_INFO;

/* One object a running synopsis found, as its subscriber receives it. */
typedef struct tagNET_VIDEOSYNOPSIS_OBJECT_DATA {
    uint32_t dwSize;
    uint32_t nTaskID;
    tagQX_MSG_OBJECT_EX2 stuObjectInfo;
} tagNET_VIDEOSYNOPSIS_OBJECT_DATA;

CLIENT_SDK_ASSERT(sizeof(tagNET_VSOBJECT_INFO) == 1596, "tagNET_VSOBJECT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_VIDEOSYNOPSIS_OBJECT_DATA) == 812, "tagNET_VIDEOSYNOPSIS_OBJECT_DATA");

/* One task's state; the leading size stays 0. */
typedef struct tagNET_VIDEOSYNOPSIS_STATE_INFO {
    uint32_t dwSize;
    uint32_t nTaskID;
    uint32_t nObjectNum;
    uint32_t nProgress;
    char szState[64];
    uint32_t nProgressOfCurrentState;
    char szFailedCode[128];
    char szPicPath[512];
    int nMaxTime;
    int nMinTime;
} tagNET_VIDEOSYNOPSIS_STATE_INFO;

/* The binary part is the object's snapshot file, when one was asked for. */
typedef int (*fVideoSynopsisObjData)(long lLoadHandle, tagNET_VIDEOSYNOPSIS_OBJECT_DATA* pData, char* pBuf,
          uint32_t nBufLen, long long dwUser, void* pReserved);
typedef int (*fVideoSynopsisState)(long lLoadHandle, tagNET_VIDEOSYNOPSIS_STATE_INFO* pStates, int nStateNum,
        long long dwUser, void* pReserved);

typedef struct tagNET_IN_REALLOAD_OBJECTDATA {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
    int bNeedPicFile;
    int nWaitTime;
    fVideoSynopsisObjData cbVideoSynopsisObjData;
    long long dwUser;
} tagNET_IN_REALLOAD_OBJECTDATA;

typedef struct tagNET_IN_REALLAOD_SYNOPSISSTATE {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
    int nWaitTime;
    fVideoSynopsisState cbVideoSynopsisState;
    long long dwUser;
} tagNET_IN_REALLAOD_SYNOPSISSTATE;

typedef struct tagNET_OUT_REALLOAD_OBJECTDATA {
    uint32_t dwSize;
    long long lRealLoadHandle;
} tagNET_OUT_REALLOAD_OBJECTDATA;

typedef struct tagNET_OUT_REALLOAD_SYNOPSISSTATE {
    uint32_t dwSize;
    long long lRealLoadHandle;
} tagNET_OUT_REALLOAD_SYNOPSISSTATE;

typedef struct tagNET_IN_STOPLOAD_OBJECTDATA {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
} tagNET_IN_STOPLOAD_OBJECTDATA;

typedef struct tagNET_IN_STOPLOAD_SYNOPSISSTATE {
    uint32_t dwSize;
    int nTaskIDNum;
    uint32_t* pnTaskID;
} tagNET_IN_STOPLOAD_SYNOPSISSTATE;

typedef struct tagNET_IN_SET_FILEPATHINFO {
    uint32_t dwSize;
    uint32_t nCount;
    tagNET_LOCALFILE_INFO* pFilePath;
    int nWaitTime;
} tagNET_IN_SET_FILEPATHINFO;

typedef struct tagNET_IN_FIND_BUCKET_NAME {
    uint32_t dwSize;
    uint32_t nOffset;
    uint32_t nCount;
} tagNET_IN_FIND_BUCKET_NAME;

typedef struct tagNET_BUCKET_NAME_INFO {
    char szBucketName[64];
    uint8_t byReserved[256];
} tagNET_BUCKET_NAME_INFO;

typedef struct tagNET_OUT_FIND_BUCKET_NAME {
    uint32_t dwSize;
    uint32_t nTotal;
    int nRetNum;
    tagNET_BUCKET_NAME_INFO* pstuBucketName;
    uint32_t nMaxNum;
} tagNET_OUT_FIND_BUCKET_NAME;

typedef struct tagNET_IN_FIND_BUCKET_FILE_NAME {
    uint32_t dwSize;
    uint32_t nOffset;
    uint32_t nCount;
    char szBucketName[64];
} tagNET_IN_FIND_BUCKET_FILE_NAME;

typedef struct tagNET_BUCKET_FILE_NAME_INFO {
    char szFileName[1024];
    uint8_t byReserved[256];
} tagNET_BUCKET_FILE_NAME_INFO;

typedef struct tagNET_OUT_FIND_BUCKET_FILE_NAME {
    uint32_t dwSize;
    uint32_t nTotal;
    int nRetNum;
    tagNET_BUCKET_FILE_NAME_INFO* pstuFileName;
    uint32_t nMaxNum;
} tagNET_OUT_FIND_BUCKET_FILE_NAME;

/* Query types: 0 source videos (__NET_SYNOPSIS_QUERY_VIDEO_PARAM), 1 synopsis */
/* videos (__NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM). */
typedef struct tagNET_IN_FIND_SYNOPSISFILE {
    uint32_t dwSize;
    int emQueryType;
    void* pQueryParam;
    int nWaitTime;
} tagNET_IN_FIND_SYNOPSISFILE;

typedef struct tagNET_OUT_FIND_SYNOPSISFILE {
    uint32_t dwSize;
    long long lFindHandle;
} tagNET_OUT_FIND_SYNOPSISFILE;

/* Condition bits: 0 the time range is used, 1 the file names are used. */
typedef struct __NET_SYNOPSIS_QUERY_VIDEO_PARAM {
    uint32_t dwSize;
    int nQueryMask;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    char szFileName[10][260];
    int nFileNameNum;
} __NET_SYNOPSIS_QUERY_VIDEO_PARAM;

typedef struct __NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM {
    uint32_t dwSize;
    uint32_t nTaskID;
} __NET_SYNOPSIS_QUERY_SYNOPSIS_VIDEO_PARAM;

/* The destination receives the search's file records. */
typedef struct tagNET_IN_FINDNEXT_SYNOPSISFILE {
    uint32_t dwSize;
    int nFileCount;
    int nReserved;
    void* pFileInfo;
    int nBufLen;
    int nWaitTime;
} tagNET_IN_FINDNEXT_SYNOPSISFILE;

typedef struct tagNET_OUT_FINDNEXT_SYNOPSISFILE {
    uint32_t dwSize;
    int nRetFileCount;
} tagNET_OUT_FINDNEXT_SYNOPSISFILE;

typedef struct tagNET_IN_DOWNLOAD_SYNOPSISFILE {
    uint32_t dwSize;
    int nFileCount;
    tagNET_DOWNLOADFILE_INFO* pFileInfos;
    fMultiFileDownLoadPosCB cbPosCallBack;
    long long dwUserData;
    int nWaitTime;
} tagNET_IN_DOWNLOAD_SYNOPSISFILE;

typedef struct tagNET_OUT_DOWNLOAD_SYNOPSISFILE {
    uint32_t dwSize;
    long long lDownLoadHandle;
} tagNET_OUT_DOWNLOAD_SYNOPSISFILE;

#endif /* STROVIN_CLIENT_SDK_INTERNAL */

/* ==== Face recognition: databases, groups, person types, detection, search, person collection ==== */


CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionDB(LLONG lLoginID, const __NET_IN_OPERATE_FACERECONGNITIONDB* pstInParam,
                                                    __NET_OUT_OPERATE_FACERECONGNITIONDB* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StartFindFaceRecognition(LLONG lLoginID, const __NET_IN_STARTFIND_FACERECONGNITION* pstInParam,
                                                    __NET_OUT_STARTFIND_FACERECONGNITION* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DoFindFaceRecognition(const __NET_IN_DOFIND_FACERECONGNITION* pstInParam,
                                                 __NET_OUT_FINDNEXT_FACERECONGNITION* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopFindFaceRecognition(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_DetectFace(LLONG lLoginID, const __NET_IN_DETECT_FACE* pstInParam,
                                      __NET_OUT_DETECT_FACE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionGroup(LLONG lLoginID,
                                                       const tagNET_IN_OPERATE_FACERECONGNITION_GROUP* pstInParam,
                                                       tagNET_OUT_OPERATE_FACERECONGNITION_GROUP* pstOutParam,
                                                       int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_OperateFaceRecognitionPersonType(
    LLONG lLoginID, const tagNET_IN_OPERATE_FACERECOGNITION_PERSON_TYPE* pstInParam,
    tagNET_OUT_OPERATE_FACERECOGNITION_PERSON_TYPE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetFaceRecognitionPersonType(LLONG lLoginID,
                                                        const tagNET_IN_GET_FACERECOGNITION_PERSON_TYPE* pstInParam,
                                                        tagNET_OUT_GET_FACERECOGNITION_PERSON_TYPE* pstOutParam,
                                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FindGroupInfo(LLONG lLoginID, const tagNET_IN_FIND_GROUP_INFO* pstInParam,
                                         tagNET_OUT_FIND_GROUP_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetGroupInfoForChannel(LLONG lLoginID, const tagNET_IN_SET_GROUPINFO_FOR_CHANNEL* pstInParam,
                                                  tagNET_OUT_SET_GROUPINFO_FOR_CHANNEL* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachFaceFindState(LLONG lLoginID, const tagNET_IN_FACE_FIND_STATE* pstInParam,
                                                tagNET_OUT_FACE_FIND_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachFaceFindState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_FaceRecognitionSetSearchImageInfo(
    LLONG lLoginID, const tagNET_IN_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* pstInParam,
    tagNET_OUT_FACE_RECOGNITION_SET_SEARCH_IMAGE_INFO* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_MatchTwoFaceImage(LLONG lLoginID, const tagNET_MATCH_TWO_FACE_IN* pstInParam,
                                             tagNET_MATCH_TWO_FACE_OUT* pstOutParam, int nWaitTime);
CLIENT_SDK_API LLONG CLIENT_AttachPersonInfoCollect(LLONG lLoginID, const tagNET_IN_ATTACH_PERSONINFOCOLLECT* pstuInParam,
                                                    tagNET_OUT_ATTACH_PERSONINFOCOLLECT* pstuOutParam);
CLIENT_SDK_API BOOL CLIENT_DetachPersonInfoColloect(const tagNET_IN_DETACH_PERSONINFOCOLLECT* pstuInParam,
                                                    tagNET_OUT_DETACH_PERSONINFOCOLLECT* pstuOutParam);

/* ==== Video synopsis: tasks, live objects and states, source paths, synopsis files, buckets ==== */


CLIENT_SDK_API BOOL CLIENT_AddVideoSynopsisTask(LLONG lLoginID, tagNET_IN_ADD_VIDEOSYNOPSIS* pstInParam,
                                                tagNET_OUT_ADD_VIDEOSYNOPSIS* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_PreHandleVideoSynopsisTask(LLONG lLoginID, tagNET_IN_PRE_HANDLE_VIDEOSYNOPSIS* pstInParam,
                                                      tagNET_OUT_PRE_HANDLE_VIDEOSYNOPSIS* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_RunVideoSynopsisTask(LLONG lLoginID, tagNET_IN_RUN_VIDEOSYNOPSIS_TASK* pstInParam,
                                                tagNET_OUT_RUN_VIDEOSYNOPSIS_TASK* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_PauseVideoSynopsisTask(LLONG lLoginID, tagNET_IN_PAUSE_VIDEOSYNOPSIS* pstInParam);
CLIENT_SDK_API BOOL CLIENT_RemoveVideoSynopsisTask(LLONG lLoginID, tagNET_IN_REMOVE_VIDEOSYNOPSIS* pstInParam);
CLIENT_SDK_API BOOL CLIENT_QueryVideoSynopsisInfo(LLONG lLoginID, tagNET_IN_QUERY_VIDEOSYNOPSIS* pstInParam,
                                                  tagNET_OUT_QUERY_VIDEOSYNOPSIS* pstuOutParam);
CLIENT_SDK_API BOOL CLIENT_RealLoadObjectData(LLONG lLoginID, tagNET_IN_REALLOAD_OBJECTDATA* pstInParam,
                                              tagNET_OUT_REALLOAD_OBJECTDATA* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLoadObjectData(LLONG lRealLoadHandle, tagNET_IN_STOPLOAD_OBJECTDATA* pstInParam);
CLIENT_SDK_API BOOL CLIENT_RealLoadSynopsisState(LLONG lLoginID, tagNET_IN_REALLAOD_SYNOPSISSTATE* pstInParam,
                                                 tagNET_OUT_REALLOAD_SYNOPSISSTATE* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLoadSynopsisState(LLONG lRealLoadHandle, tagNET_IN_STOPLOAD_SYNOPSISSTATE* pstInParam);
CLIENT_SDK_API BOOL CLIENT_FindSynopsisFile(LLONG lLoginID, tagNET_IN_FIND_SYNOPSISFILE* pstInParam,
                                            tagNET_OUT_FIND_SYNOPSISFILE* pstuOutParam);
CLIENT_SDK_API BOOL CLIENT_FindNextSynopsisFile(LLONG lFindHandle, tagNET_IN_FINDNEXT_SYNOPSISFILE* pstInParam,
                                                tagNET_OUT_FINDNEXT_SYNOPSISFILE* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_SynopsisFindClose(LLONG lFindHandle);
CLIENT_SDK_API BOOL CLIENT_DownLoadSynosisFile(LLONG lLoginID, tagNET_IN_DOWNLOAD_SYNOPSISFILE* pstInParam,
                                               tagNET_OUT_DOWNLOAD_SYNOPSISFILE* pstOutParam);
CLIENT_SDK_API BOOL CLIENT_StopLoadSynosisFile(LLONG lDownLoadHandle);
CLIENT_SDK_API BOOL CLIENT_SetFilePathInfo(LLONG lLoginID, tagNET_IN_SET_FILEPATHINFO* pstInParam);
CLIENT_SDK_API LLONG CLIENT_AttachAddFileState(LLONG lLoginID, tagNET_IN_ADDFILE_STATE* pstInParam,
                                               tagNET_OUT_ADDFILE_STATE* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachAddFileState(LLONG lAttachHandle);
CLIENT_SDK_API BOOL CLIENT_FindBucketName(LLONG lLoginID, const tagNET_IN_FIND_BUCKET_NAME* pstInParam,
                                          tagNET_OUT_FIND_BUCKET_NAME* pstOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_FindBucketFileName(LLONG lLoginID, const tagNET_IN_FIND_BUCKET_FILE_NAME* pstInParam,
                                              tagNET_OUT_FIND_BUCKET_FILE_NAME* pstOutParam, int nWaitTime);
/* The families declared in headers of their own. */
#include "devicesdk/SnapshotGpsSdk.h"
#include "devicesdk/ConfigFileSdk.h"
#include "devicesdk/RegistrationSdk.h"
#include "devicesdk/DecoderTvSdk.h"
#include "devicesdk/IntelligentSdk.h"
#include "devicesdk/SplitWallSdk.h"
#include "devicesdk/RecordFinderSdk.h"
#include "devicesdk/FileStreamSdk.h"
#include "devicesdk/RadiometrySdk.h"
#include "devicesdk/TypedControlSdk.h"
#include "devicesdk/TrafficParkingSdk.h"
#include "devicesdk/FieldPeripheralSdk.h"
#include "devicesdk/CameraStateSdk.h"
#include "devicesdk/AccessControlSdk.h"
#include "devicesdk/CourseSdk.h"
#include "devicesdk/UavSdk.h"
#include "devicesdk/AlarmEventSdk.h"
#include "devicesdk/MeasurementSdk.h"
#include "devicesdk/ObjectAnalysisSdk.h"
#include "devicesdk/ConfigTransmitSdk.h"
#include "devicesdk/RecordPoliceSdk.h"
#include "devicesdk/AnalysisStatisticsSdk.h"
#include "devicesdk/PointStateSdk.h"
#include "devicesdk/CommDeviceSdk.h"
#include "devicesdk/SmartLockSdk.h"
#include "devicesdk/MasterSlaveGroupSdk.h"
#include "devicesdk/VideoInCapsSdk.h"
#include "devicesdk/AlarmHostStateSdk.h"
#include "devicesdk/SplitOperateSdk.h"
#include "devicesdk/ConfigRecordsSdk.h"
#include "devicesdk/AnalyseRuleSdk.h"
#include "devicesdk/ConfigCodecSdk.h"
#include "devicesdk/StateControlSdk.h"
#include "devicesdk/RequestRecordsSdk.h"

#endif /* STROVIN_DEVICESDK_CLIENTSDK_H */
