// Replies of the PTZ calls: what the channel's protocol can do, the protocol
// names of the serial and coaxial lines, and whether the PTZ instance was
// obtained. Parse only.
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "devicesdk/PtzSdk.h"

extern "C" {
CFGCODEC_API int PtzCapsParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int PtzProtocolParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int PTZ_Enable_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
