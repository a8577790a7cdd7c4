// Network storage of a device: its NAS servers ("NAS", in the list form or
// the legacy single-server form), its metadata server ("MetaDataServer",
// size-versioned) and its remote storage limits with the caller's channel
// schedules ("RemoteStorageLimit").
#pragma once

#include "codec/CodecExport.h"
#include "codec/NetAppsConfig.h"
#include "rpc/JsonTime.h"
#include "devicesdk/StorageSdk.h"

enum tagEM_CFG_NAS_PROTOCOL { EM_CFG_NAS_PROTOCOL_FTP, EM_CFG_NAS_PROTOCOL_SMB, EM_CFG_NAS_PROTOCOL_ISCSI,
                              EM_CFG_NAS_PROTOCOL_NFS };
enum tagEM_CFG_NAS_ENCODING { EM_CFG_NAS_ENCODING_UTF8, EM_CFG_NAS_ENCODING_GB2312 };
enum tagEM_CFG_NAS_CLOUD { EM_CFG_NAS_CLOUD_NONE, EM_CFG_NAS_CLOUD_BAIDU, EM_CFG_NAS_CLOUD_GOOGLEDRIVE,
                           EM_CFG_NAS_CLOUD_DROPBOX };

extern "C" {
CFGCODEC_API int Storage_NAS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Storage_NAS_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int MetaData_Server_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int MetaData_Server_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Storage_RemoteLimit_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Storage_RemoteLimit_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
