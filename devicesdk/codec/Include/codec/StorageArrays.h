// RAID arrays ("Raid") and storage groups ("StorageGroup"): arrays of
// size-versioned records at the stride of the first record's size field.
#pragma once

#include "codec/CodecExport.h"
#include "devicesdk/StorageSdk.h"

// Member after member as far as both records' sizes reach.
void InterfaceParamConvert(const AV_CFG_Raid* src, AV_CFG_Raid* dst);
void InterfaceParamConvert(const AV_CFG_StorageGroup* src, AV_CFG_StorageGroup* dst);

extern "C" {
CFGCODEC_API int Storage_Raid_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Storage_Raid_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Storage_Group_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Storage_Group_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
