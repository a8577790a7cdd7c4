/* The records of ClientSdk.h that the library compiles against as they
 * stand here: one definition for callers and library alike. */
#ifndef STROVIN_DEVICESDK_CLIENTRECORDSSDK_H
#define STROVIN_DEVICESDK_CLIENTRECORDSSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/DetectedObjectRecordsSdk.h"
#include "devicesdk/TrafficParkingRecordsSdk.h"

/* A live view or playback lost its device (one slot for the whole SDK: the
 * latest set is called). */
typedef void (*fRealPlayDisConnect)(LLONG lOperateHandle, int dwEventType, void* param, LDWORD dwUser);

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
typedef struct tagNET_OUT_ATTACH_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_STATE;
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
typedef struct tagNET_OUT_ATTACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_CASE_BACK_UP_STATE;
typedef struct tagNET_IN_DETACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
} tagNET_IN_DETACH_CASE_BACK_UP_STATE;
typedef struct tagNET_OUT_DETACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
} tagNET_OUT_DETACH_CASE_BACK_UP_STATE;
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
typedef struct tagNET_OUT_ATTACH_LANES_STATE {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_LANES_STATE;
typedef struct tagNET_OUT_ATTACH_CAR_PASS_INFO {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_CAR_PASS_INFO;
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
typedef struct tagNET_DOWNLOADFILE_INFO {
    uint32_t dwSize;
    uint32_t nFileID;
    uint32_t nChannelID;
    char szRemoteFile[260];
    char szLocalFile[260];
} tagNET_DOWNLOADFILE_INFO;
typedef struct tagNET_CB_ADDFILE_STATE {
    uint32_t dwSize;
    const char* pszFileName;
    const char* pszState;
} tagNET_CB_ADDFILE_STATE;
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
typedef struct tagNET_OUT_DOWNLOAD_SYNOPSISFILE {
    uint32_t dwSize;
    long long lDownLoadHandle;
} tagNET_OUT_DOWNLOAD_SYNOPSISFILE;

/* Live data: type 0 is the device's stream as it came. */
typedef void (*fRealDataCallBack)(LLONG lRealHandle, unsigned int dwDataType, unsigned char* pBuffer,
                                  unsigned int dwBufSize, LLONG dwUser);
typedef void (*fRealDataCallBackEx)(LLONG lRealHandle, unsigned int dwDataType, unsigned char* pBuffer,
                                    unsigned int dwBufSize, int param, LLONG dwUser);
typedef void (*fRealPlayHandle)(LLONG lRealHandle, LLONG lLoginID, int nChannelID, void* hWnd, LLONG dwUser);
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
typedef void (*fSearchCustomDevicesCB)(const CUSTOM_DEVICE_RECORD* pDevice, void* pUserData);
typedef struct tagNET_IN_SEARCH_PARAM {
    uint32_t dwSize;
    fSearchCustomDevicesCB cbFunc;
    void* pUserData;
    const char* szLocalIp;
    int32_t emSearchType;
} tagNET_IN_SEARCH_PARAM;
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
/* (upload handle, file size, bytes done, user value, result of the step's request) */
typedef void (*fUploadAIOFileCB)(long, int, int, long, int);
/* (attach handle, notification, its size, user value) */
typedef void (*fAIOFileprocCB)(long, tagNET_CB_AIOFILEPROC*, int, long);
typedef struct tagNET_IN_ATTACH_AIO {
    unsigned int dwSize;
    fAIOFileprocCB cbNotify;
    long dwUser;
} tagNET_IN_ATTACH_AIO;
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
typedef struct tagNET_CB_BURN_CHECK_STATE tagNET_CB_BURN_CHECK_STATE;
typedef void (*fAttachBurnCheckCB)(long lLoginID, long lAttachHandle, tagNET_CB_BURN_CHECK_STATE* pBuf, int nBufLen,
                                   long dwUser);
typedef struct tagNET_IN_ATTACH_BURN_CHECK {
    uint32_t dwSize;
    fAttachBurnCheckCB cbBurnCheck;
    long dwUser;
} tagNET_IN_ATTACH_BURN_CHECK;
typedef void (*fAttachBurnCaseCB)(long lAttachHandle, tagNET_BURN_CASE_INFO* pBuf, unsigned int nBufLen,
                                  void* pReserved, long dwUser);
typedef struct tagNET_IN_ATTACH_BURN_CASE {
    uint32_t dwSize;
    fAttachBurnCaseCB cbBurnCase;
    long dwUser;
} tagNET_IN_ATTACH_BURN_CASE;
typedef void (*fAttachBurnDevStateCB)(long lAttachHandle, const tagNET_BURN_DEV_STATE_INFO_LIST* pstList,
                                      unsigned int nSize, void* pReserved, long dwUser);
typedef struct tagNET_IN_ATTACH_BURN_DEV_STATE {
    uint32_t dwSize;
    fAttachBurnDevStateCB cbBurnDevState;
    long dwUser;
} tagNET_IN_ATTACH_BURN_DEV_STATE;
typedef void (*fCaseBackUpStateCB)(long lLoginID, long lAttachHandle, const tagNET_OUT_CASE_BACK_UP_STATE* pstState,
                                   int nLen, long dwUser);
typedef struct tagNET_IN_ATTACH_CASE_BACK_UP_STATE {
    uint32_t dwSize;
    fCaseBackUpStateCB cbState;
    long dwUser;
} tagNET_IN_ATTACH_CASE_BACK_UP_STATE;
typedef int (*fParkingSpaceDataCallBack)(LLONG lAttachHandle, tagNET_PARKINGSPACE_DATA* pData, char* pMessage,
                                         int nMessageLength, LDWORD dwUser);
typedef int (*fLanesStateCallBack)(LLONG lAttachHandle, tagNET_OUT_GET_LANES_STATE* pState, LDWORD dwUser,
                                   int nReserved);
typedef int (*fCarPassInfoCallBack)(LLONG lAttachHandle, tagNET_CAR_PASS_INFO* pInfos, int nCount, LDWORD dwUser);
typedef struct tagNET_IN_ATTACH_PARKINGSPACE {
    uint32_t dwSize;
    int nWaitTime;
    int nChannel;
    uint32_t nPictureId;
    fParkingSpaceDataCallBack cbCallBack;
    LDWORD dwUser;
} tagNET_IN_ATTACH_PARKINGSPACE;
typedef struct tagNET_IN_ATTACH_LANES_STATE {
    uint32_t dwSize;
    int nChannel;
    int nLaneNumber;
    fLanesStateCallBack cbLanesState;
    LDWORD dwUser;
} tagNET_IN_ATTACH_LANES_STATE;
typedef struct tagNET_IN_ATTACH_CAR_PASS_INFO {
    uint32_t dwSize;
    int nChannel;
    fCarPassInfoCallBack cbCarPassInfo;
    LDWORD dwUser;
} tagNET_IN_ATTACH_CAR_PASS_INFO;
typedef void (*fMultiFileDownLoadPosCB)(long lDownLoadHandle, uint32_t value1, uint32_t value2, int position,
                                        int state, long dwUser, long reserved);
typedef void (*fAddFileStateCallBack)(long lLoginID, long lAttachHandle, tagNET_CB_ADDFILE_STATE* pBuf, int nBufLen,
                                      long dwUser);
typedef struct tagNET_IN_ADDFILE_STATE {
    uint32_t dwSize;
    fAddFileStateCallBack cbAddFileState;
    long dwUser;
} tagNET_IN_ADDFILE_STATE;
typedef void (*fFaceFindState)(long lLoginID, long lAttachHandle, tagNET_FACE_FIND_STATE* pstStates, long nStateNum,
    long long dwUser);
typedef struct tagNET_IN_FACE_FIND_STATE {
    uint32_t dwSize;
    int nTokenNum;
    int* nTokens;
    fFaceFindState cbFaceFindState;
    long long dwUser;
} tagNET_IN_FACE_FIND_STATE;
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
typedef struct tagNET_VIDEOSYNOPSIS_OBJECT_DATA tagNET_VIDEOSYNOPSIS_OBJECT_DATA;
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
typedef struct tagNET_IN_DOWNLOAD_SYNOPSISFILE {
    uint32_t dwSize;
    int nFileCount;
    tagNET_DOWNLOADFILE_INFO* pFileInfos;
    fMultiFileDownLoadPosCB cbPosCallBack;
    long long dwUserData;
    int nWaitTime;
} tagNET_IN_DOWNLOAD_SYNOPSISFILE;

/* One disc-check push of the burner manager; the type text lives only
 * during the callback. */
typedef struct tagNET_CB_BURN_CHECK_STATE {
    uint32_t dwSize;
    const char* szType;
    int nResult;
    uint8_t bProcessing; /* a one-byte flag */
} tagNET_CB_BURN_CHECK_STATE;

#endif /* STROVIN_DEVICESDK_CLIENTRECORDSSDK_H */
