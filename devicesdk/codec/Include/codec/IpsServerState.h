// The status of a storage server's services and the servers it supports.
#pragma once

#include "codec/CodecExport.h"

struct tagCFG_IPS_SERVER_STATE {
    int nSupportServerNum;
    char szSupportServer[16][128];
    int nSupportSubServerNum;
    char szSupportSubServer[16][128];
    unsigned char byCMS;
    unsigned char byDMS;
    unsigned char byMTS;
    unsigned char bySS;
    unsigned char byRMS;
    unsigned char byDBR;
    unsigned char bySvrd;
    unsigned char byDataBase;
    unsigned char byDataBased;
    unsigned char byNtpServer;
    unsigned char byNtpServerd;
    unsigned char byVelkorII;
    unsigned char byVelkorIId;
    unsigned char bySamba;
    unsigned char byNfs;
    unsigned char byFtp;
    unsigned char byiScsi;
};

extern "C" CFGCODEC_API int Comm_IpsServer_Parse(const char* json, void* out, unsigned int outSize,
                                                 unsigned int* retLen);
