#pragma once
// AAC encoder front end: 16-bit PCM in, low-complexity AAC frames with ADTS
// headers out. Input may come in pieces of any even length; the front end
// picks the channels it needs out of an interleaved input of any stride.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

struct AACEncContext;

struct AACEncFormat {
    int32_t sampleRate;
    int32_t channels;
    int32_t bitRate;   // total, bit/s
    int32_t shortCtl;  // block switching: 0 normal, 1 no short blocks, 2 no long blocks
};

// Laid out like the decoder front ends' full output record.
struct AACEncInput {
    short* pcm;
    int32_t sampleRate;  // not read
    int32_t bytes;
    int32_t bitsPerSample;  // not read
    int32_t blockAlign;     // bytes per input sample frame: the stride
    int32_t channels;
};

STROVIN_API const char* AACEnc_GetVersion();
STROVIN_API int AAC_Enc_Init(AACEncContext** ctx);
STROVIN_API int AAC_Enc_SetFormat(AACEncFormat* f, AACEncContext** ctx);
// The caller provides room for the encoder's largest frame (7-byte ADTS header
// plus 768 bytes per channel) for every frame the input can complete.
STROVIN_API int AAC_Enc_Encode(AACEncContext* ctx, AACEncInput* in, unsigned char* out, int* outBytes);
// The end of the input: what the front end holds is padded with silence to a
// whole frame and encoded, and the encoder gives up the frames it holds back.
// At most `room` bytes of whole frames are written. The encoder takes no
// input afterwards.
STROVIN_API int AAC_Enc_Flush(AACEncContext* ctx, unsigned char* out, int room, int* outBytes);
STROVIN_API int AAC_Enc_DeInit(AACEncContext* ctx);
}
