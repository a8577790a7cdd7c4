/* Records of the configurations "ParkingSpaceAccessFilter",
 * "ParkingSpaceLightGroup", "G3G4AutoChange", "CheckCode", "VSP_SCYDKD",
 * "AudioMixChannel", "AudioTouch", "VideoMosaic", "VTHRemoteIPCInfo",
 * "PSTNPersonServer", "ArmLink", "PSTNTestPlan", "PlatformMonitorIPC", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_TYPEDCONFIGSDK_H
#define STROVIN_DEVICESDK_TYPEDCONFIGSDK_H

#include "devicesdk/SdkBase.h"

typedef struct tagCFG_ARMLINK_INFO {
    int bMMSEnable;
    int bNeedReport;
    int nDestinationNum;
    uint8_t byDestination[8];
    int bPersonAlarmEnable;
} tagCFG_ARMLINK_INFO;

typedef struct tagCFG_AUDIO_MIX_CHANNEL_INFO {
    int nChannelNum;
    int nChannels[32];
} tagCFG_AUDIO_MIX_CHANNEL_INFO;

typedef struct tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL {
    int nMixChannelNum;
    tagCFG_AUDIO_MIX_CHANNEL_INFO stuMixChannel[16];
} tagCFG_AUDIO_MIX_CHANNEL_INFO_ALL;

typedef struct tagCFG_AUDIO_TOUCH_INFO_ALL {
    int bEnable;
    int nAudioTouchNum;
    int nPitch[64]; /* -999: no setting */
} tagCFG_AUDIO_TOUCH_INFO_ALL;

typedef struct tagCFG_CHECKCODE_INFO {
    int bEnable;
    int nCodeNum;
    char szCode[10][32];
} tagCFG_CHECKCODE_INFO;

typedef struct tagCFG_G3G4AUTOCHANGE {
    int bEnable;
} tagCFG_G3G4AUTOCHANGE;

typedef struct tagCFG_MASTER_DEV_INFO {
    int nChannel;
    char szSerial[48];
} tagCFG_MASTER_DEV_INFO;

typedef struct tagCFG_PSTN_PERSON_SERVER_INFO {
    char szName[128];
    char szNumber[32];
} tagCFG_PSTN_PERSON_SERVER_INFO;

typedef struct tagCFG_PSTN_PERSON_SERVER_INFO_ALL {
    int bEnable;
    int nServerCount;
    tagCFG_PSTN_PERSON_SERVER_INFO stuServers[8];
} tagCFG_PSTN_PERSON_SERVER_INFO_ALL;

typedef struct tagCFG_PSTN_TESTPLAN_INFO {
    int bEnable;
    int nPeriod;
    int nAlarmServerCount;
    int nAlarmServer[8];
} tagCFG_PSTN_TESTPLAN_INFO;

typedef struct tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO {
    int bEnable;
    int nTrustListNum;
    char szTrustList[1024][96];
} tagCFG_PARKING_SPACE_ACCESS_FILTER_INFO;

typedef struct tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO {
    int bEnable;
    int bLanes[64]; /* 0 or 1; -1 for anything else read */
    int nLanesNum;
    int bAcceptNetCtrl;
} tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO;

typedef struct tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL {
    int nCfgNum;
    tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO stuLightGroupInfo[8];
} tagCFG_PARKING_SPACE_LIGHT_GROUP_INFO_ALL;

typedef struct tagCFG_VSP_SCYDKD_INFO {
    int bEnable;
    char szServerIP[128];
    int nServerPort;
    char szDeviceID[32];
    char szUserName[32];
} tagCFG_VSP_SCYDKD_INFO;

typedef struct tagCFG_VIDEO_MOSAIC_INFO {
    int bEnable;
    int nMosaic;
    int nRegionNum;
    int stuRegion[4][4];
} tagCFG_VIDEO_MOSAIC_INFO;

typedef struct tagCFG_VTH_REMOTE_IPC {
    char szAddress[128];
    char szMachineAddress[64];
    char szUserName[128];
    char szPassword[128];
    int nPort;
    int emProtocolType;
    int emStreamType;
    int nChannel;
} tagCFG_VTH_REMOTE_IPC;

typedef struct tagCFG_VTH_REMOTE_IPC_INFO {
    int nRemoteIPCNum;
    tagCFG_VTH_REMOTE_IPC stuCfg[32];
} tagCFG_VTH_REMOTE_IPC_INFO;

typedef struct tagCFG_PLATFORMMONITORIPC_INFO {
    int bEnable;
    char szAddress[128];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    int emStreamType; /* 1 main, 2 extra 1 */
    int emProtocol;   /* 0 "Velkor3", 1 "Onvif" */
    int nChannel;
} tagCFG_PLATFORMMONITORIPC_INFO;

#endif /* STROVIN_DEVICESDK_TYPEDCONFIGSDK_H */
