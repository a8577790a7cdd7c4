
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
    char reserved[64];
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

CLIENT_SDK_ASSERT(sizeof(NET_TIME_EX) == 36, "NET_TIME_EX");
CLIENT_SDK_ASSERT(sizeof(tagNET_DEV_CHN_COUNT_INFO) == 60, "tagNET_DEV_CHN_COUNT_INFO");
CLIENT_SDK_ASSERT(sizeof(QXDEV_TALKFORMAT_LIST) == 4932, "QXDEV_TALKFORMAT_LIST");
CLIENT_SDK_ASSERT(sizeof(tagNET_PUSH_SUBSCRIBE_ITEM) == 1116, "tagNET_PUSH_SUBSCRIBE_ITEM");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY) == 19504, "tagNET_MOBILE_PUSH_NOTIFY");
CLIENT_SDK_ASSERT(sizeof(tagNET_MOBILE_PUSH_NOTIFY_DEL) == 260, "tagNET_MOBILE_PUSH_NOTIFY_DEL");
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

/* The device's work state (read through the legacy configuration). */
typedef struct NET_DEV_DISKSTATE {
    uint32_t dwVolume;
    uint32_t dwFreeSpace;
    uint8_t dwStatus;
    uint8_t reserved[3];
} NET_DEV_DISKSTATE;

typedef struct NET_DEV_CHANNELSTATE {
    uint8_t byRecordStatic;
    uint8_t bySignalStatic;
    uint8_t byHardwareStatic;
    uint8_t reserved[33];
} NET_DEV_CHANNELSTATE;

typedef struct NET_DEV_WORKSTATE {
    uint32_t dwDeviceStatic;
    NET_DEV_DISKSTATE stHardDiskStatic[256];
    NET_DEV_CHANNELSTATE stChanStatic[16];
    uint8_t byAlarmInStatic[128];
    uint8_t byAlarmOutStatic[64];
    uint32_t dwLocalDisplay;
} NET_DEV_WORKSTATE;
CLIENT_SDK_ASSERT(sizeof(NET_DEV_WORKSTATE) == 3848, "NET_DEV_WORKSTATE");

/* Names the prototypes below use, whichever side defines them. */
typedef struct NET_TIME_EX NET_TIME_EX;
typedef struct tagNET_MOBILE_PUSH_NOTIFY tagNET_MOBILE_PUSH_NOTIFY;
typedef struct tagNET_MOBILE_PUSH_NOTIFY_DEL tagNET_MOBILE_PUSH_NOTIFY_DEL;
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
                                       int* pRecLogNum, BOOL bContinue, int waittime);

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
CLIENT_SDK_API BOOL CLIENT_GetEncodePlan(LLONG lLoginID, void* pInParam, void* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetEncodePlanByResolution(LLONG lLoginID, void* pInParam, void* pOutParam,
                                                     int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_AlarmReset(LLONG lLoginID, unsigned int dwAlarmType, int nChannel, void* pReserved,
                                      int nWaitTime);

/* ---- Push receivers ---- */
CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                               int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotify(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                               tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobilePushNotifyCfg(LLONG lLoginID, const void* pstuCfg, int* nError, int* nRestart,
                                                  int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobilePushNotifyCfg(LLONG lLoginID, const void* pstuIn, tagNET_OUT_DELETECFG* pstuOut,
                                                  unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY* pstuCfg, int* nError,
                                              int* nRestart, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribe(LLONG lLoginID, const tagNET_MOBILE_PUSH_NOTIFY_DEL* pstuIn,
                                              tagNET_OUT_DELETECFG* pstuOut, unsigned int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetMobileSubscribeCfg(LLONG lLoginID, const void* pstuCfg, int* nError, int* nRestart,
                                                 int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_DelMobileSubscribeCfg(LLONG lLoginID, const void* pstuIn, tagNET_OUT_DELETECFG* pstuOut,
                                                 unsigned int nWaitTime);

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
