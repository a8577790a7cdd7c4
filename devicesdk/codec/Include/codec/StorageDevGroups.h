// Groups of storage devices with their member numbers ("StorageDevGroup")
// and which storage group each recording channel writes to ("RecordToGroup").
#pragma once

#include "codec/CodecExport.h"
#include "devicesdk/StorageSdk.h"

extern "C" {
CFGCODEC_API int StorageDevGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int StorageDevGroup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int RecordToGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int RecordToGroup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
