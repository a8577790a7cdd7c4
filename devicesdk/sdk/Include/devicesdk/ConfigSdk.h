/* Getting and setting configurations: by number, by name (the JSON configurations that
 * CLIENT_ParseData reads and CLIENT_PacketData writes), channel names, record states, and change
 * subscriptions. */
#ifndef STROVIN_DEVICESDK_CONFIGSDK_H
#define STROVIN_DEVICESDK_CONFIGSDK_H

#include "devicesdk/SdkBase.h"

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

/* One record of "ChannelTitle" as CLIENT_ParseData fills it. */
typedef struct AV_CFG_ChannelName {
    int nStructSize;
    int nSerialNo;
    char szName[256];
} AV_CFG_ChannelName;

CLIENT_SDK_API int CLIENT_ParseData(const char* szCommand, char* szInBuffer, void* lpOutBuffer,
                                    unsigned int dwOutBufferSize, unsigned int* pRetLen);
CLIENT_SDK_API int CLIENT_PacketData(const char* szCommand, void* lpInBuffer, unsigned int dwInBufferSize,
                                     char* szOutBuffer, unsigned int dwOutBufferSize);

CLIENT_SDK_ASSERT(sizeof(AV_CFG_ChannelName) == 264, "AV_CFG_ChannelName");
CLIENT_SDK_ASSERT(sizeof(tagQX_IN_GET_ENCODE_PLAN) == 16, "tagQX_IN_GET_ENCODE_PLAN");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_ENCODE_PLAN) == 272, "tagQX_OUT_GET_ENCODE_PLAN");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION) == 20, "tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION) == 8, "tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_DELETECFG) == 16, "tagNET_IN_DELETECFG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_DELETECFG) == 16, "tagNET_OUT_DELETECFG");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_MEMBERNAME) == 32, "tagNET_OUT_MEMBERNAME");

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
CLIENT_SDK_API BOOL CLIENT_GetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpOutBuffer,
                                        unsigned int dwOutBufferSize, unsigned int* lpBytesReturned, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetDevConfig(LLONG lLoginID, unsigned int dwCommand, int lChannel, void* lpInBuffer,
                                        unsigned int dwInBufferSize, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetupChannelName(LLONG lLoginID, char* pbuf, int nbuflen);
CLIENT_SDK_API LLONG CLIENT_AttachConfigChange(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DetachConfigChange(LLONG lAttachHandle);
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
CLIENT_SDK_API BOOL CLIENT_SetupChannelOsdString(LLONG lLoginID, int nChannelNo, void* struOsdString, int nbuflen);
CLIENT_SDK_API BOOL CLIENT_QueryTransComParams(LLONG lLoginID, int TransComType, void* pCommState, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                           unsigned int dwOutBufferSize, int* error, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetNewDevConfig(LLONG lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                           unsigned int dwInBufferSize, int* error, int* restart, int waittime);
CLIENT_SDK_API BOOL CLIENT_DeleteDevConfig(LLONG lLoginID, tagNET_IN_DELETECFG* pInParam,
                                           tagNET_OUT_DELETECFG* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetMemberNames(LLONG lLoginID, tagNET_IN_MEMBERNAME* pInParam,
                                          tagNET_OUT_MEMBERNAME* pOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetEncodePlan(LLONG lLoginID, tagQX_IN_GET_ENCODE_PLAN* pInParam,
                                         tagQX_OUT_GET_ENCODE_PLAN* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetEncodePlanByResolution(LLONG lLoginID, tagNET_IN_GET_ENCODEPLANE_BY_RESOLUTION* pInParam,
                                                     tagNET_OUT_GET_ENCODEPLANE_BY_RESOLUTION* pOutParam,
                                                     int nWaitTime);

/* A JSON-RPC request text passed through as written, binary data after it
 * when pInBinBuffer is set. emType 0 lets the library choose the protocol
 * for configuration requests; 1 sends JSON-RPC only. */
typedef struct tagNET_IN_TRANSMIT_INFO {
    uint32_t dwSize;
    int emType;
    char* szInJsonBuffer;
    uint32_t dwInJsonBufferSize;
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
} tagNET_IN_TRANSMIT_INFO;

/* The reply lands in szOutBuffer; the two lengths are the JSON and binary
 * parts the device announced. */
typedef struct tagNET_OUT_TRANSMIT_INFO {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutJsonLen;
    uint32_t dwOutBinLen;
} tagNET_OUT_TRANSMIT_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_TRANSMIT_INFO) == 40, "tagNET_IN_TRANSMIT_INFO");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_TRANSMIT_INFO) == 32, "tagNET_OUT_TRANSMIT_INFO");

CLIENT_SDK_API BOOL CLIENT_TransmitInfoForWeb(LLONG lLoginID, char* szInBuffer, unsigned int dwInBufferSize,
                                              char* szOutBuffer, unsigned int dwOutBufferSize, void* pReserved,
                                              int waittime);
CLIENT_SDK_API BOOL CLIENT_TransmitInfoForWebEx(LLONG lLoginID, tagNET_IN_TRANSMIT_INFO* pInParam,
                                                tagNET_OUT_TRANSMIT_INFO* pOutParam, int nWaittime);

/* *pResult (when given) is 1 when the device lists the method, else 0; an
 * unlisted method is FALSE with 0x8000004F. */
CLIENT_SDK_API BOOL CLIENT_QueryRpcMethod(LLONG lLoginID, const char* pszMethod, int* pResult, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetNewDevConfigForWeb(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                                 unsigned int dwOutBufferSize, int* error, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetNewDevConfigForWeb(LLONG lLoginID, char* szCommand, int nChannelID, char* szInBuffer,
                                                 unsigned int dwInBufferSize, int* error, int* restart, int waittime);

typedef struct tagNET_IN_GET_RECORD_STATE {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_GET_RECORD_STATE;
typedef struct tagNET_OUT_GET_RECORD_STATE {
    uint32_t dwSize;
    int bState;
} tagNET_OUT_GET_RECORD_STATE;

CLIENT_SDK_API BOOL
CLIENT_GetRecordState(LLONG lLoginID, tagNET_IN_GET_RECORD_STATE *pInParam,
                      tagNET_OUT_GET_RECORD_STATE *pOutParam, int nWaitTime);

typedef struct tagNET_IN_TRANSMIT_DIRECTLY {
    uint32_t dwSize;
    char* szInBuffer;
    uint32_t dwInBufferSize;
    uint64_t nReserved1; /* not read here */
    unsigned char* pInBinBuffer;
    uint32_t dwInBinBufferSize;
    uint64_t nReserved2; /* not read here */
} tagNET_IN_TRANSMIT_DIRECTLY;
typedef struct tagNET_OUT_TRANSMIT_DIRECTLY {
    uint32_t dwSize;
    char* szOutBuffer;
    uint32_t dwOutBufferSize;
    uint32_t dwOutLen;
} tagNET_OUT_TRANSMIT_DIRECTLY;
typedef struct tagNET_PARTITION_STATE {
    uint32_t dwSize;
    int emState; /* 0 "OK", 1 "ERR" */
    double dbTotal;
    double dbRemain;
} tagNET_PARTITION_STATE;
typedef struct tagNET_HDD_STATE {
    uint32_t dwSize;
    int emState;
    double dbCapacity;
    tagNET_PARTITION_STATE stuPartitions[32];
    int nPartitionNum;
} tagNET_HDD_STATE;
typedef struct tagNET_CHANNEL_STATE {
    uint32_t dwSize;
    uint8_t byRecState;
    uint8_t byVideoInState;
    uint8_t byReserved[2];
} tagNET_CHANNEL_STATE;
typedef struct __NET_SELFCHECK_INFO {
    uint32_t dwSize;
    int nAlarmIn;
    int nAlarmOut;
    NET_TIME stuTime;
    char szCarNo[32];
    char szICCID[16];
    uint8_t byOrientation;
    uint8_t byACCState;
    uint8_t byConstantElec;
    uint8_t byAntenna;
    uint8_t byReportStation;
    uint8_t byControlScreen;
    uint8_t byPOS;
    uint8_t byCoinMachine;
    int bTimerSnap;
    int bElectronEnclosure;
    int bTeleUpgrade;
    tagNET_HDD_STATE stuHDDStates[256];
    int nHDDNum;
    tagNET_CHANNEL_STATE* pstuChannelStates;
    int nChannelNum;
    int nMaxChannelNum; /* capacity of a caller's array at pstuChannelStates */
    int emConnState;
    int emHomeState;
    char szICCIDEx[256];
    uint8_t by3GState;
    uint8_t byWifiState;
    uint8_t byGpsState;
    uint8_t byBlackBoxState;
    int nCpuUsage;
    int nTemperature;
} __NET_SELFCHECK_INFO;

/* The element count is dwOutBufferSize (dwInBufferSize) divided by the first
 * element's dwSize; every element carries its dwSize. */
CLIENT_SDK_API BOOL CLIENT_GetConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* szOutBuffer,
                                     unsigned int dwOutBufferSize, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* szInBuffer,
                                     unsigned int dwInBufferSize, int waittime, int* restart);
CLIENT_SDK_API BOOL CLIENT_GetDevDefaultConfig(LLONG lLoginID, int emCfgOpType, int nChannelID, void* lpOutBuffer,
                                               unsigned int dwOutBufferSize, int nWaittime);

/* emType 0 only: the network resource statistics. */
CLIENT_SDK_API BOOL CLIENT_RPC_NetApp(LLONG lLoginID, int emType, const void* pstuIn, void* pstuOut, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_TransmitInfoDirectly(LLONG lLoginID, const struct tagNET_IN_TRANSMIT_DIRECTLY* pstInTransmit,
                                                struct tagNET_OUT_TRANSMIT_DIRECTLY* pstOutTransmit, int nWaittime);

/* The enumerated members are plain ints (same width): a caller may hand in
 * any number, and an enum type cannot hold every one. */
typedef struct tagCFG_VIDEOENC_OPT {
    unsigned char abVideoEnable;
    unsigned char abAudioEnable;
    unsigned char abSnapEnable;
    unsigned char abReserved;
    unsigned char abAudioFormat;
    int bVideoEnable;
    unsigned char abCompression;
    unsigned char abWidth;
    unsigned char abHeight;
    unsigned char abBitRateControl;
    unsigned char abBitRate;
    unsigned char abFrameRate;
    unsigned char abIFrameInterval;
    unsigned char abImageQuality;
    unsigned char abFrameType;
    unsigned char abProfile;
    int emCompression;
    int nWidth;
    int nHeight;
    int emBitRateControl;
    int nBitRate;
    float fFrameRate;
    int nIFrameInterval;
    int nImageQuality;
    int nFrameType;
    int emProfile;
    int bAudioEnable;
    int bSnapEnable;
    int bReserved;
    unsigned char abAudioCompression;
    unsigned char abAudioDepth;
    unsigned char abAudioFrequency;
    unsigned char abAudioMode;
    unsigned char abAudioFrameType;
    unsigned char abAudioPacketPeriod;
    int emAudioCompression;
    int nAudioDepth;
    int nAudioFrequency;
    int nAudioMode;
    int nAudioFrameType;
    int nAudioPacketPeriod;
} tagCFG_VIDEOENC_OPT;
typedef struct tagCFG_ENCODE_INFO {
    int nChannelID;
    unsigned char byReserved1[64];
    tagCFG_VIDEOENC_OPT stuMainStream[4];
    int nMainStreamNum;
    tagCFG_VIDEOENC_OPT stuExtraStream[4];
    int nExtraStreamNum;
    tagCFG_VIDEOENC_OPT stuSnapFormat[4];
    int nSnapFormatNum;
    unsigned char byReserved2[924];
    int nFillMark;
} tagCFG_ENCODE_INFO;

CLIENT_SDK_ASSERT(sizeof(tagCFG_VIDEOENC_OPT) == 108, "tagCFG_VIDEOENC_OPT");
CLIENT_SDK_ASSERT(sizeof(tagCFG_ENCODE_INFO) == 2304, "tagCFG_ENCODE_INFO");

typedef struct tagCFG_RECORD_INFO {
    int nChannelID;
    tagCFG_TIME_SECTION stuTimeSection[7][6];
    int nPreRecTime;
    int bRedundancyEn;
    int nStreamType; /* negative: not given */
    int nProtocolVer;
    int bHolidayValid;
    int bHolidayEnable;
    tagCFG_TIME_SECTION stuHolTimeSection[6];
} tagCFG_RECORD_INFO;

CLIENT_SDK_ASSERT(sizeof(tagCFG_RECORD_INFO) == 1372, "tagCFG_RECORD_INFO");

typedef struct tagCFG_DELETEFILE {
    uint32_t dwSize;
} tagCFG_DELETEFILE;

/* Configuration names separated by "&&". */
typedef struct tagNET_CTRL_RESTORE_DEFAULT {
    uint32_t dwSize; /* 16 */
    const char* szCfgNames;
} tagNET_CTRL_RESTORE_DEFAULT;
typedef struct tagNET_CTRL_RESTORE_EXCEPT {
    uint32_t dwSize; /* 132 */
    char szCfgNames[128];
} tagNET_CTRL_RESTORE_EXCEPT;

/* Called with each change notification of the watched configuration. */
typedef void (*fConfigChangeCallBack)(long lAttachHandle, const char* szName, const char* szBuffer, int nBufferSize,
                                      void* dwUser);
typedef struct tagNET_IN_ATTACH_CONFIGCHANNGE {
    uint32_t dwSize; /* 32 */
    const char* szName;
    fConfigChangeCallBack cbNotify;
    void* dwUser;
} tagNET_IN_ATTACH_CONFIGCHANNGE;
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_CONFIGCHANNGE) == 32, "tagNET_IN_ATTACH_CONFIGCHANNGE");

/* The audio capability queries: the channel (and, for encoding, the stream
 * kind the instance is made for); "params" carries the channel. */
typedef struct tagNET_IN_AUDIO_ENCODE_CAPS {
    uint32_t dwSize;
    int nChannel;
    int emStream;
} tagNET_IN_AUDIO_ENCODE_CAPS;
typedef struct tagNET_IN_AUDIO_IN_CAPS {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_AUDIO_IN_CAPS;

/* The channel names the radar object; the query itself sends no parameters. */
typedef struct tagNET_IN_TRAFFICRADAR_VERSION {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_TRAFFICRADAR_VERSION;
typedef struct tagNET_OUT_TRAFFICRADAR_VERSION {
    uint32_t dwSize;
    char szVersion[32];
} tagNET_OUT_TRAFFICRADAR_VERSION;
typedef struct tagNET_IN_IVS_REMOTE_DEV_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_IVS_REMOTE_DEV_INFO;
typedef struct tagNET_OUT_IVS_REMOTE_DEV_INFO {
    uint32_t dwSize;
    int nPort;
    char szAddress[64];
    char szUserName[64];
    char szPassword[64];
    char szMachineAddress[128];
} tagNET_OUT_IVS_REMOTE_DEV_INFO;
typedef struct tagNET_IN_EXTERNALSENSOR_CAPS {
    uint32_t dwSize;
} tagNET_IN_EXTERNALSENSOR_CAPS;
typedef struct tagNET_OUT_EXTERNALSENSOR_CAPS {
    uint32_t dwSize;
    int bSupport;
    int emNetworkingMode; /* 1 "RS-485", 2 "RFID", 0 any other */
    uint32_t nChannel;
} tagNET_OUT_EXTERNALSENSOR_CAPS;
typedef struct tagNET_IN_POS_GETCAPS {
    uint32_t dwSize;
} tagNET_IN_POS_GETCAPS;
typedef struct tagNET_OUT_POS_GETCAPS {
    uint32_t dwSize;
    int emConnectType[10]; /* 1 "Net", 2 "RS232", 3 "RS485" */
    int nConnectTypeNum;
    int emProtocol[10]; /* 1 "NONE", 2 "POS" */
    int nProtocolNum;
    int nMaxNum;
    int bSupportPosRecord;
} tagNET_OUT_POS_GETCAPS;
typedef struct tagNET_IN_USER_MNG_GETCAPS {
    uint32_t dwSize;
} tagNET_IN_USER_MNG_GETCAPS;
typedef struct tagNET_OUT_USER_MNG_GETCAPS {
    uint32_t dwSize;
    int bAccountLimitation;
    int bIndividualAccessFilter;
    uint32_t nMaxPageSize;
    uint32_t dwLimit1;
    uint32_t dwLimit0;
    char szType[128];
    char szCharList[128];
    int nCombine;
} tagNET_OUT_USER_MNG_GETCAPS;
typedef struct tagNET_IN_FACEBOARD_CAPS {
    uint32_t dwSize;
} tagNET_IN_FACEBOARD_CAPS;

/* Units: 0 centigrade, 1 fahrenheit, 2 kelvin, 3 any other name. */
typedef struct tagNET_OUT_FACEBOARD_CAPS {
    uint32_t dwSize;
    int bHasBattery;
    int bPowerVoltageDetect;
    int bSupportTemperatures;
    int bSupportOSDTemperatureUnit;
    int nOSDTemperatureUnitNum;
    int emOSDTemperatureUnit[8];
} tagNET_OUT_FACEBOARD_CAPS;
typedef struct tagRANGE {
    float fMax;
    float fMin;
    int bHasStep;
    float fStep;
    int bHasDefault;
    float fDefault;
    char byReserved[32];
} tagRANGE;

#endif /* STROVIN_DEVICESDK_CONFIGSDK_H */
