/*
 * Small helpers for the converters: sample sizes, clamping, encode type numbers, upper-casing and
 * the playing time of AAC or MPEG audio. The duration is worked out by counting frame starts in
 * the data and multiplying by the samples each frame holds. The helpers keep no state between
 * calls.
 */
#include "StreamConvertor/ConvertTools.h"

#include <climits>

namespace Velkor {
namespace StreamConvertor {

// Bytes of one sample across all channels: 16 bits in stereo give 4. The product is taken in 64
// bits and capped, so large counts cannot wrap.
int SampleStep(int bits, int channels)
{
    if (bits <= 0 || channels <= 0)
        return 0;
    const int64_t step = int64_t(bits) * channels / 8;
    return step < INT_MAX ? static_cast<int>(step) : INT_MAX;
}

int ClampToInt(long long value)
{
    return value < 0 ? 0 : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

int ConvertEncodeType(int componentType)
{
    static const int table[][2] = {{1, 1},   {2, 2},   {3, 3},   {21, 7},  {27, 13}, {28, 14},
                                   {30, 16}, {31, 22}, {33, 26}, {38, 31}, {39, 32}, {40, 33}};
    for (const auto& row : table)
        if (row[0] == componentType)
            return row[1];
    // 0 stands for a type without a counterpart.
    return 0;
}

void ToUpper(char* text, int length)
{
    if (!text)
        return;
    for (int i = 0; i < length; ++i)
        if (text[i] >= 'a' && text[i] <= 'z')
            text[i] = static_cast<char>(text[i] - 'a' + 'A');
}

// Takes the raw header bits, in which layer 3 means Layer I, 2 Layer II and 1 Layer III. Reserved
// values give 0.
uint32_t CCalcuTime::CalSampleBit(uint32_t versionBits, uint32_t layerBits)
{
    if (versionBits == 3) // MPEG-1
        return layerBits == 1 || layerBits == 2 ? 1152 : layerBits == 3 ? 384 : 0;
    if (versionBits == 0 || versionBits == 2) // MPEG-2.5 and MPEG-2
        return layerBits == 1 ? 576 : layerBits == 2 ? 1152 : layerBits == 3 ? 384 : 0;
    return 0;
}

namespace {

uint32_t CountStarts(const unsigned char* data, uint32_t length, unsigned char least)
{
    if (!data || length < 2)
        return 0;
    uint32_t count = 0;
    for (uint32_t i = 0; i + 1 < length;) {
        if (data[i] == 0xFF && data[i + 1] >= least) {
            ++count;
            // Steps over the four header bytes, so one header is not counted twice.
            i += 4;
        } else {
            ++i;
        }
    }
    return count;
}

} // namespace

uint32_t CCalcuTime::GetMP2FrameNum(const unsigned char* data, uint32_t length)
{
    // 0xE0 demands the 11 sync bits of MPEG audio; the AAC count below demands 12, hence 0xF0.
    return CountStarts(data, length, 0xE0);
}

uint32_t CCalcuTime::GetAACFrameNum(const unsigned char* data, uint32_t length)
{
    return CountStarts(data, length, 0xF0);
}

uint32_t CCalcuTime::GetAudioDuration(const SGFrameInfo* frame)
{
    if (!frame || !frame->pData || frame->nSampleRate == 0)
        return 0;
    uint64_t samples;
    if (frame->nEncodeType == 26) {
        samples = 1024 * uint64_t(GetAACFrameNum(frame->pData, frame->nDataLen));
    } else if (frame->nEncodeType == 31 && frame->nDataLen >= 2) {
        const unsigned char b = frame->pData[1];
        // The first header speaks for all frames: a second byte of 0xFD gives version 3 and layer
        // 2, so 1,152 samples each.
        samples = uint64_t(CalSampleBit((b >> 3) & 3, (b >> 1) & 3)) * GetMP2FrameNum(frame->pData, frame->nDataLen);
    } else {
        return 0;
    }
    // Whole seconds, rounded down: 50 AAC frames at 44,100 Hz are 51,200 samples and give 1.
    const uint64_t seconds = samples / frame->nSampleRate;
    return seconds < UINT32_MAX ? static_cast<uint32_t>(seconds) : UINT32_MAX;
}

} // namespace StreamConvertor
} // namespace Velkor
