// The smaller network applications of a device: event messages by SMS or
// MMS ("Mobile"), the STP switch, mail ("Email"), the all-in-one
// application's address, the low-rate WPAN capabilities, and the legacy NAS
// table the storage codec reads.
#pragma once

#include "codec/CodecExport.h"
#include "rpc/JsonShapes.h"
#include "devicesdk/NetworkConfigSdk.h"

enum tagEM_CFG_MSG_TYPE { EM_CFG_MSG_TYPE_UNKNOWN, EM_CFG_MSG_TYPE_SMS, EM_CFG_MSG_TYPE_MMS };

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
