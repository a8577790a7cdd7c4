#pragma once
// G.726 ADPCM decoder for 16, 24, 32 and 40 kbit/s (2..5-bit codes, packed
// most significant bit first). The context carries the ADPCM state and the
// bits of an unfinished code across calls, so a stream may be cut anywhere.
#include <cstdint>

#include "StrovinExport.h"

extern "C" {

// A value in the standard's floating-point form.
struct G726Float {
    uint8_t sign;
    uint8_t exp;
    uint8_t mant;
};

struct G726Context {
    const int32_t* quant;
    const int16_t* iquant;
    const int16_t* W;
    const uint8_t* F;
    G726Float SR[2];
    G726Float DQ[6];
    int32_t A1, A2;
    int32_t B[6];
    int32_t PK[2];
    int32_t AP, YU, YL, DMS, DML, TD, SE, SEZ, Y;
    int32_t codeSize;     // 2..5, written by the caller before the first decode
    int32_t setUp;
    int32_t bitsNeeded;
    int32_t leftover;
};

struct G726Output {
    short* pcm;
    int32_t unused;
    int32_t samples;
};

STROVIN_API const char* g726_dec_GetVersion();
STROVIN_API int g726_dec_init(G726Context** ctx);
STROVIN_API int g726_dec(G726Context* ctx, unsigned char* in, int len, G726Output* out);
STROVIN_API int g726_dec_deInit(G726Context** ctx);
}
