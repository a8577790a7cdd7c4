// RAID arrays ("Raid") and storage groups ("StorageGroup"): arrays of
// size-versioned records at the stride of the first record's size field.
#pragma once

#include "codec/CodecExport.h"

struct AV_CFG_Raid {
    unsigned int nStructSize;
    char szName[64];
    int nLevel;
    int nMemberNum;
    char szMembers[32][260];
};

struct AV_CFG_StorageGroupChannel {
    unsigned int nStructSize;
    int nMaxPictures;
    char szPath[32];
};

struct AV_CFG_StorageGroup {
    unsigned int nStructSize;
    char szName[64];
    char szMemo[128];
    int nFileHoldTime;
    int bOverWrite;
    char szRecordPathRule[260];
    char szPicturePathRule[260];
    AV_CFG_StorageGroupChannel stuChannels[1024];
    int nChannelCount;
    char szCustomName[64];
    char szSubDevices[16][64];
    int nSubDevice;
};

// Member after member as far as both records' sizes reach.
void InterfaceParamConvert(const AV_CFG_Raid* src, AV_CFG_Raid* dst);
void InterfaceParamConvert(const AV_CFG_StorageGroup* src, AV_CFG_StorageGroup* dst);

extern "C" {
CFGCODEC_API int Storage_Raid_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Storage_Raid_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Storage_Group_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Storage_Group_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
