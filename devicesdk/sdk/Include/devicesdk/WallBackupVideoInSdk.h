/* Records of the configurations "MonitorWall", "VideoOutputComposite",
 * "RecordBackupRestore", "RecordDownloadSpeed", "VideoIn", which
 * CLIENT_ParseData fills and CLIENT_PacketData reads, with the records they
 * hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_WALLBACKUPVIDEOINSDK_H
#define STROVIN_DEVICESDK_WALLBACKUPVIDEOINSDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgShapesSdk.h"
#include "devicesdk/RemoteDeviceSdk.h"

typedef struct AV_CFG_MonitorWallTVOut {
    int nStructSize;
    char szDevice[64];
    int nChannel;
    char szName[64];
} AV_CFG_MonitorWallTVOut;

typedef struct AV_CFG_MonitorWallBlock {
    int nStructSize;
    int nLine;
    int nColumn;
    AV_CFG_Rect stuRect;
    int nTVNum;
    AV_CFG_MonitorWallTVOut stuTVs[128];
    tagCFG_TIME_SECTION stuPowerSchedule[7][6];
    char szName[64];
    char szCompositeID[64];
} AV_CFG_MonitorWallBlock;

/* Some 2.4 MB: work records of it live on the heap. */
typedef struct AV_CFG_MonitorWall {
    int nStructSize;
    char szName[64];
    int nGridLine;
    int nGridColumn;
    int nBlockNum;
    AV_CFG_MonitorWallBlock stuBlocks[128];
    int bDisable; /* the inverse of "Enable" */
    char szDesc[256];
} AV_CFG_MonitorWall;

typedef struct AV_CFG_SpliceScreen {
    int nStructSize;
    char szName[64];
    char szWallName[64];
    int nBlockIndex;
    AV_CFG_Rect stuRect;
} AV_CFG_SpliceScreen;

/* Parse: nMaxDevices is the capacity of pstuDevices, nRetDevices the
 * devices returned. Pack: nMaxDevices devices are written. */
typedef struct tagAV_CFG_RecordBackup {
    int nStructSize;
    uint32_t nBitrateLimit;
    AV_CFG_RemoteDevice* pstuDevices;
    int nMaxDevices;
    int nRetDevices;
} tagAV_CFG_RecordBackup;

/* nRetSpeedNum: the table's length after parsing (it may pass the
 * capacity); the speeds to pack. */
typedef struct tagCFG_RECORD_DOWNLOAD_SPEED {
    uint32_t dwSize;
    int nMaxSpeedNum;
    uint32_t* pdwSpeed;
    int nRetSpeedNum;
} tagCFG_RECORD_DOWNLOAD_SPEED;

/* nRegisterWay: 0 "StandardSIP3261", 1 "PasswordDoubleCertificate",
 * 2 "DigitalDoubleCertificate"; emSignalType 1-8: "CVBS", "SDI", "VGA",
 * "DVI", "HDMI", "YPBPR", "SFP", "HDCVI" (0: none). */
typedef struct tagCFG_VIDEO_IN_INFO {
    char szType[128];
    char szID[128];
    char szName[128];
    char szManufacturer[128];
    char szModel[128];
    char szAddress[256];
    char szCivilCode[128];
    char szOwner[128];
    int bParental;
    int bEnable;
    int nRegisterWay;
    int bSecrecy;
    char szUpperDeviceID[128];
    int nUpperDeviceOutChannel;
    char szRemoteName[128];
    int emSignalType;
} tagCFG_VIDEO_IN_INFO;

#endif /* STROVIN_DEVICESDK_WALLBACKUPVIDEOINSDK_H */
