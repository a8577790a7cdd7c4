/* Records of the configurations "RemoteChannel", "RecordBackupRestore",
 * which CLIENT_ParseData fills and CLIENT_PacketData reads, with the records
 * they hold. The library's configuration codec compiles against these same
 * definitions. */
#ifndef STROVIN_DEVICESDK_REMOTEDEVICESDK_H
#define STROVIN_DEVICESDK_REMOTEDEVICESDK_H

#include "devicesdk/SdkBase.h"

typedef struct AV_CFG_RemoteDeviceVideoIn {
    int bEnable;
    char szName[64];
    char szControlID[128];
    char szMainStreamUrl[260];
    char szExtraStreamUrl[260];
    int nServiceType; /* -1 "AUTO", 0 "TCP", 1 "UDP", 2 "MCAST" */
} AV_CFG_RemoteDeviceVideoIn;

typedef struct AV_CFG_RemoteDevice {
    int nStructSize;
    int bEnable;
    char szID[64];
    char szIP[32];
    int nPort;
    char szProtocol[32];
    char szUser[64];
    char szPassword[64];
    char szSerial[32];
    char szDevClass[16];
    char szDevType[32];
    char szName[128];
    char szAddress[128];
    char szGroup[64];
    int nDefinition; /* 0 standard, 1 high */
    int nVideoChannel;
    int nAudioChannel;
    int nRtspPort;
    char szVendor[260];
    AV_CFG_RemoteDeviceVideoIn* pVideoInputs;
    int nMaxVideoInputs;
    int nRetVideoInputs;
    int nHttpPort;
    int bGB28181;
    int nGB28181Port;
    char szDeviceNo[32];
} AV_CFG_RemoteDevice;

typedef struct AV_CFG_RemoteChannel {
    int nStructSize;
    int bEnable;
    char szDeviceID[64];
    int nChannel;
} AV_CFG_RemoteChannel;

#endif /* STROVIN_DEVICESDK_REMOTEDEVICESDK_H */
