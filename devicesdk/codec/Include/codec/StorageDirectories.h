// The device's special directories, and the capability replies of its file
// manager and log service.
#pragma once

#include "codec/CodecExport.h"
#include "devicesdk/StorageSdk.h"

extern "C" {
CFGCODEC_API int SpecialDirectoryDefineParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int SpecialDirectoryDefinePacket(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int FileManager_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int LogService_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
