// The device's general identity and login-lock settings.
#pragma once

#include "codec/CodecExport.h"
#include "devicesdk/DeviceConfigSdk.h"

extern "C" {
CFGCODEC_API int VideoAnalyze_IntellectiveDevGeneral_Parse(const char* json, void* out, unsigned int outSize,
                                                           unsigned int* retLen);
CFGCODEC_API int VideoAnalyze_IntellectiveDevGeneral_Packet(const void* in, unsigned int inSize, char* json,
                                                            unsigned int outSize);
}
