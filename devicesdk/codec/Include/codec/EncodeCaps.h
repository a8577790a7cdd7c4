// What a device's encoders can do: the encoder, snapshot, DSP, adaptive
// encoding, cropping and on-screen display capabilities. All read only but
// the DSP capabilities, which also pack; the snapshot packer always refuses.
#pragma once

#include <cstdint>

#include "codec/CodecExport.h"
#include "devicesdk/EncodeConfigSdk.h"

extern "C" {
CFGCODEC_API int EncodeCaps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Lists of numbers joined by ":"; an empty list text fails the reply.
CFGCODEC_API int Encode_SnapCap_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
// Snapshot capabilities cannot be written: always false.
CFGCODEC_API int Encode_SnapCap_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int Comm_HdvrDsp_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int Comm_HdvrDsp_Packet(const void* in, unsigned int inSize, char* out, unsigned int outSize);
CFGCODEC_API int AdaptEncode_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int MediaCrop_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int OsdManagerGetCaps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
CFGCODEC_API int OsdCustomGetCaps_Parse(const char* json, void* out, unsigned int outSize, unsigned int* retLen);
}
