#pragma once
// Encode-number translation, MPEG audio and AAC frame counting and text
// helpers of the converter.

#include "StreamPackage/SGDefine.h"

#include <cstdint>

namespace Velkor {
namespace StreamConvertor {

// The parser's audio encode type for a component-numbered one; 0 when unknown.
int ConvertEncodeType(int componentType);

// Bytes from one sample frame to the next for `bits` per sample and
// `channels`, worked in 64 bits: 0 when either is not positive, INT_MAX when
// the product passes the type (no such frame fits a buffer).
int SampleStep(int bits, int channels);

// The value within 0 to INT_MAX: a caller's 64-bit setting for an int field.
int ClampToInt(long long value);

// The AAC bit rate of sound converted at `sampleRate`: two bits a sample,
// within 0 to INT_MAX.
inline int AacBitRateFor(int sampleRate)
{
    return ClampToInt(2 * static_cast<long long>(sampleRate));
}

// Upper-cases the ASCII letters among the first `length` bytes, in place.
void ToUpper(char* text, int length);

class CCalcuTime {
public:
    // Samples per MPEG audio frame from the header's version and layer fields; 0 when invalid.
    static uint32_t CalSampleBit(uint32_t versionBits, uint32_t layerBits);
    // Frame starts (0xFF then at least 0xE0, or 0xF0 for ADTS) in a byte range.
    static uint32_t GetMP2FrameNum(const unsigned char* data, uint32_t length);
    static uint32_t GetAACFrameNum(const unsigned char* data, uint32_t length);
    // Whole seconds of an AAC (26) or MPEG audio (31) frame's samples; 0 otherwise.
    static uint32_t GetAudioDuration(const SGFrameInfo* frame);
};

} // namespace StreamConvertor
} // namespace Velkor
