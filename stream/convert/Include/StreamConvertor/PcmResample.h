#pragma once
// Any supported audio frame (8/16-bit PCM, G.711) to resampled 16-bit PCM.

#include "StreamConvertor/AudioDecode.h"
#include "StreamConvertor/Resample.h"
#include "StreamConvertor/SCBuffers.h"

#include <memory>

namespace Velkor {
namespace StreamConvertor {

struct Pcm_Format {
    int32_t inputRate;
    int32_t outputRate;
    int32_t bits;
    int32_t channels;
};

class CPcmResample {
public:
    enum { WORK_BUFFER_SIZE = 1048576 };

    CPcmResample();
    ~CPcmResample() { Close(); }
    CPcmResample(const CPcmResample&) = delete;
    CPcmResample& operator=(const CPcmResample&) = delete;

    int Init();
    int SetFormat(const Pcm_Format* format);
    // `length` brings the room of `out` and takes back the PCM bytes written. 0 or -1.
    int Encode(const SP_FRAME_INFO* frame, unsigned char* out, int& length);
    int InitDecoder(const SP_FRAME_INFO* frame);
    int Close();

private:
    bool m_initialised = false;
    std::unique_ptr<CAudioFrameDecoder> m_decoder;
    Resample_State* m_state = nullptr;
    CAutoBuffer m_work;
    Pcm_Format m_format = {};
};

} // namespace StreamConvertor
} // namespace Velkor
