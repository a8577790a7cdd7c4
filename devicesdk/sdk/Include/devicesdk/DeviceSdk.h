/* A logged-in device's information, state and control: capabilities, system information, work
 * state, time, users, upgrades, serial channels, I/O and reboot. */
#ifndef STROVIN_DEVICESDK_DEVICESDK_H
#define STROVIN_DEVICESDK_DEVICESDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/AnalyseConfigSdk.h"
#include "devicesdk/AnalyseRulesSdk.h"
#include "devicesdk/EventBlocksSdk.h"
#include "devicesdk/ShapesSdk.h"
#include "devicesdk/TalkSdk.h"
#include "devicesdk/VideoInConfigSdk.h"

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
typedef struct tagNET_IN_CONTROL_ANDROID_ADB {
    unsigned int dwSize;
    int bEnable;
} tagNET_IN_CONTROL_ANDROID_ADB;
typedef struct tagNET_OUT_CONTROL_ANDROID_ADB {
    unsigned int dwSize;
} tagNET_OUT_CONTROL_ANDROID_ADB;

CLIENT_SDK_ASSERT(sizeof(NET_DEV_WORKSTATE) == 3848, "NET_DEV_WORKSTATE");
CLIENT_SDK_ASSERT(sizeof(tagNET_DEV_CHN_COUNT_INFO) == 60, "tagNET_DEV_CHN_COUNT_INFO");

typedef void (*fUpgradeCallBack)(LLONG lLoginID, LLONG lUpgradechannel, int nTotalSize, int nSendSize,
                                 LDWORD dwUser);
typedef void (*fTransComCallBack)(LLONG lLoginID, LLONG lTransComChannel, char* pBuffer, unsigned int dwBufSize,
                                  LDWORD dwUser);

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

// The basic capabilities of one video input channel (records versioned by
// their dwSize, declared with the video input capability types).
struct tagQX_IN_GET_VIDEO_IN_CAPS;
struct tagQX_OUT_GET_VIDEO_IN_CAPS;

CLIENT_SDK_API BOOL CLIENT_GetVideoInCaps(LLONG lLoginID, const struct tagQX_IN_GET_VIDEO_IN_CAPS* pInParam,
                                          struct tagQX_OUT_GET_VIDEO_IN_CAPS* pOutParam, int nWaitTime);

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

/* Device information queries (CLIENT_QueryDevInfo's nQueryType): what
 * each asks the device, its records tagNET_IN_X into pInBuf and
 * tagNET_OUT_X into pOutBuf, each with its dwSize set; pReserved is not
 * read. A number this list does not hold: CLIENT_ERR_INVALID_PARAM. */
#define CLIENT_DEVINFO_STORAGE_NAMES 1 /* the storage devices' names (X = STORAGE_DEV_NAMES) */
#define CLIENT_DEVINFO_STORAGE_INFOS 2 /* the storage devices' details (X = STORAGE_DEV_INFOS) */
/* the latest cars a traffic camera saw at its junction (X = GET_RECENCY_JUNCTION_CAR_INFO) */
#define CLIENT_DEVINFO_RECENCY_JUNCTION_CAR 3
#define CLIENT_DEVINFO_LANES_STATE 4 /* a traffic camera's lane states (X = GET_LANES_STATE) */
#define CLIENT_DEVINFO_FISHEYE_WINDOWS 5 /* a fisheye channel's windows (X = FISHEYE_WININFO) */
#define CLIENT_DEVINFO_REMOTE_DEVICE 6 /* a remote device behind the device (X = GET_DEVICE_INFO) */
/* whether the device has a real-time clock: pOutBuf a tagNET_SYSTEM_RTC_INFO (pInBuf is not read,
 * but must not be NULL) */
#define CLIENT_DEVINFO_SYSTEM_INFO 7
/* whether the device reaches its registration server over a cellular network (X = REGDEV_NET_INFO) */
#define CLIENT_DEVINFO_REGISTRATION_NETWORK 8
#define CLIENT_DEVINFO_THERMO_PRESET 9 /* a thermal camera's preset parameters (X = THERMO_GET_PRESETINFO) */
#define CLIENT_DEVINFO_THERMO_OPTIMIZED_REGION 10 /* a thermal camera's optimised region (X = THERMO_GET_OPTREGION) */
#define CLIENT_DEVINFO_THERMO_EXTERN_SYSTEM 11 /* a thermal camera's outside system (X = THERMO_GET_EXTSYSINFO) */
#define CLIENT_DEVINFO_RADIOMETRY_POINT_TEMPERATURE 12 /* the temperature of a point (X = RADIOMETRY_GETPOINTTEMPER) */
#define CLIENT_DEVINFO_RADIOMETRY_TEMPERATURE 13 /* the temperatures of a measuring rule (X = RADIOMETRY_GETTEMPER) */
#define CLIENT_DEVINFO_CAMERA_STATES 14 /* the connection states of the cameras (X = GET_CAMERA_STATEINFO) */
/* the audio formats of a remote channel (X = GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO) */
#define CLIENT_DEVINFO_REMOTE_AUDIO_ENCODE 15
#define CLIENT_DEVINFO_COMM_PORTS 16 /* the serial ports (X = GET_COMM_PORT_INFO) */
#define CLIENT_DEVINFO_LINK_CHANNELS 17 /* a video link's channels (X = GET_LINKCHANNELS) */
#define CLIENT_DEVINFO_VIDEO_OUTPUT_CHANNELS 18 /* the video output channels (X = GET_VIDEOOUTPUTCHANNELS) */
#define CLIENT_DEVINFO_DECODER_VIDEO 19 /* a decoder's video information (X = GET_VIDEOINFO) */
#define CLIENT_DEVINFO_ALL_LINK_CHANNELS 20 /* every video link's channels (X = GET_ALLLINKCHANNELS) */
#define CLIENT_DEVINFO_VIDEO_CHANNELS 21 /* the video channels (X = GET_VIDEOCHANNELSINFO) */
#define CLIENT_DEVINFO_TRAFFIC_RADAR_VERSION 22 /* a traffic radar's version (X = TRAFFICRADAR_VERSION) */
#define CLIENT_DEVINFO_WORK_GROUP_NAMES 23 /* the storage work groups' names (X = WORKGROUP_NAMES) */
#define CLIENT_DEVINFO_WORK_GROUP 24 /* one storage work group (X = WORKGROUP_INFO) */
#define CLIENT_DEVINFO_WIRELESS_ACCESS_POINTS 25 /* the wireless access points in reach (X = WLAN_ACCESSPOINT) */
#define CLIENT_DEVINFO_GPS 26 /* the device's position (X = DEV_GPS_INFO) */
#define CLIENT_DEVINFO_IVS_REMOTE_DEVICE 27 /* the remote devices an analysis group uses (X = IVS_REMOTE_DEV_INFO) */
#define CLIENT_DEVINFO_SMART_SWITCH 28 /* a smart switch (X = SMART_SWITCH_INFO) */
#define CLIENT_DEVINFO_UPGRADE_CHECK 29 /* whether an upgrade is on offer (X = UPGRADE_STATE) */
#define CLIENT_DEVINFO_VIDEO_ENCODE_CAPS 30 /* a stream's video encoding capabilities (X = VIDEO_ENCODE_CAPS) */
#define CLIENT_DEVINFO_AUDIO_ENCODE_CAPS 31 /* a stream's audio encoding capabilities (X = AUDIO_ENCODE_CAPS) */
/* an audio input's capabilities: tagNET_IN_AUDIO_IN_CAPS in, tagNET_IN_AUDIO_OUT_CAPS out */
#define CLIENT_DEVINFO_AUDIO_IN_CAPS 32
#define CLIENT_DEVINFO_SMART_ENCODE_CAPS 33 /* the smart encoding capabilities (X = SMART_ENCODE_CAPS) */
#define CLIENT_DEVINFO_HDD_TEMPERATURE 34 /* a hard disk's temperature (X = HDD_TEMPERATURE) */
/* Capability queries (CLIENT_GetDevCaps's nType): whose capabilities
 * each asks for, with its records tagNET_IN_X into pInBuf and tagNET_OUT_X
 * into pOutBuf (CLIENT_DEVCAPS_SNAPSHOT's records have no dwSize). The
 * inputs of CLIENT_DEVCAPS_FISHEYE and CLIENT_DEVCAPS_IMAGE_CONTROL to
 * _COLOR are a dwSize and the channel, as tagNET_VIDEOIN_CAPS_INSTANCE_INFO.
 * A number this list does not hold: CLIENT_ERR_INVALID_PARAM. */
#define CLIENT_DEVCAPS_SEQUENCE_POWER 1 /* a sequence power unit's (X = CAP_SEQPOWER) */
#define CLIENT_DEVCAPS_ENCODE_CONFIG 2 /* what an encode configuration may hold (X = ENCODE_CFG_CAPS) */
#define CLIENT_DEVCAPS_FISHEYE 3 /* a fisheye input's (X = VIDEOIN_FISHEYE_CAPS) */
#define CLIENT_DEVCAPS_COMPOSITE 4 /* a monitor wall's composite (X = COMPOSITE_CAPS) */
#define CLIENT_DEVCAPS_VIDEO_DETECT 5 /* video detection's (X = VIDEO_DETECT_CAPS) */
#define CLIENT_DEVCAPS_THERMOGRAPHY 6 /* a thermal camera's (X = THERMO_GETCAPS) */
#define CLIENT_DEVCAPS_RADIOMETRY 7 /* radiometry's (X = RADIOMETRY_GETCAPS) */
#define CLIENT_DEVCAPS_POS 8 /* the point of sale's (X = POS_GETCAPS) */
#define CLIENT_DEVCAPS_USER_MANAGER 9 /* the user manager's (X = USER_MNG_GETCAPS) */
#define CLIENT_DEVCAPS_MEDIA_MANAGER 10 /* the media manager's (X = MEDIAMANAGER_GETCAPS) */
#define CLIENT_DEVCAPS_VIDEO_MOSAIC 11 /* video mosaic's (X = MEDIA_VIDEOMOSAIC_GETCAPS) */
#define CLIENT_DEVCAPS_SNAPSHOT 12 /* snapshots' (X = SNAP_CFG_CAPS) */
#define CLIENT_DEVCAPS_VIDEO_IN 13 /* a video input's (X = VIDEOIN_CAPS) */
#define CLIENT_DEVCAPS_FACE_BOARD 14 /* a face board's (X = FACEBOARD_CAPS) */
#define CLIENT_DEVCAPS_EXTERNAL_SENSOR 15 /* the outside sensors' (X = EXTERNALSENSOR_CAPS) */
#define CLIENT_DEVCAPS_IMAGE_CONTROL 16 /* image control's (X = VIDEO_IMAGECONTROL_CAPS) */
#define CLIENT_DEVCAPS_EXPOSURE 17 /* exposure's (X = VIDEOIN_EXPOSURE_CAPS) */
#define CLIENT_DEVCAPS_DENOISE 18 /* noise reduction's (X = VIDEOIN_DENOISE_CAPS) */
#define CLIENT_DEVCAPS_BACKLIGHT 19 /* backlight compensation's (X = VIDEOIN_BACKLIGHT_CAPS) */
#define CLIENT_DEVCAPS_WHITE_BALANCE 20 /* white balance's (X = VIDEOIN_WHITEBALANCE_CAPS) */
#define CLIENT_DEVCAPS_DAY_NIGHT 21 /* day-night switching's (X = VIDEOIN_DAYNIGHT_CAPS) */
#define CLIENT_DEVCAPS_ZOOM 22 /* zoom's (X = VIDEOIN_ZOOM_CAPS) */
#define CLIENT_DEVCAPS_FOCUS 23 /* focus' (X = VIDEOIN_FOCUS_CAPS) */
#define CLIENT_DEVCAPS_SHARPNESS 24 /* sharpness' (X = VIDEOIN_SHARPNESS_CAPS) */
#define CLIENT_DEVCAPS_COLOR 25 /* colour's (X = VIDEOIN_COLOR_CAPS) */
#define CLIENT_DEVCAPS_TRACKING 26 /* a tracking (master-slave) group's (X = GET_MASTERSLAVEGROUP_CAPS) */
CLIENT_SDK_API BOOL CLIENT_QueryDevInfo(LLONG lLoginID, int nQueryType, void* pInBuf, void* pOutBuf, void* pReserved,
                                        int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetDevCaps(LLONG lLoginID, int nType, void* pInBuf, void* pOutBuf, int nWaitTime);

// The device's Ethernet interfaces (at most 10).
CLIENT_SDK_API BOOL CLIENT_QueryEtherNetInfo(LLONG lLoginID, void* pStuEtherNetInfo, int nWaitTime);

// An alarm module's and an alarm box's video connection states, a
// radiometry camera's thermal Y image into the caller's buffer.
CLIENT_SDK_API BOOL CLIENT_GetConnectionStatus(LLONG lLoginID, const void* pInParam, void* pOutParam, int nWaitTime);

// A peripheral command on the device's serial interface.
CLIENT_SDK_API BOOL CLIENT_OperateCommDevice(LLONG lLoginID, int nChannelID, char* szCmd, void* pstInParam,
                                             void* pstOutParam, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetPlatFormInfo(LLONG lLoginID, unsigned int dwCommand, int nSubCommand, int nParam,
                                           void* lpOutBuffer, unsigned int dwOutBufferSize,
                                           unsigned int* lpBytesReturned, int waittime);
CLIENT_SDK_API BOOL CLIENT_SetPlatFormInfo(LLONG lLoginID, unsigned int dwCommand, int nSubCommand, int nParam,
                                           void* lpInBuffer, unsigned int dwInBufferSize, int waittime);
CLIENT_SDK_API BOOL CLIENT_QueryNewSystemInfo(LLONG lLoginID, char* szCommand, int nChannelID, char* szOutBuffer,
                                              unsigned int dwOutBufferSize, int* error, int waittime);
CLIENT_SDK_API BOOL CLIENT_GetVideoInAnalyse(LLONG lLoginID, char* szCommand, int nChannelID, int emClassType,
                                             char* szOutBuffer, unsigned int dwOutBufferSize, int* error,
                                             int waittime);
CLIENT_SDK_API BOOL CLIENT_RebootDev(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_ShutDownDev(LLONG lLoginID);
CLIENT_SDK_API BOOL CLIENT_Reset(LLONG lLoginID, BOOL bReset);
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
CLIENT_SDK_API BOOL CLIENT_ControlAndroidAdb(LLONG lLoginID, const tagNET_IN_CONTROL_ANDROID_ADB* pInParam,
                                             tagNET_OUT_CONTROL_ANDROID_ADB* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_WatermarkVerifyForPicture(char* szFilePath, int* nResult, void* pReserved);

/* Numbers that the devices name by text: a split mode (a family base, 0
 * "Split", 1000 "PIP", 2000 "Free", 3000 "CompositeSplit", plus the window
 * count), a display type (1 general, 2 picture-in-picture, 3 custom), a
 * split's work mode (1 local, 2 replay), an audio output mode (0 auto, 1
 * disable all, 2 force one, 3 enable one, 4 disable one, 5 multi), a
 * window's order step (0 top, 1 bottom, 2 up, 3 down) and tour action (0
 * start, 1 stop), the window manager's work mode (1 display, 2 replay) and
 * a split player's kind (1 file list, 2 file). */
typedef int tagQX_SPLIT_MODE;
typedef struct tagQX_VIDEO_INPUTS {
    uint32_t dwSize;
    char szChnName[64];
    int bEnable;
    char szControlID[128];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nOptionalMainUrlCount;
    char szOptionalMainUrls[8][260];
    int nOptionalExtraUrlCount;
    char szOptionalExtraUrls[8][260];
} tagQX_VIDEO_INPUTS;
typedef struct tagQX_REMOTE_DEVICE {
    uint32_t dwSize;
    int bEnable;
    char szIP[16];
    char szUser[8];
    char szPwd[8];
    int nPort;
    int nDefinition;
    int emProtocol;
    char szName[64];
    int nVideoInputChannels;
    int nAudioInputChannels;
    char szDevClass[32];
    char szDevType[32];
    uint32_t nHttpPort;
    int nMaxVideoInputs;
    int nRetVideoInputs;
    tagQX_VIDEO_INPUTS* pstuVideoInputs;
    char szMachineAddress[256];
    char szSerialNo[48];
    uint32_t nRtspPort;
    char szUserEx[32];
    char szPwdEx[32];
} tagQX_REMOTE_DEVICE;

typedef struct tagNET_IN_VIDEOJOIN_GET_STATUS {
    uint32_t dwSize;
} tagNET_IN_VIDEOJOIN_GET_STATUS;
typedef struct tagNET_OUT_VIDEOJOIN_GET_STATUS {
    uint32_t dwSize;
    int emJoinStatus; /* 0 unknown, 1 not started, 2 doing, 3 finished */
} tagNET_OUT_VIDEOJOIN_GET_STATUS;
typedef struct tagNET_IN_VIDEOJOIN_GET_CALIBRATE_POINTS {
    uint32_t dwSize;
} tagNET_IN_VIDEOJOIN_GET_CALIBRATE_POINTS;
typedef struct tagNET_OUT_VIDEOJOIN_CALIBRATE {
    uint32_t dwSize;
} tagNET_OUT_VIDEOJOIN_CALIBRATE;
typedef struct tagNET_VIDEOJOIN_POINT_GROUP {
    uint32_t dwSize;
    int nPairNum;
    QX_POINT stuPointPairs[128][2];
    int nChannelIDs[2];
} tagNET_VIDEOJOIN_POINT_GROUP;
typedef struct tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS {
    uint32_t dwSize;
    int emMode; /* tagNET_VIDEOJOIN_MODE */
    int nGroupNum;
    tagNET_VIDEOJOIN_POINT_GROUP stuGroups[32];
} tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS;
typedef struct tagNET_IN_VIDEOJOIN_CALIBRATE {
    uint32_t dwSize;
    int emMode; /* tagNET_VIDEOJOIN_MODE */
    int nGroupNum;
    tagNET_VIDEOJOIN_POINT_GROUP stuGroups[32];
} tagNET_IN_VIDEOJOIN_CALIBRATE;

/* 0 join status (tagNET_IN_VIDEOJOIN_GET_STATUS, tagNET_OUT_VIDEOJOIN_GET_STATUS),
 * 1 calibration points (tagNET_IN_VIDEOJOIN_GET_CALIBRATE_POINTS,
 * tagNET_OUT_VIDEOJOIN_GET_CALIBRATE_POINTS), 2 calibrate
 * (tagNET_IN_VIDEOJOIN_CALIBRATE, tagNET_OUT_VIDEOJOIN_CALIBRATE). */
CLIENT_SDK_API BOOL CLIENT_OperateVideoJoin(LLONG lLoginID, int emType, void* pstInParam, void* pstOutParam,
                                            int nWaitTime);

typedef struct tagNET_IN_NET_IN_RECORD_FLUSH_INFO {
    uint32_t dwSize;
    int nChannel;
    int emStreamType; /* 1 "Main" .. 5 "Snapshot" */
} tagNET_IN_NET_IN_RECORD_FLUSH_INFO;
typedef struct tagNET_OUT_RECORD_FLUSH_INFO {
    uint32_t dwSize;
} tagNET_OUT_RECORD_FLUSH_INFO;

/* 0: flush the record files. */
CLIENT_SDK_API BOOL CLIENT_DevSpecialCtrl(LLONG lLoginID, int emType, void* pInParam, void* pOutParam, int nWaitTime);

/* 0-6: add, get, modify, delete a text; add, get, delete a picture. */
CLIENT_SDK_API BOOL CLIENT_OperateTestOSD(LLONG lLoginID, int emOperateType, void* pInParam, void* pOutParam,
                                          int nWaitTime);

/* 1: a patrol status. */
CLIENT_SDK_API BOOL CLIENT_SendNotifyToDev(LLONG lLoginID, int emNotifyType, void* pInParam, void* pOutParam,
                                           unsigned int nWaitTime);

/* One capture; the caller's array is walked at the stride of its first
 * element's dwSize. */
typedef struct tagQX_SNIFFER_INFO {
    uint32_t dwSize;
    uint32_t nSnifferID;
} tagQX_SNIFFER_INFO;
typedef struct tagQX_IN_START_SNIFFER {
    uint32_t dwSize;
    const char* pszNetCard;
    const char* pszPath;
    int emSaveType;
    const char* pszFilter;
} tagQX_IN_START_SNIFFER;
typedef struct tagQX_OUT_START_SNIFFER {
    uint32_t dwSize;
} tagQX_OUT_START_SNIFFER;
typedef struct tagQX_IN_GET_SNIFFER_INFO {
    uint32_t dwSize;
    const char* pszNetCard;
} tagQX_IN_GET_SNIFFER_INFO;
typedef struct tagQX_OUT_GET_SNIFFER_INFO {
    uint32_t dwSize;
    tagQX_SNIFFER_INFO* pstuSnifferInfo;
    int nMaxSnifferInfoNum;
    int nRetSnifferInfoNum;
} tagQX_OUT_GET_SNIFFER_INFO;

CLIENT_SDK_ASSERT(sizeof(tagQX_SNIFFER_INFO) == 8, "tagQX_SNIFFER_INFO");

/* The device's sniffer id, 0 on failure. */
CLIENT_SDK_API LLONG CLIENT_StartSniffer(LLONG lLoginID, const tagQX_IN_START_SNIFFER* pInParam,
                                         tagQX_OUT_START_SNIFFER* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_StopSniffer(LLONG lLoginID, LLONG lSnifferID);
CLIENT_SDK_API BOOL CLIENT_GetSnifferInfo(LLONG lLoginID, const tagQX_IN_GET_SNIFFER_INFO* pInParam,
                                          tagQX_OUT_GET_SNIFFER_INFO* pOutParam, int nWaitTime);

typedef struct tagNET_ATTENDANCE_USERINFO {
    char szUserID[32];
    char szUserName[36];
    char szCardNo[32];
    int emAuthority;
    char szPassword[32];
    int nPhotoLength;
    uint8_t byReserved[256];
} tagNET_ATTENDANCE_USERINFO;
typedef struct tagNET_IN_ATTENDANCE_ADDUSER {
    uint32_t dwSize;
    tagNET_ATTENDANCE_USERINFO stuUserInfo;
    char* pbyPhotoData;
} tagNET_IN_ATTENDANCE_ADDUSER;
typedef struct tagNET_OUT_ATTENDANCE_ADDUSER {
    uint32_t dwSize;
} tagNET_OUT_ATTENDANCE_ADDUSER;
typedef struct tagNET_IN_ATTENDANCE_DELUSER {
    uint32_t dwSize;
    char szUserID[32];
} tagNET_IN_ATTENDANCE_DELUSER;

/* A modify takes what an add takes, a get what a delete takes; the delete
 * and modify outputs carry nothing back (only dwSize is read). */
typedef tagNET_IN_ATTENDANCE_ADDUSER tagNET_IN_ATTENDANCE_ModifyUSER;
typedef tagNET_IN_ATTENDANCE_DELUSER tagNET_IN_ATTENDANCE_GetUSER;
typedef tagNET_OUT_ATTENDANCE_ADDUSER tagNET_OUT_ATTENDANCE_ModifyUSER;
typedef tagNET_OUT_ATTENDANCE_ADDUSER tagNET_OUT_ATTENDANCE_DELUSER;
typedef struct tagNET_OUT_ATTENDANCE_GetUSER {
    uint32_t dwSize;
    tagNET_ATTENDANCE_USERINFO stuUserInfo;
    int nMaxLength;
    char* pbyPhotoData;
} tagNET_OUT_ATTENDANCE_GetUSER;

CLIENT_SDK_ASSERT(sizeof(tagNET_ATTENDANCE_USERINFO) == 396, "tagNET_ATTENDANCE_USERINFO");

CLIENT_SDK_API BOOL CLIENT_Attendance_AddUser(LLONG lLoginID, tagNET_IN_ATTENDANCE_ADDUSER* pstuInAddUser,
                                              tagNET_OUT_ATTENDANCE_ADDUSER* pstuOutAddUser, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_Attendance_DelUser(LLONG lLoginID, tagNET_IN_ATTENDANCE_DELUSER* pstuInDelUser,
                                              tagNET_OUT_ATTENDANCE_DELUSER* pstuOutDelUser, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_Attendance_ModifyUser(LLONG lLoginID, tagNET_IN_ATTENDANCE_ModifyUSER* pstuInModifyUser,
                                                 tagNET_OUT_ATTENDANCE_ModifyUSER* pstuOutModifyUser, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_Attendance_GetUser(LLONG lLoginID, tagNET_IN_ATTENDANCE_GetUSER* pstuInGetUser,
                                              tagNET_OUT_ATTENDANCE_GetUSER* pstuOutGetUser, int nWaitTime);

typedef struct tagNET_IN_GET_OPERATOR_NAME {
    char byReserved[1024];
} tagNET_IN_GET_OPERATOR_NAME;
typedef struct tagNET_OUT_GET_OPERATOR_NAME {
    char szOperatorName[64];
    char byReserved[1024];
} tagNET_OUT_GET_OPERATOR_NAME;
typedef struct tagNET_IN_SET_TORVANE360_MEDIAMODE {
    uint32_t dwSize;
    int emMediaMode; /* 0 "Snap", 1 "Record", 2 "Live" */
} tagNET_IN_SET_TORVANE360_MEDIAMODE;
typedef struct tagNET_OUT_SET_TORVANE360_MEDIAMODE {
    uint32_t dwSize;
} tagNET_OUT_SET_TORVANE360_MEDIAMODE;

/* The self-check query takes nothing but its size. */
typedef struct tagNET_IN_GET_SELTCHECK_INFO {
    uint32_t dwSize;
} tagNET_IN_GET_SELTCHECK_INFO;

CLIENT_SDK_ASSERT(sizeof(tagNET_IN_GET_SELTCHECK_INFO) == 4, "tagNET_IN_GET_SELTCHECK_INFO");

typedef struct __NET_SELFCHECK_INFO NET_SELFCHECK_INFO;

CLIENT_SDK_API BOOL CLIENT_GetOperatorName(LLONG lLoginID, const struct tagNET_IN_GET_OPERATOR_NAME* pInParam,
                                           struct tagNET_OUT_GET_OPERATOR_NAME* pOutParam, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_GetSelfCheckInfo(LLONG lLoginID, const struct tagNET_IN_GET_SELTCHECK_INFO* pInParam,
                                            NET_SELFCHECK_INFO* pOutParam, int nWaitTime);

/* The key text (at most 127 characters after the input's dwSize) stays
 * with the login; nothing is sent to the device. */
CLIENT_SDK_API BOOL CLIENT_SetDeviceUkey(LLONG lLoginID, const void* pInBuf, void* pOutBuf, int nWaitTime);
CLIENT_SDK_API BOOL CLIENT_SetTorvane360MediaMode(LLONG lLoginID,
                                                  const struct tagNET_IN_SET_TORVANE360_MEDIAMODE* pstInParam,
                                                  struct tagNET_OUT_SET_TORVANE360_MEDIAMODE* pstOutParam,
                                                  int nWaitTime);

/* One push: pData is null when it carried no bytes and valid only during
 * the callback. */
typedef struct tagNET_CB_DEVCOMM_DATA {
    uint32_t dwSize;
    int nDataLen;
    unsigned char* pData;
} tagNET_CB_DEVCOMM_DATA;
typedef struct tagNET_OUT_ATTACH_DEVCOMM {
    uint32_t dwSize;
} tagNET_OUT_ATTACH_DEVCOMM;

/* The device must give up (nTimeout, ms) before the call's wait ends. */
typedef struct tagNET_IN_EXCHANGEDATA {
    uint32_t dwSize;
    int nChannel;
    int emExchangeType; /* 1: pData is sent; otherwise only read */
    int nTimeout;
    int nDataLen;
    unsigned char* pData;
} tagNET_IN_EXCHANGEDATA;
typedef struct tagNET_OUT_EXCHANGEDATA {
    uint32_t dwSize;
} tagNET_OUT_EXCHANGEDATA;

/* (login handle, attach handle, the pushed bytes, the caller's value), on
 * the SDK thread that receives the device's data. */
typedef void (*fDevCommDataCallBack)(LLONG lLoginID, LLONG lAttachHandle, tagNET_CB_DEVCOMM_DATA* pstuData,
                                     LLONG dwUser);
typedef struct tagNET_IN_ATTACH_DEVCOMM {
    uint32_t dwSize;
    int nChannel; /* the serial device */
    fDevCommDataCallBack cbNotify;
    LLONG dwUser;
} tagNET_IN_ATTACH_DEVCOMM;

CLIENT_SDK_ASSERT(sizeof(tagNET_CB_DEVCOMM_DATA) == 16, "tagNET_CB_DEVCOMM_DATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_ATTACH_DEVCOMM) == 24, "tagNET_IN_ATTACH_DEVCOMM");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_ATTACH_DEVCOMM) == 4, "tagNET_OUT_ATTACH_DEVCOMM");
CLIENT_SDK_ASSERT(sizeof(tagNET_IN_EXCHANGEDATA) == 32, "tagNET_IN_EXCHANGEDATA");
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_EXCHANGEDATA) == 4, "tagNET_OUT_EXCHANGEDATA");

typedef struct tagQX_IN_GET_VIDEO_IN_CAPS {
    uint32_t dwSize;
    int nChannel;
} tagQX_IN_GET_VIDEO_IN_CAPS;

/* Signal bits: CVBS 0x1, SDI 0x2, VGA 0x4, DVI 0x8, HDMI 0x10, YPBPR 0x20,
 * SFP 0x40, HDCVI 0x80, Dual-Link 0x100. The others as the device says. */
typedef struct tagQX_VIDEO_IN_CAPS {
    uint32_t dwSize;
    uint32_t dwAdapterType;
    int nAutofocusPeak;
    int nElectricFocus;
    int nSyncFocus;
    int nSetColor;
    int nGain;
    int nPhase;
} tagQX_VIDEO_IN_CAPS;
typedef struct tagQX_OUT_GET_VIDEO_IN_CAPS {
    uint32_t dwSize;
    tagQX_VIDEO_IN_CAPS stuCaps;
} tagQX_OUT_GET_VIDEO_IN_CAPS;

CLIENT_SDK_ASSERT(sizeof(tagQX_IN_GET_VIDEO_IN_CAPS) == 8, "tagQX_IN_GET_VIDEO_IN_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_VIDEO_IN_CAPS) == 32, "tagQX_VIDEO_IN_CAPS");
CLIENT_SDK_ASSERT(sizeof(tagQX_OUT_GET_VIDEO_IN_CAPS) == 36, "tagQX_OUT_GET_VIDEO_IN_CAPS");

typedef struct AV_CFG_RemoteChannel {
    int nStructSize;
    int bEnable;
    char szDeviceID[64];
    int nChannel;
} AV_CFG_RemoteChannel;

/* Positioning modes: 0 none, 1 "GPS", 2 "BEIDOU", 3 "GLONASS", 4 "MIX".
 * Transfer platforms: 0 none, 1 "Halvex", 2 "JTBB". */
typedef struct tagCFG_GPS_INFO {
    int bEnable;
    int nSampleInterval; /* as the device counts it, carried unchanged */
    int nNotifyInterval;
    int bSyncTime;
    int emCurMode;
    int nSupportModeNum;
    int emSupportModes[5];
    char szCurModule[64];
    int bShowLocation;
    int nSaveDays;
    int nTransferPlatformNum;
    int emTransferPlatform[3];
} tagCFG_GPS_INFO;
typedef struct tagCFG_GPS_INFO_ALL {
    int nCfgNum;
    tagCFG_GPS_INFO stuGpsInfo[16];
} tagCFG_GPS_INFO_ALL;
typedef struct tagCFG_VTO_BASIC_INFO {
    char szNumber[32];
    int emDeviceType; /* 1 to 3, 0 when not given */
    int emType;       /* 1 to 2, 0 when not given */
    char szAnalogVersion[64];
    int bFaceDetect;
    int nPosition;
} tagCFG_VTO_BASIC_INFO;
typedef struct tagCFG_WORK_TIME_INFO {
    int bEnable;
    tagCFG_TIME stuWorkTimeStart;
    tagCFG_TIME stuWorkTimeEnd;
    unsigned int dwOutTimeStart;
    unsigned int dwOutTimeEnd;
} tagCFG_WORK_TIME_INFO;
typedef struct tagCFG_WIFI_SEARCH_INFO {
    int bEnable;
    int nPeriod;
    int bOptimizNotification;
} tagCFG_WIFI_SEARCH_INFO;
typedef struct tagCFG_LOCATION_VER_INFO {
    unsigned int nVersion;
} tagCFG_LOCATION_VER_INFO;

/* One media-file search result of the devices' "mediaFileFind" service. */
typedef struct NET_FILE_SUMMARY_INFO {
    char szKey[64];
    char szValue[768];
} NET_FILE_SUMMARY_INFO;
/* NET_OUT_MEDIA_QUERY_FILE.byFileType: the device's file type. */
#define CLIENT_MEDIA_FILE_OTHER 0 /* another type */
#define CLIENT_MEDIA_FILE_JPG 1   /* a picture ("jpg") */
#define CLIENT_MEDIA_FILE_KAV 2   /* a recording ("kav") */
typedef struct NET_OUT_MEDIA_QUERY_FILE {
    uint32_t dwSize;
    int nChannelID;
    NET_TIME stuStartTime;
    NET_TIME stuEndTime;
    uint32_t nFileSize;
    uint8_t byFileType;   /* a CLIENT_MEDIA_FILE_* */
    uint8_t byDriveNo;    /* the disk number, cut to 8 bits */
    uint8_t byPartition;
    uint8_t byVideoStream; /* CLIENT_RECORD_STREAM_UNKNOWN, or CLIENT_RECORD_STREAM_MAIN to _EXTRA3 (RecordSearchSdk.h) */
    uint32_t nCluster;
    char szFilePath[260];
    uint32_t nEventLists[256];
    int nEventCount;
    uint32_t nFlagLists[128];
    int nFlagCount;
    uint32_t nDriveNo;
    char szSynopsisPicPath[512];
    uint32_t nSynopsisMaxTime;
    uint32_t nSynopsisMinTime;
    int nFileSummaryNum;
    NET_FILE_SUMMARY_INFO stFileSummaryInfo[32];
} NET_OUT_MEDIA_QUERY_FILE;

/* The devices' packed date and time (year counted from 2000). */
typedef struct _QXDEVTIME {
    uint32_t second : 6;
    uint32_t minute : 6;
    uint32_t hour : 5;
    uint32_t day : 5;
    uint32_t month : 4;
    uint32_t year : 6;
} _QXDEVTIME;
typedef struct QXDEV_ETHERNET_ITEM {
    char szIP[16];
    char szSubnetMask[16];
    char szGateway[16];
    uint8_t byNetMode; /* 1-3 10 Mbit/s full, auto, half; 4-6 the same at 100 Mbit/s; 7 any other speed */
    uint8_t byMode1;   /* the first number after the name in the device's interface list */
    uint8_t byFlags;   /* bit 0 the second number of that list, bit 1 DHCP on, bit 2 DHCP available */
    uint8_t byDefault; /* 1 for the default interface */
    char szMAC[40];
    uint8_t byBondMode; /* 0 "bond", 1 "balance", 2 "multi", 3 "fault-toerant" */
    char szName[16];
} QXDEV_ETHERNET_ITEM;
typedef struct tagNET_QXDEV_ETHERNET_INFO {
    uint32_t dwReserved; /* neither read nor written */
    int nEtherNetNum;    /* at most 10 */
    QXDEV_ETHERNET_ITEM stuEtherNet[10];
} tagNET_QXDEV_ETHERNET_INFO;
typedef struct tagQX_COMPOSITE_CHANNEL {
    uint32_t dwSize; /* 200 */
    char szMonitorWallName[64];
    char szCompositeID[128];
    int nVirtualChannel;
} tagQX_COMPOSITE_CHANNEL;
typedef struct tagQXCTRL_CONNECT_WIFI_BYWPS_IN {
    uint32_t dwSize; /* 76 */
    int nType;
    char szSSID[36];
    char szApPin[16];
    char szWLanPin[16];
} tagQXCTRL_CONNECT_WIFI_BYWPS_IN;
typedef struct tagQXCTRL_CONNECT_WIFI_BYWPS_OUT {
    uint32_t dwSize; /* 20 */
    char szWLanPin[16];
} tagQXCTRL_CONNECT_WIFI_BYWPS_OUT;

/* An older caller's `stuOut` follows its own, shorter `stuIn`. */
typedef struct tagQXCTRL_CONNECT_WIFI_BYWPS {
    uint32_t dwSize; /* 100 */
    tagQXCTRL_CONNECT_WIFI_BYWPS_IN stuIn;
    tagQXCTRL_CONNECT_WIFI_BYWPS_OUT stuOut;
} tagQXCTRL_CONNECT_WIFI_BYWPS;
typedef struct tagNET_GET_COMM_COUNT {
    uint32_t dwSize;
    int nCount;
} tagNET_GET_COMM_COUNT;
typedef struct tagNET_IN_GET_COMM_PORT_INFO {
    uint32_t dwSize;
} tagNET_IN_GET_COMM_PORT_INFO;
typedef struct tagNET_COMM_PORT_INFO {
    int emType; /* 1 RS-232, 2 RS-485, 3 RS-422, 4 RS-485/422 */
    int nCount;
    char byReserved[1024];
} tagNET_COMM_PORT_INFO;
typedef struct tagNET_OUT_GET_COMM_PORT_INFO {
    uint32_t dwSize;
    int nInfoNum;
    tagNET_COMM_PORT_INFO stuInfo[8];
} tagNET_OUT_GET_COMM_PORT_INFO;

/* The channels a running multi-channel playback shows (control type 241). */
typedef struct tagNET_CTRL_MULTIPLAYBACK_CHANNALES {
    uint32_t dwSize;
    long lPlayBackHandle;
    int nChannels[64];
    /* At most 64 are read. */
    int nChannelNum;
} tagNET_CTRL_MULTIPLAYBACK_CHANNALES;
typedef struct tagNET_MULTIPLAYBACK_SPLIT_CAP {
    uint32_t dwSize;
    int nSliptMode[32];
    int nModeNumber;
} tagNET_MULTIPLAYBACK_SPLIT_CAP;
typedef struct tagNET_SYSTEM_RTC_INFO {
    uint32_t dwSize;
    int bHasRTC;
} tagNET_SYSTEM_RTC_INFO;
typedef struct tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO {
    uint32_t dwSize;
    int nChannel;
    int emStream;
} tagNET_IN_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO;
typedef struct tagNET_IN_GET_CAMERA_STATEINFO {
    uint32_t dwSize;
    /* 1 asks for every channel; any other value for the listed ones. */
    int emQueryType;
    int nValidCount;
    int nChannels[1024];
} tagNET_IN_GET_CAMERA_STATEINFO;

/* 1 "Connecting", 2 "Connected", 3 "Unconnect", 4 "Empty", 5 "Disable"; 0
 * when the state is missing or another text. */
typedef struct tagNET_CAMERA_STATE_INFO {
    int nChannel;
    int emConnectionState;
    char byReserved[1024];
} tagNET_CAMERA_STATE_INFO;
typedef struct tagNET_OUT_GET_CAMERA_STATEINFO {
    uint32_t dwSize;
    int nRetCount;
    int nMaxCount;
    tagNET_CAMERA_STATE_INFO* pStates;
} tagNET_OUT_GET_CAMERA_STATEINFO;
typedef struct tagNET_IN_GET_DEVICE_INFO {
    uint32_t dwSize;
    /* The device's id on the recorder; may be empty. */
    char szDevice[128];
    char szIP[32];
    int nPort;
    char szUserName[128];
    char szPassword[128];
    char szManufacturer[128];
} tagNET_IN_GET_DEVICE_INFO;
typedef struct tagNET_DEV_RTSPURL_LIST {
    uint32_t dwSize;
    int nChannel;
    /* At most 8. */
    int nUrlNum;
    char szURLs[8][128];
} tagNET_DEV_RTSPURL_LIST;
typedef struct tagNET_CTRL_SEQPOWER_PARAM {
    uint32_t dwSize;
    const char* szDeviceID;
    /* The outlet, for opening and closing one. */
    int nChannel;
} tagNET_CTRL_SEQPOWER_PARAM;
typedef struct tagNET_IN_CAP_SEQPOWER {
    uint32_t dwSize;
    const char* szDeviceID;
} tagNET_IN_CAP_SEQPOWER;
typedef struct tagNET_OUT_CAP_SEQPOWER {
    uint32_t dwSize;
    int nChannelNum;
} tagNET_OUT_CAP_SEQPOWER;
typedef struct QX_COMM_STATE {
    int32_t uBeOpened;  /* 1 when the port is open */
    int32_t uBaudRate;
    int32_t uDataBites;
    int32_t uStopBits;
    int32_t uParity;
    int32_t bReserved[8];
} QX_COMM_STATE;
CLIENT_SDK_ASSERT(sizeof(QX_COMM_STATE) == 52, "QX_COMM_STATE");
typedef struct tagNET_CTRL_SET_MEDIAKIND {
    uint32_t dwSize;
    int emKind;
    int nChannelNum;
    int nChannels[256];
} tagNET_CTRL_SET_MEDIAKIND;
typedef struct tagNET_OUT_SET_MEDIAKIND {
    uint32_t dwSize;
} tagNET_OUT_SET_MEDIAKIND;

/* A display time section: in use when the leading number is above 0. */
typedef struct tagNET_CABINLED_TIME_SECTION {
    int nEnable;
    int nBeginHour;
    int nBeginMin;
    int nBeginSec;
    int nEndHour;
    int nEndMin;
    int nEndSec;
} tagNET_CABINLED_TIME_SECTION;
typedef struct tagNET_IN_CTRL_SYNC_CABINLED_TIME {
    uint32_t dwSize;
} tagNET_IN_CTRL_SYNC_CABINLED_TIME;
typedef struct tagNET_OUT_CTRL_SYNC_CABINLED_TIME {
    uint32_t dwSize;
} tagNET_OUT_CTRL_SYNC_CABINLED_TIME;

/* Play modes 1 to 8 travel as 0 to 7, 9 as 255. */
typedef struct tagNET_IN_CTRL_CABINLED_PLAYCONTROL {
    uint32_t dwSize;
    int emPlayControl;
} tagNET_IN_CTRL_CABINLED_PLAYCONTROL;
typedef struct tagNET_OUT_CTRL_CABINLED_PLAYCONTROL {
    uint32_t dwSize;
} tagNET_OUT_CTRL_CABINLED_PLAYCONTROL;
typedef struct tagNET_IN_CTRL_CABINLED_MODIFY_CONTENT {
    uint32_t dwSize;
    int nCmd;
    int nMsgId;
    int nEffect;
    int nSpeed;
    int nDuration;
    char szText[512];
} tagNET_IN_CTRL_CABINLED_MODIFY_CONTENT;
typedef struct tagNET_OUT_CTRL_CABINLED_MODIFY_CONTENT {
    uint32_t dwSize;
} tagNET_OUT_CTRL_CABINLED_MODIFY_CONTENT;
typedef struct tagNET_IN_CTRL_CABINLED_SET_SCHEDULE {
    uint32_t dwSize;
    int nIndex;
    tagNET_CABINLED_TIME_SECTION stuSection[8];
} tagNET_IN_CTRL_CABINLED_SET_SCHEDULE;
typedef struct tagNET_OUT_CTRL_CABINLED_SET_SCHEDULE {
    uint32_t dwSize;
} tagNET_OUT_CTRL_CABINLED_SET_SCHEDULE;
typedef struct tagNET_IN_CTRL_CABINLED_GET_SCHEDULE {
    uint32_t dwSize;
    int nIndex;
} tagNET_IN_CTRL_CABINLED_GET_SCHEDULE;
typedef struct tagNET_OUT_CTRL_CABINLED_GET_SCHEDULE {
    uint32_t dwSize;
    tagNET_CABINLED_TIME_SECTION stuSection[8];
} tagNET_OUT_CTRL_CABINLED_GET_SCHEDULE;
typedef struct tagNET_IN_CTRL_CABINLED_GET_CONTENT {
    uint32_t dwSize;
    int nMsgId;
} tagNET_IN_CTRL_CABINLED_GET_CONTENT;
typedef struct tagNET_OUT_CTRL_CABINLED_GET_CONTENT {
    uint32_t dwSize;
    int nMsgId;
    int nEffect;
    int nSpeed;
    int nDuration;
    char szText[512];
} tagNET_OUT_CTRL_CABINLED_GET_CONTENT;
typedef struct tagNET_IN_CTRL_CABINLED_GET_CHAR_ENCODING {
    uint32_t dwSize;
} tagNET_IN_CTRL_CABINLED_GET_CHAR_ENCODING;
typedef struct tagNET_OUT_CTRL_CABINLED_GET_CHAR_ENCODING {
    uint32_t dwSize;
    int nCharacterEncoding;
} tagNET_OUT_CTRL_CABINLED_GET_CHAR_ENCODING;
typedef struct tagNET_ROAD_LIST_INFO {
    uint32_t dwSize;
    char szCity[32];
    char szRoadList[2048][256];
    int nRoadNum;
} tagNET_ROAD_LIST_INFO;

/* One low-rate wireless device; no size field of its own. */
typedef struct tagNET_WIRELESS_DEVICE_STATE {
    char szSN[32];
    int emOnline;   /* 1 or 2, anything else 0 */
    int emLowPower; /* 1 or 2, anything else 0 */
    char reserved[128];
} tagNET_WIRELESS_DEVICE_STATE;
typedef struct tagNET_GET_WIRELESS_DEVICE_STATE {
    uint32_t dwSize;
    int nStartIndex; /* in */
    int nCount;      /* in: the entries wanted and the room of the array */
    int nRetCount;   /* out */
    tagNET_WIRELESS_DEVICE_STATE* pstuDeviceInfo;
} tagNET_GET_WIRELESS_DEVICE_STATE;
typedef struct tagNET_IN_COMPOSITE_CAPS {
    uint32_t dwSize;
    int nChannelNum;
    int nChannels[256];
    int nLayoutFirst;
    int nLayoutSecond;
} tagNET_IN_COMPOSITE_CAPS;
typedef struct tagNET_OUT_COMPOSITE_CAPS {
    uint32_t dwSize;
    int nModeNum;
    tagQX_SPLIT_MODE emModes[64];
    int nMaxFreeWindow;
} tagNET_OUT_COMPOSITE_CAPS;
typedef struct tagNET_IN_GETCONNECTION_STATUS {
    uint32_t dwSize;
} tagNET_IN_GETCONNECTION_STATUS;
typedef struct tagNET_OUT_GETCONNECTION_STATUS {
    uint32_t dwSize;
    int nCount;
    int anState[256];
} tagNET_OUT_GETCONNECTION_STATUS;
typedef struct tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS {
    uint32_t dwSize;
} tagNET_IN_GETALARMBOXVIDEOCONNECTION_STATUS;
typedef struct tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS {
    uint32_t dwSize;
    int nCount;
    int anState[16];
} tagNET_OUT_GETALARMBOXVIDEOCONNECTION_STATUS;
typedef struct tagNET_IN_RADIOMETRY_Y_IMAGE {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_RADIOMETRY_Y_IMAGE;
typedef struct tagNET_OUT_RADIOMETRY_Y_IMAGE {
    uint32_t dwSize;
    uint32_t nWidth;
    double dPTS;
    uint32_t nHeight;
    unsigned char* pbDataBuf;
    int nBufLen;
    int nDataLen;
} tagNET_OUT_RADIOMETRY_Y_IMAGE;

/* Capability kind 0: sensor information. */
typedef struct tagNET_IN_MEDIAMANAGER_GETCAPS {
    uint32_t dwSize;
    int emCapsType;
} tagNET_IN_MEDIAMANAGER_GETCAPS;
typedef struct tagNET_MEDIA_SENSOR_INFO {
    int emSensorType; /* 0 "Normal", 1 "Lepton", 2 "Tau", 3 any other */
    int nChannelNum;  /* at most 512 */
    int nChannels[512];
    char reserved[512];
} tagNET_MEDIA_SENSOR_INFO;
typedef struct tagNET_OUT_MEDIAMANAGER_GETCAPS {
    uint32_t dwSize;
    int bSupport;
    int nSensorNum; /* at most 16 */
    tagNET_MEDIA_SENSOR_INFO stuSensors[16];
    char reserved[1024];
} tagNET_OUT_MEDIAMANAGER_GETCAPS;
typedef struct tagNET_IN_MEDIA_VIDEOMOSAIC_GETCAPS {
    uint32_t dwSize;
} tagNET_IN_MEDIA_VIDEOMOSAIC_GETCAPS;
typedef struct tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS {
    uint32_t dwSize;
    int nSupportNum; /* at most 256 */
    int16_t nSupport[256];
    int nMosaicNum; /* at most 8 */
    int8_t byMosaic[8];
    int nRectMaxWidth;
    int nRectMaxHeight;
    int nRectMinWidth;
    int nRectMinHeight;
} tagNET_OUT_MEDIA_VIDEOMOSAIC_GETCAPS;
typedef struct tagNET_SMART_ENCODE_CONFIG {
    int nReserved; /* not sent */
    char szCompression[8];
    int nPolicy;
    int bEnable;
    int nWidth;
    int nHeight;
    float fFPS;
} tagNET_SMART_ENCODE_CONFIG;
typedef struct tagNET_IN_SMART_ENCODE_CAPS {
    uint32_t dwSize;
    int nChannel;
    int nConfigNum; /* at most 4 */
    tagNET_SMART_ENCODE_CONFIG stuConfig[4];
} tagNET_IN_SMART_ENCODE_CAPS;

/* The channel, group and stream make the encoder's object; "params" carries
 * the channel. */
typedef struct tagNET_IN_VIDEO_ENCODE_CAPS {
    uint32_t dwSize;
    int nChannel;
    int nGroup;
    int emStream;
} tagNET_IN_VIDEO_ENCODE_CAPS;
typedef struct tagNET_OUT_VIDEO_ENCODE_CAPS {
    uint32_t dwSize;
    int nSvcTypeNum; /* at most 32 */
    char szSvcTypes[32][32];
    int nGOPEncodeNum; /* at most 32 */
    char szGOPEncodes[32][32];
    int nMaxSVCTLevel;
} tagNET_OUT_VIDEO_ENCODE_CAPS;

/* The channel makes the object; kind 0 asks for the stream conflicts. */
typedef struct tagNET_IN_VIDEOIN_CAPS {
    uint32_t dwSize;
    int nChannel; /* not sent */
    int emCapsType;
} tagNET_IN_VIDEOIN_CAPS;

/* The object of one channel's video input. */
typedef struct tagNET_VIDEOIN_CAPS_INSTANCE_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_VIDEOIN_CAPS_INSTANCE_INFO;
typedef struct tagNET_OUT_SMART_ENCODE_CAPS {
    uint32_t dwSize;
    int nCapsNum; /* at most 4 */
    struct {
        int nReserved;
        int nValue;
    } stuCaps[4];
} tagNET_OUT_SMART_ENCODE_CAPS;
typedef struct tagNET_OUT_VIDEOIN_CAPS {
    uint32_t dwSize;
    int bConflict;
    int nConflictNum; /* at most 128 */
    struct {
        int emFirst; /* stream or function, by its conflict name */
        int emSecond;
        char reserved[64];
    } stuConflict[128];
} tagNET_OUT_VIDEOIN_CAPS;
typedef struct tagNET_IN_NETAPP_NET_STAT {
    uint32_t dwSize; /* 68 */
    char szNetName[64];
} tagNET_IN_NETAPP_NET_STAT;
typedef struct tagNET_OUT_NETAPP_LINK_STATUS {
    uint32_t dwSize; /* 12 */
    int bWorking;
    int bIPConflict;
} tagNET_OUT_NETAPP_LINK_STATUS;
typedef struct tagNET_NETAPP_RECEIVE_STAT {
    uint32_t dwSize;
    uint32_t dwPackets;
    uint32_t dwBytes;
    uint32_t dwErrors;
    uint32_t dwDroped;
    uint32_t dwOverruns;
    uint32_t dwFrame;
} tagNET_NETAPP_RECEIVE_STAT;
typedef struct tagNET_NETAPP_TRANSMIT_STAT {
    uint32_t dwSize;
    uint32_t dwPackets;
    uint32_t dwBytes;
    uint32_t dwErrors;
    uint32_t dwDroped;
    uint32_t dwOverruns;
    uint32_t dwCarrier;
    uint32_t dwCollisions;
    uint32_t dwTxQueueLen;
} tagNET_NETAPP_TRANSMIT_STAT;
typedef struct tagNET_OUT_NETAPP_NET_DATA_STAT {
    uint32_t dwSize; /* 72 */
    tagNET_NETAPP_RECEIVE_STAT stuReceiveStat;
    tagNET_NETAPP_TRANSMIT_STAT stuTransmitStat;
    int nSpeed;
} tagNET_OUT_NETAPP_NET_DATA_STAT;
typedef struct tagNET_IN_DEV_GPS_INFO {
    uint32_t dwSize;
    int nChannel;
} tagNET_IN_DEV_GPS_INFO;
typedef struct tagNET_OUT_DEV_GPS_INFO {
    uint32_t dwSize;
    NET_TIME stuTime;
    double dLongitude; /* millionths of a degree */
    double dLatitude;
    double dAltitude;
    double dSpeed;
    double dBearing;
    int emAntennasStatus;    /* 0 false, 1 true, 2 not reported */
    int emPositioningResult; /* 0 false, 1 true, 2 not reported */
    int nSatelliteCount;
    int emWorkStatus; /* device word 0-3 as 1-4, 6 as 5, anything else 0 */
    int nAlarmCount;
    int anAlarmType[128];
    float fHDOP;
} tagNET_OUT_DEV_GPS_INFO;
typedef struct tagNET_IN_SMART_SWITCH_INFO {
    uint32_t dwSize;
    char szSN[32];
} tagNET_IN_SMART_SWITCH_INFO;
typedef struct tagNET_OUT_SMART_SWITCH_INFO {
    uint32_t dwSize;
    int bOnOrOff;
    double dPower;
    double dEQTotal;
    double dEQToday;
    double adEQMonth[31];
} tagNET_OUT_SMART_SWITCH_INFO;
typedef struct tagNET_IN_CONTROL_SMART_SWITCH {
    uint32_t dwSize;
    char szSN[32];
    int bOn;
    int nDelay;
} tagNET_IN_CONTROL_SMART_SWITCH;

/* The control's reply carries nothing. */
typedef struct tagNET_OUT_CONTROL_SMART_SWITCH {
    uint32_t dwSize;
} tagNET_OUT_CONTROL_SMART_SWITCH;
typedef struct tagNET_IN_SNAP_CFG_CAPS {
    int nChannelId;
} tagNET_IN_SNAP_CFG_CAPS;
typedef struct tagNET_OUT_SNAP_CFG_CAPS {
    int nResolutionTypeNum;
    uint32_t stuResolutionTypes[64];
    int nFramesPerSecNum;
    int nFramesPerSecList[128];
    int nQualityNum;
    int nQualityList[32];
    uint32_t dwModeMask;
    uint32_t dwFormatMask;
} tagNET_OUT_SNAP_CFG_CAPS;
CLIENT_SDK_ASSERT(sizeof(tagNET_OUT_SNAP_CFG_CAPS) == 916, "tagNET_OUT_SNAP_CFG_CAPS");
typedef struct tagNET_OUT_TESTOSD_ADD_TEXT {
    uint32_t dwSize;
    int nRetNum;
    int* pnID;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_ADD_TEXT;
typedef struct tagNET_IN_TESTOSD_GET_TEXT {
    uint32_t dwSize;
    int nIDNum;
    const int* pnID;
} tagNET_IN_TESTOSD_GET_TEXT;
typedef struct tagNET_OUT_TESTOSD_MODIFY_TEXT {
    uint32_t dwSize;
    int nRetNum;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_MODIFY_TEXT;
typedef struct tagNET_IN_TESTOSD_DELETE_TEXT {
    uint32_t dwSize;
    int nIDNum;
    const int* pnID;
} tagNET_IN_TESTOSD_DELETE_TEXT;
typedef struct tagNET_OUT_TESTOSD_DELETE_TEXT {
    uint32_t dwSize;
    int nRetNum;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_DELETE_TEXT;
typedef struct tagNET_OUT_TESTOSD_ADD_PIC {
    uint32_t dwSize;
    int nRetNum;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_ADD_PIC;
typedef struct tagNET_IN_TESTOSD_GET_PIC {
    uint32_t dwSize;
    int nLen;
} tagNET_IN_TESTOSD_GET_PIC;
typedef struct tagNET_OUT_TESTOSD_DELETE_PIC {
    uint32_t dwSize;
    int nRetNum;
    int* pnReturnCode;
} tagNET_OUT_TESTOSD_DELETE_PIC;
typedef struct tagNET_IN_UPGRADE_STATE {
    uint32_t dwSize;
} tagNET_IN_UPGRADE_STATE;
typedef struct tagNET_OUT_UPGRADE_STATE {
    uint32_t dwSize;
    char szOldVersion[64];
    char szNewVersion[64];
    /* Index in "", "None", "Invalid", "NotEnoughMemory", "Downloading",
     * "DownloadFailed", "DownloadSucess", "Preparing", "Upgrading", "Failed",
     * "Succeeded", "Cancelled". */
    int emState;
    /* Index in "", "Regular", "Emergency". */
    int emType;
    int nProgress;
} tagNET_OUT_UPGRADE_STATE;

/* A device's firmware-upgrade state (device state 89); copied whole. */
typedef struct tagQXDEV_UPGRADE_STATE_INFO {
    /* 1 "Regular", 2 "Emergency", 3 "Upgrading"; 0 for "None" and any other. */
    int emState;
    char szOldVersion[64];
    char szNewVersion[64];
    uint32_t nProgress;
    char byReserved[1024];
} tagQXDEV_UPGRADE_STATE_INFO;

/* The size-versioned talk transfer parameter; its converted form is 8 bytes. */
typedef struct tagNET_TALK_TRANSFER_PARAM {
    uint32_t dwSize;
    int32_t bTransfer;
} tagNET_TALK_TRANSFER_PARAM;

/* The acknowledgement of one replayed event. */
typedef struct _tagNET_EVENTRESTORE_ACK {
    char szUUID[36];
    int nACK;
} _tagNET_EVENTRESTORE_ACK;

/* The counts start with a copy of the whole general information, whose
 * zero tail lies under the first count. */
typedef struct tagDEV_EVENT_FLOWSTAT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nNumberLeft;
    int nNumberRight;
    int nUpperLimit;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    unsigned int nEventCount;
} tagDEV_EVENT_FLOWSTAT_INFO;
typedef struct tagDEV_EVENT_NUMBERSTAT_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    int nNumber;
    int nUpperLimit;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t byImageIndex;
    int nEnteredNumber;
    int nExitedNumber;
    uint32_t dwSnapFlagMask;
    unsigned int nEventCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_NUMBERSTAT_INFO;
typedef struct tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    QX_EVENT_FILE_INFO stuFileInfo;
    uint8_t bEventAction;
    uint8_t bType; /* position among s_arVADetectType, 0xFF for another word */
    uint8_t byImageIndex;
    uint32_t dwSnapFlagMask;
    int nSourceIndex;
    char szSourceDevice[260];
    unsigned int nEventCount;
    tagEVENT_INTELLI_COMM_INFO stuIntelliCommInfo;
} tagDEV_EVENT_VIDEOABNORMALDETECTION_INFO;

/* Also built for an event without "Data". */
typedef struct tagDEV_EVENT_VIDEOBLIND_INFO {
    int nChannelID;
    char szName[128];
    double PTS;
    NET_TIME_EX UTC;
    int nEventID;
    NET_TIME_EX stuFileTime;
} tagDEV_EVENT_VIDEOBLIND_INFO;
typedef struct tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO {
    uint32_t dwSize;
    int nFormatNum;
    QXDEV_TALKDECODE_INFO stuFormats[64];
} tagNET_OUT_GET_REMOTE_CHANNEL_AUDIO_ENCODEINFO;

/* Streams: 1 "Extra1", 2 "Extra2", 3 "Extra3", 4 "Talkback". */
typedef struct tagDEV_AUDIO_ENCODE_INSTANCE_INFO {
    uint32_t dwSize;
    int nChannel;
    int emStream;
} tagDEV_AUDIO_ENCODE_INSTANCE_INFO;
typedef struct tagCFG_LIGHTINGSCHEDULE_INFO {
    tagCFG_TIME_SCHEDULE stuTimeSchedule;
} tagCFG_LIGHTINGSCHEDULE_INFO;
typedef struct tagNET_OUT_GET_DEVICE_INFO {
    uint32_t dwSize;
    tagQX_REMOTE_DEVICE stuInfo;
} tagNET_OUT_GET_DEVICE_INFO;
typedef struct tagNET_TEXT_OSD {
    char szText[256];
    QX_POINT stuPoint;
    tagQX_COLOR_RGBA stuColor;
    int nFontSize;
    char byReserved[256];
} tagNET_TEXT_OSD;

/* 1 "headonFace", 2 "sideFace", 3 "map". */
typedef struct tagNET_PICTURE_OSD_INFO {
    int emPicType;
    tagNET_RECT stuRect;
    char byReserved[256];
} tagNET_PICTURE_OSD_INFO;
typedef struct tagNET_IN_TESTOSD_ADD_TEXT {
    uint32_t dwSize;
    int nTextNum;
    const tagNET_TEXT_OSD* pstuText;
} tagNET_IN_TESTOSD_ADD_TEXT;
typedef struct tagNET_OUT_TESTOSD_GET_TEXT {
    uint32_t dwSize;
    int nRetNum;
    tagNET_TEXT_OSD* pstuText;
} tagNET_OUT_TESTOSD_GET_TEXT;
typedef struct tagNET_IN_TESTOSD_MODIFY_TEXT {
    uint32_t dwSize;
    int nNum;
    const int* pnID;
    const tagNET_TEXT_OSD* pstuText;
} tagNET_IN_TESTOSD_MODIFY_TEXT;
typedef struct tagNET_IN_TESTOSD_ADD_PIC {
    uint32_t dwSize;
    int nPicNum;
    const char (*pszFileName)[260]; /* OsdFileName */
    const tagNET_PICTURE_OSD_INFO* pstuPicInfo;
} tagNET_IN_TESTOSD_ADD_PIC;
typedef struct tagNET_OUT_TESTOSD_GET_PIC {
    uint32_t dwSize;
    int nRetNum;
    char (*pszFileName)[260]; /* OsdFileName */
    tagNET_PICTURE_OSD_INFO* pstuPicInfo;
} tagNET_OUT_TESTOSD_GET_PIC;
typedef struct tagNET_IN_TESTOSD_DELETE_PIC {
    uint32_t dwSize;
    int nPicNum;
    const char (*pszFileName)[260]; /* OsdFileName */
} tagNET_IN_TESTOSD_DELETE_PIC;
typedef struct CFG_VIDEO_IN_RULE_TYPE_INFO {
    unsigned int dwRuleType; /* an EVENT_IVS_* type (SdkCodes.h) */
    int nRuleSize; /* bytes of one rule record of this type */
    int bEnable;
    int bEventHandler;
    tagCFG_ALARM_MSG_HANDLE stEventHandler;
    tagCFG_TIME_SCHEDULE stTimeSection;
    int nRuleNum;
    char* pRuleBuf; /* the caller's, nRuleBufLen bytes */
    int nRuleBufLen;
} CFG_VIDEO_IN_RULE_TYPE_INFO;

/* The details of the template's scene, by its class. */
typedef union CFG_VIDEOINANALYSE_SCENE_DETAIL {
    CFG_NORMAL_SCENE_INFO stNormalScene;
    tagCFG_TRAFFIC_SCENE_INFO stTrafficScene;
    CFG_TRAFFIC_PATROL_INFO stTrafficPatrolScene;
    CFG_FACE_SCENE_INFO stFaceScene;
} CFG_VIDEOINANALYSE_SCENE_DETAIL;
typedef struct tagCFG_VIDEOINANALYSE_GLOBAL_INFO {
    unsigned int nCalibrateAreaNum;
    tagCFG_CALIBRATEAREA_INFO stCalibrateArea[10];
    int nClassType; /* index in the class table, 0 for a type outside it */
    int nPtzPresetId;
    CFG_VIDEOINANALYSE_SCENE_DETAIL stSceneDetail;
} tagCFG_VIDEOINANALYSE_GLOBAL_INFO;
typedef struct tagCFG_VIDEOINANALYSE_MODULE_INFO {
    tagCFG_MODULE_INFO stModuleInfo;
} tagCFG_VIDEOINANALYSE_MODULE_INFO;
typedef struct tagCFG_VIDEO_IN_ANALYSER_INFO {
    tagCFG_ANALYSEGLOBAL_INFO stGlobal;
    tagCFG_ANALYSEMODULES_INFO stModules;
    CFG_VIDEO_IN_RULE_TYPE_INFO stRuleTypes[8];
    int nRuleTypeNum;
} tagCFG_VIDEO_IN_ANALYSER_INFO;
typedef struct tagCFG_VIDEO_IN_ANALYSE_RULE_INFO {
    int nAnalyserNum;
    tagCFG_VIDEO_IN_ANALYSER_INFO stAnalysers[3];
} tagCFG_VIDEO_IN_ANALYSE_RULE_INFO;

#endif /* STROVIN_DEVICESDK_DEVICESDK_H */
