// G.711 sample coding for the talk-back encoders.
#include "AudioTalk/AudioEncoder.h"

#include <cstdlib>

namespace Velkor {
namespace KQCommon {

namespace {

// The A-law code of a non-negative sample, from its magnitude in steps of
// 16 (0..2047): segment and four mantissa bits, even bits inverted.
unsigned char alawOfMagnitude(int steps)
{
    int segment = 0;
    for (int top = 16; segment < 7 && steps >= top << segment; ++segment) {
    }
    const int mantissa = segment < 2 ? steps & 0x0F : (steps >> (segment - 1)) & 0x0F;
    return static_cast<unsigned char>(((segment << 4) | mantissa) ^ 0xD5);
}

}  // namespace

unsigned char g711a_Encode(short sample)
{
    const int magnitude = sample == -32768 ? 32767 : std::abs(int(sample));
    const unsigned char code = alawOfMagnitude(magnitude >> 4);
    return sample < 0 ? static_cast<unsigned char>(code & 0x7F) : code;
}

unsigned char linear2ulaw(int sample)
{
    const int kBias = 0x84;
    const int kClip = 32635;
    const int sign = sample < 0 ? 0x80 : 0;
    int magnitude = sample < 0 ? -sample : sample;
    if (magnitude > kClip)
        magnitude = kClip;
    magnitude += kBias;
    int exponent = 7;
    for (int mask = 0x4000; exponent > 0 && (magnitude & mask) == 0; mask >>= 1)
        --exponent;
    const int mantissa = (magnitude >> (exponent + 3)) & 0x0F;
    return static_cast<unsigned char>(~(sign | (exponent << 4) | mantissa));
}

unsigned char g711u_Encode(short sample) { return linear2ulaw(sample); }

}  // namespace KQCommon
}  // namespace Velkor
