#pragma once
// Fixed-point MPEG-1 audio layer II decoder (with the lower sampling rates of
// MPEG-2 and the quarter rates). It finds frame headers itself, keeps
// partial frames between calls and writes 16-bit interleaved PCM.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

struct MP2DecContext;

struct MP2DecOutput {
    short* pcm;
    int32_t bytes;       // set by the decoder
    int32_t sampleRate;  // set
    int32_t channels;    // set
    // Byte capacity at `pcm`: a frame that would not fit is dropped and the
    // call fails with -11. 0: the caller vouches for room for every frame
    // the input can complete.
    int32_t capacity;
};

// Most-significant-bit-first reader over a frame; reads past the end give 0.
struct MP2BitReader {
    const uint8_t* data;
    int32_t sizeBits;
    int32_t index;
};

STROVIN_API const char* MP2L2_dec_GetVersion();
STROVIN_API int MP2L2_dec_init(MP2DecContext** ctx);
STROVIN_API int MP2L2_dec(MP2DecContext* ctx, const unsigned char* in, int len, MP2DecOutput* out);
STROVIN_API int MP2L2_dec_deInit(MP2DecContext* ctx);

STROVIN_API void VelKor_mp2Dec_init_get_bits(MP2BitReader* reader, const uint8_t* data, int bits);
STROVIN_API unsigned VelKor_mp2Dec_get_bits(MP2BitReader* reader, int n);
STROVIN_API int VelKor_mp2Dec_get_bits_count(const MP2BitReader* reader);
STROVIN_API int VelKor_mp2Dec_decode_header(MP2DecContext* ctx, uint32_t header);
}
