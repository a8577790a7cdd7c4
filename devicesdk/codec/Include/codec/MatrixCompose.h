// Analog matrices with their control protocols and input sources, the
// subordinate matrices and the composite channels: plain caller structures;
// a matrix's input sources live in an array the caller owns.
#pragma once

#include "codec/CodecExport.h"
#include "codec/CommAttr.h"
#include "devicesdk/MatrixSdk.h"

// Every word reads as 0; 0 writes as "VGA".
CFGCODEC_API int ConvertInputChannlSourceFormat(const char* text);
CFGCODEC_API const char* ConvertInputChannlSourceFormat(int format);

extern "C" {
// Matrices in ascending order of their keys, as many as the buffer holds.
CFGCODEC_API int AnalogMatrixParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AnalogMatrixPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
CFGCODEC_API int AnalogMatrixProtocolParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int AnalogMatrixProtocolPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
// The structure is cleared first, also when the reply is then refused.
CFGCODEC_API int LowerMatrixParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int LowerMatrixPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
// "ComposeChannel" and "ComposeLinkage".
CFGCODEC_API int ComposeChannelParse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int ComposeChannelPacket(const void* in, unsigned int inSize, char* json, unsigned int outSize);
}
