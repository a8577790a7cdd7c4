// Groups of storage devices with their member numbers ("StorageDevGroup")
// and which storage group each recording channel writes to ("RecordToGroup").
#pragma once

#include "codec/CodecExport.h"

struct tagCFG_STORAGE_DEV_GROUP_ENTRY {
    char szGroupName[32];
    unsigned char* pMembers; // the caller's buffer of nMaxMembers bytes
    int nMaxMembers;
    int nMemberNum; // may exceed nMaxMembers; only that many are stored
    int nIndex;
};

struct tagCFG_RECORD_TO_GROUP_ENTRY {
    int nChannel; // from 0; the table counts from 1
    int bEnable;
    char szGroupName[32];
    int nIndex;
};

extern "C" {
CFGCODEC_API int StorageDevGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int StorageDevGroup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int RecordToGroup_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int RecordToGroup_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
}
