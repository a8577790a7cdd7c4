#pragma once
// MPEG audio layer II encoder over libavcodec's: 1,152 16-bit samples per
// channel in, one frame out.

#include "StreamConvertor/Resample.h"

#include <cstdint>

extern "C" {

struct MP2L2Encoder;

typedef struct MP2L2_Format {
    int32_t sampleRate; // 16,000, 22,050, 24,000, 32,000, 44,100 or 48,000
    int32_t bitRate;    // bit/s, from the layer II table of the rate's MPEG version
    int32_t channels;   // 1 or 2
} MP2L2_Format;

// Each answers a negative value on failure.
int MP2L2_enc_init(MP2L2Encoder*& handle);
int MP2L2_enc_setFormat(MP2L2Encoder* handle, const MP2L2_Format* format);
// Encodes the first 1,152 sample frames of `input` (16 bits, the format's
// channels); `length` brings the room of `out` and takes back the frame's bytes.
int MP2L2_enc(MP2L2Encoder* handle, const Pcm_Frame* input, unsigned char* out, int* length);
int MP2L2_enc_deInit(MP2L2Encoder* handle);

} // extern "C"
