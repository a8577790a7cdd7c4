#pragma once
// HEVC decoder front end: one input buffer is one packet; pictures land in the
// play graph's pool frames.
#include <cstdint>

#include "DecoderRecords.h"
#include "StrovinExport.h"

extern "C" {

struct HEVC_DEC_OPEN_PARAM {
    int32_t nThreadNum;
    int32_t nThreadType;      // 1 frame, 2 slice, other values both
    int32_t nDecodeChecksum;  // verify the decoded-picture checksum SEI
    int32_t nTemporalLayer;   // highest temporal layer to decode, minus one
};

typedef struct HEVC_DEC_HANDLE HEVC_DEC_HANDLE;

STROVIN_API int Hevc_Dec_Init(void);
STROVIN_API int Hevc_Dec_DeInit(void);
STROVIN_API int Hevc_Dec_get_version(void);
STROVIN_API HEVC_DEC_HANDLE* Hevc_Dec_Open(HEVC_DEC_OPEN_PARAM* param);
// -1 for null arguments, -5 for a drain with nothing left, else the bytes consumed
// or a negative decoder error.
STROVIN_API int Hevc_Dec_Decode(HEVC_DEC_HANDLE* handle, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out);
STROVIN_API void Hevc_Dec_Close(HEVC_DEC_HANDLE* handle);

}  // extern "C"
