// The device's special directories, and the capability replies of its file
// manager and log service.
#pragma once

#include "codec/CodecExport.h"

struct tagCFG_SPECIAL_DIR_INFO {
    char szBackgroudImageDirectory[260];
    char szWindowIconDirectory[260];
    char szEventVoiceDirectory[260];
};

struct tagCFG_CAP_FILEMANAGER {
    int nMaxUploadFileSize;
};

struct tagCFG_CAP_LOG {
    int nMaxSize;
    int nMaxPageSize;
    int bSupportStartNo;
    int bSupportTypeFilter;
    int bSupportTimeFilter;
};

extern "C" {
CFGCODEC_API int SpecialDirectoryDefineParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int SpecialDirectoryDefinePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int FileManager_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int LogService_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
