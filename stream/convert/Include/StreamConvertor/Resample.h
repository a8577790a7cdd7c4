#pragma once
// Fixed-point PCM resampler of the converter: a 64-tap windowed-sinc
// low-pass filter and quadratic interpolation, mono 16-bit samples.

#include <cstdint>

extern "C" {

// A block of PCM: the sample bytes and their layout.
typedef struct Pcm_Frame {
    unsigned char* data;
    int32_t rate;
    int32_t length;   // bytes; for an output block, the room of `data` on the way in
    int32_t bits;
    int32_t step;     // bytes from one sample frame to the next
    int32_t channels;
} Pcm_Frame;

typedef struct Resample_Format {
    int32_t inputRate;
    int32_t outputRate;
    int32_t outputStep;
} Resample_Format;

typedef struct Resample_State {
    int16_t coefficients[64];
    int16_t history[64];
    int16_t previous;
    int16_t beforePrevious;
    int32_t inputRate;
    int32_t outputRate;
    int32_t phase;
    int32_t outputStep;
    int32_t position;
} Resample_State;

// 0 and a zeroed state at 8,000 Hz both ways, or -1.
int Resample_init(Resample_State*& state);
int Resample_deInit(Resample_State* state);
// -1 for a missing argument or a negative rate, -2 for an output step below
// 2 (the old format stays); designs the filter when the rates differ.
int Resample_setFormat(Resample_State* state, const Resample_Format* format);
// One step of the low-pass filter.
void Fir_lp_filter(Resample_State* state, int16_t sample, int16_t& output);
// Converts one mono block: 0, -1 missing pointer, -2 empty input, -3 input
// step below 2, -4 input not mono. Samples beyond the output's room are
// dropped (the filter still runs over them).
int Resample(Resample_State* state, const Pcm_Frame* input, Pcm_Frame* output);

} // extern "C"
