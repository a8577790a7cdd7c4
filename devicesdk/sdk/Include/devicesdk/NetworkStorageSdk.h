/* Records of the configurations "RemoteStorageLimit", "NAS",
 * "MetaDataServer", which CLIENT_ParseData fills and CLIENT_PacketData
 * reads, with the records they hold. The library's configuration codec
 * compiles against these same definitions. */
#ifndef STROVIN_DEVICESDK_NETWORKSTORAGESDK_H
#define STROVIN_DEVICESDK_NETWORKSTORAGESDK_H

#include "devicesdk/SdkBase.h"
#include "devicesdk/CfgShapesSdk.h"
#include "devicesdk/NetAppsConfigSdk.h"

typedef struct tagCFG_NAS_SERVER_INFO {
    int bEnable;
    char szName[128];
    int emProtocol; /* tagEM_CFG_NAS_PROTOCOL */
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szDirectory[128];
    int emCharEncoding; /* tagEM_CFG_NAS_ENCODING */
    unsigned int nTimeOut;
    unsigned int nStreamID;
    tagCFG_NET_TIME_EX stuUpdateTime;
    int emCloudProtocol; /* tagEM_CFG_NAS_CLOUD */
    char szSubDirectory[256];
} tagCFG_NAS_SERVER_INFO;

typedef struct tagCFG_NAS_INFO_NEW {
    int nNasType; /* 1 list form read, 0 legacy form read */
    tagCFG_NAS_INFO stuNasOld;
    int nNasServerNum;
    tagCFG_NAS_SERVER_INFO stuNasServer[16];
} tagCFG_NAS_INFO_NEW;

typedef struct __tagCFG_METADATA_SERVER {
    unsigned int dwSize;
    int bEnable;
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szDeviceID[32];
} __tagCFG_METADATA_SERVER;

typedef struct tagCFG_REMOTE_STORAGELIMIT_ENTRY {
    char szName[128];
    int nFileLength;
    int nInterval;
    /* The caller's nMaxChnCount blocks of seven days of two sections. */
    tagCFG_TIME_SECTION* pstuChnTime;
    int nMaxChnCount;
    int nChnCount;
} tagCFG_REMOTE_STORAGELIMIT_ENTRY;

typedef struct tagCFG_REMOTE_STORAGELIMIT_GROUP {
    tagCFG_REMOTE_STORAGELIMIT_ENTRY stuRemoteStorageLimit[16];
    int nLimitCount;
} tagCFG_REMOTE_STORAGELIMIT_GROUP;

#endif /* STROVIN_DEVICESDK_NETWORKSTORAGESDK_H */
