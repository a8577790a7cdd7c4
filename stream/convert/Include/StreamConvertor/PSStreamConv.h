#pragma once
// Frames to a program stream: the standard form (1), the GA/YS form (5),
// the maker's form (21, 22); GD (4) and frame by frame (16) have no writer.
// Audio the form cannot carry becomes AAC, or G.711 A-law at 8 kHz for GA/YS.

#include "StreamConvertor/AudioRateConvert.h"
#include "StreamConvertor/StreamConv.h"

namespace Velkor {
namespace StreamConvertor {

class CPSStreamConv : public CStreamConvBase {
public:
    explicit CPSStreamConv(int targetType);
    int StreamConv(void* buffer, int& length, SP_FRAME_INFO* frame) override;
    // `value` 0: `context` is the stream route; 1: a file path.
    int CreateContxt(void* context, int value) override;
    // "target_bitrate": the AAC bit rate (above 0) when the encoder is set up.
    int SetParam(const char* name, long long value);

private:
    int ConvertAudio(const SP_FRAME_INFO& frame);
    int ConvertAudioForGays(const SP_FRAME_INFO& frame);
    int FeedPassed(const SP_FRAME_INFO& frame);
    static void StampMadeAac(CStreamConvBase& self, SGFrameInfo& record);

    int m_targetBitRate = 0;
    uint32_t m_madeAacFrames = 0;
    std::unique_ptr<CAudioToG711A> m_g711;
};

} // namespace StreamConvertor
} // namespace Velkor
