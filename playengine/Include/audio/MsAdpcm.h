#pragma once
// Microsoft ADPCM (WAVE format tag 2) decoder for one mono block per call.

// Decoder state during a block.
struct MS_ADPCM_HANDLE {
    int coeff1;
    int coeff2;
    short sample1;  // the newer sample
    short sample2;
    int delta;
};

// Decodes `length` bytes of one block into `pcm` (room for 4 x length bytes)
// and stores the PCM byte count at `outBytes`. A bad predictor index, or a
// block shorter than its 7-byte header, decodes nothing.
void ms_adpcm_dec(unsigned char* block, short* pcm, int length, int* outBytes);
