// The status of a storage server's services and the servers it supports.
#pragma once

#include "codec/CodecExport.h"
#include "devicesdk/RegistrationSdk.h"

extern "C" CFGCODEC_API int Comm_IpsServer_Parse(const char* json, void* out, unsigned int outSize,
                                                 unsigned int* retLen);
