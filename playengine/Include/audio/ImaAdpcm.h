#pragma once
// 4-bit ADPCM codec: a decoder of two IMA block layouts and an encoder of
// seven block layouts (IMA WAV, running-predictor IMA, scaled IMA, QuickTime
// IMA4, SWF ADPCM, Microsoft ADPCM, Yamaha ADPCM). Both directions buffer
// input until a whole block is present.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

struct IMAContext {
    int32_t predictor;        // encoder: last reconstructed sample
    int16_t yamahaStep;       // encoder, 0 = not started
    int16_t stepIndex;        // encoder state; the decoder leaves its last index here
    unsigned char* decBuffer;
    int32_t decBuffered;
    int16_t* encBuffer;
    int32_t encBuffered;      // samples
    int32_t encSetUp;
    int32_t decSetUp;
    int32_t encBlockBytes;    // output bytes per encoded block
    int32_t msSample2;        // encoder Microsoft ADPCM older sample
    int32_t msDelta;
    // Sizes fixed at set-up, so later calls cannot overrun the buffers.
    int32_t encBlockSamples;
    int32_t encLayout;
    int32_t decCapacity;
};

struct IMAEncodeInput {
    short* pcm;
    int32_t lengthBytes;
    int32_t blockBytes;  // block size in bytes of PCM
    int32_t layout;      // 0..6
    int32_t unused;
};

struct IMADecodeOutput {
    short* pcm;
    int32_t producedBytes;
    int32_t blockBytes;  // block size in bytes of coded data
    int32_t layout;      // 0 or 1
    int32_t unused;
};

enum IMAResult {
    IMA_OK = 0,
    IMA_NULL_CONTEXT = 1,
    IMA_BAD_ARGUMENT = 2,
    IMA_NO_MEMORY = 3,
    IMA_NO_INPUT = 5,
    IMA_BAD_LAYOUT = 6,
};

STROVIN_API int IMA_Init(IMAContext** ctx);
STROVIN_API int IMA_Encode(IMAContext* ctx, IMAEncodeInput* in, int* outBytes, unsigned char* out);
STROVIN_API int IMA_Decode(IMAContext* ctx, const unsigned char* in, int len, IMADecodeOutput* out);
STROVIN_API int IMA_Cleanup(IMAContext* ctx);
}
