// Network storage of a device: its NAS servers ("NAS", in the list form or
// the legacy single-server form), its metadata server ("MetaDataServer",
// size-versioned) and its remote storage limits with the caller's channel
// schedules ("RemoteStorageLimit").
#pragma once

#include "codec/CodecExport.h"
#include "codec/NetAppsConfig.h"
#include "rpc/JsonTime.h"

enum tagEM_CFG_NAS_PROTOCOL { EM_CFG_NAS_PROTOCOL_FTP, EM_CFG_NAS_PROTOCOL_SMB, EM_CFG_NAS_PROTOCOL_ISCSI,
                              EM_CFG_NAS_PROTOCOL_NFS };
enum tagEM_CFG_NAS_ENCODING { EM_CFG_NAS_ENCODING_UTF8, EM_CFG_NAS_ENCODING_GB2312 };
enum tagEM_CFG_NAS_CLOUD { EM_CFG_NAS_CLOUD_NONE, EM_CFG_NAS_CLOUD_BAIDU, EM_CFG_NAS_CLOUD_GOOGLEDRIVE,
                           EM_CFG_NAS_CLOUD_DROPBOX };

struct tagCFG_NAS_SERVER_INFO {
    int bEnable;
    char szName[128];
    int emProtocol; // tagEM_CFG_NAS_PROTOCOL
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szDirectory[128];
    int emCharEncoding; // tagEM_CFG_NAS_ENCODING
    unsigned int nTimeOut;
    unsigned int nStreamID;
    tagCFG_NET_TIME_EX stuUpdateTime;
    int emCloudProtocol; // tagEM_CFG_NAS_CLOUD
    char szSubDirectory[256];
};

struct tagCFG_NAS_INFO_NEW {
    int nNasType; // 1 list form read, 0 legacy form read
    tagCFG_NAS_INFO stuNasOld;
    int nNasServerNum;
    tagCFG_NAS_SERVER_INFO stuNasServer[16];
};

struct __tagCFG_METADATA_SERVER {
    unsigned int dwSize;
    int bEnable;
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szDeviceID[32];
};

struct tagCFG_REMOTE_STORAGELIMIT_ENTRY {
    char szName[128];
    int nFileLength;
    int nInterval;
    // The caller's nMaxChnCount blocks of seven days of two sections.
    tagCFG_TIME_SECTION* pstuChnTime;
    int nMaxChnCount;
    int nChnCount;
};

struct tagCFG_REMOTE_STORAGELIMIT_GROUP {
    tagCFG_REMOTE_STORAGELIMIT_ENTRY stuRemoteStorageLimit[16];
    int nLimitCount;
};

extern "C" {
CFGCODEC_API int Storage_NAS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Storage_NAS_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int MetaData_Server_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int MetaData_Server_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Storage_RemoteLimit_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Storage_RemoteLimit_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
