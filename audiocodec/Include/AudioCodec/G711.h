#pragma once
// G.711 A-law and mu-law: stateless compression of 16-bit linear PCM to one
// byte per sample and expansion back.
#include "StrovinExport.h"

extern "C" {
STROVIN_API extern const short VelKor_g711_alaw_expand_tab[256];
STROVIN_API extern const short VelKor_g711_ulaw_expand_tab[256];

STROVIN_API int g711a_Encode(short* pcm, unsigned char* out, int pcmBytes, int* outBytes);
STROVIN_API int g711u_Encode(short* pcm, unsigned char* out, int pcmBytes, int* outBytes);
STROVIN_API int g711a_Decode(unsigned char* in, short* pcm, int inBytes, int* pcmBytes);
STROVIN_API int g711u_Decode(unsigned char* in, short* pcm, int inBytes, int* pcmBytes);
STROVIN_API void VelKor_g711_alaw_compress(int samples, short* pcm, char* out);
STROVIN_API void VelKor_g711_ulaw_compress(int samples, short* pcm, char* out);
}
