// The device's general identity and login-lock settings.
#pragma once

#include "codec/CodecExport.h"

struct CFG_DEV_GENERAL_INFO {
    int nLocalNo;
    char szMachineName[256];
    char szMachineAddress[256];
    char szMachineGroup[256];
    char szMachineID[64];
    int nLockLoginTimes;
    int nLoginFailLockTime;
    int bLockLoginEnable;
    char byReserved[948];
};

extern "C" {
CFGCODEC_API int VideoAnalyze_IntellectiveDevGeneral_Parse(const char* json, void* out, unsigned int outSize,
                                                           unsigned int* retLen);
CFGCODEC_API int VideoAnalyze_IntellectiveDevGeneral_Packet(const void* in, unsigned int inSize, char* json,
                                                            unsigned int outSize);
}
