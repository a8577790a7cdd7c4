// The smaller network applications of a device: event messages by SMS or
// MMS ("Mobile"), the STP switch, mail ("Email"), the all-in-one
// application's address, the low-rate WPAN capabilities, and the legacy NAS
// table the storage codec reads.
#pragma once

#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"

enum tagEM_CFG_MSG_TYPE { EM_CFG_MSG_TYPE_UNKNOWN, EM_CFG_MSG_TYPE_SMS, EM_CFG_MSG_TYPE_MMS };

struct tagCFG_NAS_INFO {
    unsigned int dwEnable;
    int nVersion;
    int nProtocol;
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    char szDirectory[256];
    int nFileLen;
    int nInterval;
    tagCFG_TIME_SECTION stuChnTime[256][7][2];
    // Sections read when parsing; channels to write when packing.
    int nChnTimeCount;
};

struct tagCFG_MOBILE_INFO {
    int bEnable;
    int emMsgType; // tagEM_CFG_MSG_TYPE
    char szTitle[128];
    int nReceiverNum;
    char szReceivers[100][32];
};

struct tagCFG_STP_INFO {
    int bEnable;
};

struct tagCFG_EMAIL_INFO {
    int bEnable;
    int bSslEnable;
    int bTlsEnable;
    char szAddress[256];
    int nPort;
    char szUserName[64];
    char szPassword[64];
    int bAnonymous;
    char szSendAddress[256];
    int nRetReceiversNum;
    char szReceivers[100][256];
    char szTitle[256];
    int bOnlyAttachment;
    int bAttachEnable;
    int nSendInterv;
    bool abHealthReport;
    int bHealthReport;
    int nHealthInterval;
};

struct tagCFG_AIO_APP_CONFIG_INFO {
    char szAddress[16];
};

struct tagCFG_LOWRATEWPAN_CAPS_INFO {
    int nMaxPageSize;
};

extern "C" {
CFGCODEC_API int Net_NAS_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Net_NAS_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Net_Mobile_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Net_Mobile_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int STP_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int STP_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Net_Email_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Net_Email_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AIO_App_Config_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AIO_App_Config_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int LowRateWPAN_Caps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
