#pragma once
// The engine's own MPEG-4 part 2 video decoder (rectangular I-, P- and
// not-coded VOPs; B-VOPs repeat the reference) and its watermark collector.
#include <cstdint>

#include "DecoderRecords.h"
#include "StrovinExport.h"

extern "C" {

struct MPEG4_DEC_WATERMARK_INFO {
    uint64_t tag;       // the first collected word
    uint16_t length;    // declared payload length in bytes
    uint16_t extra;     // upper half of the second word
    uint16_t received;  // payload bytes collected so far
    uint8_t* payload;   // caller buffer of at least 128 bytes
};

// Once per process, before anything else; 0.
STROVIN_API int MP4_Dec_Init(int cpu_flags);
STROVIN_API void MP4_Dec_DeInit(void);
// Null when `param` is null or memory runs out. A zero width or height stands for 2000.
STROVIN_API void* MP4_Dec_Open(DEC_OPEN_PARAM* param);
STROVIN_API void MP4_Dec_Close(void* handle);
// Bytes consumed; the input length with nIsUseful 0 when no picture could be
// made yet; -1 on a decode error (the caller then closes the decoder).
STROVIN_API int MP4_Dec_Decode(void* handle, DEC_INPUT_PARAM* in, DEC_OUTPUT_PARAM* out);

STROVIN_API int MP4_Dec_WaterMark_Start(void* handle);
STROVIN_API int MP4_Dec_WaterMark_Close(void* handle);
STROVIN_API int MP4_Dec_WaterMark_Reset(void* handle);
STROVIN_API int MP4_Dec_WaterMark_Get(void* handle, MPEG4_DEC_WATERMARK_INFO* info);

}  // extern "C"
