#include "StreamConvertor/Resample.h"

#include <cstdint>
#include <climits>
#include <cmath>
#include <cstring>
#include <new>

namespace {

const double kPi = 3.14159265358979;
const double kTwoPi = 6.28318530717958;

int16_t Saturate(int32_t v)
{
    return static_cast<int16_t>(v > 32767 ? 32767 : v < -32768 ? -32768 : v);
}

void DesignFilter(Resample_State& s)
{
    const double low = s.inputRate < s.outputRate ? s.inputRate : s.outputRate;
    const double high = s.inputRate < s.outputRate ? s.outputRate : s.inputRate;
    // The pass band ends 200 Hz below the lower rate's Nyquist frequency.
    const double omega = kTwoPi * (low / 2 - 200) / high;
    for (int i = 0; i < 32; ++i) {
        const double x = i - 31.5;
        const double window = 0.5 * (1 - std::cos(kTwoPi * i / 63));
        double h = std::sin(omega * x) / (kPi * x) * window * 32768;
        h += h >= 0 ? -0.5 : 0.5;
        h = h > 32767 ? 32767 : h < -32768 ? -32768 : h;
        s.coefficients[i] = s.coefficients[63 - i] = static_cast<int16_t>(h);
    }
}

// Quadratic through before-previous (-1), previous (0) and x (+1), at the phase fraction.
int16_t Interpolate(const Resample_State& s, int16_t x)
{
    const int64_t t = static_cast<int16_t>(int64_t(s.phase) * 32768 / s.outputRate);
    const int64_t t2 = (t * t) >> 15;
    // 64-bit products: near full scale the sum of the two terms passes 2^31.
    const int64_t v = ((((t2 - t) * s.beforePrevious + (t2 + t) * x) >> 1) - t2 * s.previous) >> 15;
    return Saturate(static_cast<int32_t>(v + s.previous));
}

struct Output {
    Pcm_Frame* frame;
    int32_t room;
    bool Full() const { return frame->length + 2 > room; }
    void Emit(int16_t sample)
    {
        if (frame->length + 2 > room)
            return; // no room: dropped, never written past the block
        std::memcpy(frame->data + frame->length, &sample, 2);
        const int64_t next = int64_t(frame->length) + frame->step;
        frame->length = next < INT32_MAX ? static_cast<int32_t>(next) : INT32_MAX;
    }
};

} // namespace

extern "C" {

int Resample_init(Resample_State*& state)
{
    state = new (std::nothrow) Resample_State();
    if (!state)
        return -1;
    state->inputRate = state->outputRate = 8000;
    return 0;
}

int Resample_deInit(Resample_State* state)
{
    if (!state)
        return -1;
    delete state;
    return 0;
}

int Resample_setFormat(Resample_State* state, const Resample_Format* format)
{
    if (!state || !format || format->inputRate < 0 || format->outputRate < 0)
        return -1;
    if (format->outputStep < 2)
        return -2;
    state->inputRate = format->inputRate;
    state->outputRate = format->outputRate;
    state->outputStep = format->outputStep;
    if (state->inputRate != state->outputRate)
        DesignFilter(*state);
    return 0;
}

void Fir_lp_filter(Resample_State* state, int16_t sample, int16_t& output)
{
    state->history[state->position] = sample;
    state->position = (state->position + 1) % 64;
    int32_t sum = 0;
    for (int k = 0; k < 64; ++k)
        sum += (int32_t(state->coefficients[k]) * state->history[(state->position + k) % 64]) >> 6;
    output = Saturate(sum >> 9);
}

int Resample(Resample_State* state, const Pcm_Frame* input, Pcm_Frame* output)
{
    if (!state || !input || !output || !input->data || !output->data)
        return -1;
    const int32_t room = output->length > 0 ? output->length : 0;
    output->length = 0;
    output->rate = state->outputRate;
    output->bits = 16;
    output->step = state->outputStep;
    output->channels = 1;
    if (input->length < 1)
        return -2;
    if (input->step < 2)
        return -3;
    if (input->channels != 1)
        return -4;
    if (output->step < 2)
        return -3; // no format set yet: nowhere to put samples

    Output out = {output, room};
    const int32_t inRate = input->rate;
    // The phase runs in 64 bits: a phase just below one rate plus the other
    // passes 2^31 when the rates are near the top of their type.
    int64_t phase = state->phase;
    for (int64_t at = 0; at + 2 <= input->length; at += input->step) {
        int16_t s;
        std::memcpy(&s, input->data + at, 2);
        if (inRate == state->outputRate) {
            out.Emit(s);
            state->previous = state->beforePrevious = 0;
        } else if (state->outputRate < inRate) {
            int16_t y;
            Fir_lp_filter(state, s, y);
            if (phase < state->outputRate) {
                state->phase = static_cast<int32_t>(phase);
                out.Emit(Interpolate(*state, y));
                phase += inRate;
            }
            phase -= state->outputRate;
            state->beforePrevious = state->previous;
            state->previous = y;
        } else {
            if (inRate <= 0)
                return -2; // would never reach the output rate
            do {
                state->phase = static_cast<int32_t>(phase);
                int16_t filtered;
                Fir_lp_filter(state, Interpolate(*state, s), filtered);
                out.Emit(filtered);
                phase += inRate;
            } while (phase < state->outputRate && !out.Full());
            // With the output full, the rest of this sample's outputs are
            // dropped without working them: a rate raised by 2^31 would
            // otherwise run that many steps for each input sample.
            if (phase < state->outputRate)
                phase = state->outputRate;
            phase -= state->outputRate;
            state->beforePrevious = state->previous;
            state->previous = s;
        }
        state->phase = static_cast<int32_t>(phase); // below the larger rate: fits again
    }
    return 0;
}

} // extern "C"
