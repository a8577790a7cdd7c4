// Feeds arbitrary bytes to the audio decode stage. The first byte picks the
// encode type (and with it the codec: G.711, G.726, IMA and MS ADPCM, MP2,
// PCM, and the front ends over the AAC, MP3, AMR, G.729, G.723.1, G.722.1 and
// Vorbis decoders) and the frame's format; the rest is the frame body, given
// twice so that decoders which carry state across frames see a second one.
#include "QuietLog.h"
#include "QuietFfmpegLog.h"
#include <cstddef>
#include <cstdint>
#include <vector>

#include "audio/AudioDecode.h"

namespace {

struct TypeCase {
    uint8_t encodeType;
    uint8_t bitsPerSample;
};

constexpr TypeCase kTypes[] = {
    {7, 8},  {12, 16}, {16, 16}, {14, 8},  {10, 8},  {22, 8},  {26, 16}, {31, 16}, {34, 16}, {8, 16}, {27, 8},
    {28, 8}, {29, 8},  {30, 8},  {25, 16}, {33, 16}, {32, 16}, {15, 16}, {48, 16}, {13, 4},  {9, 4},
};
constexpr size_t kTypeCount = sizeof kTypes / sizeof kTypes[0];
constexpr int kRates[] = {8000, 16000, 44100, 48000};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const TypeCase& type = kTypes[data[0] % kTypeCount];
    const unsigned variant = data[0] / kTypeCount;
    std::vector<uint8_t> body(data + 1, data + size);

    __SF_FRAME_INFO frame{};
    frame.nFrameType = SF_FRAME_TYPE_AUDIO;
    frame.nEncodeType = type.encodeType;
    frame.pContent = frame.pHeader = body.data();
    frame.nFrameBodyLength = uint32_t(body.size());
    frame.nSamplesPerSec = kRates[variant % 4];
    frame.nBitsPerSample = type.bitsPerSample;
    frame.nChannels = uint8_t(1 + (variant / 4) % 2);
    if (variant >= 8) {  // a frame of the second of two interleaved tracks
        frame.nMultiAudioTotalChannels = 2;
        frame.nMultiAudioCurChannel = 1;
    }

    qxplay::CAudioDecode stage;
    for (int i = 0; i < 2; ++i) {
        __SF_AUDIO_DECODE out{};
        stage.Decode(&frame, &out);
    }
    stage.Close();
    return 0;
}
