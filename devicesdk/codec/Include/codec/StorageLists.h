// Storage overviews of a device, each a list of up to 16 entries under a
// top-level member named like the configuration: hard-disk tanks with their
// disks, RAID groups, storage pools and storage positions.
#pragma once

#include "codec/CodecExport.h"
#include "devicesdk/StorageSdk.h"

extern "C" {
CFGCODEC_API int Comm_HardDiskTank_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_HardDiskTank_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_Raid_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_Raid_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_StoragePool_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_StoragePosition_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
