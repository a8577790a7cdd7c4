#pragma once
// Plain function front ends over speech and music decoders the engine does
// not write itself: G.723.1, G.722.1, G.729 A/B, AAC, AMR-NB, MP3, Vorbis.
// Each buffers partial units across calls, writes 16-bit native PCM and
// reports the bytes written.
//
// Output records carry the caller's buffer capacity in their last field:
// a unit whose samples would not fit is not written (the call fails); 0
// means the caller vouches for room for everything the input can complete.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

// G.723.1 and G.722.1.
struct AudioShortRecord {
    short* pcm;
    int32_t unused;
    int32_t bytes;
    int32_t capacity;
};

// G.729, AAC, MP3 and Vorbis.
struct AudioFullRecord {
    short* pcm;
    int32_t sampleRate;
    int32_t bytes;
    int32_t bitsPerSample;
    int32_t blockAlign;
    int32_t channels;
    int32_t capacity;
};

struct G7231DecContext;
struct G7221DecContext;
struct G729DecContext;
struct AACDecContext;
struct AMRDecContext;
struct MP3DecContext;
struct VorbisDecContext;

struct G7221Format {
    int32_t bitRate;
    int32_t bandwidth;  // 7000 or 14000 Hz
    int32_t flags;      // low nibble: 0 packed, 1 ITU test vector; 0x10: swap bytes
};

STROVIN_API const char* g723Dec_GetVersion();
STROVIN_API int g723dec_init(G7231DecContext** ctx);
STROVIN_API int g723dec(G7231DecContext* ctx, const char* in, int len, AudioShortRecord* out);
STROVIN_API int g723dec_deInit(G7231DecContext** ctx);

STROVIN_API const char* g7221_Dec_GetVersion();
STROVIN_API int G7221_Dec_Init(G7221DecContext** ctx);
STROVIN_API int G7221_Dec_SetFormat(G7221Format* f, G7221DecContext** ctx);
STROVIN_API int G7221_Decode(G7221DecContext* ctx, char* in, int len, AudioShortRecord* out);
STROVIN_API int G7221_Dec_DeInit(G7221DecContext* ctx);

STROVIN_API const char* g729_dec_GetVersion();
STROVIN_API int g729ab_dec_init(G729DecContext** ctx);
STROVIN_API int g729ab_dec(G729DecContext* ctx, unsigned char* in, unsigned len, AudioFullRecord* out);
STROVIN_API int g729ab_dec_deInit(G729DecContext** ctx);

STROVIN_API int AAC_DEC_Init(AACDecContext** ctx);
STROVIN_API int AAC_DEC_Decode(AACDecContext* ctx, void* in, int len, AudioFullRecord* out);
STROVIN_API int AAC_DEC_Cleanup(AACDecContext** ctx);

STROVIN_API AMRDecContext* amr_dec_open();
STROVIN_API int amr_dec_write(AMRDecContext* ctx, const unsigned char* in, int len, short* pcm, int* outBytes);
STROVIN_API void amr_dec_close(AMRDecContext* ctx);

STROVIN_API const char* mp3Dec_GetVersion();
STROVIN_API int MP3_dec_init(MP3DecContext** ctx);
STROVIN_API int MP3_dec(MP3DecContext* ctx, unsigned char* in, int len, AudioFullRecord* out);
STROVIN_API int MP3_dec_deInit(MP3DecContext* ctx);

STROVIN_API const char* vorbis_dec_GetVersion();
STROVIN_API int vorbis_dec_init(VorbisDecContext** ctx);
STROVIN_API int vorbis_dec(VorbisDecContext* ctx, const char* in, int len, AudioFullRecord* out);
STROVIN_API int vorbis_dec_deInit(VorbisDecContext* ctx);
}
